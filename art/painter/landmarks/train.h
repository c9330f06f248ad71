#pragma once

#include "model/kit.h"

// All rolling stock is centred on the origin, runs along z, and stands on the rails of a `railTrack` at the same place.
namespace painter {

/// The floor of every wagon.
constexpr double wagonFloorHeight = 1.3;
/// From the middle of one wagon, or of the locomotive, to that of the next. Each is 3.2 wide and 11 long.
constexpr double wagonPitch = 12;

Model railTrack(double length);

/// A green and yellow diesel, 4.4 high, with its cab at the back.
Model dieselLocomotive();

/// 4.2 high and bare inside (3 x 2.7 x 10.8). Each side has a doorway 3 wide in its middle; `open` slides the door on
/// the +x side, and `farOpen` that on the -x side, from 0 to 1.
Model boxcar(Colour = palette::maroon, double open = 1, double farOpen = 0);

Model flatcar();

/// A flatcar whose back half (z below 0) is a riveted steel room, open to the front and bare inside. Its doorway is on
/// the +x side, from z = -2.1 to -1, with steps down to the ground. Named part: "steps".
Model workshopWagon();

/// The yellow gantry that straddles the track: 7.5 wide, 7.5 high, with its hook at `hookHeight`.
Model railGantry(double hookHeight = 4.5);

/// The train as it is seen from afar, on 60 of track: the locomotive at z = 18, then the engine's flatcar at z = 6
/// under the gantry, the workshop wagon at z = -6, and a boxcar at z = -18.
Model yardTrain();

} // namespace painter
