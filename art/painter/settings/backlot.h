#pragma once

#include "settings/yard.h"

namespace painter {

/// Something for the middle distance, with its best side to the front, and the room that it takes.
struct Feature {
    Model model;
    double radius, height;
};

/// A heap, a stack or a building, to stand along the fence.
Feature tallFeature(Backlot, Colour accent, int seed);
/// Something about waist high, to stand before those.
Feature lowFeature(Backlot, Colour accent, int seed);

} // namespace painter
