#pragma once

#include "settings/yard.h"

// What the views of the crossing before the train share.
namespace painter::sidings {

/// Weedy ballast, with containers all round.
inline const Yard yard{.ground = GroundKind::Gravel,
                       .accent = palette::blue,
                       .backlot = Backlot::Containers,
                       .clearing = 18,
                       .weeds = 1.5};

/// The blue container with the lockers in its doorway, which is on the origin, and the orange one on top of it.
Model lockerRoom();
/// A semaphore signal, 4.4 high.
Model signalPost();
/// The lever that throws a set of points, with its disc: 1.2 high.
Model pointLever();
/// Sleepers stacked crosswise: 2.2 square, and 0.16 higher for each course.
Model sleeperStack(int courses);
/// The orange barrel, the chair and the garden that has crept up round the workshop wagon's steps, with the planks that
/// lead through it. The wagon's middle is at z = `along`.
void besideTheSteps(Stage&, double along = 0);
/// A way sign on the ground under a pixel, facing the camera but for `turn`.
void signpost(Stage&, const Model& sign, Vec2 pixel, double turn = 0);

} // namespace painter::sidings
