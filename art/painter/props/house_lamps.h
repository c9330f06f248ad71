#pragma once

#include "model/model.h"

// Each holds a `lamp` of the given strength. At 0 it only glows, which costs nothing to render.
namespace painter {

/// A storm lantern, 0.3 high, with its bail up to 0.4.
Model stormLantern(Colour = palette::red, double strength = 0.3);
/// A fringed shade on a stem: 0.5 high for a table, 1.55 for the floor.
Model shadedLamp(double height = 0.5, Colour shade = palette::mustard, double strength = 0.6);
/// A jointed lamp, 0.5 high, that leans to +z and shines down.
Model deskLamp(Colour = palette::green, double strength = 0.4);
/// An enamel shade that hangs `drop` below the origin.
Model pendantLamp(double drop = 0.5, Colour = palette::green, double strength = 2);
/// Coloured bulbs on a sagging cable. They light nothing.
Model festoon(Vec3 from, Vec3 to, double sag = 0.25);

} // namespace painter
