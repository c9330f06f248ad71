#pragma once

#include "model/node.h"

#include <unordered_map>

struct RTCSceneTy;

namespace painter {

/// One shape inside an assembly.
struct Piece {
    std::shared_ptr<const Mesh> mesh;
    Material material;
    Transform transform;
    /// The colour from afar, rust and all, as light bounces off it.
    Vec3 tint;
    std::uint64_t materialDigest = 0, digest = 0;
};

/// A model small enough to be traced as one lump of triangles, and placed any number of times.
struct Assembly {
    struct Source {
        unsigned piece, triangle;
    };

    std::vector<Piece> pieces;
    /// Where each triangle came from: first those that cast shadows, then those that do not.
    std::array<std::vector<Source>, 2> sources;
    Bounds bounds;
    std::shared_ptr<RTCSceneTy> scene;
};

/// Prepares assemblies and remembers them, since the states of a view differ in very few. For one thread at a time.
class Workshop {
public:
    std::shared_ptr<const Assembly> assemble(const Model&, std::uint64_t digest);

private:
    std::unordered_map<std::uint64_t, std::shared_ptr<const Assembly>> assemblies_;
};

struct Instance {
    std::shared_ptr<const Assembly> assembly;
    Transform transform;
    /// From the world into the space in which its rust and dirt lie.
    Transform toPattern;
    Bounds bounds;
    std::vector<std::string> names;
    std::vector<unsigned> decals;
};

struct PlacedDecal {
    std::shared_ptr<const Texture> texture;
    /// From the world into a cube from -1 to 1.
    Transform toCube;
    Vec3 facing;
    double size = 0;
    Bounds bounds;
    std::vector<std::string> names;

    /// The paint that it leaves at a point of a surface; transparent if none.
    Colour at(Vec3 point, Vec3 normal, double footprint) const;
};

struct PlacedLamp {
    Lamp lamp;
    Vec3 position, direction;
};

struct Hit {
    /// In lengths of the ray's direction.
    double distance = 0;
    /// The true normal of the triangle, on the ray's side.
    Vec3 facing;
    const Instance* instance = nullptr;
    const Piece* piece = nullptr;
    unsigned triangle = 0;
    double u = 0, v = 0;

    /// The point that was hit, in the shape's own space.
    Vertex vertex() const;
};

/// A model made ready for rays. Any number of threads may trace it at once.
class World {
public:
    World(const Model&, Workshop&);

    std::optional<Hit> trace(Vec3 origin, Vec3 direction, double from = 0, double to = 1e9) const;
    /// The first thing that is not glass or netting.
    std::optional<Hit> traceSolid(Vec3 origin, Vec3 direction) const;
    bool shadowed(Vec3 origin, Vec3 direction, double distance = 1e9) const;

    const std::vector<Instance>& instances() const { return instances_; }
    const std::vector<PlacedLamp>& lamps() const { return lamps_; }
    const std::vector<PlacedDecal>& decals() const { return decals_; }

private:
    class Gatherer;

    std::vector<Instance> instances_;
    std::vector<PlacedLamp> lamps_;
    std::vector<PlacedDecal> decals_;
    std::shared_ptr<RTCSceneTy> scene_;
};

} // namespace painter
