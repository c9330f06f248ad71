#pragma once

#include "model/kit.h"

namespace painter {

/// A steel oil drum, 0.58 across and 0.88 high.
Model barrel(Colour colour = palette::blue, double rust = 0.3);

} // namespace painter
