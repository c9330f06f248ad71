#include "story/areas/areas.h"

namespace story::areas {

void startLine(Area) {}

} // namespace story::areas
