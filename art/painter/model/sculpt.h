#pragma once

#include "model/model.h"

namespace painter {

/// One lump of a `blob`: a ball, an egg, or a limb that tapers from one ball to another.
struct Lump {
    Lump(Vec3 centre, double radius) : Lump(centre, radius, centre, radius) {}
    Lump(Vec3 centre, Vec3 radii);
    Lump(Vec3 start, double startRadius, Vec3 end, double endRadius)
        : from(start), to(end), fromRadius(startRadius), toRadius(endRadius) {}

    /// Scoops its shape out of the lumps before it.
    [[nodiscard]] Lump hollow() const;
    double distance(Vec3 point) const;

    Vec3 from, to;
    double fromRadius, toRadius;
    Vec3 squeeze{1, 1, 1};
    bool scoops = false;
};

/// Lumps melted into one smooth body, with fillets about `blend` wide: an animal, a face, a sack. `cells` is the
/// number of facets along the longest side.
Model blob(const std::vector<Lump>&, double blend, const Material&, int cells = 48);

/// The solid within `bounds` where `distance` is negative. The function should not overstate the way to the surface.
Model solid(const std::function<double(Vec3)>& distance, const Bounds& bounds, const Material&, int cells = 48);

/// The model with every point moved, after its triangles were cut down to edges of at most `detail`.
Model deformed(const Model&, const std::function<Vec3(Vec3)>& move, double detail);

/// Knocked about all over: dents about `depth` deep and `width` apart.
Model crumpled(const Model&, double depth, double width, int seed = 0);

/// One dent: what lies within `radius` of `centre` is pushed in.
Model dented(const Model&, Vec3 centre, double radius, Vec3 push);

/// The model's skin without the places where `distance` is negative: a wheel arch, a window, a rust hole.
Model carved(const Model&, const std::function<double(Vec3)>& distance, double detail);

} // namespace painter
