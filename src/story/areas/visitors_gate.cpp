#include "story/areas/areas.h"

namespace story::areas {

void visitorsGate(Area) {}

} // namespace story::areas
