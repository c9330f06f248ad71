#pragma once

#include "items/items.h"
#include "settings/yard.h"
#include "staging/arranging.h"

// What the views of the visitors' gate share.
namespace painter::visitors {

/// A rutted sand road between grass verges.
inline const Yard yard{.accent = palette::mint, .clearing = 16, .weeds = 2, .wear = 1.6};

/// Washers, cookers and fridges in a row along x, two high in places: 0.68 to each.
Model whiteGoods(int count, int seed = 0);

} // namespace painter::visitors
