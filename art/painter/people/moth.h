#pragma once

#include "model/model.h"

namespace painter {

/// Our emblem without its lettering, 260 x 190 units and transparent around it: for screens, posters and stickers.
Canvas mothDrawing(Colour wings = 0xd93420);

/// The emblem painted onto whatever is there. Centred, facing +z.
Model mothDecal(double width = 0.3);

/// A round cream enamel sign with the emblem and four screws. Centred, facing +z, its back at z = 0.
Model mothSign(double diameter = 0.4);

/// The moth in person, wings half raised, clinging to a wall at z = 0. Tilt it by -90 to settle it on a table.
Model moth(double wingspan = 0.25);

} // namespace painter
