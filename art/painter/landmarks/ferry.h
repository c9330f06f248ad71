#pragma once

#include "model/kit.h"

namespace painter {

constexpr double ferryDeckHeight = 1.6;

/// The stranded car ferry, sunk to her waterline in the lake bed: navy and white with a red funnel, 11 wide and 11
/// high, from z = -13 to 12, where her ramp comes down to the ground at z = 18. The deck is clear between x = -4.8 and
/// 4.8, from z = -6 forward, inside bulwarks 1.1 high. The wheelhouse bridges the deck aft, 3.2 above it. A mast stands
/// at (-4.5, 4). Named parts: "wheelhouse", "mast", "ramp".
Model carFerry();

} // namespace painter
