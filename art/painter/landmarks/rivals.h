#pragma once

#include "model/kit.h"

// Wren's rivals in the Brakeloom Run: the heroes of three of our other games. Their noses look along +z.
namespace painter {

/// A lime-green pickup on giant tires: 3.1 wide, 3.3 high, 5 long.
Model mudlark();
/// A white and blue rally hatchback with spot lamps: 1.8 wide, 1.6 high, 3.9 long.
Model frostline();
/// A silver streamliner with a red nose and fin: 2.1 wide, 2.3 high, 6.3 long.
Model saltComet();

} // namespace painter
