#pragma once

#include "model/image.h"
#include "render/tracer.h"

namespace painter {

/// How finely a picture is taken.
struct Film {
    /// In pixels, for the whole screen.
    int width = wholeScreen.width();
    /// Samples along each side of a pixel.
    int samples = 2;

    int height() const { return width * wholeScreen.height() / wholeScreen.width(); }
    double scale() const { return static_cast<double>(width) / wholeScreen.width(); }
    Region whole() const { return {0, width, 0, height()}; }
};

constexpr Film finalFilm{1280, 2};
constexpr Film previewFilm{800, 1};

/// Paints regions of `image`, which has the film's size. A pixel comes out the same whichever region it is part of.
void render(const Shot&, Film, const std::vector<Region>&, Image& image);
Image render(const Shot&, Film);

} // namespace painter
