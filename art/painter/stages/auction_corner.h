#pragma once

#include "settings/yard.h"

// What the views of the auction corner share.
namespace painter::auction {

inline const Yard yard{.accent = palette::maroon, .fence = FenceKind::Planks, .clearing = 18, .dappled = false};

/// Dresses a view, with sawdust trodden into the ground before the camera.
void dress(Stage&, const Yard& = yard);
/// A lot, with its number on a tag that hangs from `tie`.
Model tagged(Model lot, int number, Vec3 tie);

} // namespace painter::auction
