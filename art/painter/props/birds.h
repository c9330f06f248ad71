#pragma once

#include "model/model.h"

namespace painter {

/// Stands on the origin with its beak to the front: 0.3 high and 0.45 long.
Model perchedCrow();
/// Crows on the wing within `spread` of the origin. They cast no shadow.
Model wheelingCrows(int count, double spread, int seed = 0);

} // namespace painter
