/*
 * Builds what lies under the hood, straight in the car's coordinates. `bay` gathers what belongs
 * to the body, while the engine, bottles, tank and battery come from functions of their own, which
 * choose what to show by the flags in `Build`. The two sides meet only in the place constants:
 * `cradles` reads them for the trays and the parts read them for themselves, so a part lands on
 * its tray without asking whether the tray is drawn.
 */
#include "car/parts.h"
#include "items/engine.h"
#include "items/items.h"

namespace painter::car {
namespace {

using story::Item;

constexpr double firewall = 0.88, trayHeight = 0.56;
constexpr Vec3 batteryPlace{0.52, trayHeight + 0.03, 1.96}, nitrousPlace{-0.53, 0.7, 1.88};
constexpr Vec3 coolantPlace{0.53, 0.66, 1.02}, washerPlace{-0.53, 0.66, 1.0};

Model brakeBooster(const Build& build) {
    Model booster;
    booster.add(cylinder(0.085, 0.08, build.aged(material::metal(palette::brass), 0.5), 0.03)).tilt(90);
    booster.add(cylinder(0.026, 0.17, build.aged(material::iron(), 0.3))).tilt(90);
    booster.add(box({0.06, 0.05, 0.08}, material::plastic(palette::cream), 0.012)).at(0, 0.02, 0.125);
    booster.add(
        bentTube({{0.02, 0, 0.14}, {0.1, 0, 0.14}, {0.1, -0.2, 0.1}}, 0.004, 0.03, material::metal(palette::copper)));
    return booster.at(0.3, 0.79, firewall);
}

// The three leads share one course and differ only by `offset`: 0, -0.011 and -0.022. Without it
// they would lie inside one another and only one colour would show.
Model wiringLoom() {
    Model loom;
    double offset = 0;
    for (const Colour colour : {palette::red, palette::yellow, palette::blue}) {
        loom.add(tube({{0.6, 0.88, 0.9},
                       {0.2, 0.885, 0.9},
                       {-0.1, 0.86, 0.9},
                       {-0.6, 0.88, 0.91},
                       {-0.675, 0.86, 1.1},
                       {-0.675, 0.85, 1.6},
                       {-0.675, 0.76, 2.12}},
                      0.005, material::plastic(colour)))
            .at(0, offset, 0);
        offset -= 0.011;
    }
    loom.add(block({-0.34, 0.72, firewall}, {-0.16, 0.83, firewall + 0.05}, satinBlack()));
    // Four plugs at x = -0.31, -0.27, -0.23 and -0.19, all within the black block, which runs from
    // -0.34 to -0.16.
    loom.addRow(box({0.02, 0.035, 0.01}, material::plastic(palette::orange)).at(-0.31, 0.76, firewall + 0.052), 4,
                {0.04, 0, 0});
    return loom;
}

// Only the +x side is modelled, and `paired` supplies the other. The red caps take their rust from
// `steel`, so sanding the car cleans them too.
Model fixings(const Build& build) {
    const Material steel = build.has(Flag::sandedCar) ? material::steel(0) : material::steel(0.45);
    Model side;
    side.add(cylinder(0.075, 0.02, steel)).at(0.6, 0.762, frontHub.z);
    side.add(prism(6, 0.022, 0.045, steel)).at(0.6, 0.77, frontHub.z);
    side.add(rod({0.6, 0.79, frontHub.z - 0.05}, {0.42, 0.86, firewall}, 0.012, steel));
    side.add(block({0.24, 0.38, 1.44}, {0.46, 0.44, 1.58}, steel));
    side.add(cylinder(0.04, 0.04, material::rubber())).at(0.29, 0.44, 1.51);
    side.addRow(prism(6, 0.011, 0.008, steel).at(0.15, 0.81, 2.13), 3, {0.22, 0, 0});
    side.add(cylinder(0.04, 0.04, material::paint(palette::red, steel.rust), 0.012)).tilt(90).at(0.6, 0.44, 2.09);
    return paired(side);
}

// The empty places for the battery and the nitrous bottle.
Model cradles() {
    const Material zinc = material::galvanised(0.05);
    Model trays;
    trays.add(extrusion(rectangle({0.29, 0.2}, 0.015), {rectangle({0.26, 0.17}, 0.01)}, 0.04, zinc))
        .tilt(-90)
        .at(batteryPlace);
    trays.add(box({0.28, 0.01, 0.19}, material::rubber())).at(batteryPlace - Vec3{0, 0.012, 0});
    trays.add(tube({{0.68, 0.8, 1.6}, {0.66, 0.8, 1.78}, {0.6, 0.8, 1.9}}, 0.009, material::plastic(palette::red)));
    trays.add(tube({{0.3, 0.55, 1.7}, {0.38, 0.74, 1.8}, {0.44, 0.8, 1.9}}, 0.009, satinBlack()));
    // The bottle's cradle: a lipped plate with two rubber saddles, so that it reads as a place for something.
    Model cradle = box({0.17, 0.012, 0.4}, zinc);
    // The lips end flush with the plate: 0.079 + 0.006 = 0.085, half of its 0.17. That leaves
    // 0.146 between them, which is the width of the saddles.
    for (const double side : {-0.079, 0.079})
        cradle.add(box({0.012, 0.032, 0.4}, zinc)).at(side, 0, 0);
    for (const double end : {-0.12, 0.12})
        cradle.add(box({0.146, 0.022, 0.045}, material::rubber())).at(0, 0.012, end);
    trays.add(cradle).tilt(14).at(nitrousPlace - Vec3{0, 0.012, 0});
    trays.add(block({-0.58, trayHeight, 2}, {-0.48, 0.655, 2.02}, zinc));
    // Only the height of this bracket follows `coolantPlace`. Its x and z are written out, so they
    // must be changed by hand if the tank moves.
    trays.add(block({0.44, trayHeight, 0.9}, {0.62, coolantPlace.y, 1.06}, zinc));
    return trays;
}

Model oldRadiator(const Build& build) {
    Model radiator;
    radiator.add(
        block({-0.34, 0.42, 2.04}, {0.34, 0.74, 2.09}, material::corrugated(palette::charcoal, 0.3).sized(0.2)));
    radiator.add(block({-0.35, 0.73, 2.01}, {0.35, 0.79, 2.09}, build.aged(material::metal(palette::copper), 0.4)));
    radiator.add(cylinder(0.028, 0.02, material::steel(0.3))).at(0.2, 0.79, 2.045);
    radiator.add(tube({{-0.15, 0.76, 2.02}, {-0.14, 0.77, 1.93}, {0, 0.72, 1.84}}, 0.022, material::rubber()));
    return radiator;
}

} // namespace

Model bay(const Build& build) {
    // Neither of these depends on the build, so they are made once, at the first call. A part that
    // reads `build` must not be kept this way, or it would stay as the first build had it.
    static const Model loom = wiringLoom();
    static const Model trays = cradles();
    Model whole;
    // The booster gets a build of its own, which counts as `prime` as soon as the car is sanded.
    whole.add(brakeBooster({build.state, build.pose, build.prime || build.has(Flag::sandedCar)}));
    whole.add(loom);
    if (build.has(Flag::paintedCar)) {
        whole.add(trays);
    }
    whole.add(fixings(build));
    if (build.pose.hood > 0 && build.pose.workLight) {
        whole.add(lamp({.colour = 0xfff0dc, .strength = 0.3, .radius = 0.15, .halo = 0})).at(0, 1.4, 2.1);
    }
    if (build.pose.hood > 0) {
        constexpr Vec3 hinge{0.62, 0.93, 0.9};
        const Vec3 tip = hinge + Vec3{0, sine(build.pose.hood - 3), cosine(build.pose.hood - 3)} * 0.5;
        whole.addPair(rod({0.67, 0.84, 1.25}, tip, 0.008, material::steel()));
    }
    return whole;
}

// The new engine is checked first, so it shows whether or not the old one is marked as removed.
// The old radiator has no flag of its own and goes with the old engine. Between the two steps the
// model is empty.
Model mountedEngine(const Build& build) {
    if (build.has(Flag::installedEngine)) {
        return newEngine(build.state).at(0, 0.27, 1.48);
    }
    Model old;
    if (!build.has(Flag::removedEngine)) {
        old.add(oldEngine()).at(0, 0.22, 1.46);
        old.add(oldRadiator(build));
    }
    return old;
}

Model nitrous(const Build& build) {
    return build.has(Flag::installedNOS) ? itemModel(Item::nos).scale(0.92).turn(90).tilt(14).at(nitrousPlace)
                                         : Model();
}

// The tank decides: coolant without a container draws nothing.
Model coolant(const Build& build) {
    if (!build.has(Flag::installedCoolantContainer)) {
        return {};
    }
    return (build.has(Flag::installedCoolant) ? filledCoolantTank() : itemModel(Item::fluidContainer)).at(coolantPlace);
}

Model washerFluid(const Build& build) {
    const Material milky = material::plastic(0xe4e2d6);
    Model bottle;
    bottle.add(box({0.16, 0.19, 0.12}, milky, 0.03));
    bottle.add(cylinder(0.028, 0.025, material::plastic(palette::blue))).at(0, 0.19, 0);
    if (build.has(Flag::installedWindshieldFluid)) {
        // The fluid is a box slightly larger than the bottle (0.163 against 0.16), because a
        // smaller one would be hidden inside. It stops at 0.15 of 0.19, which leaves the top of
        // the bottle bare.
        bottle.add(box({0.163, 0.15, 0.123}, milky.coloured(palette::yellow), 0.03));
    }
    // Written in the bottle's own coordinates: from 0.56 - 0.66 = -0.1 up to 0, so that after the
    // move below it reaches from the tray to the bottle's foot.
    bottle.add(block({-0.085, trayHeight - washerPlace.y, -0.1}, {0.085, 0, 0.06}, build.innerPaint()));
    return bottle.at(washerPlace);
}

Model mountedBattery(const Build& build) {
    return build.has(Flag::installedBattery) ? itemModel(Item::battery).at(batteryPlace) : Model();
}

} // namespace painter::car
