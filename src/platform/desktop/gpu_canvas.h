#pragma once

#include "platform/desktop/canvas.h"

struct SDL_Renderer;

namespace platform {

/// Draws with the graphics card. A bitmap is uploaded when it is first drawn, and must die before the renderer does.
class GpuCanvas final : public Canvas {
public:
    explicit GpuCanvas(SDL_Renderer& renderer) : renderer_(&renderer) {}

    void clear() override;
    void clipTo(Rect pixels) override;
    void fill(const Transform& place, Color color) override;
    void draw(const Transform& place, Bitmap& bitmap, Rect part, float alpha, Blend blend) override;

private:
    SDL_Renderer* renderer_;
};

} // namespace platform
