#pragma once

#include "model/kit.h"

// Wren's rivals in the Brakeloom Run: the heroes of three of our other games. Their noses look along +z.
namespace painter {

/// A lime-green pickup on giant tires: 3 wide, 2.9 high, 4.9 long.
Model mudlark();
/// A white and blue rally hatchback with spot lamps: 1.7 wide, 1.7 high, 3.9 long.
Model frostline();
/// A silver streamliner with a red nose and fin: 1.9 wide, 2.3 high, 5.9 long.
Model saltComet();

} // namespace painter
