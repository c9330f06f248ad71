#pragma once

#include "model/material.h"

#include <functional>

namespace painter {

struct Mesh;
struct Node;
class Part;

/// A shape, or any number of models put together. It is a value: copies are cheap, share their triangles, and never
/// change one another.
class Model {
public:
    Model();
    Model(std::shared_ptr<const Mesh>, Material);
    explicit Model(Node);
    Model(const Part&);

    /// Puts a model into this one, and gives the handle by which it is moved into place.
    Part& add(const Model&);
    /// Adds the model and its mirror image across x = 0.
    void addPair(const Model&);
    /// Adds `count` copies, each one `step` further on.
    void addRow(const Model&, int count, Vec3 step);
    /// Adds `count` copies, turned evenly about an axis through the origin.
    void addRing(const Model&, int count, Vec3 axis = {0, 1, 0});

    // A placed copy: see Part.
    [[nodiscard]] Part at(double x, double y, double z) const;
    [[nodiscard]] Part at(Vec3) const;
    [[nodiscard]] Part turn(double degrees) const;
    [[nodiscard]] Part tilt(double degrees) const;
    [[nodiscard]] Part roll(double degrees) const;
    [[nodiscard]] Part scale(double factor) const;
    [[nodiscard]] Part scale(double x, double y, double z) const;
    [[nodiscard]] Part mirror() const;
    [[nodiscard]] Part aim(Vec3 direction) const;

    /// Moved so that its middle is at the origin.
    [[nodiscard]] Model centred() const;
    /// Moved so that it stands on the origin, whichever way it was turned.
    [[nodiscard]] Model grounded() const;
    /// Scaled so that its longest side has this length.
    [[nodiscard]] Model sized(double longest) const;
    /// With the colour of its largest coloured surface changed, wherever that colour is used.
    [[nodiscard]] Model recoloured(Colour) const;
    [[nodiscard]] Model madeOf(const Material&) const;
    /// For a thing whose shadow would fall outside its overlay's box, or a roof that is to let the sun in.
    [[nodiscard]] Model shadowless() const;
    [[nodiscard]] Model restyled(const std::function<Material(const Material&)>&) const;
    /// Rust and dirt are patterns in the world, so that no two barrels are alike. An anchored model carries its own
    /// along, and looks the same in every view.
    [[nodiscard]] Model anchored() const;

    Bounds bounds() const;
    /// The bounds of the parts with this name.
    Bounds boundsOf(const std::string& name) const;
    /// Visits every shape, with the transform that takes it into this model.
    void forEachShape(const std::function<void(const Mesh&, const Material&, const Transform&)>&,
                      const Transform& = {}) const;
    const Node& node() const { return *node_; }

private:
    std::shared_ptr<Node> node_;
};

/// A model in its place. Turns and scalings happen about the model's own origin, in the order in which they are
/// written; `at` then carries it to its place, wherever in the chain it stands.
class Part {
public:
    explicit Part(Model model, const Transform& transform = {}) : model_(std::move(model)), transform_(transform) {}

    /// Moves it by this much.
    Part& at(double x, double y, double z);
    Part& at(Vec3);
    /// About y: 90 turns the front to the right (+x).
    Part& turn(double degrees);
    /// About x: 90 tips the top to the front (+z).
    Part& tilt(double degrees);
    /// About z: 90 tips the top to the left (-x).
    Part& roll(double degrees);
    Part& rotate(Vec3 axis, double degrees);
    /// Tips it so that its top points this way.
    Part& aim(Vec3 direction);
    Part& scale(double factor);
    Part& scale(double x, double y, double z);
    /// Swaps its left and right.
    Part& mirror();
    Part& recolour(Colour);
    /// Names it, so that a stage can find it inside a larger model.
    Part& named(std::string name);
    /// Says that this is what a link of the view answers for.
    Part& subject(int link);

    Bounds bounds() const { return Model(*this).bounds(); }
    [[nodiscard]] Model centred() const { return Model(*this).centred(); }
    [[nodiscard]] Model grounded() const { return Model(*this).grounded(); }

    const Model& model() const { return model_; }
    const Transform& transform() const { return transform_; }
    const std::vector<std::string>& names() const { return names_; }
    /// The same place and names for another model.
    [[nodiscard]] Part holding(Model) const;

private:
    Part& apply(const Transform& linear);

    Model model_;
    Transform transform_;
    std::vector<std::string> names_;
};

/// The name that `Part::subject` gives.
std::string subjectName(int link);

struct Lamp {
    Colour colour = palette::lamplight;
    /// At 1 it lights what is a metre away about as the sun would. A room's ceiling lamp is 3 or so.
    double strength = 1;
    /// The size of the bulb: larger gives softer shadows. Nothing within it casts a shadow.
    double radius = 0.08;
    /// The radius of the glow in the air around it.
    double halo = 0.25;
    /// Below 180 it is a spotlight that shines along +z, this many degrees to each side.
    double cone = 180;
};

/// A light at the origin. It cannot be seen itself: put it inside something that glows.
Model lamp(const Lamp& = {});

/// Paint that lands on whatever lies within `depth` before or behind it, and follows its curves, ribs and rust. It is
/// centred on the origin and faces +z; its height follows from the canvas.
Model decal(const Canvas&, double width, double depth = 0.04);

} // namespace painter
