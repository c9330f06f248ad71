#include "story/areas/areas.h"

namespace story::areas {

void scrapPile(Area) {}

} // namespace story::areas
