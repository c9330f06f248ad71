#include "story/areas/areas.h"

namespace story::areas {

void finish(Area) {}

} // namespace story::areas
