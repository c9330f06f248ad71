#pragma once

#include "platform/geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

/// Pixels in memory, row by row, each 0xAARRGGBB with the alpha already multiplied in.
struct Bitmap {
    /// Wholly transparent.
    Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

    int pitch() const { return width * static_cast<int>(sizeof(std::uint32_t)); }
    std::size_t bytes() const { return pixels.size() * sizeof(std::uint32_t); }
    Rect area() const { return {0, 0, static_cast<float>(width), static_cast<float>(height)}; }

    int width;
    int height;
    std::vector<std::uint32_t> pixels;
    bool isOpaque = false;
    /// The graphics card's copy, if it has one.
    std::shared_ptr<void> texture;
};

/// A part of a colour, from 0 to 255.
inline std::uint8_t toByte(float part) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(part, 0.F, 1.F) * 255));
}

/// Safe on any thread. Gives nothing for a damaged file.
std::optional<Bitmap> decodePicture(const std::filesystem::path& file);
bool saveJpeg(Bitmap& bitmap, const std::filesystem::path& file);

/// Half as wide and high, each pixel the mean of four.
Bitmap halved(const Bitmap& bitmap);
/// Multiplies the colour, but not its alpha, into every pixel.
void tint(Bitmap& bitmap, Color color);

} // namespace platform
