#include "story/areas/areas.h"

namespace story::areas {

void auctionCorner(Area) {}

} // namespace story::areas
