#include "story/areas/areas.h"

namespace story::areas {

void trailer(Area) {}

} // namespace story::areas
