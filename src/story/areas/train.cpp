#include "story/areas/areas.h"

namespace story::areas {

void train(Area) {}

} // namespace story::areas
