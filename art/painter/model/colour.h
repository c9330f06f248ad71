#pragma once

#include "model/space.h"

namespace painter {

/// A colour as a paint chart gives it: `0xd9531e`, or one of the `palette`.
struct Colour {
    double red = 0, green = 0, blue = 0, alpha = 1;

    constexpr Colour() = default;
    constexpr Colour(unsigned hex) : Colour((hex >> 16 & 255) / 255.0, (hex >> 8 & 255) / 255.0, (hex & 255) / 255.0) {}
    constexpr Colour(double r, double g, double b, double a = 1) : red(r), green(g), blue(b), alpha(a) {}

    constexpr Colour mixed(Colour other, double share) const {
        return {mix(red, other.red, share), mix(green, other.green, share), mix(blue, other.blue, share), alpha};
    }
    constexpr Colour lighter(double share = 0.25) const { return mixed(0xffffff, share); }
    constexpr Colour darker(double share = 0.25) const { return mixed(0x000000, share); }
    /// Bleached by years of sun.
    constexpr Colour faded(double share = 0.3) const { return mixed(0xbdb6a4, share); }
    /// For drawing on a canvas: 0 is unseen, 1 covers.
    constexpr Colour opacity(double share) const { return {red, green, blue, share}; }

    /// The amounts of light that the colour stands for.
    constexpr Vec3 linear() const { return {decode(red), decode(green), decode(blue)}; }

private:
    static constexpr double decode(double c) { return c * (c * (c * 0.305306011 + 0.682171111) + 0.012522878); }
};

/// The yard's colours. They are chosen to sit well together under the afternoon sun.
namespace palette {
constexpr Colour red = 0xc23a2b, maroon = 0x7c2629, orange = 0xe0661f, yellow = 0xeeb422, mustard = 0xc4952c;
constexpr Colour lime = 0x9bbf3b, green = 0x3f8f55, olive = 0x6b7238, pine = 0x2c5a3a, mint = 0x93cdb0;
constexpr Colour teal = 0x25898c, sky = 0x74b0d8, blue = 0x2f6db3, navy = 0x22375e, purple = 0x6f4596;
constexpr Colour pink = 0xe286a0, cream = 0xeadfc0, white = 0xf0eee6, silver = 0xb9bdc0, grey = 0x85888a;
constexpr Colour slate = 0x505a63, charcoal = 0x34363a, black = 0x1b1b1e, brown = 0x6e472b, tan = 0xb98f5c;
constexpr Colour timber = 0xa87b4a, driftwood = 0x8f8270, rust = 0x8c4420, brass = 0xd2a845, copper = 0xc8744a;
constexpr Colour sand = 0xa98f68, soil = 0x54402e, grass = 0x6f9138, straw = 0xd8b558, skin = 0xe2a67e;
constexpr Colour lamplight = 0xffd596, daylight = 0xdfeaff;
} // namespace palette

} // namespace painter
