/*
 * Builds, chains and inverts affine maps. The pair xx, yx is where a unit step along x leads, xy,
 * yy the same for y, and x, y is the offset added last.
 */
#include "platform/transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

Transform Transform::placing(Point pivot, Point position, Point scale, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    Transform result{cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y};
    // The offset is still zero here, so this only scales and turns. Pivot (10, 0) at scale 2 and
    // 90 degrees goes to (0, 20); for position (100, 100) the offset becomes (100, 80).
    const Point movedPivot = result.apply(pivot);
    result.x = position.x - movedPivot.x;
    result.y = position.y - movedPivot.y;
    return result;
}

Rect Transform::apply(const Rect& box) const {
    const Point corner = apply(Point{box.x, box.y});
    const Point across{xx * box.width, yx * box.width};
    const Point down{xy * box.height, yy * box.height};
    // Edges that point left or up pull the corner with them. A 4 by 2 box turned by 90 degrees
    // about its corner at (0, 0) gives x -2, y 0, width 2, height 4.
    return {corner.x + std::min(across.x, 0.F) + std::min(down.x, 0.F),
            corner.y + std::min(across.y, 0.F) + std::min(down.y, 0.F), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Transform Transform::operator*(const Transform& inner) const {
    const Point origin = apply(Point{inner.x, inner.y});
    return {xx * inner.xx + xy * inner.yx,
            yx * inner.xx + yy * inner.yx,
            xx * inner.xy + xy * inner.yy,
            yx * inner.xy + yy * inner.yy,
            origin.x,
            origin.y};
}

Transform Transform::inverse() const {
    const float determinant = xx * yy - xy * yx;
    // Comparisons with NAN are false, so range checks on the resulting points fail.
    if (determinant == 0)
        return {0, 0, 0, 0, NAN, NAN};
    Transform result{yy / determinant, -yx / determinant, -xy / determinant, xx / determinant};
    const Point origin = result.apply(Point{x, y});
    result.x = -origin.x;
    result.y = -origin.y;
    return result;
}

float Transform::magnification() const {
    return std::max(std::hypot(xx, yx), std::hypot(xy, yy));
}

} // namespace platform
