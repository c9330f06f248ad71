#pragma once

#include "model/model.h"

namespace painter {

/// What a television shows with no aerial, 4 to 3.
Canvas televisionSnow();
/// A wooden set with a rod aerial: 0.66 wide, 0.48 high without it. The picture is 0.44 x 0.33 about (-0.075, 0.26,
/// 0.2).
Model television(const Canvas& picture = televisionSnow());

/// Green lines of type on black, 4 to 3.
Canvas terminalScreen();
/// A beige monitor on its case, with keyboard and mouse before it: 0.6 wide, 0.52 high, from z = -0.2 to 0.43. The
/// picture is 0.32 x 0.24 about (0, 0.345, 0.18).
Model desktopComputer(const Canvas& picture = terminalScreen());

/// With a glowing dial: 0.42 wide, 0.26 high without its aerial.
Model tableRadio(Colour = palette::teal);
/// Tapes in an untidy pile, 0.11 wide and 0.017 higher for each.
Model cassetteStack(int tapes = 6, int seed = 0);

} // namespace painter
