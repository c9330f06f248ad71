#pragma once

#include "model/kit.h"

namespace painter {

/// About 0.3 high and wide; some seeds are lush and some dry.
Model grassTuft(int seed = 0);
/// A mat of short grass, 1.4 across.
Model grassPatch(int seed = 0);
/// 0.45 high: daisies, buttercups, poppies, cornflowers or willowherb.
Model wildFlowers(int seed = 0);
/// A rosette of broad leaves, 0.45 across.
Model dockWeed(int seed = 0);
/// 1.2 across and 0.55 high.
Model fern(int seed = 0);
/// With bulrushes, 1.3 high.
Model reeds(int seed = 0);
/// Any of the low plants, mostly grass.
Model anyWeed(int seed);
/// A stone of this width; from half a metre up it has moss on it.
Model boulder(double width = 1, int seed = 0);

} // namespace painter
