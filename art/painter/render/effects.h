#pragma once

#include "model/colour.h"

#include <vector>

namespace painter {

/// A ball of dust, smoke or spray. It has no outline and casts no shadow.
struct Puff {
    Vec3 centre;
    double radius = 1;
    Colour colour = 0xe6cfa4;
    /// How much its middle hides.
    double density = 0.7;
};

/// What is done to a still once it has been traced. Views cannot have these: their patches would not match.
struct Effects {
    /// The name of the parts that the camera moves along with, and that streaks therefore leave alone.
    static constexpr const char* followed = "followed";

    /// What lies beyond this many metres goes out of focus; 0 keeps everything sharp.
    double sharpTo = 0;
    /// All but the followed parts are smeared towards a point of the screen, by this share of the way there.
    double streak = 0;
    Vec2 streakTowards;
    std::vector<Puff> puffs;
    /// From 0 to 1: the colours of an old photograph.
    double fade = 0;
    /// The picture darkens over this many rows at its foot, where print is laid over it.
    double darkFoot = 0;
};

} // namespace painter
