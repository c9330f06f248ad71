#pragma once

#include "model/mesh.h"
#include "model/model.h"

#include <list>
#include <optional>

namespace painter {

struct Decal {
    std::shared_ptr<const Texture> texture;
    /// Half its width, half its height, and its depth.
    Vec3 reach;
};

/// What a model holds. Only the engine looks inside.
struct Node {
    std::shared_ptr<const Mesh> mesh;
    Material material;
    std::optional<Lamp> lamp;
    std::optional<Decal> decal;
    bool anchored = false;
    /// A list, so that the handle of a part stays good while more are added.
    std::list<Part> parts;
};

} // namespace painter
