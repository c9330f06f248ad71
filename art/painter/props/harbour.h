#pragma once

#include "model/kit.h"

// What the lake left behind.
namespace painter {

/// An open plank boat with thwarts and oars: 1.6 wide, 1 high, 4.2 long, its bow to +z.
Model clinkerBoat(Colour hull = palette::red, Colour strake = palette::white);
/// The same hull half as large again, with a wheelhouse and a mast, propped upright: 6.3 long and 5.5 high.
Model fishingSmack(Colour hull = palette::navy);
/// A channel marker with a cage and a lamp: 1.1 across and 2 high.
Model markerBuoy(Colour = palette::red);
/// Upright on its crown, 1.5 high.
Model stockAnchor();
/// 0.7 across, with a loose end.
Model ropeCoil(Colour = palette::tan);
/// A net with floats, hung to dry along x: 2.8 wide and 2 high.
Model netRack(Colour = palette::teal);
/// 0.7 x 0.4 x 0.5.
Model crayfishPot();
/// A tarred pile with a turn of rope, 1.3 high.
Model mooringPile();

} // namespace painter
