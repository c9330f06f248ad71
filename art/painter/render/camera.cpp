/*
 * Fixes the camera's three axes once, then maps points to the screen, undoing `through` for points
 * in front.
 */
#include "render/camera.h"

namespace painter {

Camera::Camera(Vec3 position, Vec3 target, double lens, double roll)
    : position_(position), forward_(normalised(target - position)),
      pixelSize_(2 * std::tan(radians(lens) / 2) / wholeScreen.width()) {
    const Vec3 level = cross(forward_, {0, 1, 0});
    // Looking straight up or down has no level direction to normalise, so a fixed one stands in.
    right_ = Transform::rotation(forward_, roll).direction(length(level) < 1e-9 ? Vec3{1, 0, 0} : normalised(level));
    up_ = cross(right_, forward_);
}

Vec2 Camera::project(Vec3 point) const {
    const Vec3 offset = point - position_;
    return wholeScreen.centre() +
           Vec2{dot(offset, right_), -dot(offset, up_)} / (std::max(depthOf(point), 1e-4) * pixelSize_);
}

} // namespace painter
