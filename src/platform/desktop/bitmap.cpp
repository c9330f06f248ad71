/*
 * Loads, saves and reworks pictures in the one pixel layout that `Bitmap` has. SDL does the
 * decoding and encoding through surfaces laid over the bitmap's own pixels. Decoding multiplies
 * the alpha into the colours once, and `halved` and `tint` rely on that, since they treat a
 * pixel's channels as plain numbers.
 */
#include "platform/desktop/bitmap.h"

#include "platform/desktop/owned.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace platform {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// Two channels at a time fit into one word with room to add and multiply.
constexpr std::uint32_t evenChannels = 0x00FF00FF;

// The surface borrows the pixels without copying them, so the bitmap has to outlive it and must
// not resize its vector meanwhile.
Surface surfaceOver(Bitmap& bitmap, Uint32 format) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                      bitmap.pitch(), format));
}

std::uint32_t scaledChannel(std::uint32_t pixel, unsigned shift, std::uint32_t factor) {
    // Adding 127 rounds to the nearest value: 201 * 128 / 255 is 100.9 and gives 101. A factor of
    // 255 leaves the channel as it is.
    return ((pixel >> shift & 0xFFU) * factor + 127) / 255 << shift;
}

std::uint32_t scaledColor(std::uint32_t pixel, std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
    return (pixel & 0xFF000000U) | scaledChannel(pixel, 16, red) | scaledChannel(pixel, 8, green) |
           scaledChannel(pixel, 0, blue);
}

void premultiply(Bitmap& bitmap) {
    for (std::uint32_t& pixel : bitmap.pixels) {
        // Opaque pixels would come out unchanged and are skipped. Half-transparent red,
        // 0x80FF0000, becomes 0x80800000.
        if (const std::uint32_t alpha = pixel >> 24U; alpha != 255)
            pixel = alpha == 0 ? 0 : scaledColor(pixel, alpha, alpha, alpha);
    }
}

std::uint32_t meanOf(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    constexpr std::uint32_t rounding = 0x00020002;
    const auto mean = [&](unsigned shift) {
        // Each channel has 16 bits to itself, and four of them with the rounding reach 1022 at
        // most, so no sum spills into its neighbour. The mask then drops the bits that the shift
        // moves across: 1, 2, 2 and 2 give 9 >> 2 = 2.
        const std::uint32_t sum = (a >> shift & evenChannels) + (b >> shift & evenChannels) +
                                  (c >> shift & evenChannels) + (d >> shift & evenChannels);
        return ((sum + rounding) >> 2U & evenChannels) << shift;
    };
    return mean(0) | mean(8);
}

} // namespace

std::optional<Bitmap> decodePicture(const std::filesystem::path& file) {
    const Surface decoded(IMG_Load(file.c_str()));
    if (!decoded)
        return std::nullopt;
    Bitmap bitmap(decoded->w, decoded->h);
    // An alpha channel, a palette or a colour key can each make pixels transparent, so a picture
    // counts as opaque only without all three.
    bitmap.isOpaque = !decoded->format->Amask && !decoded->format->palette && !SDL_HasColorKey(decoded.get());
    // Otherwise a picture with alpha would be blended onto the empty bitmap instead of being
    // copied with its alpha.
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, surfaceOver(bitmap, SDL_PIXELFORMAT_ARGB8888).get(), nullptr) != 0)
        return std::nullopt;
    if (!bitmap.isOpaque)
        premultiply(bitmap);
    return bitmap;
}

bool saveJpeg(Bitmap& bitmap, const std::filesystem::path& file) {
    constexpr int highestQuality = 100;
    // The encoder does not notice a full disk, so it writes to memory, with room for a picture that will not shrink.
    std::vector<char> encoded(2 * bitmap.bytes() + BUFSIZ);
    const Owned<SDL_RWops, SDL_RWclose> memory(SDL_RWFromMem(encoded.data(), static_cast<int>(encoded.size())));
    // The 0 leaves `memory` open, because its position is still needed as the length of the
    // encoded picture.
    if (IMG_SaveJPG_RW(surfaceOver(bitmap, SDL_PIXELFORMAT_XRGB8888).get(), memory.get(), 0, highestQuality) != 0)
        return false;
    std::ofstream output(file, std::ios::binary);
    // Flushing before the check brings out a write error that the stream's buffer would hide until
    // later.
    return output.write(encoded.data(), SDL_RWtell(memory.get())).flush().good();
}

Bitmap halved(const Bitmap& bitmap) {
    // Odd sizes round up, 5 by 3 to 3 by 2. The last column or row is then paired with itself.
    Bitmap half((bitmap.width + 1) / 2, (bitmap.height + 1) / 2);
    half.isOpaque = bitmap.isOpaque;
    const auto rowOf = [&](int y) {
        return &bitmap.pixels[static_cast<std::size_t>(std::min(y, bitmap.height - 1)) * bitmap.width];
    };
    std::uint32_t* target = half.pixels.data();
    for (int y = 0; y < bitmap.height; y += 2) {
        const std::uint32_t* upper = rowOf(y);
        const std::uint32_t* lower = rowOf(y + 1);
        for (int left = 0; left < bitmap.width; left += 2) {
            const int right = std::min(left + 1, bitmap.width - 1);
            *target++ = meanOf(upper[left], upper[right], lower[left], lower[right]);
        }
    }
    return half;
}

// No factor exceeds 255, so a colour never rises above its alpha and the pixels stay validly
// premultiplied.
void tint(Bitmap& bitmap, Color color) {
    for (std::uint32_t& pixel : bitmap.pixels)
        pixel = scaledColor(pixel, toByte(color.red), toByte(color.green), toByte(color.blue));
}

} // namespace platform
