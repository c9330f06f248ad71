#include "story/areas/areas.h"

namespace story::areas {

void trainEntrance(Area) {}

} // namespace story::areas
