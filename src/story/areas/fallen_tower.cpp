#include "story/areas/areas.h"

namespace story::areas {

void fallenTower(Area) {}

} // namespace story::areas
