/*
 * Builds the transforms that place models and the upright boxes that enclose them. A transform
 * keeps its axes as columns, so chaining two means sending the inner axes and origin through the
 * outer one. A box grows point by point from an inside-out empty state, and moving it makes a new
 * box around its moved corners.
 */
#include "model/space.h"

namespace painter {

Transform Transform::rotation(Vec3 axis, double degrees) {
    const Vec3 unit = normalised(axis);
    const double c = cosine(degrees);
    const double s = sine(degrees);
    const auto turned = [&](Vec3 v) { return v * c + cross(unit, v) * s + unit * (dot(unit, v) * (1 - c)); };
    return {turned({1, 0, 0}), turned({0, 1, 0}), turned({0, 0, 1}), {}};
}

// The axes may be skewed or uneven, but they must span a volume, or these divisions are by zero.
Transform Transform::inverse() const {
    const double volume = dot(x, cross(y, z));
    const Vec3 a = cross(y, z) / volume;
    const Vec3 b = cross(z, x) / volume;
    const Vec3 c = cross(x, y) / volume;
    Transform result{{a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z}, {}};
    // Comes last because it carries the old origin through the axes just inverted.
    result.origin = -result.direction(origin);
    return result;
}

Transform Transform::operator*(const Transform& inner) const {
    return {direction(inner.x), direction(inner.y), direction(inner.z), point(inner.origin)};
}

void Bounds::include(Vec3 point) {
    low = {std::min(low.x, point.x), std::min(low.y, point.y), std::min(low.z, point.z)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y), std::max(high.z, point.z)};
}

Vec3 Bounds::corner(int index) const {
    return {index & 1 ? high.x : low.x, index & 2 ? high.y : low.y, index & 4 ? high.z : low.z};
}

Bounds Bounds::transformed(const Transform& transform) const {
    Bounds result;
    // An empty box stays empty; its corners would otherwise make a huge real one.
    for (int index = 0; index < 8 && !empty(); ++index) {
        result.include(transform.point(corner(index)));
    }
    return result;
}

// Boxes that merely touch count as overlapping.
bool Bounds::overlaps(const Bounds& other) const {
    return low.x <= other.high.x && other.low.x <= high.x && low.y <= other.high.y && other.low.y <= high.y &&
           low.z <= other.high.z && other.low.z <= high.z;
}

} // namespace painter
