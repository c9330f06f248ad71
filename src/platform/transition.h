#pragma once

#include "platform/timers.h"

#include <functional>
#include <optional>

namespace platform {

enum class Easing { linear, inQuad, outQuad, inExpo, outElastic };

/// How far a value has come when `progress` (0 to 1) of its time has passed. Elastic easing overshoots 1.
float ease(Easing easing, float progress);

/// A timed change of an object. Each value that is given moves there from what it is when the delay ends.
struct Transition {
    Milliseconds time{500};
    Milliseconds delay{0};
    Easing easing = Easing::linear;
    std::optional<float> x;
    std::optional<float> y;
    std::optional<float> width;
    std::optional<float> height;
    std::optional<float> alpha;
    /// Never called when the transition is cancelled or its object removed.
    std::function<void()> onComplete;
};

} // namespace platform
