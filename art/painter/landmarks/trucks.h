#pragma once

#include "model/kit.h"

namespace painter {

/// The red semi with its box trailer: 2.5 wide, 4 high, from z = -11 to the bumper at z = 4. The cab is from z = 0 to
/// 1.7, and its door on the -x side stands open by `doorAngle`; the bench seat's top is at (-0.6, 1.7, 0.5). There
/// is 1.1 of room under the trailer, with an air tank at (-0.5, 0.85, -6.6) just before its axles. Named parts: "cab",
/// "door", "trailer".
Model semiTruck(double doorAngle = 100);

/// The semi's tractor alone, from z = -3.6 to 4.
Model semiTractor(Colour = palette::red, double doorAngle = 0);

/// Odo's teal tow truck: 2 wide, 2.6 high, from z = -2.6 to 3.1. Its boom ends at (0, 2.5, -3.3), where a hook hangs
/// down to `hookHeight`.
Model towTruck(double hookHeight = 1);

/// A cream and green delivery truck: 2.3 wide, 3.1 high, from z = -4.4 to 3.1. Its bed, 1.05 high and from z = -4.4 to
/// -0.1, lies under a tin roof and is open at the back and on the -x side.
Model deliveryTruck();

/// The same truck with a bare flat bed.
Model flatbedTruck(Colour = palette::blue);

} // namespace painter
