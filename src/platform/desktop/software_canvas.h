#pragma once

#include "platform/desktop/canvas.h"

#include <memory>

struct _cairo; // NOLINT(bugprone-reserved-identifier): Cairo's own name for its context.

namespace platform {

/// Draws with the processor. SDL's own software renderer can neither blend what it scales smoothly nor screen, so
/// this goes through Cairo.
class SoftwareCanvas final : public Canvas {
public:
    /// Draws into pixels of the form 0x..RRGGBB, which the caller owns.
    SoftwareCanvas(void* pixels, int width, int height, int pitch);

    void clear() override;
    void clipTo(Rect pixels) override;
    void fill(const Transform& place, Color color) override;
    void draw(const Transform& place, Bitmap& bitmap, Rect part, float alpha, Blend blend) override;

private:
    std::shared_ptr<_cairo> context_;
};

} // namespace platform
