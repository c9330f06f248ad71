#pragma once

#include "staging/stage.h"

// For things that may change only inside fixed overlay boxes. The models lie in the stage's own space.
namespace painter {

/// As much of the model as the camera sees inside the boxes of these overlays.
Model withinPatches(const Stage&, const Model&, const std::vector<story::PictureId>&);
/// The rest of it.
Model outsidePatches(const Stage&, const Model&, const std::vector<story::PictureId>&);

} // namespace painter
