/*
 * Makes the small parts, materials, gauges and label signs from which items are assembled. Most
 * parts wrap a shape of the model kit that stands along y or rests on y = 0, and turn or shift it
 * to face the front. exhibit is the way out: it converts from centimetres to metres and grounds
 * the result.
 */
#include "items/bench.h"

namespace painter::item {
namespace {

// Keeps a sheet clear of the face that it is stuck on.
constexpr double glue = 0.04;

// The signs are drawn 10 high around the origin, hence the division: with size 20 and centre (50,
// 50), the point (1.8, -5) lands on (53.6, 40).
Outline placed(Outline unit, Vec2 centre, double size) {
    for (Vec2& point : unit) {
        point = centre + point * (size / 10);
    }
    return unit;
}

} // namespace

Model inMetres(const Model& model) {
    return model.scale(0.01);
}

ItemExhibit exhibit(Item item, std::function<Model()> make, Angle angle, double lean) {
    return {std::string(story::info(item).key), [make] { return inMetres(make()).grounded(); }, angle, lean};
}

Material alloy() {
    return {.colour = 0xb4bcc4, .gloss = 0.7, .metal = 0.62};
}

Material darkPlastic() {
    return plastic(coal).dirty(0);
}

Model slab(Vec3 size, const Material& material, double bevel) {
    // A negative bevel asks for 14% of the shortest side, 0.084 for a slab of 2 by 1.1 by 0.6;
    // zero keeps the edges sharp.
    const double softness = bevel < 0 ? std::min({size.x, size.y, size.z}) * 0.14 : bevel;
    return box(size, material, softness).at(0, -size.y / 2, 0);
}

Model drum(double radius, double depth, const Material& material) {
    return cylinder(radius, depth, material, std::min(radius, depth) * 0.15).tilt(90);
}

Model turnedOnZ(const Outline& profile, const Material& material) {
    return lathe(profile, material).tilt(90);
}

Model turnedOnX(const Outline& profile, const Material& material) {
    return lathe(profile, material).roll(-90);
}

Model plate(const Outline& outline, double corner, double depth, const Material& material) {
    // The bevel is held below the corner radius: depth 2.8 with corner 2 gives min(0.7, 1.2) =
    // 0.7.
    return extrusion(rounded(outline, corner), depth, material, std::min(depth * 0.25, corner * 0.6));
}

Model hoop(double radius, double tubeRadius, const Material& material) {
    return torus(radius, tubeRadius, material).tilt(90);
}

Model bolt(double radius) {
    // Built once at radius 1 and scaled for each call. Moving it by half its depth puts its back
    // on z = 0.
    static const Model head = extrusion(circle(1, {}, 6), 0.8, alloy(), 0.12).at(0, 0, 0.4);
    return head.scale(radius);
}

Model fourBolts(Vec2 span, double radius) {
    Model bolts;
    for (const double side : {-0.5, 0.5}) {
        bolts.addPair(bolt(radius).at(span.x / 2, span.y * side, 0));
    }
    return bolts;
}

Model knob(double radius, const Material& material) {
    Model knob;
    knob.add(extrusion(cog(16, radius, radius * 0.92), radius, material)).at(0, 0, radius / 2);
    knob.add(slab({radius * 0.2, radius * 0.7, 0.1}, plastic(scarlet))).at(0, radius * 0.45, radius);
    return knob;
}

Model label(const Canvas& canvas, double width) {
    return panel(canvas, width).at(0, 0, glue);
}

Model display(const Canvas& canvas, double width) {
    return panel(canvas, width, material::screen(canvas).glossy(0.2)).at(0, 0, glue);
}

Model lettering(const std::string& text, double height, Colour colour) {
    // Allows one height per character and one to spare. At 20 units per centimetre, two characters
    // 2 high get a sheet of 120 by 72.
    const double width = height * (1.0 + static_cast<double>(text.size()));
    Canvas sheet(width * 20, height * 36);
    sheet.text(text, sheet.size() / 2, height * 20, colour, {.face = Face::Slanted, .width = width * 20});
    return decal(sheet, width, height * 0.6);
}

Model dial(double radius, double reading, Colour face) {
    constexpr Vec2 hub{50, 50};
    Canvas card(100, 100, 256);
    card.disc(hub, 50, face).line(arc(hub, 40, 350, 405), 10, scarlet);
    for (int mark = 0; mark <= 8; ++mark) {
        const double angle = 135 + mark * 270.0 / 8;
        card.line({hub + polar(33, angle), hub + polar(45, angle)}, 3.5, black);
    }
    // Readings from 0 to 1 sweep 270 degrees from 135, so 0.5 points to 270, straight up. The red
    // band from 350 starts at a reading of about 0.8.
    card.line({hub, hub + polar(38, 135 + reading * 270)}, 5, scarlet).disc(hub, 8, black);
    Model gauge;
    gauge.add(label(card, radius * 2));
    gauge.add(hoop(radius, radius * 0.12, chrome()));
    return gauge;
}

Outline dropSign(Vec2 centre, double size) {
    return placed(joined({{{0, -5}}, arc({0, 1.8}, 3.2, -28, 208)}), centre, size);
}

Outline flameSign(Vec2 centre, double size) {
    const Outline tongues{{0.5, -5}, {0.5, -5}, {3.4, 1.5}, {0, 5}, {-3.3, 2}, {-2.2, -2}, {-2.2, -2}, {-0.8, -0.4}};
    return placed(curved(tongues, Ends::Closed), centre, size);
}

Outline boltSign(Vec2 centre, double size) {
    return placed({{1.8, -5}, {-3, 1}, {-0.4, 1}, {-1.8, 5}, {3, -1.2}, {0.4, -1.2}}, centre, size);
}

} // namespace painter::item
