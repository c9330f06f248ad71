/*
 * Keeps models as trees of shared nodes, in which a node holds a mesh or a list of placed parts,
 * among other things. Copying a model copies only a pointer; `add` gives the model a node of its
 * own before changing one that is shared, and restyling builds a new tree. Questions about size
 * and colour go through `forEachShape`, which walks the tree and multiplies the transforms on the
 * way down. A part keeps its place apart from its turns and scalings, and becomes a model again by
 * being wrapped in a group of one.
 */
#include "model/model.h"

#include "model/digest.h"
#include "model/node.h"

#include <map>
#include <stdexcept>

namespace painter {
namespace {

using Restyle = std::function<Material(const Material&)>;

const Model& restyle(const Model& model, const Restyle& change, std::map<const Node*, Model>& done) {
    // A node used in many places is changed once and its result reused, so the new tree shares as
    // much as the old one did. References into the map stay good while the recursion adds more
    // entries.
    if (const auto known = done.find(&model.node()); known != done.end()) {
        return known->second;
    }
    Node node = model.node();
    if (node.mesh) {
        node.material = change(node.material);
    }
    for (Part& part : node.parts) {
        part = part.holding(restyle(part.model(), change, done));
    }
    return done.emplace(&model.node(), Model(std::move(node))).first->second;
}

void includeNamed(const Model& model, const std::string& name, const Transform& outer, Bounds& bounds) {
    for (const Part& part : model.node().parts) {
        const Transform transform = outer * part.transform();
        // The search stops at a part that has the name, since its bounds already take in
        // everything below it. Transforms are gathered on the way down, so the result is in the
        // outermost model's space.
        if (std::ranges::count(part.names(), name) == 0) {
            includeNamed(part.model(), name, transform, bounds);
        } else if (const Bounds found = Part(part.model(), transform).bounds(); !found.empty()) {
            bounds.include(found.low);
            bounds.include(found.high);
        }
    }
}

std::uint64_t colourKey(const Material& material) {
    return Digest().add(material.colour).value();
}

} // namespace

Model::Model() : Model(Node{}) {}
Model::Model(std::shared_ptr<const Mesh> mesh, Material material) : Model(Node{std::move(mesh), std::move(material)}) {}
Model::Model(Node node) : node_(std::make_shared<Node>(std::move(node))) {}
// The part is kept whole, so its names can still be found from outside.
Model::Model(const Part& part) : Model(Node{.parts = {part}}) {}

Part& Model::add(const Model& model) {
    // Taken before the node is touched, so that a model can be added to itself: the part holds on
    // to the old node and no loop arises.
    Part part(model);
    // A single shape cannot take parts beside its mesh, so it first becomes a group with itself as
    // the first part.
    if (node_->mesh) {
        node_ = std::make_shared<Node>(Node{.parts = {Part(*this)}});
    } else if (node_.use_count() > 1) {
        node_ = std::make_shared<Node>(*node_);
    }
    // The handle points into the present node. Finish placing the part before copying the model,
    // because a copy shares that node.
    return node_->parts.emplace_back(std::move(part));
}

void Model::addPair(const Model& model) {
    add(model);
    // An offset already in the model is mirrored too: a wheel placed at x = 2 gets its twin at x =
    // -2.
    add(model).mirror();
}

void Model::addRow(const Model& model, int count, Vec3 step) {
    for (int index = 0; index < count; ++index) {
        add(model).at(step * index);
    }
}

void Model::addRing(const Model& model, int count, Vec3 axis) {
    for (int index = 0; index < count; ++index) {
        // Dividing by `count` leaves out the full turn, which would fall on the first copy: four
        // copies stand at 0, 90, 180 and 270 degrees. The model's own offset from the axis sets
        // the radius of the ring.
        add(model).rotate(axis, 360.0 * index / count);
    }
}

Part Model::at(double x, double y, double z) const {
    return Part(*this).at(x, y, z);
}
Part Model::at(Vec3 offset) const {
    return Part(*this).at(offset);
}
Part Model::turn(double degrees) const {
    return Part(*this).turn(degrees);
}
Part Model::tilt(double degrees) const {
    return Part(*this).tilt(degrees);
}
Part Model::roll(double degrees) const {
    return Part(*this).roll(degrees);
}
Part Model::scale(double factor) const {
    return Part(*this).scale(factor);
}
Part Model::scale(double x, double y, double z) const {
    return Part(*this).scale(x, y, z);
}
Part Model::mirror() const {
    return Part(*this).mirror();
}
Part Model::aim(Vec3 direction) const {
    return Part(*this).aim(direction);
}

Model Model::centred() const {
    return at(-bounds().centre());
}

Model Model::grounded() const {
    const Bounds extent = bounds();
    return at(-extent.centre().x, -extent.low.y, -extent.centre().z);
}

// Needs a model with some extent, as it divides by the longest side. A size of 1 by 4 by 2 with
// `longest` 2 is scaled by 0.5.
Model Model::sized(double longest) const {
    const Vec3 size = bounds().size();
    return scale(longest / std::max({size.x, size.y, size.z}));
}

Model Model::recoloured(Colour colour) const {
    std::map<std::uint64_t, double> areas;
    forEachShape([&](const Mesh& mesh, const Material& material, const Transform& transform) {
        const Vec3 size = mesh.bounds.size() * transform.stretch();
        const auto [least, most] = std::minmax({material.colour.red, material.colour.green, material.colour.blue});
        // Half the surface of the shape's box, weighted by how far the colour is from grey. A
        // spread of 0.6 between the channels weighs 0.63 and pure grey 0.03, so grey wins only
        // with over 21 times the area. The 0.03 lets a model that is all grey still be decided by
        // area.
        areas[colourKey(material)] += (size.x * size.y + size.y * size.z + size.z * size.x) * (most - least + 0.03);
    });
    const auto largest = std::ranges::max_element(areas, {}, [](const auto& entry) { return entry.second; });
    // Without any shape `largest` is the end of the map, but then the change is never called and
    // it is not read.
    return restyled([&](const Material& old) { return colourKey(old) == largest->first ? old.coloured(colour) : old; });
}

Model Model::madeOf(const Material& material) const {
    return restyled([&](const Material&) { return material; });
}

Model Model::shadowless() const {
    return restyled([](Material material) {
        material.castsShadow = false;
        return material;
    });
}

Model Model::restyled(const Restyle& change) const {
    std::map<const Node*, Model> done;
    return restyle(*this, change, done);
}

Model Model::anchored() const {
    return Model(Node{.anchored = true, .parts = {Part(*this)}});
}

Bounds Model::bounds() const {
    Bounds result;
    forEachShape([&](const Mesh& mesh, const Material&, const Transform& transform) {
        // Every vertex is transformed, not just the corners of the mesh's box, so the result stays
        // tight: a disc of radius 1 rolled by 45 degrees is still 2 wide, where its box would give
        // 2.83.
        for (const Vertex& vertex : mesh.vertices) {
            result.include(transform.point(vertex.position));
        }
    });
    return result;
}

Bounds Model::boundsOf(const std::string& name) const {
    Bounds result;
    includeNamed(*this, name, {}, result);
    // A part that has the name but holds no shape ends up here as well.
    if (result.empty()) {
        throw std::runtime_error("the model has no part named " + name);
    }
    return result;
}

void Model::forEachShape(const std::function<void(const Mesh&, const Material&, const Transform&)>& visit,
                         const Transform& transform) const {
    if (node_->mesh) {
        visit(*node_->mesh, node_->material, transform);
    }
    for (const Part& part : node_->parts) {
        // The part's own transform acts first and the outer one after it. A model that is placed
        // several times is visited once for each place.
        part.model().forEachShape(visit, transform * part.transform());
    }
}

// Multiplying from the left makes each step act after the earlier ones, along the axes of the
// surroundings: after `turn(90)`, scaling x stretches what was the model's depth. The origin is
// put back, so `at(5, 0, 0).turn(90)` turns on the spot instead of swinging round.
Part& Part::apply(const Transform& linear) {
    const Vec3 origin = transform_.origin;
    transform_ = linear * transform_;
    transform_.origin = origin;
    return *this;
}

Part& Part::at(Vec3 offset) {
    transform_.origin += offset;
    return *this;
}

Part& Part::at(double x, double y, double z) {
    return at({x, y, z});
}
Part& Part::turn(double degrees) {
    return rotate({0, 1, 0}, degrees);
}
Part& Part::tilt(double degrees) {
    return rotate({1, 0, 0}, degrees);
}
Part& Part::roll(double degrees) {
    return rotate({0, 0, 1}, degrees);
}
Part& Part::rotate(Vec3 axis, double degrees) {
    return apply(Transform::rotation(axis, degrees));
}
Part& Part::scale(double factor) {
    return scale(factor, factor, factor);
}
Part& Part::scale(double x, double y, double z) {
    return apply({{x, 0, 0}, {0, y, 0}, {0, 0, z}, {}});
}
Part& Part::mirror() {
    return scale(-1, 1, 1);
}
Part& Part::subject(int link) {
    return named(subjectName(link));
}

// Finds the turn that takes +y to the direction, so the top should still point up when this is
// called; an earlier `turn` does no harm, but a `tilt` or `roll` is carried along. Straight up or
// down leaves no axis, and x stands in for it, with 0 or 180 degrees.
Part& Part::aim(Vec3 direction) {
    const Vec3 axis = cross({0, 1, 0}, normalised(direction));
    const double degrees = std::atan2(length(axis), normalised(direction).y) * 180 / pi;
    return rotate(length(axis) < 1e-9 ? Vec3{1, 0, 0} : axis, degrees);
}

Part& Part::recolour(Colour colour) {
    model_ = model_.recoloured(colour);
    return *this;
}

Part& Part::named(std::string name) {
    names_.push_back(std::move(name));
    return *this;
}

Part Part::holding(Model model) const {
    Part result = *this;
    result.model_ = std::move(model);
    return result;
}

std::string subjectName(int link) {
    return "link " + std::to_string(link);
}

Model lamp(const Lamp& light) {
    return Model(Node{.lamp = light});
}

Model decal(const Canvas& canvas, double width, double depth) {
    // The height keeps the proportions of the canvas: a width of 2 with a canvas of 400 by 100
    // gives a reach of 1 by 0.25.
    return Model(
        Node{.decal = Decal{canvas.texture(), {width / 2, width / 2 * canvas.size().y / canvas.size().x, depth}}});
}

} // namespace painter
