#pragma once

#include "model/kit.h"

namespace painter {

/// A quad bike, 1.2 wide, 1.15 high and 1.9 long. Its ignition lock, named "ignition", is at `quadBikeIgnition`, on the
/// pod between the handlebars, and faces up and back.
Model quadBike(Colour = palette::lime);
constexpr Vec3 quadBikeIgnition{0.06, 1.045, 0.27};

/// An upright motorbike, 2.1 long and 1.1 high, with its side stand out to +x: roll it by -8 to park it. The tank
/// carries flames in the `trim` colour.
Model motorbike(Colour = palette::navy, Colour trim = palette::orange, double rust = 0.2);

} // namespace painter
