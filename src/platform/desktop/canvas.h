#pragma once

#include "platform/sprite.h"
#include "platform/transform.h"

namespace platform {

struct Bitmap;

/// The two things that a frame is made of: plain colour and bitmaps. Each `place` maps the square from (0, 0) to
/// (1, 1) to the pixels that are to be covered.
class Canvas {
public:
    virtual ~Canvas() = default;

    /// Makes the whole canvas black.
    virtual void clear() = 0;
    /// Holds until the next call.
    virtual void clipTo(Rect pixels) = 0;
    virtual void fill(const Transform& place, Color color) = 0;
    /// Stretches a part of the bitmap, with smooth filtering.
    virtual void draw(const Transform& place, Bitmap& bitmap, Rect part, float alpha, Blend blend) = 0;
};

} // namespace platform
