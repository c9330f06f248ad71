#include "story/areas/areas.h"

namespace story::areas {

void carInterior(Area) {}

} // namespace story::areas
