#pragma once

#include "model/model.h"

namespace painter {

/// A bare wooden top on painted legs. `size.y` is the height of the top.
Model woodenTable(Vec3 size = {1.3, 0.75, 0.8}, Colour legs = palette::mint);
/// 1.3 wide, 0.65 deep, the top at 0.75; drawers at the right and a knee hole at the left.
Model writingDesk(Colour = palette::olive);
/// Drawers above panelled doors, under a wooden top. A tall or shallow one (for a wall) has doors only.
Model cupboard(Vec3 size = {0.9, 0.88, 0.5}, Colour = palette::mint);
/// A row of books along x, centred, spines to the front: up to 0.27 high and 0.18 deep.
Model bookRow(double width, int seed = 0);
/// 0.3 deep, with a shelf of books every 0.36.
Model bookshelf(double width = 0.9, int shelves = 4, int seed = 0);
/// Woven and fringed, lying flat, `size.y` along z.
Model wovenRug(Vec2 size = {1.8, 1.2}, Colour = palette::maroon);

} // namespace painter
