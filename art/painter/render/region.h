#pragma once

#include "model/space.h"

namespace painter {

/// A rectangle of whole pixels, written as the layout writes a link. The right and bottom edges lie outside it.
struct Region {
    int left = 0, right = 0, top = 0, bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    int area() const { return empty() ? 0 : width() * height(); }
    Vec2 corner() const { return {left, top}; }
    Vec2 size() const { return {width(), height()}; }
    Vec2 centre() const { return corner() + size() / 2; }
    /// The middle of the bottom edge.
    Vec2 foot() const { return {centre().x, bottom}; }
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    Region grown(int by) const { return empty() ? *this : Region{left - by, right + by, top - by, bottom + by}; }
    /// The common part.
    Region operator&(const Region& other) const {
        return {std::max(left, other.left), std::min(right, other.right), std::max(top, other.top),
                std::min(bottom, other.bottom)};
    }
    /// The smallest region around both.
    Region operator|(const Region& other) const {
        if (empty() || other.empty()) {
            return empty() ? other : *this;
        }
        return {std::min(left, other.left), std::max(right, other.right), std::min(top, other.top),
                std::max(bottom, other.bottom)};
    }
    bool operator==(const Region&) const = default;
};

/// The game's content space, in which every screen position is given.
constexpr Region wholeScreen{0, 1280, 0, 720};

} // namespace painter
