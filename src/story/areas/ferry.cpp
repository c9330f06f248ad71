#include "story/areas/areas.h"

namespace story::areas {

void ferry(Area) {}

} // namespace story::areas
