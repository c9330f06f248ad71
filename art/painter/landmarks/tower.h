#pragma once

#include "model/kit.h"

namespace painter {

constexpr double towerPlatformHeight = 24;

/// The red and white tower: 6 wide at its feet, 30 high, and without a ladder. The best parts are stowed on its
/// platform, named "top". `lean` tips it to the left (-x) over two of its feet, in degrees.
Model partsTower(double lean = 0);

/// The tower after its fall: stumps on the footings around the origin, then the buckled shaft along -x, up to 4.5 high,
/// and the "top" on its side at x = -27. The parts have been thrown clear: stages put them where they landed.
Model fallenTower();

// The pieces of the wreckage, for close views. Each lies on the origin.

/// The platform on its side with its roof to the left (-x): about 6 each way.
Model fallenTowerTop();
/// A buckled length of the shaft along x, about 6 long and 3 high.
Model towerWreckage(int seed = 0);
/// The sign from the top, with the moth on it: 2.2 wide and 1.5 high, upright.
Model towerSign();

} // namespace painter
