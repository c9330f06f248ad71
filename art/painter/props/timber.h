#pragma once

#include "model/kit.h"

namespace painter {

/// Boards along x on joists and posts; one walks at `size.y`.
Model plankDeck(Vec3 size = {4, 0.6, 3}, Colour = palette::driftwood, int seed = 0);
/// Climbs from the origin towards -z, 1.4 back for each metre up, with a handrail on the right from a metre high.
Model woodenStairs(double height = 1.2, double width = 1, Colour = palette::driftwood);
/// Upright, 0.45 wide, a rung every 0.3: tilt it by -15 to lean it back.
Model ladder(double height = 2.6, const Material& = material::wood());
/// Along x, 1 high.
Model woodenRailing(double length, Colour = palette::driftwood);
/// Weathered boards stacked along x: 2.6 x 0.45 x 0.8.
Model plankStack(int seed = 0);
/// Splintered boards and beams in a jumble.
Model brokenTimber(double width = 2.5, int seed = 0);
/// Lumps of concrete, bricks and bent bars.
Model rubble(double width = 2, int seed = 0);
/// Upright on its rims with its axle along z. Tilted by 90 it makes a table 0.6 of its diameter high.
Model cableDrum(double diameter = 1.3, Colour cable = palette::charcoal);

} // namespace painter
