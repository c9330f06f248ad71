#pragma once

#include "model/model.h"

namespace painter::clearing {

/// The gate to the scrap pile once it is unlocked, between two runs of fence that are this long. It opens toward -z.
Model openGateInItsFence(double run);

} // namespace painter::clearing
