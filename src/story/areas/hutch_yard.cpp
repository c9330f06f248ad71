#include "story/areas/areas.h"

namespace story::areas {

void hutchYard(Area) {}

} // namespace story::areas
