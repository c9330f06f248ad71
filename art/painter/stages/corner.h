#pragma once

#include "staging/stage.h"

// A corner is a group of things that is modelled once, and that several cameras look at.
namespace painter::corner {

/// Turned about its own origin, which is then carried to `place`.
Transform placed(Vec3 place, double turn = 0);
/// Adds a corner piece by piece, so that weeds and litter find the ground between the pieces.
void setUp(Stage&, const Model& corner, const Transform& = {});

} // namespace painter::corner
