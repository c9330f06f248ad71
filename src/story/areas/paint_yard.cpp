#include "story/areas/areas.h"

namespace story::areas {

void paintYard(Area) {}

} // namespace story::areas
