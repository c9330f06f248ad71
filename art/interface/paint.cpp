/*
 * Blends colours and builds the cairo patterns behind Paint. The gradient helpers create a pattern
 * and hand it, with the colours, to the Paint constructor that takes ownership of it and adds the
 * stops.
 */
#include "interface/paint.h"

#include <cmath>

namespace flat_art {

Colour mix(Colour from, Colour to, double share) {
    const auto channel = [&](double first, double second) {
        // Rounds, since a channel divided by 255 and multiplied back may land just under its whole
        // number and would be cut to one less.
        return static_cast<int>(std::lround(255 * std::lerp(first, second, share)));
    };
    return {channel(from.red(), to.red()) << 16 | channel(from.green(), to.green()) << 8 |
                channel(from.blue(), to.blue()),
            std::lerp(from.alpha, to.alpha, share)};
}

Paint::Paint(Colour colour)
    : pattern_(cairo_pattern_create_rgba(colour.red(), colour.green(), colour.blue(), colour.alpha),
               cairo_pattern_destroy) {}

Paint::Paint(cairo_pattern_t* gradient, std::initializer_list<Colour> colours)
    : pattern_(gradient, cairo_pattern_destroy) {
    // Three colours land at 0, 0.5 and 1. A gradient needs at least two, or its first stop is 0 /
    // 0.
    const auto last = static_cast<double>(colours.size() - 1);
    for (int index = 0; const Colour colour : colours)
        cairo_pattern_add_color_stop_rgba(gradient, index++ / last, colour.red(), colour.green(), colour.blue(),
                                          colour.alpha);
}

Paint linear(Point from, Point to, std::initializer_list<Colour> colours) {
    return {cairo_pattern_create_linear(from.x, from.y, to.x, to.y), colours};
}

Paint vertical(double top, double bottom, std::initializer_list<Colour> colours) {
    return linear({0, top}, {0, bottom}, colours);
}

Paint radial(Point centre, double radius, std::initializer_list<Colour> colours) {
    return {cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius), colours};
}

} // namespace flat_art
