#pragma once

#include "model/colour.h"

namespace painter {

/// What rays see when they hit nothing.
enum class Backdrop { Sky, Nothing };

/// The light and air of a picture. The defaults are the yard's late afternoon.
struct Lighting {
    /// Towards the sun.
    Vec3 sun = normalised({-0.62, 0.52, 0.58});
    Colour sunColour = 0xffe3b5;
    double sunStrength = 1;
    /// The soft light that reaches into shadows, from above and from below.
    Colour skyFill = 0xaac6f5, groundFill = 0xc4a582;
    double fill = 1;
    /// How far a surface feels its neighbours' shade and colour, in metres.
    double reach = 2.2;
    double haze = 1;
    double exposure = 1;
    /// From 0 (afternoon) to 1 (sunset colours in the sky).
    double dusk = 0;
    /// The share of the sky that is cloud.
    double clouds = 0.42;
    /// Picks the clouds and the hills.
    int skySeed = 0;
    /// Shiny things mirror a room instead of the sky.
    bool indoors = false;
    double vignette = 0.2;
    Backdrop backdrop = Backdrop::Sky;
};

} // namespace painter
