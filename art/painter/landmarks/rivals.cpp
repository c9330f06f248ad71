/*
 * Builds three racing vehicles, each from a body, wheels and painted decals. The pickup and the
 * hatchback share bodyShell, which recolours ready-made coachwork panels, and take their axle
 * positions from linesOf; the streamliner's hull is turned from a radius function instead. Parts
 * are modelled at the origin, often upright or facing +x, and then turned into place. Plain shapes
 * are mirrored with addPair, while lettering goes through onBothSides, because a mirrored word
 * would read backwards.
 */
#include "landmarks/rivals.h"

#include "landmarks/fittings.h"
#include "props/wreck.h"
#include "props/wreck_parts.h"

namespace painter {
namespace {

using coachwork::Lines;
using coachwork::linesOf;

constexpr Colour swampLime = 0x7cc21e, swampPurple = 0x53288c, rallyBlue = 0x1a5fd0, cometRed = 0xd62f1c;

/// A polished body without its wheels.
Model bodyShell(BodyType type, Colour colour) {
    const coachwork::Panels& panels = coachwork::panelsOf(type);
    Model body;
    for (const Model& panel : {panels.shell, panels.trim, panels.hood, panels.trunk, coachwork::cabin(type)}) {
        body.add(panel);
    }
    body.addPair(panels.door);
    body.add(panels.windscreen.madeOf(material::glass(0x4f86ad, 0.3)));
    body.add(panels.sideGlass.madeOf(material::glass(0x4f86ad, 0.4)));
    // Materials are told apart by their exact colour: paintwork takes the new lacquer, upholstery
    // turns charcoal, and the rest only loses its rust and dirt. A part that happens to have the
    // paintwork's colour is therefore lacquered too.
    return body.restyled([&](const Material& old) {
        if (old.colour.linear() == coachwork::paintwork.linear()) {
            return material::lacquer(colour);
        }
        const Material clean = old.rusty(0).dirty(0);
        return old.colour.linear() == coachwork::upholstery.linear() ? clean.coloured(palette::charcoal) : clean;
    });
}

/// Spokes on a dark dish, facing +x.
Model spokedRim(double radius, int spokes, Colour colour) {
    const Material paint = material::lacquer(colour);
    Model rim;
    rim.add(cylinder(radius, 0.01, material::matte(palette::black)));
    rim.add(torus(radius, radius * 0.1, paint)).at(0, 0.015, 0);
    // The rim is built lying flat, with +y as its outer side until the final roll turns that to
    // +x. The spokes start higher at the hub than at the edge, so the middle stands out.
    rim.addRing(beam({0, 0.04, 0}, {0, 0.015, radius}, radius * 0.26, radius * 0.12, paint), spokes);
    rim.add(cylinder(radius * 0.26, radius * 0.3, material::chrome()));
    return rim.roll(-90);
}

Model roadWheel(double radius, double width, int spokes, Colour colour) {
    Model wheel = fitting::wheel(radius, width, palette::black);
    // Only the +x face gets a rim, so the wheel must be placed on the +x side and mirrored for the
    // other.
    wheel.add(spokedRim(radius * 0.62, spokes, colour)).at(width / 2, 0, 0);
    return wheel;
}

Model spotLamp(double radius) {
    Model spot;
    spot.add(ellipsoid({radius, radius, radius * 0.6}, material::lacquer(palette::black))).at(0, 0, -radius * 0.15);
    spot.add(torus(radius * 0.95, radius * 0.12, material::chrome())).tilt(90).at(0, 0, radius * 0.2);
    // The lens is narrower than the chrome ring but bulges further forward than the black shell,
    // so the glow shows from the front.
    spot.add(ellipsoid({radius * 0.88, radius * 0.88, radius * 0.4}, material::glow(0xffe27a, 1.3)))
        .at(0, 0, radius * 0.2);
    return spot;
}

Model giantWheel() {
    const Material rubber = material::rubber(0x303034).dirty(0.6);
    Model tire = lathe(rounded({{0.4, -0.3}, {0.76, -0.36}, {0.76, 0.36}, {0.4, 0.3}}, 0.18), rubber);
    tire.addRing(beam({-0.08, 0.01, 0.77}, {0.1, 0.33, 0.7}, 0.12, 0.11, rubber), 16);
    // The second ring of lugs mirrors the first across the tire and is shifted by 0.15. That is
    // half the distance between lugs, about 0.3 at this radius with 16 of them, so the two halves
    // of the tread are staggered.
    tire.addRing(beam({0.07, -0.01, 0.77}, {0.25, -0.33, 0.67}, 0.12, 0.11, rubber), 16);
    Model wheel = tire.roll(-90);
    wheel.add(spokedRim(0.44, 6, palette::yellow)).at(0.27, 0, 0);
    return wheel;
}

Model mudlarkBody() {
    const Material chrome = material::chrome();
    Model body = bodyShell(BodyType::Pickup, swampLime);
    // A hundred canvas units make one unit of length, as 460 becomes a decal 4.6 long. Turned by
    // 90, the canvas's left edge lies at the front, so the flames start at the nose and taper
    // toward the tail.
    Canvas flames(460, 70, 1024);
    flames.polygon({{0, 8}, {200, 10}, {140, 22}, {270, 28}, {160, 40}, {235, 54}, {120, 70}, {0, 70}}, swampPurple);
    // A fixed seed gives the same splashes in each build.
    Random splashes(4);
    for (int drop = 0; drop < 70; ++drop) {
        // Mud gathers behind the cab: x from 290 to 460 is z from -0.6 to -2.3. The product of two
        // draws is mostly small, so the drops crowd along the lower edge and few fly high.
        const Vec2 spot{splashes.range(290, 460), 70 - std::abs(splashes.spread(7) * splashes.spread(7))};
        flames.disc(spot, splashes.range(1, 5), palette::brown);
    }
    body.addPair(decal(flames, 4.6, 0.14).turn(90).at(0.92, 0.7, 0));
    body.add(
        fitting::onBothSides(fitting::stencil("MUDLARK", 0.17, palette::white, Face::Slanted), {0.93, 0.94, -1.4}));
    body.addRow(
        bentTube({{-0.72, 1, -0.62}, {-0.66, 1.86, -0.62}, {0.66, 1.86, -0.62}, {0.72, 1, -0.62}}, 0.045, 0.18, chrome),
        2, {0, 0, -0.13});
    body.addPair(rod({0.62, 1.8, -0.75}, {0.72, 1.05, -1.6}, 0.04, chrome));
    body.addRow(spotLamp(0.11).at(-0.45, 2, -0.6), 4, {0.3, 0, 0});
    body.add(box({0.46, 0.2, 0.55}, material::steel(0))).at(0, 1.08, 1.55);
    body.add(box({0.44, 0.16, 0.45}, chrome, 0.05)).at(0, 1.28, 1.6);
    body.addRow(cylinder(0.058, 0.02, material::lacquer(palette::red)).tilt(90).at(-0.135, 1.36, 1.82), 3,
                {0.135, 0, 0});
    return body;
}

/// The streamliner's radius, from the nozzle at 0 to the tip at 1.
double cometGirth(double along) {
    const double widest = 0.42;
    // The two sides of the widest point have their own scale. Toward the tip it is 0.58, so out
    // reaches 1 there and the radius 0. Toward the nozzle it is 0.62, so out ends at about -0.68
    // and leaves an opening of radius 0.36.
    const double out = (along - widest) / (along < widest ? 0.62 : 1 - widest);
    // The clamp matters at the tip, where rounding could make the base slightly negative and
    // std::pow would then return NaN.
    return 0.56 * std::pow(std::max(0.0, 1 - out * out), 0.72);
}

Model cometHull() {
    constexpr double length = 5.5;
    const Material silver = material::metal(0xdfe4ea).dirty(0);
    Outline profile;
    for (int step = 0; step <= 48; ++step) {
        profile.push_back({cometGirth(step / 48.0), length * step / 48});
    }
    Model hull = lathe(profile, silver);
    for (const double along : {0.12, 0.3, 0.48, 0.72}) {
        hull.add(torus(cometGirth(along), 0.006, material::iron())).at(0, along * length, 0);
        // The rivets sit 0.06 beyond the seam, which is about 0.01 of the length of 5.5, so the
        // girth is taken at along + 0.01 to keep them on the surface.
        hull.addRing(sphere(0.014, material::steel(0)).at(0, along * length + 0.06, cometGirth(along + 0.01)), 26);
    }
    // The profile runs down the outside of the bell and back up its inside, so the nozzle has a
    // thick wall. The glowing disc below is set into it and closes the throat.
    hull.add(lathe({{0.34, 0.05}, {0.3, -0.12}, {0.38, -0.4}, {0.34, -0.4}, {0.2, -0.1}}, material::metal(0x6d5a62)));
    hull.add(cylinder(0.26, 0.02, material::glow(palette::orange))).at(0, -0.16, 0);
    // The hull was built upright along y. Tilting turns that into +z, and the shift puts the
    // nozzle end at z = -2.6 and the tip at 2.9.
    return hull.tilt(90).at(0, 0, -2.6);
}

const Models models{{"rivals/mudlark", mudlark}, {"rivals/frostline", frostline}, {"rivals/salt-comet", saltComet}};

} // namespace

Model mudlark() {
    // The tire itself has a radius of 0.76; a hub at 0.81 leaves 0.05 for the lugs to stand on the
    // ground.
    constexpr double lift = 0.95, hub = 0.81;
    const Lines& lines = linesOf(BodyType::Pickup);
    const Material frame = material::lacquer(palette::yellow);
    Model truck = mudlarkBody().at(0, lift + 0.2, 0);
    truck.addPair(rod({0.45, 1.45, 2.1}, {0.45, 1.45, -2.2}, 0.06, frame));
    truck.addPair(bentTube({{0.55, 1.45, 0.8}, {0.55, 0.95, 0.05}, {0.55, 1.45, -0.7}}, 0.045, 0.08, frame));
    for (const double axle : {lines.frontAxle, lines.rearAxle}) {
        truck.addPair(giantWheel().at(1.17, hub, axle));
        truck.add(rod({-1, hub, axle}, {1, hub, axle}, 0.09, material::iron(0)));
        truck.add(sphere(0.23, material::lacquer(swampPurple))).at(0, hub, axle);
        truck.addPair(rod({0.6, hub, axle}, {0.55, 0.98, 0.05}, 0.04, frame));
        // The spring rises from just above the axle to about 1.48 and so meets the frame rail at
        // 1.45. A change of hub needs a new spring length.
        truck.addPair(helix(0.09, 0.62, 6, 0.022, frame).at(0.55, hub + 0.05, axle));
        truck.addPair(cylinder(0.04, 0.7, material::chrome()).at(0.55, hub, axle));
    }
    return truck.anchored();
}

Model frostline() {
    const Lines& lines = linesOf(BodyType::Hatchback);
    const Material blue = material::lacquer(rallyBlue);
    Model car = bodyShell(BodyType::Hatchback, 0xf4f7fa);
    Canvas livery(360, 66, 1024);
    const Outline sweep{{104, 66}, {104, 50}, {212, 50}, {272, 4}, {360, 4}, {360, 66}, {332, 66}};
    // The outline goes up and over an arc of radius 40 around (292, 54) before it closes, which
    // leaves the rear wheel arch free of blue. That centre is z = -1.12 on the car and does not
    // follow lines.rearAxle.
    livery.polygon(joined({sweep, arc({292, 54}, 40, 0, -180), {{252, 66}}}), rallyBlue);
    livery.line({{106, 45}, {210, 45}, {265, 2}}, 3, 0x4fe0b4);
    car.addPair(decal(livery, 3.6, 0.12).turn(90).at(0.78, 0.54, 0));
    Canvas number(60, 36);
    number.text("12", {30, 18}, 26, palette::black, {.face = Face::Slanted});
    car.add(fitting::onBothSides(decal(number, 0.52, 0.1), {0.79, 0.64, 0.15}));
    Canvas hood(120, 90);
    // Each line passes right through the centre, so three of them make a snowflake of six arms.
    for (const double angle : {30, 90, 150}) {
        hood.line({Vec2{60, 30} - polar(24, angle), Vec2{60, 30} + polar(24, angle)}, 4, rallyBlue);
    }
    hood.text("FROSTLINE", {60, 70}, 14, rallyBlue, {Face::Slanted, Align::Centre, 0, 112});
    // Laid flat, the canvas has its lower edge toward the nose, so the name reads upright for
    // someone standing in front of the car.
    car.add(decal(hood, 1.15, 0.2)).tilt(-90).at(0, lines.belt, 1.24);
    for (const double axle : {lines.frontAxle, lines.rearAxle}) {
        car.addPair(roadWheel(0.33, 0.26, 7, palette::white).at(0.73, 0.33, axle));
        car.addPair(torus(0.41, 0.045, blue, 190).tilt(-90).turn(90).at(0.81, 0.33, axle));
        car.addPair(box({0.26, 0.3, 0.015}, material::rubber(palette::red)).at(0.73, 0.08, axle - 0.43));
    }
    car.addRow(spotLamp(0.115).at(-0.39, 0.64, lines.nose + 0.14), 4, {0.26, 0, 0});
    car.add(box({1.56, 0.22, 0.2}, blue, 0.05)).at(0, 0.2, lines.nose + 0.02);
    car.add(box({0.8, 0.1, 0.02}, material::matte(palette::black))).at(0, 0.25, lines.nose + 0.115);
    car.add(box({0.36, 0.08, 0.3}, blue, 0.03)).at(0, lines.roof - 0.02, 0);
    car.add(box({1.4, 0.035, 0.36}, blue)).tilt(12).at(0, 1.5, -1.42);
    // The plate's outline is given as z and y. The pair stands at x = 0.68 either side and holds
    // the ends of the spoiler, which is 1.4 wide.
    car.addPair(
        fitting::sidePlate({{-1.05, 1.3}, {-1.25, 1.56}, {-1.66, 1.64}, {-1.4, 1.15}}, 0.025, blue).at(0.68, 0, 0));
    return car.anchored();
}

Model saltComet() {
    constexpr double axis = 0.78;
    const Material red = material::lacquer(cometRed);
    Model car = cometHull().at(0, axis, 0);
    Canvas flash(560, 120, 1024);
    flash.polygon({{0, 0}, {110, 0}, {170, 34}, {480, 60}, {170, 86}, {110, 120}, {0, 120}}, cometRed);
    car.addPair(decal(flash, 5.6, 0.32).turn(90).at(0.3, axis, 0.15));
    Canvas name(200, 24, 768);
    name.text("SALT COMET", {100, 12}, 17, palette::white, {.face = Face::Slanted, .width = 190});
    car.add(fitting::onBothSides(decal(name, 1.6, 0.22), {0.48, axis, 0.75}));
    car.add(fitting::sidePlate(rounded({{-0.9, 1.2}, {-2.15, 2.25}, {-2.8, 2.3}, {-2.45, 1}}, 0.08), 0.08, red));
    // The fin is 0.08 thick, so a star at x = 0.04 lies on its face, and the mirrored one on the
    // other.
    car.addPair(decal(Canvas(40, 40).polygon(star(5, -19, -8, {20, 21}), palette::white), 0.5, 0.03)
                    .turn(90)
                    .at(0.04, 1.75, -2.1));
    car.add(ellipsoid({0.31, 0.38, 0.8}, material::lacquer(0x3d86b8))).at(0, 1.24, 0.35);
    car.add(torus(0.32, 0.018, material::chrome())).scale(0.96, 1, 1.17).tilt(90).at(0, 1.24, 0.55);
    // Both pairs of wheels are placed at a height equal to their own radius, which stands them on
    // y = 0.
    car.addPair(roadWheel(0.38, 0.16, 8, cometRed).at(0.88, 0.38, -1.5));
    car.addPair(beam({0.3, 0.7, -1.4}, {0.82, 0.4, -1.5}, 0.4, 0.06, red));
    car.addPair(roadWheel(0.3, 0.13, 8, cometRed).at(0.46, 0.3, 1.55));
    car.add(rod({-0.45, 0.36, 1.55}, {0.45, 0.36, 1.55}, 0.05, material::steel(0)));
    car.add(rod({0, axis, 2.8}, {0, axis, 3.25}, 0.012, material::chrome()));
    return car.anchored();
}

} // namespace painter
