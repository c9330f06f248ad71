/*
 * Builds the lamps, grill, mirrors, spoiler, vents, plate, antenna and filler cap, both on the car
 * and as loose items. The builders in the unnamed namespace model a part around its own origin,
 * mostly looking along +z. The functions after them read the flags and the pose, choose the new
 * part, the old one or what removal leaves behind, and set it on the body through `flank`, `roof`,
 * `rearFace` or a shared place. `items` and the two functions at the end use the same builders, so
 * a change to a new part shows on the car and on the bench.
 */
#include "car/coachwork.h"
#include "car/parts.h"
#include "items/bench.h"

// What is bolted to the outside of the body.
namespace painter::car {
namespace {

constexpr Colour amber = 0xffb428;

// A round lamp that looks along +z, with a fluted lens.
Model roundLamp(double radius, Colour colour, const Material& rim, double shine) {
    Canvas flutes(100, 100, 192);
    flutes.fill(colour.darker(0.22)).spray({50, 50}, 52, colour.lighter(0.4));
    // Nine lines, at 10 to 90 on a canvas of 100. They are drawn after the ground colour and
    // before the ring and the bright spot, which must lie on top of them.
    for (int flute = 1; flute < 10; ++flute) {
        flutes.line({{flute * 10, 0}, {flute * 10, 100}}, 1.6, colour.darker(0.4).opacity(0.45));
    }
    flutes.ring({50, 50}, 26, 3, colour.darker(0.3).opacity(0.6)).spray({50, 50}, 16, palette::white);
    Model unit;
    // The profile is turned around the y axis and then tilted, so its depth of 0.9 radius ends up
    // behind the lens, at negative z.
    unit.add(lathe(curved({{0, -radius * 0.9}, {radius * 0.7, -radius * 0.65}, {radius, 0}}), rim)).tilt(90);
    unit.add(torus(radius, radius * 0.13, rim)).tilt(90);
    unit.add(extrusion(circle(radius * 0.95), 0.012, material::lacquer(colour).printed(flutes).glowing(shine), 0.002));
    unit.add(ellipsoid({radius * 0.92, radius * 0.92, radius * 0.3}, material::glass(palette::white, 0.04).inked(0)));
    return unit;
}

Model twinLamps(const Material& rim, Colour lens, double shine) {
    Model twin;
    twin.add(extrusion(rectangle({0.375, 0.19}, 0.07), 0.03, satinBlack())).at(0, 0, -0.03);
    twin.addPair(roundLamp(0.074, lens, rim, shine).at(0.09, 0, 0));
    return twin;
}

Model newHeadlight(double shine) {
    return twinLamps(material::chrome(), 0xe4f1ff, shine);
}

// The sockets sit at x = -0.09 and 0.09, as the lamps do in `twinLamps`, so that they appear where
// the lamps were.
Model emptySockets() {
    Model sockets;
    for (const double x : {-0.09, 0.09}) {
        sockets.add(pipe(0.07, 0.008, 0.025, material::steel(0.4))).tilt(90).at(x, 0, -0.08);
        sockets.add(cylinder(0.064, 0.004, material::matte(0x0c0c0c))).tilt(90).at(x, 0, -0.075);
        sockets.add(tube({{x, 0, -0.07}, {x + 0.01, 0, -0.02}, {x + 0.03, -0.05, 0.01}}, 0.004,
                         material::plastic(palette::red)));
        sockets.add(tube({{x, 0, -0.07}, {x - 0.02, 0.01, -0.03}, {x - 0.03, -0.04, 0}}, 0.004,
                         material::plastic(palette::yellow)));
    }
    return sockets;
}

Model newGrill() {
    const Material chrome = material::chrome();
    Model grid;
    grid.add(extrusion(rectangle({0.78, 0.2}, 0.04), {rectangle({0.74, 0.165}, 0.03)}, 0.04, chrome));
    // An extrusion lies evenly about z = 0, so the frame reaches from -0.02 to 0.02. This sheet,
    // 0.004 thick at -0.018, closes it flush with the back.
    grid.add(extrusion(rectangle({0.75, 0.18}), 0.004, satinBlack())).at(0, 0, -0.018);
    grid.addRow(box({0.74, 0.011, 0.026}, material::metal(palette::white)).at(0, -0.062, 0), 5, {0, 0.028, 0});
    grid.addRow(box({0.007, 0.17, 0.016}, chrome).at(-0.3, -0.085, 0), 7, {0.1, 0, 0});
    // The badge is built in steps. The fronts of the two discs and the sign lie at 0.028, 0.032
    // and 0.036, and each piece is smaller than the one beneath, so that a rim of it stays
    // visible.
    grid.add(extrusion(circle(0.058), 0.02, chrome)).at(0, 0, 0.018);
    grid.add(extrusion(circle(0.048), 0.02, material::lacquer(palette::red))).at(0, 0, 0.022);
    grid.add(extrusion(item::boltSign({}, 0.075), 0.02, material::lacquer(stripeCream)))
        .roll(180)
        .mirror()
        .at(0, 0, 0.026);
    return grid;
}

Model oldGrill(const Build& build) {
    const Material metal = build.trim();
    Model grid;
    grid.add(extrusion(rectangle({0.78, 0.2}, 0.02), {rectangle({0.75, 0.17}, 0.02)}, 0.03, metal));
    // Fifteen bars from x = -0.35 to 0.35. Unless the build is `prime`, bars 3, 8 and 13 lean by
    // 14 degrees and bar 10, at x = 0.15, is missing. The roll comes before `at`, so each bar
    // leans about its own foot.
    for (int bar = 0; bar < 15; ++bar) {
        const bool knocked = !build.prime && bar % 5 == 3;
        if (build.prime || bar != 10) {
            grid.add(box({0.018, 0.18, 0.02}, metal)).roll(knocked ? 14 : 0).at(-0.35 + bar * 0.05, -0.09, 0);
        }
    }
    grid.add(box({0.76, 0.02, 0.03}, metal)).at(0, -0.01, 0.005);
    return grid;
}

// The bracket and its nut are on top, as the lamp hangs on the car. Loose lamps are rolled by 180
// degrees, which puts the bracket underneath.
Model fogUnit(double shine) {
    Model unit;
    unit.add(roundLamp(0.072, 0xffcf30, material::chrome(), shine));
    unit.add(block({-0.018, 0.06, -0.06}, {0.018, 0.11, -0.015}, satinBlack()));
    unit.add(prism(6, 0.014, 0.018, material::steel())).at(0, 0.11, -0.036);
    return unit;
}

// These stand on their feet, and are seen from behind.
Model bulletMirror() {
    const Material green = material::lacquer(racingGreen.lighter(0.08));
    Model head;
    head.add(lathe(curved({{0.058, 0}, {0.057, 0.04}, {0.038, 0.1}, {0, 0.135}}), green)).tilt(90);
    head.add(torus(0.056, 0.007, material::chrome())).tilt(90);
    head.add(extrusion(circle(0.054), 0.004, material::chrome().coloured(0xcfe4f4).glowing(0.15)));
    head.add(torus(0.052, 0.005, material::lacquer(stripeCream))).tilt(90).at(0, 0, 0.055);
    Model whole;
    // The head is modelled round, with the glass at z = 0 and the shell tapering forward.
    // Stretching x by 1.3 here makes the whole head oval, glass and rings included.
    whole.add(head).scale(1.3, 1, 1).at(0.1, 0.095, -0.05);
    whole.add(taperedTube({{0, 0, 0}, {0.05, 0.025, 0}, {0.09, 0.07, 0}}, 0.018, 0.013, green));
    whole.add(ellipsoid({0.028, 0.014, 0.06}, material::chrome()));
    return whole;
}

Model oldMirror(const Build& build) {
    Model whole;
    whole.add(ellipsoid({0.025, 0.014, 0.05}, build.trim()));
    whole.add(bentTube({{0, 0, 0}, {0.08, 0.03, 0}, {0.11, 0.1, 0}}, 0.009, 0.03, build.trim()));
    Model head;
    head.add(extrusion(rectangle({0.19, 0.125}, 0.03), 0.035, build.trim(), 0.012));
    head.add(extrusion(rectangle({0.165, 0.1}, 0.02), 0.004, material::chrome().coloured(0xb8ccd8))).at(0, 0, -0.018);
    // The order matters: the roll lets the worn head sag in its own plane, and only then is it
    // turned towards the driver and put on the end of the stalk.
    whole.add(head).roll(build.prime ? 0 : -16).turn(-42).at(0.125, 0.14, 0);
    return whole;
}

Model wing() {
    const Material green = material::lacquer(racingGreen);
    const Outline section =
        curved({{0.14, 0}, {0.08, 0.02}, {-0.04, 0.028}, {-0.15, 0.055}, {-0.05, 0}, {0.07, -0.014}}, Ends::Closed);
    Model whole;
    // Profiles here are drawn with the nose to the right. The turn by -90 degrees lays the
    // extrusion across the car and points the drawing's x forward, so all pieces of the wing need
    // the same turn.
    whole.add(extrusion(section, 1.56, green, 0.003)).turn(-90).at(0, 0.17, 0);
    // The stripes are the same section, enlarged by 1.01 and 1.08 so that they stand just proud of
    // the green. They are scaled before the turn, while x and y are still those of the drawing.
    whole.addPair(extrusion(section, 0.21, material::lacquer(stripeCream).inked(0), 0)
                      .scale(1.01, 1.08, 1)
                      .turn(-90)
                      .at(0.147, 0.1695, 0));
    // The wing ends at 0.78, and these plates reach from 0.778 to 0.792, so they close its ends
    // without a gap.
    whole.addPair(extrusion(rounded({{0.16, -0.04}, {0.1, 0.05}, {-0.19, 0.1}, {-0.16, -0.04}}, 0.02), 0.014, green)
                      .turn(-90)
                      .at(0.785, 0.17, 0));
    // The struts stand at x = 0.48 on y = 0. `spoiler` takes the height of the roof's drawing at
    // this same x, so the two must change together.
    whole.addPair(extrusion({{0.12, 0}, {0.04, 0.17}, {-0.06, 0.17}, {0, 0}}, {circle(0.018, {0.025, 0.09}, 12)}, 0.022,
                            material::metal(palette::silver))
                      .turn(-90)
                      .at(0.48, 0, 0));
    whole.addPair(box({0.06, 0.014, 0.16}, satinBlack()).at(0.48, -0.002, 0.06));
    return whole;
}

// Looks along +z.
Model gills() {
    Model vent;
    // `width` and `height` are half sizes. The top is shifted by 0.025 one way and the bottom by
    // 0.025 the other, whatever the size, so frame, hole, backing and slats all have the same
    // lean.
    const auto slanted = [](double width, double height, double x) {
        return rounded({{x - width + 0.025, -height},
                        {x + width + 0.025, -height},
                        {x + width - 0.025, height},
                        {x - width - 0.025, height}},
                       0.014);
    };
    vent.add(extrusion(slanted(0.125, 0.1, 0), {slanted(0.108, 0.084, 0)}, 0.03, material::chrome()));
    // Slightly larger than the hole in the frame (0.115 against 0.108), so that its edge is
    // covered.
    vent.add(extrusion(slanted(0.115, 0.09, 0), 0.016, satinBlack()));
    for (const double x : {-0.06, 0.0, 0.06}) {
        vent.add(extrusion(slanted(0.015, 0.086, 0), 0.012, material::metal(palette::white))).turn(-14).at(x, 0, 0.014);
    }
    return vent;
}

Model numberPlate(const std::string& number, Colour ground, Colour letters, double rust) {
    // The canvas has nearly the proportions of the plate, 200 / 90 = 2.22 and 0.42 / 0.19 = 2.21.
    // Keep them close, or the lettering would be distorted.
    Canvas face(200, 90);
    face.frame({5, 5}, {190, 80}, 3, letters, 9).text(number, {100, 52}, 38, letters, {.width = 170});
    face.disc({100, 18.5}, 6, palette::red).box({62, 17}, {24, 3}, letters).box({114, 17}, {24, 3}, letters);
    Model whole;
    whole.add(extrusion(rectangle({0.42, 0.19}, 0.02), 0.008, material::paint(ground, rust, rust).printed(face)));
    whole.addPair(prism(6, 0.009, 0.008, material::steel(rust)).tilt(90).at(0.15, 0.058, 0.002));
    return whole;
}

Model newPlate() {
    return numberPlate("WREN 7", palette::white, palette::navy, 0);
}

Model onTail(const Model& model, Vec2 at) {
    // After the half turn, what was drawn at +x lies towards -x. The last step moves the part
    // 0.012 backwards, out of the sheet metal.
    return model.tilt(8).turn(180).at(rearFace(at) + Vec3{0, 0, -0.012});
}

// Each copy goes half of `apart` from the origin, so the pair stays centred. {0.2, 0.21, -0.05}
// puts the first at (-0.1, -0.105, 0.025) and the second at (0.1, 0.105, -0.025). Only the second
// is turned, and about its own origin.
Model twoOf(const Model& model, Vec3 apart, double turn) {
    Model two;
    two.add(model).at(-apart / 2);
    two.add(model).turn(turn).at(apart / 2);
    return two;
}

Model chromeKit() {
    const Material chrome = material::metal(0xf2f5f8).dirty(0);
    Model kit;
    kit.add(box({0.9, 0.03, 0.56}, material::cloth(palette::maroon), 0.012));
    kit.addRow(capsule({-0.4, 0.045, 0.1}, {0.4, 0.045, 0.1}, 0.016, chrome), 3, {0, 0, 0.06});
    kit.addPair(torus(0.18, 0.018, chrome, 170).turn(180).at(0.21, 0.048, -0.04));
    kit.addPair(bentTube({{0.13, 0.03, -0.05}, {0.14, 0.08, -0.05}, {0.28, 0.08, -0.05}, {0.29, 0.03, -0.05}}, 0.016,
                         0.03, chrome));
    kit.add(extrusion(star(5, 0.06, 0.026), 0.02, chrome)).tilt(-90).at(0, 0.04, 0.02);
    // The straps cross all three pipes, which lie at z = 0.1, 0.16 and 0.22, and pass over them:
    // the pipes' tops are at 0.045 + 0.016 = 0.061, below 0.066.
    kit.addPair(block({0.3, 0.02, 0.07}, {0.33, 0.066, 0.25}, material::leather(palette::tan)));
    return kit;
}

// The entries hold functions, not finished models. Where a builder's result is scaled or rolled,
// it is turned back into a `Model` explicitly, since the lambda would otherwise return a `Part`.
const ItemModels items{
    loose("lightsHeadlightsRadu",
          [] {
              return twoOf(newHeadlight(0.3), {0.2, 0.21, -0.05}, 0);
          },
          {.round = 22, .above = 12}),
    loose("grillFrontRadu", [] { return Model(newGrill().scale(1, 1.3, 1).roll(10)); }, {.round = 24, .above = 14}),
    loose("hoodRadu", scoopedHood, {.round = 30, .above = 36}),
    loose("mirrorsGreen",
          [] {
              return twoOf(bulletMirror(), {0.34, 0, 0.1}, 115);
          },
          {.round = 200, .above = 14}),
    loose("spoilerGreen", [] { return Model(wing().scale(0.75, 1.2, 1.2)); }, {.round = 38, .above = 26}),
    loose("ventsSide",
          [] {
              return twoOf(gills(), {0.29, 0.04, 0}, -12);
          },
          {.round = 14, .above = 14}),
    loose("lightsFogLamps",
          [] {
              return twoOf(fogUnit(0.35).roll(180), {0.19, 0, 0}, 26);
          },
          {.round = 8, .above = 12}),
    loose("licensePlateWhite", [] { return Model(newPlate().roll(7)); }, {.round = 16, .above = 14}),
    loose("kitChrome", chromeKit, {.round = 14, .above = 48}),
};

} // namespace

Model tailLamps(const Build& build) {
    const Material red = material::lacquer(0xc81e18).glowing(build.pose.lights ? 1.8 : 0.12);
    Model unit;
    unit.add(extrusion(rectangle({0.46, 0.15}, 0.07), 0.02, build.trim()));
    unit.add(extrusion(rectangle({0.31, 0.12}, 0.056), 0.036, red, 0.01)).at(-0.06, 0, 0);
    unit.addRow(box({0.24, 0.004, 0.004}, red.coloured(0x7a100c).inked(0)).at(-0.06, -0.038, 0.018), 4, {0, 0.024, 0});
    // `onTail` reverses x, so the amber lamp ends up on the inner side, at 0.51 - 0.158 = 0.352,
    // and the red one further out.
    unit.add(extrusion(circle(0.052), 0.036, material::lacquer(amber), 0.01)).at(0.158, 0, 0);
    Model lamps;
    lamps.addPair(onTail(unit, {0.51, 0.8}));
    lamps.addPair(box({0.02, 0.035, 0.1}, material::lacquer(amber), 0.008).at(flank({2.05, 0.62})));
    // The rear marker shares the material of the tail lamps and brightens with them. The amber one
    // in front does not change.
    lamps.addPair(box({0.02, 0.035, 0.1}, red, 0.008).at(flank({-2.08, 0.62})));
    return lamps;
}

Model headlights(const Build& build) {
    Model side;
    if (build.has(Flag::installedHeadlights)) {
        side.add(newHeadlight(build.pose.lights ? 3 : 0.3));
    } else if (!build.has(Flag::removedHeadlights)) {
        side.add(twinLamps(build.trim(), build.prime ? 0xfff4d6 : 0xcdbd88, build.pose.lights ? 3 : 0.15));
    } else {
        // Empty sockets return here, before the beam is added, so a car without headlights casts
        // no light even when `lights` is set.
        return paired(emptySockets().at(headlight));
    }
    if (build.pose.lights) {
        // Added before the doubling, so each side gets its own beam, slightly in front of the
        // lens.
        side.add(lamp({.strength = 2.5, .radius = 0.1, .halo = 0.4, .cone = 45})).at(0, 0, 0.12);
    }
    return paired(side.at(headlight + Vec3{0.012, 0, 0.02}));
}

Model grill(const Build& build) {
    if (build.has(Flag::installedGrill)) {
        return newGrill().at(0, headlight.y, 2.29);
    }
    return build.has(Flag::removedGrill) ? Model() : oldGrill(build).at(0, headlight.y, 2.28);
}

Model fogLamps(const Build& build) {
    return build.has(Flag::installedFogLights)
               ? paired(fogUnit(build.pose.lights ? 3 : 0.35).at(fogLamp + Vec3{0, 0, 0.02}))
               : Model();
}

// All three states go through `onDoors`, so the mirror, or the black cap left by a removed one,
// moves with the door it is fixed to.
Model mirrors(const Build& build) {
    const Vec3 foot = flank({mirror.z, 0.91});
    if (build.has(Flag::installedMirrors)) {
        return onDoors(build, bulletMirror().scale(1.15).at(foot));
    }
    return onDoors(build, build.has(Flag::removedMirrors) ? cylinder(0.014, 0.006, satinBlack()).at(foot)
                                                          : oldMirror(build).at(foot));
}

Model spoiler(const Build& build) {
    return build.has(Flag::installedSpoiler) ? onTrunkLid(build, wing().at(0, roof({0.48, -2.12}).y, -2.17)) : Model();
}

Model vents(const Build& build) {
    // The gills look along +z, and the turn by 90 degrees points them out of the driver's side.
    // `paired` supplies the other side.
    return build.has(Flag::installedBodyVents)
               ? paired(gills().tilt(4).turn(90).at(flank({0.82, 0.57}) + Vec3{0.004, 0, 0}))
               : Model();
}

Model plate(const Build& build) {
    constexpr Vec2 place{0, 0.79};
    if (build.has(Flag::installedLicensePlate)) {
        return onTail(newPlate(), place);
    }
    if (build.has(Flag::removedPlate)) {
        // What the old plate leaves is a strip. Its holes, at x = -0.15 and 0.15 and moved up by
        // 0.058, are where the screws of `numberPlate` were.
        return onTail(extrusion(rectangle({0.36, 0.04}, 0.01),
                                {circle(0.009, {-0.15, 0}, 10), circle(0.009, {0.15, 0}, 10)}, 0.006,
                                material::steel(0.3))
                          .at(0, 0.058, 0),
                      place);
    }
    return onTail(
        numberPlate("GRN 68", palette::yellow, palette::black, build.prime ? 0 : 0.3).roll(build.prime ? 0 : 8), place);
}

Model roofAntenna(const Build& build) {
    Model aerial;
    if (build.has(Flag::installedAntenna)) {
        aerial.add(cone(0.04, 0.018, 0.04, satinBlack()));
        aerial.add(helix(0.014, 0.09, 7, 0.004, material::chrome())).at(0, 0.04, 0);
        aerial.add(taperedTube({{0, 0.04, 0}, {0, 0.3, -0.02}, {0, 0.56, -0.08}}, 0.008, 0.005, satinBlack()));
        aerial.add(sphere(0.02, material::lacquer(palette::red))).at(0, 0.56, -0.08);
    } else if (!build.has(Flag::removedAntenna)) {
        // `kink` is a switch used as a factor. At 0 the aerial stays at x = 0 with a slight lean
        // backwards; at 1 its third point moves to (0.08, 0.34, -0.15) and its tip to (0.03, 0.52,
        // -0.2). The ball repeats the tip's formula and has to be changed with it.
        const double kink = build.prime ? 0 : 1;
        aerial.add(cone(0.04, 0.016, 0.05, build.trim()));
        aerial.add(bentTube({{0, 0, 0},
                             {0, 0.24, -0.03},
                             {0.08 * kink, 0.34, -0.05 - 0.1 * kink},
                             {0.03 * kink, 0.52, -0.08 - 0.12 * kink}},
                            0.008, 0.01, build.trim()));
        aerial.add(sphere(0.018, build.trim())).at(0.03 * kink, 0.52, -0.08 - 0.12 * kink);
    } else {
        aerial.add(cylinder(0.016, 0.004, satinBlack()));
    }
    return aerial.at(roof({0, antennaFoot.z}) - Vec3{0, 0.002, 0});
}

Model filler(const Build& build) {
    Model cap;
    cap.add(cylinder(0.062, 0.012, build.trim()));
    cap.add(cylinder(0.046, 0.028, build.trim(), 0.008));
    cap.add(box({0.085, 0.014, 0.018}, material::paint(palette::red, 0, 0))).at(0, 0.026, 0);
    // `fillerCap` holds a true height, while `flank` expects a level, so `onFlank` translates
    // first. The roll lays the cap on its side, facing outwards and a little up, and the last step
    // sinks it by 0.003. It is not doubled: only the driver's side has one.
    return cap.roll(-78).at(flank(onFlank({fillerCap.z, fillerCap.y})) - Vec3{0.003, 0, 0});
}

} // namespace painter::car

namespace painter {

// Makes the builder, which is private to this file, available outside it, with the same weak glow
// as the loose pair in `items`.
Model looseHeadlight() {
    return car::newHeadlight(0.3);
}

Model looseFogLamp() {
    return car::fogUnit(0.35).roll(180);
}

} // namespace painter
