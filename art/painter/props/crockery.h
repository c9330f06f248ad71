#pragma once

#include "model/model.h"

namespace painter {

/// Enamel, with coffee in it. 0.1 high, the handle at the right.
Model coffeeMug(Colour = palette::sky);
/// Glass with a chequered lid, 0.16 high.
Model preserveJar(Colour contents = palette::orange);
/// 0.24 across, 0.016 higher for each plate.
Model plateStack(int plates = 5, int seed = 0);
/// 0.18 across.
Model soupBowl(Colour = palette::cream);
/// 0.24 high, the spout at the left.
Model teaKettle(Colour = palette::red);
/// Lies flat, 0.28 across, the handle to +x.
Model fryingPan();
/// With a lid, 0.24 across.
Model cookingPot(Colour = palette::orange);
/// 0.2 wide, 0.29 high.
Model cerealBox(int seed = 0);
/// Plates, mugs, jars and pots left about on a patch of this size.
Model dirtyDishes(Vec2 patch = {0.8, 0.5}, int seed = 0);

} // namespace painter
