#include "story/areas/areas.h"

namespace story::areas {

void parkingLot(Area) {}

} // namespace story::areas
