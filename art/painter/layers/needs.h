#pragma once

#include "layers/survey.h"

namespace painter {

/// For each cell of a probe, what it is worth to an overlay to cover it: positive where its own subject or that
/// subject's shadow is, negative where it would freeze something that comes and goes by itself.
using Worth = std::vector<float>;

/// The worth of the cells to the open overlays under each condition. `fixedBoxes` is empty for those that are open.
std::map<OverlaySet, Worth> needsOf(const Survey&, const std::vector<Region>& fixedBoxes, OverlaySet open);

} // namespace painter
