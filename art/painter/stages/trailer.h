#pragma once

#include "staging/stage.h"

// The one room of the trailer, which is roomier than it looks from the deck. The kitchenette stands against the wall at
// z = 0 and the door is opposite; the living room is toward +x, and the desk and the bed toward -x.
namespace painter::trailer {

constexpr double livingEnd = 3.9, farEnd = -4.6, doorSide = 4.4, ceiling = 2.55;
constexpr double tableTop = 0.6, deskTop = 0.76, cableShelf = 0.36;

/// Floor, walls, windows and door, with what hangs around the door.
Model shell();
Model kitchenette();
Model livingRoom();
/// The coffee table, on the origin.
Model drumTable();
Model bedroom();
Model desk();

/// The middle of the television's picture, of the phone's, and of the posters.
constexpr Vec3 televisionPicture{3.2, 1.22, 2.9}, phonePlace{-4.06, deskTop, 3.2};
constexpr Vec3 gamePoster{livingEnd, 1.42, 0.66}, bedPoster{farEnd, 1.42, 0.9}, deskPoster{farEnd, 1.27, 2.32};

} // namespace painter::trailer
