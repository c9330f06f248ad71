#pragma once

#include "staging/stage.h"

/// The furniture of Odo's bus, from the back door to the windshield. Each piece is in its place along the bus, with
/// y = 0 at the floor. Looking forward, +x is at the left.
namespace painter::home {

/// Says which named part each link answers for.
void subjects(Stage&, std::initializer_list<std::pair<story::LinkId, const char*>>);

/// A board on brackets, with its top at y = 0 and its back on a wall at z = 0.
Model shelf(double width, double depth);
/// Preserves and bottles in a row along x.
Model jarRow(double width, int seed);
/// A copper pot with an onion head, 0.76 across and 1.25 high.
Model copperKettle();
/// Coopered and open, 0.3 high.
Model woodenTub(double radius);

/// Rugs, curtains, racks, pipes and lamps, all the way along.
Model trimmings();
Model backPorch();
Model diningCorner();
Model still();
/// One of the four on the boiler.
Model stillGauge(int index);
Model moonshineJug();
Model banjoBox();
/// The trapdoor and its ladder, the dresser, and the partition before Odo's bedroom.
Model stairwell();
Model televisionCorner();
/// Odo himself, asleep with his head to the front, and what he keeps within reach.
Model bunk();
Model junkHammock();
/// What Odo has made of the driver's place, which is at +x, and of the front door across from it.
Model cockpit();

} // namespace painter::home
