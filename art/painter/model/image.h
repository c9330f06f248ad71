#pragma once

#include <cstdint>
#include <vector>

namespace painter {

/// The colour is already multiplied by alpha, and the bytes lie in the order in which Cairo wants them.
struct Pixel {
    std::uint8_t blue = 0, green = 0, red = 0, alpha = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, row by row from the top.
struct Image {
    int width = 0, height = 0;
    std::vector<Pixel> pixels;

    Image() = default;
    Image(int columns, int rows) : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

} // namespace painter
