/*
 * Draws filled and textured rectangles as pairs of triangles through SDL's renderer. Both fill()
 * and draw() end in drawQuad(), where the transform carries the unit square to its place in
 * pixels. Pictures hold colours with their alpha multiplied in and get blend modes to match, while
 * plain fills use SDL's own blending.
 */
#include "platform/desktop/gpu_canvas.h"

#include "platform/desktop/bitmap.h"

#include <SDL.h>

#include <array>

namespace platform {
namespace {

/// For colours whose alpha is already multiplied in.
SDL_BlendMode blendModeFor(Blend blend) {
    // The second half, zero and one, keeps the target's alpha as it is.
    const auto weighing = [](SDL_BlendFactor source, SDL_BlendFactor target) {
        return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                          SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    };
    switch (blend) {
    case Blend::normal: break;
    case Blend::add: return weighing(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE);
    case Blend::screen: return weighing(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR);
    // A source of colour 0.4 at alpha 0.5 is stored as 0.2. Over 0.8 it gives 0.2 * 0.8 + 0.8 *
    // 0.5 = 0.56, which is 0.8 times the midpoint between 1 and 0.4.
    case Blend::multiply: return weighing(SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
    }
    return weighing(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

SDL_Texture* textureOf(SDL_Renderer* renderer, Bitmap& bitmap) {
    // The texture stays with the bitmap, so pixels changed after the first drawing are not
    // uploaded again. If creation fails the pointer stays null, and the next drawing tries once
    // more.
    if (!bitmap.texture) {
        SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                 bitmap.width, bitmap.height);
        SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.pitch());
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        bitmap.texture = std::shared_ptr<SDL_Texture>(texture, SDL_DestroyTexture);
    }
    return static_cast<SDL_Texture*>(bitmap.texture.get());
}

/// `part` runs from 0 to 1 across the texture.
void drawQuad(SDL_Renderer* renderer, const Transform& place, Color color, SDL_Texture* texture, Rect part) {
    constexpr std::array<Point, 4> corners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    constexpr std::array<int, 6> triangles{0, 1, 2, 0, 2, 3};

    std::array<SDL_Vertex, corners.size()> vertices{};
    std::ranges::transform(corners, vertices.begin(), [&](Point corner) {
        const Point pixel = place.apply(corner);
        return SDL_Vertex{{pixel.x, pixel.y},
                          {toByte(color.red), toByte(color.green), toByte(color.blue), toByte(color.alpha)},
                          {part.x + corner.x * part.width, part.y + corner.y * part.height}};
    });
    SDL_RenderGeometry(renderer, texture, vertices.data(), vertices.size(), triangles.data(), triangles.size());
}

} // namespace

void GpuCanvas::clear() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_);
}

void GpuCanvas::clipTo(Rect pixels) {
    const SDL_Rect clip{static_cast<int>(pixels.x), static_cast<int>(pixels.y), static_cast<int>(pixels.width),
                        static_cast<int>(pixels.height)};
    SDL_RenderSetClipRect(renderer_, &clip);
}

void GpuCanvas::fill(const Transform& place, Color color) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    drawQuad(renderer_, place, color, nullptr, {});
}

void GpuCanvas::draw(const Transform& place, Bitmap& bitmap, Rect part, float alpha, Blend blend) {
    SDL_Texture* texture = textureOf(renderer_, bitmap);
    if (!texture)
        return;
    SDL_SetTextureBlendMode(texture, blendModeFor(blend));
    // Scales the part to the range of the texture: in an area 200 wide, x 50 and width 100 become
    // 0.25 and 0.5. The tint below carries `alpha` in the colours too, because they are already
    // multiplied.
    const Transform toTexture{.xx = 1 / bitmap.area().width, .yy = 1 / bitmap.area().height};
    drawQuad(renderer_, place, Color::grey(alpha, alpha), texture, toTexture.apply(part));
}

} // namespace platform
