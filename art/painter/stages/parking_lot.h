#pragma once

#include "settings/yard.h"
#include "stages/corner.h"

// What the parking lot's views have in common.
namespace painter::parking {

inline const Yard lot{.ground = GroundKind::Asphalt,
                      .accent = palette::green,
                      .backlot = Backlot::ParkedCars,
                      .fence = FenceKind::ChainLink,
                      .clearing = 17,
                      .boundary = 30,
                      .trees = 9,
                      .wear = 1.6};

/// The white lines of a row of bays along x, centred on the origin.
Model bays(int count);
/// 1.35 high, with its flag at "expired".
Model meter();
/// The attendant's cabin, 4.8 wide, with its front at z = 0 and its door at x = 0.
Model office();

/// The delivery truck with all of its load that stays. It faces +x and is open toward +z, with its cab's back at x = 0.
Model loadedTruck();
/// The parts on the truck, each in its place.
Model exhaustOnTruck();
Model engineOnTruck();

} // namespace painter::parking
