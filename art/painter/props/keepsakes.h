#pragma once

#include "model/model.h"

namespace painter {

/// Upright on its tail, strings to the front, 1 high. Tilt it by -12 to lean it on a wall.
Model guitar(Colour = 0xd98c35);
/// Upright like the guitar, 0.95 high.
Model banjo();
/// A two-handled cup on a plinth with its placing on it: gold for 1, silver for 2, bronze for the rest. 0.36 high.
Model trophyCup(int placing = 2);

enum class Houseplant { Geranium, Spiky, Cactus, Trailing, Tree };
/// In a clay pot 0.22 across, about 0.5 high. The trailing one hangs 0.3 below its pot; the tree is 1.5 high, in a
/// pot 0.44 across.
Model houseplant(Houseplant = Houseplant::Geranium, int seed = 0);

} // namespace painter
