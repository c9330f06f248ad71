/*
 * Keeps a drawing as a chain of ever smaller copies and reads colours from the one that suits the
 * wanted blur. The constructor builds the chain once, largest first, and lookups then pick a level
 * and blend its four nearest pixels.
 */
#include "model/texture.h"

#include "model/digest.h"

namespace painter {
namespace {

// Averages blocks of two by two pixels; an odd last column or row is dropped. The 2 added before
// dividing by 4 rounds to nearest.
Image halved(const Image& image) {
    Image half(image.width / 2, image.height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const Pixel* upper = &image.at(2 * x, 2 * y);
            const Pixel* lower = upper + image.width;
            for (const auto channel : {&Pixel::blue, &Pixel::green, &Pixel::red, &Pixel::alpha}) {
                half.at(x, y).*channel =
                    (upper[0].*channel + upper[1].*channel + lower[0].*channel + lower[1].*channel + 2) / 4;
            }
        }
    }
    return half;
}

} // namespace

// The digest is taken here, before the body moves the pixels away.
Texture::Texture(Image image) : digest_(Digest().addBytes(std::as_bytes(std::span(image.pixels))).value()) {
    levels_.push_back(std::move(image));
    // The shorter side of the last level ends between 4 and 7, unless the drawing began smaller.
    while (std::min(levels_.back().width, levels_.back().height) >= 8) {
        levels_.push_back(halved(levels_.back()));
    }
}

Colour Texture::at(Vec2 position, double spread) const {
    const Image* level = levels_.data();
    // Stops once the spread covers at most two pixels: 0.01 of 768 is 7.7, of 384 is 3.8, and of
    // 192 is 1.9, so the third level serves.
    while (level != &levels_.back() && spread * std::max(level->width, level->height) > 2) {
        ++level;
    }
    // Pixel centres lie half a pixel in, hence the 0.5. Rows count from the top but positions from
    // the bottom, so y is flipped.
    const double x = std::clamp(position.x * level->width - 0.5, 0.0, level->width - 1.0);
    const double y = std::clamp((1 - position.y) * level->height - 0.5, 0.0, level->height - 1.0);
    const int left = static_cast<int>(x);
    const int top = static_cast<int>(y);
    const int right = std::min(left + 1, level->width - 1);
    const int bottom = std::min(top + 1, level->height - 1);
    const auto blend = [&](std::uint8_t Pixel::*channel) {
        return mix(mix(level->at(left, top).*channel, level->at(right, top).*channel, x - left),
                   mix(level->at(left, bottom).*channel, level->at(right, bottom).*channel, x - left), y - top);
    };
    // The channels are stored multiplied by alpha, so they are blended first and divided
    // afterwards. The floor avoids dividing by zero where the drawing is clear.
    const double alpha = std::max(blend(&Pixel::alpha), 1e-6);
    return {blend(&Pixel::red) / alpha, blend(&Pixel::green) / alpha, blend(&Pixel::blue) / alpha, alpha / 255};
}

} // namespace painter
