#pragma once

#include "platform/sprite.h"
#include "platform/timers.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

/// A value that is drawn for each particle: `least` plus a random share of `spread`.
struct Varying {
    float least = 0;
    float spread = 0;
};

/// How one kind of particle looks, moves, fades and dies. Rates are per second, angles in degrees clockwise from up.
/// Its size and all its movement are multiplied by the scale that its emitter had at its birth.
struct ParticleType {
    enum class Shape {
        point,
        /// Across the emitter's direction, `radius` to either side.
        line,
        ring,
        disc,
    };
    enum class OffScreen { dies, lives };
    enum class Facing { likeEmitter, upright, alongPath };

    /// A change that sets in some time after birth.
    struct Decline {
        float rate = 0;
        Milliseconds after{0};
    };

    struct Motion {
        Shape shape = Shape::point;
        float radius = 0;
        Varying speed;
        /// Relative to the speed: -2 slows the particle down fast.
        float speedChange = 0;
        /// Half of it lies to either side of the emitter's direction.
        float directionSpread = 0;
        /// 1 falls like a stone, and less than 0 rises.
        float weight = 0;
        /// A force field acts only on the particles of its own group.
        int forceGroup = 0;
    };

    struct Opacity {
        Varying start{1};
        float fadeIn = 0;
        std::optional<Decline> fadeOut;
    };

    struct Scale {
        Varying start{1};
        float growth = 0;
        std::optional<float> maximum;
        std::optional<Decline> shrink;
    };

    struct Rotation {
        int spread = 0;
        float spin = 0;
        Facing facing = Facing::likeEmitter;
    };

    /// Each particle takes one of these.
    std::vector<std::string> images;
    Size size;
    Motion motion;
    OffScreen offScreen = OffScreen::dies;
    Milliseconds life{1000};
    Opacity opacity;
    Scale scale;
    Rotation rotation;
    Blend blend = Blend::normal;
    Color tint;
};

} // namespace platform
