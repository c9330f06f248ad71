#pragma once

#include "model/outline.h"

#include <array>
#include <cstdint>
#include <memory>

namespace painter {

struct Vertex {
    Vec3 position, normal;
    /// Where a print lies.
    Vec2 uv;
};

/// Triangles. Both sides are seen, so the order of their corners does not matter.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::array<unsigned, 3>> triangles;
    Bounds bounds;
    std::uint64_t digest = 0;

    unsigned add(const Vertex&);
    /// Skins rows of equal length. The surface is smooth, but for a crease along a row or column that is given twice.
    void addGrid(const std::vector<Path>& rows);
    /// Fills what lies inside an odd number of the rings, in the x-y plane of `frame`.
    void addFace(const std::vector<Outline>& rings, const Transform& frame);
    /// Fills a ring in space that is roughly flat.
    void addLid(const Path& ring);
};

/// Works out bounds and digest, after which the mesh is never changed.
std::shared_ptr<const Mesh> finished(Mesh);

} // namespace painter
