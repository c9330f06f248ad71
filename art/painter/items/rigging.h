#pragma once

#include "items/bench.h"

namespace painter::item {

/// Links 5 cm long, flowing through the points.
Model chainAlong(const Path&, const Material&);
/// Hangs from its eye at the origin, 17 cm long.
Model liftingHook(const Material&);

} // namespace painter::item
