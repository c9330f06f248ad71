#pragma once

#include "model/kit.h"

namespace painter {

/// An orange and white rescue helicopter on skids: 2.4 wide, 3.3 high, from the tail at z = -7.5 to the nose at z
/// = 2.4. Its blades reach 5.2 and droop. Named parts: "cabin", "rotor", "tail".
Model oldHelicopter();

/// An olive tank: 3.3 wide, 2.6 high, 6.4 long. Its turret is turned by `traverse`. The turret's roof is flat and free
/// around `tankTurretTop`; the gun reaches 4.3 from there, and has a bird's nest in its muzzle.
/// Named parts: "turret", "gun".
Model armyTank(double traverse = 0);
constexpr Vec3 tankTurretTop{0, 2.45, 0.2};

} // namespace painter
