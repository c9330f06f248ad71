#pragma once

#include "platform/geometry.h"
#include "platform/picture_file.h"

#include <memory>

namespace platform {

enum class Blend { normal, add, screen, multiply };

/// One of the many short-lived pictures of a sprite batch, placed by its centre.
struct Sprite {
    /// From `Stage::picture`. A sprite without a picture is not drawn.
    std::shared_ptr<const PictureFile> picture;
    Point position;
    Size size;
    /// Clockwise, in degrees.
    float rotation = 0;
    /// Multiplied into the picture; its alpha is the sprite's opacity. Every colour costs a copy of the picture, so
    /// vary the alpha freely and the colour sparingly.
    Color tint;
    Blend blend = Blend::normal;
};

} // namespace platform
