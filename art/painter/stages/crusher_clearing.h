#pragma once

#include "settings/yard.h"

// What the views of the crusher clearing share.
namespace painter::clearing {

/// Oil-stained dirt, with stacks of wrecks all round.
inline const Yard yard{.accent = palette::yellow, .backlot = Backlot::Wrecks};

/// The crane as it stands here, with its ladder on the +x side.
Model crane(double boom = 48, double cable = 2.5, bool magnetOn = true);

} // namespace painter::clearing
