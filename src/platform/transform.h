#pragma once

#include "platform/geometry.h"

namespace platform {

/// An affine map of the plane, from an object's own box to the stage or from the stage to the window's pixels.
struct Transform {
    float xx = 1, yx = 0, xy = 0, yy = 1, x = 0, y = 0;

    /// Scales about `pivot`, turns clockwise about it, and then moves it to `position`.
    static Transform placing(Point pivot, Point position, Point scale, float degrees);

    Point apply(Point point) const { return {xx * point.x + xy * point.y + x, yx * point.x + yy * point.y + y}; }
    /// The upright box around what `box` becomes.
    Rect apply(const Rect& box) const;
    /// The map that does `inner` first and this one after it.
    Transform operator*(const Transform& inner) const;
    /// A map that flattens the plane has no inverse: it gives points that lie in no box.
    Transform inverse() const;
    /// Neither turned nor mirrored.
    bool isUpright() const { return xy == 0 && yx == 0 && xx > 0 && yy > 0; }
    /// The most that a length along either axis grows.
    float magnification() const;
};

} // namespace platform
