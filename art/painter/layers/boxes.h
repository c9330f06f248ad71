#pragma once

#include "layers/needs.h"

namespace painter {

/// So many boxes, in screen units, as together take in the most worth on the least area, with a rim to feather.
/// Where nothing is worth covering they are small and harmless.
std::vector<Region> boxesFor(const Worth&, int count);

} // namespace painter
