#pragma once

#include "render/effects.h"
#include "render/renderer.h"

namespace painter {

/// Applies the effects to a picture that was rendered from this shot, at whatever size.
Image developed(Image, const Shot&, const Effects&);

} // namespace painter
