#pragma once

#include "model/kit.h"

namespace painter {

/// The orange forklift: 1.3 wide, 2.5 high, from z = -1.5 to the mast at z = 1. The forks lie at x = -0.4 and 0.4,
/// reach from z = 1.2 to 2.9, and have their tops at `forkHeight` (up to 2.4). A driver sits at (0, 1.2, -0.35).
Model forkliftTruck(double forkHeight = 0.12);

/// A red two-post lift for a car that stands along z. The posts are 3.5 high, at x = -1.6 and 1.6; the four pads are at
/// x = ±0.62, z = ±0.95, with their tops at `padHeight` (from 0.2 to 2).
Model carLift(double padHeight = 1.2);

/// One axle stand, 0.36 across, with its saddle at `height`.
Model carStand(double height = 0.55);

/// Four stands, at x = ±0.6 and z = ±0.95.
Model carStands(double height = 0.55);

} // namespace painter
