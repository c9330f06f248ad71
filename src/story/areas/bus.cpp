#include "story/areas/areas.h"

namespace story::areas {

void bus(Area) {}

} // namespace story::areas
