#include "story/areas/areas.h"

namespace story::areas {

void trailerDeck(Area) {}

} // namespace story::areas
