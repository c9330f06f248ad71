/*
 * Models the wheels, brakes and shocks once about a hub, and sets them at the four hubs of the
 * car. The functions at the end read the build's flags, choose a part and pass it to `atEveryHub`;
 * an empty model stands for a part that is taken off. The same parts, laid out loose, also serve
 * as the pictures of inventory items. Parts that do not depend on the build are kept in static
 * constants, so they are built once.
 */
#include "car/parts.h"

// What sits in each wheel arch. It is modelled about the hub, with the axle along z and the outside towards +z.
namespace painter::car {
namespace {

constexpr double rimRadius = 0.225;
constexpr Colour gold = 0xd9a93c;

Model atEveryHub(const Model& corner) {
    Model four;
    // The turn brings the axle from z to x, with the outside pointing away from the car. It must
    // come before the move, or the part would swing away from its hub.
    four.addPair(corner.turn(90).at(frontHub));
    four.addPair(corner.turn(90).at(rearHub + Vec3{0.015, 0, 0}));
    return four;
}

Model turnedPart(const Outline& profile, const Material& material) {
    // A lathe turns its profile about y, and the tilt lays that axis along z. Profile points are
    // therefore {radius, position along the axle}, with larger second values further out.
    return lathe(profile, material).tilt(90);
}

Model studs(const Material& material, double z) {
    Model five;
    five.addRing(prism(6, 0.011, 0.028, material).tilt(90).at(0, 0.055, z), 5, {0, 0, 1});
    return five;
}

Model casing(double bead, double halfWidth, const Material& rubber) {
    // The tire is widest here, halfway between bead and tread; bead and shoulders are 0.015
    // narrower on each side.
    const double wall = (bead + tireRadius) / 2;
    Model tire;
    tire.add(turnedPart(curved({{bead, 0.015 - halfWidth},
                                {wall, -halfWidth},
                                {0.322, 0.015 - halfWidth},
                                {0.334, 0},
                                {0.322, halfWidth - 0.015},
                                {wall, halfWidth},
                                {bead, halfWidth - 0.015}}),
                        rubber));
    const Model lug = extrusion(rectangle({0.04, halfWidth * 0.8}), 0.02, rubber.inked(0.4), 0).roll(16).tilt(-90);
    tire.addRing(lug.at(0, 0.327, halfWidth * 0.45), 40, {0, 0, 1});
    // The mirrored lugs slant the other way, so the two rows of tread form a pattern of arrows.
    tire.addRing(lug.mirror().at(0, 0.327, -halfWidth * 0.45), 40, {0, 0, 1});
    return tire;
}

Model sidewallLetters() {
    Canvas wall(200, 200, 512);
    const std::string name = "TORQUEMOOR";
    for (const double start : {-45, 135}) {
        for (std::size_t index = 0; index < name.size(); ++index) {
            // Ten letters at steps of 10 degrees run from -45 to 45, so the first word is centred
            // on the top and the second, from 135 to 225, on the bottom. Subtracting 90 turns
            // "clockwise from the top" into the angle `polar` expects: 0 becomes -90, which is up
            // on a canvas whose y grows downwards. A name of another length needs other starts.
            const double angle = start + 10.0 * index;
            wall.text(name.substr(index, 1), Vec2{100, 100} + polar(83, angle - 90), 11, stripeCream, {.angle = angle});
        }
    }
    return decal(wall, 2 * tireRadius, 0.02);
}

Model racingWheel() {
    static const Model wheel = [] {
        const Material spokes = material::metal(gold).dirty(0);
        Model whole;
        whole.add(casing(rimRadius, 0.125, material::rubber(0x232326).dirty(0)));
        whole.add(sidewallLetters()).at(0, 0, 0.122);
        whole.add(turnedPart({{rimRadius, -0.11}, {0.205, -0.1}, {0.205, 0.06}}, material::steel(0)));
        whole.add(turnedPart(curved({{0.2, 0.055}, {0.208, 0.1}, {0.222, 0.12}, {0.235, 0.11}}), material::chrome()));
        whole.addRing(extrusion({{-0.036, 0.03}, {0.036, 0.03}, {0.02, 0.205}, {-0.02, 0.205}}, 0.03, spokes, 0.01)
                          .tilt(-5)
                          .at(0, 0, 0.088),
                      5, {0, 0, 1});
        whole.add(turnedPart({{0.078, 0.05}, {0.074, 0.098}, {0, 0.098}}, spokes));
        whole.add(turnedPart(curved({{0.032, 0.09}, {0.028, 0.125}, {0, 0.132}}), material::chrome()));
        // Five spokes stand 72 degrees apart, so half of that puts the studs between them.
        whole.add(studs(material::chrome(), 0.085)).roll(36);
        return whole;
    }();
    return wheel;
}

Model steelWheel(const Build& build) {
    // Only the tire can be shared between builds, since the dish, the trim and the studs take
    // their wear from `build`.
    static const Model tire = casing(0.195, 0.105, material::rubber(0x343334).dirty(0.7));
    const Material dish = build.aged(material::paint(palette::cream, 0), 0.5);
    Model wheel;
    wheel.add(tire);
    wheel.add(turnedPart({{0.22, 0.1}, {0.235, 0.105}, {0.25, 0.106}}, material::rubber(0xc9c2ac).inked(0)));
    wheel.add(turnedPart(
        {{0.2, -0.09}, {0.18, 0}, {0.205, 0.1}, {0.185, 0.1}, {0.17, 0.05}, {0.13, 0.055}, {0.09, 0.085}, {0, 0.085}},
        dish));
    // At radius 0.148 the dish lies at about z = 0.053, so these flat dark spots sit in its
    // surface and look like openings without any being cut.
    wheel.addRing(ellipsoid({0.03, 0.013, 0.008}, satinBlack()).at(0, 0.148, 0.053), 6, {0, 0, 1});
    wheel.add(turnedPart(curved({{0.036, 0.08}, {0.03, 0.11}, {0, 0.12}}), build.trim()));
    wheel.add(studs(build.aged(material::steel(), 0.4), 0.08));
    return wheel;
}

Model drilledRotor() {
    static const Model rotor = [] {
        std::vector<Outline> holes{circle(0.07)};
        for (int hole = 0; hole < 36; ++hole) {
            // Twelve slanting rows of three holes. The integer division picks the row and the
            // remainder the place in it: hole 4 is in row 1 at place 1, so its radius is 0.135 and
            // its angle 30 + 7 = 37.
            holes.push_back(circle(0.0065, polar(0.112 + hole % 3 * 0.023, hole / 3 * 30 + hole % 3 * 7), 8));
        }
        Model whole;
        // The two discs are 0.02 apart and 0.009 thick. That leaves a gap of 0.011, exactly the
        // thickness of the dark cog that fills it.
        whole.addRow(
            extrusion(circle(0.178, {}, 48), holes, 0.009, material::metal(0xd5d9dd).dirty(0), 0).at(0, 0, -0.01), 2,
            {0, 0, 0.02});
        whole.add(extrusion(cog(30, 0.175, 0.168), 0.011, satinBlack(), 0));
        whole.add(turnedPart({{0.088, 0}, {0.082, 0.045}, {0.03, 0.045}, {0.03, 0.02}, {0, 0.02}},
                             material::metal(palette::slate)));
        whole.add(studs(material::steel(0), 0.04));
        return whole;
    }();
    return rotor;
}

Model brakeDrum() {
    const Material iron = material::iron(0.4);
    Model drum;
    drum.add(turnedPart(
        {{0, -0.05}, {0.168, -0.05}, {0.168, -0.03}, {0.15, -0.025}, {0.15, 0.03}, {0.09, 0.045}, {0, 0.045}}, iron));
    drum.addRing(box({0.012, 0.016, 0.055}, iron).at(0, 0.148, 0.002), 24, {0, 0, 1});
    drum.add(turnedPart({{0.03, 0.04}, {0.026, 0.08}, {0, 0.085}}, material::steel(0.4)));
    drum.add(studs(material::steel(0.3), 0.04));
    return drum;
}

// It grips the top of a rotor that is centred on the origin.
Model caliper(const Material& finish) {
    Model whole;
    // The inner arc runs back against the outer one, so the joined points go once round the body
    // without crossing. The outer radius of 0.198 reaches past the rotor's 0.178.
    whole.add(extrusion(rounded(joined({arc({}, 0.198, 54, 126, 7), arc({}, 0.115, 122, 58, 5)}), 0.015), 0.085, finish,
                        0.014));
    for (const double angle : {72, 90, 108}) {
        const Vec2 piston = polar(0.153, angle);
        // The pistons are 0.1 long in a body 0.085 thick, so their ends stand out.
        whole.add(cylinder(0.021, 0.1, finish, 0.005)).tilt(90).at(piston.x, piston.y, -0.05);
    }
    whole.addPair(prism(6, 0.009, 0.1, material::chrome()).tilt(90).at(0.088, 0.155, -0.05));
    whole.add(cylinder(0.006, 0.025, material::metal(palette::brass))).at(0.03, 0.19, 0);
    return whole;
}

// It stands on the origin, 0.46 high.
Model coilOver(const Material& spring, const Material& damper, const Material& metal) {
    Model strut;
    strut.add(cylinder(0.03, 0.22, damper)).at(0, 0.035, 0);
    strut.add(cylinder(0.012, 0.2, metal)).at(0, 0.24, 0);
    // The spring runs from 0.125 to 0.405, between collars at 0.105 and 0.41. Another spring
    // height needs another collar step.
    strut.add(helix(0.056, 0.28, 6.5, 0.011, spring)).at(0, 0.125, 0);
    strut.addRow(cylinder(0.072, 0.016, damper).at(0, 0.105, 0), 2, {0, 0.305, 0});
    strut.addRow(torus(0.018, 0.01, metal).tilt(90).at(0, 0.02, 0), 2, {0, 0.425, 0});
    return strut;
}

Model bareShock() {
    return coilOver(material::steel(0), material::steel(0).coloured(palette::grey), material::chrome());
}

Model brakeHose(const Path& course) {
    Model hose;
    hose.add(tube(course, 0.009, material::plastic(0xe0281c).dirty(0)));
    // The nut points along the hose and the pin away from it, so each end needs its neighbouring
    // point for the direction. A course must therefore have at least two different points.
    const auto fitting = [&](Vec3 end, Vec3 next) {
        hose.add(prism(6, 0.016, 0.035, material::metal(palette::brass))).aim(next - end).at(end);
        hose.add(cylinder(0.008, 0.025, material::chrome())).aim(end - next).at(end);
    };
    fitting(course.front(), course[1]);
    fitting(course.back(), course[course.size() - 2]);
    return hose;
}

Model coiledHoses() {
    Model hoses;
    for (int hose = 0; hose < 2; ++hose) {
        Path course{{-0.26, 0, 0.1}, {-0.14, 0, 0.13}};
        // Seventeen points at 45 degrees make two full turns. The radius shrinks from 0.13 to
        // 0.098 while the height grows to 0.032, so the second turn lies clear of the first.
        for (int step = 0; step <= 16; ++step) {
            course.push_back(around(0.13 - step * 0.002, step * 45, step * 0.002));
        }
        course.insert(course.end(), {{0.14, 0.03, 0.11}, {0.26, 0.02, 0.15}});
        hoses.add(brakeHose(course)).turn(hose * 24).scale(1 + hose * 0.1).at(0, hose * 0.035, 0);
    }
    return hoses;
}

Model inRow(const Model& model, int count, Vec3 step) {
    Model row;
    row.addRow(model, count, step);
    return row;
}

Model setOfWheels() {
    Model set;
    set.addRow(racingWheel().tilt(-90).at(0.52, 0.125, -0.25), 3, {0, 0.25, 0});
    set.add(racingWheel()).tilt(-8).at(0, tireRadius, 0.2);
    return set;
}

// `paintItems` uses these keys as file names and matches its words against them, so renaming one
// renames its picture. The makers are functions, so a model is built only when its picture or
// description is wanted.
const ItemModels items{
    loose("shocksUnpainted",
          [] {
              return inRow(bareShock().roll(-32), 4, {0.17, 0, 0});
          },
          {.round = 6, .above = 12}),
    loose("rotors",
          [] {
              return inRow(drilledRotor().tilt(-14), 2, {0.24, 0, -0.09});
          },
          {.round = 20, .above = 16}),
    loose("calipersUnpainted",
          [] {
              return inRow(caliper(material::steel(0)).roll(14), 2, {0.11, -0.085, 0.09});
          },
          {.round = 16, .above = 22}),
    loose("brakeLinesRed", coiledHoses, {.round = 0, .above = 55}),
    loose("tiresRadu", setOfWheels, {.round = 12, .above = 18}),
};

} // namespace

Model shocks(const Build& build) {
    Model strut;
    // The order decides when several flags are set: painted wins over installed, and both win over
    // removed. With `removedShocks` alone the strut stays empty and nothing appears at the hubs.
    // With none of the flags the worn old shocks are shown.
    if (build.has(Flag::paintedShocks)) {
        strut = coilOver(material::lacquer(0xffc414), material::lacquer(palette::red), material::chrome());
    } else if (build.has(Flag::installedShocks)) {
        strut = bareShock();
    } else if (!build.has(Flag::removedShocks)) {
        strut = coilOver(material::paint(0xd08a48, 0.25), material::paint(palette::sky, 0.25), material::steel(0.3));
    }
    // They lean, so that they show beside the brakes.
    return atEveryHub(strut.tilt(-9).roll(14).at(-0.06, -0.05, -0.14));
}

Model brakeRotors(const Build& build) {
    // New rotors win over `removedBrakes`, so a car whose drums were taken off shows the rotors
    // once they are installed.
    if (build.has(Flag::installedRotors)) {
        return atEveryHub(drilledRotor());
    }
    return build.has(Flag::removedBrakes) ? Model() : atEveryHub(brakeDrum());
}

Model calipers(const Build& build) {
    const Material finish =
        build.has(Flag::paintedBrakes) ? material::lacquer(0xdc2418) : material::steel(0).coloured(palette::grey);
    // The calipers come with the pads; `paintedBrakes` merely changes their finish and shows
    // nothing by itself.
    return build.has(Flag::installedPads) ? atEveryHub(caliper(finish).roll(-58)) : Model();
}

Model brakeLines(const Build& build) {
    if (!build.has(Flag::installedBrakeLines)) {
        return {};
    }
    return atEveryHub(brakeHose(
        {{0.16, 0.12, -0.03}, {0.22, 0.18, -0.06}, {0.19, 0.27, -0.15}, {0.1, 0.26, -0.22}, {0.06, 0.31, -0.28}}));
}

Model tires(const Build& build) {
    if (build.has(Flag::installedTires)) {
        return atEveryHub(racingWheel());
    }
    return build.has(Flag::removedTires) ? Model() : atEveryHub(steelWheel(build));
}

Model unpaintedShock() {
    return bareShock();
}

} // namespace painter::car
