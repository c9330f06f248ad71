#pragma once

#include "model/model.h"

// The wreck between the gate and the crane, which the gate's view shows too.
namespace painter::clearing {

/// A sedan with its nose along +z, its driver's door open and its front wheel off, and what lies around it.
Model wreckOnBlocks();
/// The green mirrors, in their place by that wreck.
Model mirrorsByTheWheelWell();

} // namespace painter::clearing
