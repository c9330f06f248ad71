#pragma once

#include "render/region.h"

namespace painter {

/// Where a picture is taken from.
class Camera {
public:
    /// `lens` is the angle from the left edge of the picture to the right; `roll` tips the horizon.
    Camera(Vec3 position, Vec3 target, double lens = 60, double roll = 0);

    Vec3 position() const { return position_; }
    Vec3 forward() const { return forward_; }
    Vec3 right() const { return right_; }
    Vec3 up() const { return up_; }

    /// The direction through a screen position, scaled so that one step along it is one metre of depth.
    Vec3 through(Vec2 pixel) const {
        const Vec2 offset = (pixel - wholeScreen.centre()) * pixelSize_;
        return forward_ + right_ * offset.x - up_ * offset.y;
    }
    double depthOf(Vec3 point) const { return dot(point - position_, forward_); }
    /// Where a point in front of the camera is seen.
    Vec2 project(Vec3 point) const;
    /// The metres that one pixel covers at a depth of one metre.
    double pixelSize() const { return pixelSize_; }

    bool operator==(const Camera&) const = default;

private:
    Vec3 position_, forward_, right_, up_;
    double pixelSize_;
};

} // namespace painter
