#pragma once

#include "model/kit.h"
#include "story/items.h"

// What items are made of. They are small, so everything in this namespace is measured in centimetres.
namespace painter::item {

using story::Item;
using namespace palette;
using material::chrome, material::lacquer, material::matte, material::metal, material::plastic, material::rubber;

// Brighter than the yard's own colours, so that things to take stand out.
constexpr Colour scarlet = 0xe0281e, amber = 0xfdb014, azure = 0x1f7be0, apple = 0x4fc236, tangerine = 0xf5701a,
                 violet = 0x8a3fd0, ice = 0x7fe6ff, coal = 0x2b2d32;

Model inMetres(const Model&);
/// Offers a model as this item, standing on the origin.
ItemExhibit exhibit(Item, std::function<Model()> make, Angle, double lean = 0);

Material alloy();
Material darkPlastic();

/// A box with soft edges, centred on the origin.
Model slab(Vec3 size, const Material&, double bevel = fittingBevel);
/// A cylinder that reaches from z = 0 to the front.
Model drum(double radius, double depth, const Material&);
/// A profile of (radius, distance) points turned about z, or about x.
Model turnedOnZ(const Outline& profile, const Material&);
Model turnedOnX(const Outline& profile, const Material&);
/// An outline with its corners rounded off, extruded with soft edges.
Model plate(const Outline&, double corner, double depth, const Material&);
/// A torus that faces the front.
Model hoop(double radius, double tubeRadius, const Material&);

// These sit on z = 0 and face the front.
Model bolt(double radius);
Model fourBolts(Vec2 span, double radius);
Model knob(double radius, const Material& = chrome());
Model label(const Canvas&, double width);
Model display(const Canvas&, double width);
/// Lettering painted on whatever is near.
Model lettering(const std::string&, double height, Colour);
/// A gauge in a chrome bezel; `reading` runs from 0 to 1.
Model dial(double radius, double reading, Colour face = white);

/// A drop, a flame and a lightning bolt for labels, about `size` high.
Outline dropSign(Vec2 centre, double size);
Outline flameSign(Vec2 centre, double size);
Outline boltSign(Vec2 centre, double size);

} // namespace painter::item
