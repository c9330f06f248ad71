#pragma once

#include "model/image.h"
#include "staging/studio.h"

namespace painter {

/// The file of a view's picture (layer 0) or of its nth overlay (layer n + 1), within the resource folder.
std::string layerPath(const story::View&, std::size_t layer);

/// The committed pictures of a view, stacked as the game stacks them. Throws if one is missing.
Image stacked(const Studio&, const story::View&, OverlaySet shown);

} // namespace painter
