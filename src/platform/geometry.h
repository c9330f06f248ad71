#pragma once

namespace platform {

/// Lengths are in content units: the stage is 1280 by 720 whatever the size of the window, and y grows downwards.
struct Point {
    float x = 0;
    float y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;
    bool operator==(const Size&) const = default;
};

/// A box given by its top left corner. It includes its left and top edges and excludes the other two.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr float right() const { return x + width; }
    constexpr float bottom() const { return y + height; }
    constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    constexpr Size size() const { return {width, height}; }
    constexpr bool isEmpty() const { return !(width > 0 && height > 0); }
    constexpr bool contains(Point point) const {
        return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
    }
    constexpr bool contains(const Rect& other) const {
        return other.x >= x && other.right() <= right() && other.y >= y && other.bottom() <= bottom();
    }
    constexpr Rect intersection(const Rect& other) const {
        const float left = x > other.x ? x : other.x;
        const float top = y > other.y ? y : other.y;
        return {left, top, (right() < other.right() ? right() : other.right()) - left,
                (bottom() < other.bottom() ? bottom() : other.bottom()) - top};
    }
    bool operator==(const Rect&) const = default;
};

/// Each part runs from 0 to 1. The default is opaque white.
struct Color {
    float red = 1;
    float green = 1;
    float blue = 1;
    float alpha = 1;

    static constexpr Color grey(float level, float alpha = 1) { return {level, level, level, alpha}; }
    static constexpr Color black(float alpha = 1) { return grey(0, alpha); }
    static constexpr Color white(float alpha = 1) { return grey(1, alpha); }
    bool operator==(const Color&) const = default;
};

inline constexpr Size contentSize{1280, 720};
inline constexpr Rect contentArea{0, 0, contentSize.width, contentSize.height};

} // namespace platform
