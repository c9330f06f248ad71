#pragma once

#include "model/model.h"

// What Odo grows, and what he grows it with.
namespace painter {

/// Tied to its cane and hung with fruit: 0.7 across, 1.3 high.
Model tomatoPlant(int seed = 0);
/// Runner beans in flower on a wigwam of canes: 0.9 across, 1.7 high.
Model beanWigwam(int seed = 0);
/// Looks to the front.
Model sunflower(double height = 1.8, int seed = 0);
/// 0.45 across.
Model cabbage(Colour = 0x7fb069);
/// A carrot still in the ground, with its shoulders showing.
Model growingCarrot(int seed = 0);
/// Dark soil in a frame of boards, up to `size.y`.
Model raisedBed(Vec3 size);
/// Empty terracotta, 0.24 across and 0.2 high.
Model flowerPot();
/// 0.3 high, the spout to -x.
Model wateringCan(Colour = palette::green);
/// The long tools stand on their business ends, 1.4 high.
Model pitchfork();
Model gardenRake();
Model gardenSpade();
/// 1.6 long with the wheel to -x. It is filled with soil to 0.62.
Model wheelbarrow(Colour = palette::green);

} // namespace painter
