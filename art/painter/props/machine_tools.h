#pragma once

#include "model/kit.h"

namespace painter {

/// A bench lathe with a brass bar in its chuck: 1.6 x 0.55 x 0.5, the headstock at the left.
Model benchLathe();
/// A floor drill, 0.5 wide and 1.8 high.
Model floorDrill(Colour = palette::green);
/// A hydraulic engine crane, 2.2 high, whose arm reaches 1.1 to the front.
Model shopCrane(Colour = palette::red);
/// A finned motor on its bed, with the pulley at the right: 0.8 x 0.5 x 0.45.
Model finnedMotor(Colour = palette::teal);

} // namespace painter
