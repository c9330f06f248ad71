/*
 * Holds the value types for colouring: Colour keeps a code and an opacity, and Paint turns one, or
 * a list of them, into a cairo pattern that is read through pattern().
 */
#pragma once

#include "interface/shapes.h"

#include <cairo.h>

#include <initializer_list>
#include <memory>

namespace flat_art {

/// 0xRRGGBB and an opacity.
struct Colour {
    constexpr Colour(int code, double opacity = 1) : rgb(code), alpha(opacity) {}

    // Replaces the opacity and does not scale it: black.at(0.7).at(0.5) has opacity 0.5.
    [[nodiscard]] constexpr Colour at(double opacity) const { return {rgb, opacity}; }
    // The shift is not masked, so codes must stay within 0 to 0xffffff.
    [[nodiscard]] double red() const { return (rgb >> 16) / 255.0; }
    [[nodiscard]] double green() const { return (rgb >> 8 & 0xff) / 255.0; }
    [[nodiscard]] double blue() const { return (rgb & 0xff) / 255.0; }

    int rgb;
    double alpha;
};

inline constexpr Colour white = 0xffffff;
inline constexpr Colour black = 0x000000;
inline constexpr Colour ink = 0x1a1210;

[[nodiscard]] Colour mix(Colour from, Colour to, double share);

/// What a shape is covered with: one colour, or a gradient through evenly spaced ones.
class Paint {
public:
    Paint(Colour colour);
    // Lets a bare code stand for a Paint, since C++ does not chain two user-defined conversions,
    // int to Colour to Paint.
    Paint(int code) : Paint(Colour(code)) {}
    Paint(cairo_pattern_t* gradient, std::initializer_list<Colour> colours);

    [[nodiscard]] cairo_pattern_t* pattern() const { return pattern_.get(); }

private:
    // Copies of a Paint share the pattern, and the last one to go destroys it.
    std::shared_ptr<cairo_pattern_t> pattern_;
};

[[nodiscard]] Paint linear(Point from, Point to, std::initializer_list<Colour> colours);
[[nodiscard]] Paint vertical(double top, double bottom, std::initializer_list<Colour> colours);
[[nodiscard]] Paint radial(Point centre, double radius, std::initializer_list<Colour> colours);

} // namespace flat_art
