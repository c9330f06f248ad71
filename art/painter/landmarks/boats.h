#pragma once

#include "model/kit.h"

namespace painter {

/// An old white and teal cabin cruiser on blocks: 2.8 wide, 4.7 high, from z = -3.8 to the bow at z = 4.2.
/// The deck is at 2. The cabin is from z = -2.2 to 0.3, open at the back, with a counter whose top is at
/// (0, 2.85, -0.1): look at it from (-0.2, 3.4, -1.6). A hole in the -x side, around (-1.1, 1.25, 1), shows the hold,
/// whose floor is at 0.95. Named parts: "cabin", "hold".
Model cabinCruiser();

/// A plain lifebuoy, 0.7 across, centred on the origin and facing +z.
Model ringBuoy();

} // namespace painter
