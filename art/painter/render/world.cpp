/*
 * Turns a tree of nodes into a two-level Embree scene and answers ray queries on it. The gatherer
 * walks the model, has the workshop build or find an assembly for each lump of triangles, and
 * fills the world's lists of instances, lamps and decals. The constructor then attaches each
 * instance under its own index. The ids that Embree returns for a hit therefore lead straight back
 * to an instance, a group of triangles and a piece, so the order of these lists must not change
 * once the scene is built.
 */
#include "render/world.h"

#include "model/digest.h"
#include "model/texture.h"

#include <embree3/rtcore.h>

#include <stdexcept>

namespace painter {
namespace {

// In triangles. Three unmarked parts of 5000 each make 15000, so their parent is opened and each
// part becomes an assembly of its own.
constexpr std::size_t largestAssembly = 12000;

// Embree builds on one thread: its trees, and so the winner of a tie, then come out the same on every run.
RTCDevice device() {
    // Made at the first call and shared by every scene and geometry here. If that fails, the null
    // pointer stays, and later calls throw too.
    static const std::shared_ptr<RTCDeviceTy> shared(rtcNewDevice("threads=1"), rtcReleaseDevice);
    if (!shared) {
        throw std::runtime_error("Embree does not start");
    }
    return shared.get();
}

std::shared_ptr<RTCSceneTy> newScene() {
    return {rtcNewScene(device()), rtcReleaseScene};
}

// Embree calls this for a hit found by a shadow ray. Setting `valid` to 0 rejects the hit, and the
// ray goes on to look for another.
void letLightThrough(const RTCFilterFunctionNArguments* arguments) {
    std::fill_n(arguments->valid, arguments->N, 0);
}

// The geometry must be committed before its scene is. The scene holds its own reference, so the
// one from its making is released here. A hit reports `id` again, as `geomID` for triangles and as
// `instID` for instances.
void attach(RTCScene scene, RTCGeometry geometry, unsigned id) {
    rtcCommitGeometry(geometry);
    rtcAttachGeometryByID(scene, geometry, id);
    rtcReleaseGeometry(geometry);
}

// Embree owns the memory, which lives as long as the geometry. `T` must be packed exactly as
// `format` says, since its size is used as the stride.
template <class T>
T* newBuffer(RTCGeometry geometry, RTCBufferType type, RTCFormat format, std::size_t count) {
    return static_cast<T*>(rtcSetNewGeometryBuffer(geometry, type, 0, format, sizeof(T), count));
}

std::array<float, 3> floats(Vec3 v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}

// Group 0 takes the pieces that cast shadows and group 1 those that let light through. The group
// is both the geometry's id and the index into `sources`. One source is pushed for each triangle,
// in the same order, so that `primID` finds it.
void addTriangles(Assembly& assembly, unsigned group) {
    std::vector<std::array<float, 3>> points;
    std::vector<std::array<unsigned, 3>> triangles;
    for (unsigned index = 0; index < assembly.pieces.size(); ++index) {
        const Piece& piece = assembly.pieces[index];
        if (piece.material.letsLightThrough() != (group == 1)) {
            continue;
        }
        // Shapes that share a plane would flicker; a hair's shift lets the same one win everywhere.
        const Vec3 shift = Random(piece.digest).within({6e-5, 6e-5, 6e-5});
        // Meshes count their vertices from 0, but the group shares one buffer. After a mesh of 8
        // vertices, the next one's triangle {0, 1, 2} becomes {8, 9, 10}.
        const unsigned first = points.size();
        for (const Vertex& vertex : piece.mesh->vertices) {
            const Vec3 point = piece.transform.point(vertex.position) + shift;
            assembly.bounds.include(point);
            points.push_back(floats(point));
        }
        for (unsigned triangle = 0; triangle < piece.mesh->triangles.size(); ++triangle) {
            const auto [a, b, c] = piece.mesh->triangles[triangle];
            triangles.push_back({first + a, first + b, first + c});
            assembly.sources[group].push_back({index, triangle});
        }
    }
    // An empty group attaches nothing, so geometry 1 may exist without geometry 0.
    if (triangles.empty()) {
        return;
    }
    RTCGeometry geometry = rtcNewGeometry(device(), RTC_GEOMETRY_TYPE_TRIANGLE);
    std::ranges::copy(
        points, newBuffer<std::array<float, 3>>(geometry, RTC_BUFFER_TYPE_VERTEX, RTC_FORMAT_FLOAT3, points.size()));
    std::ranges::copy(triangles, newBuffer<std::array<unsigned, 3>>(geometry, RTC_BUFFER_TYPE_INDEX, RTC_FORMAT_UINT3,
                                                                    triangles.size()));
    // The filter is set for occlusion queries alone: `trace` still hits these triangles, while
    // `shadowed` passes through them.
    if (group == 1) {
        rtcSetGeometryOccludedFilterFunction(geometry, letLightThrough);
    }
    attach(assembly.scene.get(), geometry, group);
}

// The fields follow the order of `RTCRay`, with time 0 and a mask that admits all geometry. The
// direction keeps its length, so `from`, `to` and the distance found are multiples of it.
RTCRay rayOf(Vec3 origin, Vec3 direction, double from, double to) {
    const auto [x, y, z] = floats(origin);
    const auto [dx, dy, dz] = floats(direction);
    return {x, y, z, static_cast<float>(from), dx, dy, dz, 0, static_cast<float>(to), ~0U, 0, 0};
}

} // namespace

// The digest stands for the whole content of the model: two models with the same digest share one
// assembly. `known` refers to the slot in the map, which is filled only at the end, so a build
// that throws leaves it null and the next call tries again.
std::shared_ptr<const Assembly> Workshop::assemble(const Model& model, std::uint64_t digest) {
    std::shared_ptr<const Assembly>& known = assemblies_[digest];
    if (known) {
        return known;
    }
    Assembly assembly{.scene = newScene()};
    // Flattens the tree: each transform is multiplied on the right of its parent's, which brings
    // all pieces into the space of the assembly's top node.
    const std::function<void(const Node&, const Transform&)> collect = [&](const Node& node,
                                                                           const Transform& transform) {
        if (node.mesh) {
            const Material& material = node.material;
            // For a see-through material with a print, the plain colour says little, so the print
            // is read at its middle with a footprint of 1.
            const Colour colour =
                material.colour.alpha < 1 && material.print ? material.print->at({0.5, 0.5}, 1) : material.colour;
            const Vec3 tint = mix(colour.linear(), palette::rust.linear() * 0.7, saturate(material.rust));
            assembly.pieces.push_back({node.mesh, material, transform, tint, material.digest(),
                                       Digest().add(node.mesh->digest, material.digest()).value()});
        }
        for (const Part& part : node.parts) {
            collect(part.model().node(), transform * part.transform());
        }
    };
    collect(model.node(), {});
    addTriangles(assembly, 0);
    addTriangles(assembly, 1);
    // Must follow both groups, and must be done before a world places this scene as an instance.
    rtcCommitScene(assembly.scene.get());
    return known = std::make_shared<const Assembly>(std::move(assembly));
}

/// Walks a model from the top, and stops at the largest parts that can be assemblies.
class World::Gatherer {
public:
    Gatherer(World& world, Workshop& workshop) : world_(world), workshop_(workshop) {}

    // `toPattern` is passed by value, so an anchored node changes it for itself and what lies
    // below, not for its siblings.
    void gather(const Model& model, const Transform& transform, Transform toPattern) {
        const Node& node = model.node();
        const Summary summary = summarise(node);
        // The volume spanned by the axes. A model squashed flat has no inverse, so it is dropped
        // along with its lamps and decals. An even scale of 1e-7 gives 1e-21 and is dropped.
        if (std::abs(dot(transform.x, cross(transform.y, transform.z))) < 1e-18) {
            return;
        }
        if (node.anchored) {
            toPattern = transform.inverse();
        }
        const bool wrapsOne = node.parts.size() == 1;
        // A node with a mesh of its own must become an assembly, since opening it would lose those
        // triangles. A bare node around a single part is opened, so that the same part placed in
        // different ways shares one assembly.
        if (summary.triangles > 0 &&
            (node.mesh || (!wrapsOne && !summary.marked && summary.triangles <= largestAssembly))) {
            const auto assembly = workshop_.assemble(model, summary.digest);
            world_.instances_.push_back(
                {assembly, transform, toPattern, assembly->bounds.transformed(transform), names_});
        } else {
            for (const Part& part : node.parts) {
                // `names_` works as a stack: it holds the names on the way down from the top, and
                // is cut back once the part is done. Instances and decals take a copy.
                names_.insert(names_.end(), part.names().begin(), part.names().end());
                gather(part.model(), transform * part.transform(), toPattern);
                names_.resize(names_.size() - part.names().size());
            }
        }
        gatherLights(node, transform);
    }

private:
    struct Summary {
        std::uint64_t digest = 0;
        std::size_t triangles = 0;
        /// Something inside it must keep its own identity.
        bool marked = false;
    };

    void gatherLights(const Node& node, const Transform& transform) {
        if (node.lamp) {
            Lamp lamp = *node.lamp;
            // Read from the x axis alone, so scaling is taken to be even. At scale 2 the radius
            // and halo double and the strength grows fourfold, which makes up for an
            // inverse-square falloff over twice the distance.
            const double scale = length(transform.x);
            lamp.radius *= scale;
            lamp.halo *= scale;
            lamp.strength *= scale * scale;
            world_.lamps_.push_back({lamp, transform.origin, normalised(transform.z)});
        }
        if (node.decal) {
            // `reach` holds half the sides of the decal's box. The transform carries the cube from
            // -1 to 1 onto that box; its inverse is what `PlacedDecal::at` needs.
            const Vec3 reach = node.decal->reach;
            Transform cube = transform * Transform{{reach.x, 0, 0}, {0, reach.y, 0}, {0, 0, reach.z}, {}};
            // Lettering still reads the right way round on the mirrored side of a model.
            cube.x *= dot(cube.x, cross(cube.y, cube.z)) < 0 ? -1 : 1;
            world_.decals_.push_back({node.decal->texture, cube.inverse(), normalised(cube.z),
                                      2 * std::max(length(cube.x), length(cube.y)),
                                      Bounds{{-1, -1, -1}, {1, 1, 1}}.transformed(cube), names_});
        }
    }

    // Remembered by the node's address, as `gather` asks again at each level and nodes may be
    // shared. Without this, deep trees would be walked over and over.
    Summary summarise(const Node& node) {
        if (const auto known = summaries_.find(&node); known != summaries_.end()) {
            return known->second;
        }
        Summary summary{.marked = node.lamp || node.decal || node.anchored};
        Digest digest;
        if (node.mesh) {
            digest.add(node.mesh->digest, node.material.digest());
            summary.triangles = node.mesh->triangles.size();
        }
        for (const Part& part : node.parts) {
            const Summary inner = summarise(part.model().node());
            // The placing goes into the digest, so the same parts arranged differently make
            // different assemblies.
            digest.add(inner.digest, part.transform());
            summary.triangles += inner.triangles;
            summary.marked = summary.marked || inner.marked || !part.names().empty();
        }
        summary.digest = digest.value();
        return summaries_[&node] = summary;
    }

    World& world_;
    Workshop& workshop_;
    std::unordered_map<const Node*, Summary> summaries_;
    std::vector<std::string> names_;
};

World::World(const Model& model, Workshop& workshop) : scene_(newScene()) {
    Gatherer(*this, workshop).gather(model, {}, {});
    // Needs the finished lists: each instance notes the decals whose bounds touch its own, which
    // spares a lookup at a hit from trying them all.
    for (unsigned index = 0; index < instances_.size(); ++index) {
        Instance& instance = instances_[index];
        for (unsigned decal = 0; decal < decals_.size(); ++decal) {
            if (decals_[decal].bounds.overlaps(instance.bounds)) {
                instance.decals.push_back(decal);
            }
        }
        const Transform& placed = instance.transform;
        // Four columns of three floats, lying one after another as the column-major format
        // expects: the three axes, then the origin.
        const std::array columns{floats(placed.x), floats(placed.y), floats(placed.z), floats(placed.origin)};
        RTCGeometry geometry = rtcNewGeometry(device(), RTC_GEOMETRY_TYPE_INSTANCE);
        rtcSetGeometryInstancedScene(geometry, instance.assembly->scene.get());
        rtcSetGeometryTransform(geometry, 0, RTC_FORMAT_FLOAT3X4_COLUMN_MAJOR, columns.data());
        attach(scene_.get(), geometry, index);
    }
    rtcCommitScene(scene_.get());
}

std::optional<Hit> World::trace(Vec3 origin, Vec3 direction, double from, double to) const {
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    RTCRayHit query{rayOf(origin, direction, from, to), {}};
    // Embree leaves this untouched on a miss, so it must be set beforehand for the test below to
    // work.
    query.hit.geomID = RTC_INVALID_GEOMETRY_ID;
    rtcIntersect1(scene_.get(), &context, &query);
    const RTCHit& found = query.hit;
    if (found.geomID == RTC_INVALID_GEOMETRY_ID) {
        return std::nullopt;
    }
    const Instance& instance = instances_[found.instID[0]];
    const Assembly::Source source = instance.assembly->sources[found.geomID][found.primID];
    // Embree gives the normal in the assembly's space and not of unit length, so it is carried
    // into the world and normalised, then turned against the ray.
    const Vec3 normal = normalised(instance.transform.normal({found.Ng_x, found.Ng_y, found.Ng_z}));
    return Hit{query.ray.tfar,  dot(normal, direction) > 0 ? -normal : normal,
               &instance,       &instance.assembly->pieces[source.piece],
               source.triangle, found.u,
               found.v};
}

std::optional<Hit> World::traceSolid(Vec3 origin, Vec3 direction) const {
    std::optional<Hit> hit = trace(origin, direction);
    while (hit && (hit->piece->material.pattern == Pattern::Glass || hit->piece->material.pattern == Pattern::Wire)) {
        // Starts again just beyond the last hit, from the same origin, so the distance still
        // counts from there. After a hit at 10 the next search begins at 10.00101. The relative
        // part outgrows float rounding far away; the fixed part serves hits close to 0.
        hit = trace(origin, direction, hit->distance * 1.0001 + 1e-5);
    }
    return hit;
}

bool World::shadowed(Vec3 origin, Vec3 direction, double distance) const {
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    RTCRay ray = rayOf(origin, direction, 0, distance);
    rtcOccluded1(scene_.get(), &context, &ray);
    // Embree sets `tfar` to minus infinity when something blocks the ray, and leaves it alone
    // otherwise.
    return ray.tfar < 0;
}

Vertex Hit::vertex() const {
    const auto [first, second, third] = piece->mesh->triangles[triangle];
    const Vertex& a = piece->mesh->vertices[first];
    const Vertex& b = piece->mesh->vertices[second];
    const Vertex& c = piece->mesh->vertices[third];
    // `u` weighs the second corner, `v` the third, and the first gets the rest: 0.25 and 0.25
    // leave it 0.5. The blended normal is not normalised here.
    const double w = 1 - u - v;
    return {a.position * w + b.position * u + c.position * v, a.normal * w + b.normal * u + c.normal * v,
            a.uv * w + b.uv * u + c.uv * v};
}

Colour PlacedDecal::at(Vec3 point, Vec3 normal, double footprint) const {
    const Vec3 p = toCube.point(point);
    // Besides points outside the cube, this leaves out surfaces turned more than about 84 degrees
    // from the decal's facing, where the paint would smear. Both normals must have unit length.
    if (std::max({std::abs(p.x), std::abs(p.y), std::abs(p.z)}) > 1 || dot(normal, facing) < 0.1) {
        return {0, 0, 0, 0};
    }
    // Moves -1 to 1 onto 0 to 1, so 0.5 becomes 0.75. Dividing by `size` makes the footprint a
    // share of the decal's longer side.
    return texture->at({p.x / 2 + 0.5, p.y / 2 + 0.5}, footprint / size);
}

} // namespace painter
