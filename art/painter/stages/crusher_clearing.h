#pragma once

#include "settings/yard.h"

// What the views of the crusher clearing share.
namespace painter::clearing {

/// Oil-stained dirt, with stacks of wrecks all round.
inline const Yard yard{.accent = palette::yellow, .backlot = Backlot::Wrecks};

/// The crane as it stands here, with its ladder on the +x side.
Model crane(double boom = 48, double cable = 2.5, bool magnetOn = true);

/// For a view out through the windows, which tinted panes would dull.
Model withClearGlass(const Model&);
/// A wreck with its seats, door cards and dashboard top in another colour.
Model upholstered(const Model& wreck, Colour);

} // namespace painter::clearing
