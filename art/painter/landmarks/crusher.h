#pragma once

#include "model/kit.h"

namespace painter {

/// The height of the bed on which a doomed car lies, along x.
constexpr double crusherBedHeight = 0.8;

/// The blue car crusher with its red jaws, open to the front: the press is 6.4 wide, 2.8 deep and 5 high, and its
/// engine stands at the right, up to x = 4.9. `gap` is the room between bed and lid, at most 2.2; the teeth reach 0.25
/// into it. Named parts: "upper jaw", "lower jaw".
Model carCrusher(double gap = 1.9);

/// The hoist that stands at the crusher's left: a post 3.4 high with an arm that reaches along +z. It has no chain of
/// its own: hang one from `crusherHoistEye`.
Model crusherHoist();
constexpr Vec3 crusherHoistEye{0, 2.72, 1.6};

} // namespace painter
