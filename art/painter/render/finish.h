#pragma once

#include "render/world.h"

namespace painter {

/// How one point of a surface answers light.
struct Finish {
    Vec3 colour, normal;
    double gloss = 0, metal = 0;
    /// Below 1 where the surface is cut away or can be seen through.
    double cover = 1;
};

/// Works out a material's pattern, prints, decals, rust and dirt at a point. `footprint` is the width that the sample
/// covers there; detail finer than that is left out.
Finish finishAt(const World&, const Hit&, Vec3 point, Vec3 normal, double footprint);

} // namespace painter
