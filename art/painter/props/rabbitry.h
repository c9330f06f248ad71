#pragma once

#include "model/model.h"

namespace painter {

enum class HutchDoor { Shut, Open };

struct HutchPlan {
    Colour colour = palette::red;
    double width = 1.4;
    /// The height of the floor, and so of the legs.
    double floor = 0.6;
    HutchDoor door = HutchDoor::Shut;
};

/// 0.65 deep, with a tin roof 0.7 above its floor. The left third is a closed bedroom; the rest is a run behind a wire
/// door, with straw, a bowl and a bottle. It is empty: put a rabbit at (width / 6, floor, 0).
Model rabbitHutch(const HutchPlan& = {});
/// 0.9 wide, 0.38 high, 0.46 deep.
Model strawBale(int seed = 0);
/// Loose straw over a patch of ground.
Model strawLitter(Vec2 patch = {1, 1}, int seed = 0);
/// Upright and open, full of pellets, with a rabbit printed on it: 0.45 wide, 0.6 high.
Model feedSack(Colour print = palette::red);
/// 0.17 across, full of pellets.
Model feedBowl(Colour = palette::blue);
/// Lying along x, its leaves to +x: 0.34 long.
Model carrot();
/// A loose heap, 0.5 across.
Model carrotHeap(int carrots = 9, int seed = 0);

} // namespace painter
