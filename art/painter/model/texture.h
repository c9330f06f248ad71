#pragma once

#include "model/colour.h"
#include "model/image.h"

namespace painter {

/// A drawing at every size down to a few pixels, so that it is as calm from afar as it is sharp from close by.
class Texture {
public:
    explicit Texture(Image);

    /// The colour at (0..1, 0..1) from the bottom left, averaged over `spread` of the longer side.
    Colour at(Vec2 position, double spread) const;
    std::uint64_t digest() const { return digest_; }

private:
    std::vector<Image> levels_;
    std::uint64_t digest_;
};

} // namespace painter
