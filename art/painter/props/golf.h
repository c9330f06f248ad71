#pragma once

#include "model/kit.h"

namespace painter {

/// Lies on the origin; a little larger than life, at 0.05 across.
Model golfBall(Colour = palette::white);
/// Stands on its grip, 1.15 high, with the head on top.
Model golfClub(int seed = 0);
/// Tartan and leather, 0.3 across and 1.25 high with its clubs.
Model golfBag();
/// The cup and its flag, 1.3 high.
Model golfHole(int number);
/// A lawn chair on stilts made of clubs: 0.78 wide, with a turf seat `golfSeatHeight` up.
Model golfChair();
constexpr double golfSeatHeight = 0.8;
/// The plastic kind, 0.85 high, looking along +x.
Model lawnFlamingo();
/// 0.45 high.
Model gardenGnome();

} // namespace painter
