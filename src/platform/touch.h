#pragma once

#include "platform/geometry.h"

#include <functional>

namespace platform {

enum class TouchPhase { began, moved, ended, cancelled };

/// A finger or the mouse, at a place on the stage.
struct Touch {
    TouchPhase phase = TouchPhase::began;
    Point position;
};

/// Returns whether it consumed the touch. A touch that begins is offered to the objects under it from the top down,
/// a child before its group, and the one that consumes it alone gets the later phases.
using TouchHandler = std::function<bool(const Touch&)>;

} // namespace platform
