#include "story/areas/areas.h"

// After the race. No link leads here: the last objective does, and only a restart leads away.
namespace story::areas {

void finish(Area area) {
    // The car past the finish line, as a backdrop for the end screen.
    area.view(2392)
        .hook({endScreen(), achievement(11)});
}

} // namespace story::areas
