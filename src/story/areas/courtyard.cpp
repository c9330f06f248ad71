#include "story/areas/areas.h"

namespace story::areas {

void courtyard(Area) {}

} // namespace story::areas
