#pragma once

#include "staging/stage.h"

namespace painter {

/// A trodden way with ragged edges that flows through points on the ground. The dressing leaves it free.
void layTrail(Stage&, const Path& course, double width, Colour = 0xc9a674);

} // namespace painter
