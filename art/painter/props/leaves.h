#pragma once

#include "model/kit.h"
#include "model/mesh.h"

namespace painter {

/// Gathers thousands of leaves or blades into one shape, which is far cheaper than a part for each.
class Leaves {
public:
    /// A pointed leaf, `side` wide to each side. It takes the light as if it faced along `facing`, so that a crown
    /// shades as one mass.
    void add(Vec3 base, Vec3 tip, Vec3 side, Vec3 facing) {
        const Vec3 waist = mix(base, tip, 0.4);
        const unsigned first = mesh_.vertices.size();
        for (const Vec3 corner : {base, waist + side, tip, waist - side}) {
            mesh_.add({corner, normalised(facing), {}});
        }
        mesh_.triangles.push_back({first, first + 1, first + 2});
        mesh_.triangles.push_back({first, first + 2, first + 3});
    }

    Model madeOf(const Material& material) const { return {finished(mesh_), material}; }

private:
    Mesh mesh_;
};

} // namespace painter
