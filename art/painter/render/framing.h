#pragma once

#include "model/catalogue.h"
#include "render/camera.h"

namespace painter {

/// Enough of a model's points to stand for its silhouette. Throws for an empty model.
Path silhouettePoints(const Model&);

/// The screen positions between which points are seen, in x and y.
Bounds seenBetween(const Camera&, const Path&, const Transform& = {});

/// The camera that shows all of a model from an angle, as large as fits into `frame`.
Camera framing(const Model&, Angle, Region frame, double lens);

} // namespace painter
