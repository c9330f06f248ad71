#pragma once

#include "car/coachwork.h"

// The edges of everything that is cut out of the body, each in the drawing of its chart.
namespace painter::car {

constexpr double doorFront = 0.64, doorRear = -0.56, doorBottom = 0.3;
constexpr double hoodRear = 0.9, hoodFront = 2.2, trunkFront = -1.62, trunkRear = -2.24;

// On the `flank`.
Outline rearArch();
Outline frontArch();
Outline doorEdge();

// On the `deck`.
Outline hoodEdge();

// On the `roof`.
Outline trunkEdge();
Outline windshield();
Outline backWindow();

// On the `cabinSide`.
Outline underRoof(double from, double to, double drop);
Outline doorWindow();
Outline doorOpening();
Outline quarterWindow();

// On the two ends.
Outline grillOpening();
Outline tailCove();

} // namespace painter::car
