#pragma once

#include "model/model.h"

namespace painter {

enum class RabbitPose {
    /// On its haunches: 0.26 wide, 0.5 high to the tips of the ears, 0.36 long.
    Sitting,
    /// Only head, neck and forepaws, for behind an edge: the paws hang over an edge at y = 0, z = 0, and all the rest
    /// is behind it. 0.33 high.
    Peeking,
    /// Up on its hind legs, paws before its chest: 0.62 high.
    Standing,
    /// Stretched out on its belly, ears back: 0.3 high, 0.55 long.
    Lying,
    /// In mid-leap, hind feet at y = 0: 0.65 long.
    Hopping,
};

/// One of the 35 that ran away: white, with a red neckerchief. `glance` turns its head, as `turn` would, so that it
/// can look at the player whichever way its body points.
Model runawayRabbit(RabbitPose = RabbitPose::Sitting, double glance = 0);

/// One that stayed at home. The seed picks a brown or grey coat, and whether its ears hang.
Model hutchRabbit(int seed = 0, RabbitPose = RabbitPose::Sitting, double glance = 0);

} // namespace painter
