#pragma once

#include "model/kit.h"

namespace painter {

/// A car tire without its rim, lying flat: 0.66 across and 0.21 high.
Model tire();

} // namespace painter
