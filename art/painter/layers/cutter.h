#pragma once

#include "layers/plan.h"
#include "layers/survey.h"

namespace painter {

/// Traces every layer of a plan, and feathers the rims of the overlays into what lies beneath them.
std::vector<Image> cutLayers(const Survey&, const Plan&);

/// How far a rim is feathered, at most.
constexpr int featherWidth = 12;

} // namespace painter
