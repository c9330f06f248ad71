#include "story/areas/areas.h"

namespace story::areas {

void sortingYard(Area) {}

} // namespace story::areas
