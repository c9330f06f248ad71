/*
 * Builds the car crusher and the hoist beside it. carCrusher() sets one jaw model into the press
 * twice, the second time upside down, and derives the height of the lid and the length of the rams
 * from `gap`. Press and jaw are built once and reused, so only the placing changes with the gap.
 * The hoist is separate, and shares with its callers the point from which a chain hangs.
 */
#include "landmarks/crusher.h"

#include "landmarks/fittings.h"

namespace painter {
namespace {

using namespace fitting;

constexpr double halfWidth = 2.7;
constexpr double crownHeight = 3.7;

Material blue() {
    return material::paint(0x2b6f9e, 0.2, 0.45);
}

/// A slab below y = 0, with teeth that stand up along its edges.
Model jaw() {
    const Material red = material::paint(palette::red, 0.22);
    Model slab;
    slab.add(block({-halfWidth, -0.45, -1.25}, {halfWidth, 0, 1.25}, red, 0.04));
    slab.add(block({-halfWidth, -0.36, 1.22}, {halfWidth, -0.1, 1.29}, material::hazard(0.3).sized(1.4)));
    slab.add(block({-halfWidth + 0.1, -0.02, -1.1}, {halfWidth - 0.1, 0.005, 1.1}, material::steel(0.5)));
    const Model tooth = extrusion({{-0.19, -0.08}, {0.19, -0.08}, {0, 0.25}}, 0.12, material::steel(0.25), 0.02);
    for (const double depth : {-1.2, 1.22}) {
        // Thirteen teeth from -2.4 to 2.4. Each is 0.38 wide at a step of 0.4, so they nearly
        // touch and stay within the slab's half width of 2.7.
        slab.addRow(tooth.at(-2.4, 0, depth), 13, {0.4, 0, 0});
    }
    return slab;
}

Model frame() {
    Model side;
    // The wall starts 0.05 outside the jaws, which leaves them room to slide.
    side.add(block({halfWidth + 0.05, 0, -1.3}, {halfWidth + 0.3, crownHeight, 1.3}, blue()));
    for (const double depth : {-1.2, 1.2}) {
        side.add(box({0.5, crownHeight, 0.4}, blue(), 0.04)).at(halfWidth + 0.25, 0, depth);
        side.add(box({0.8, 0.12, 0.7}, material::iron(0.5))).at(halfWidth + 0.25, 0, depth);
    }
    side.addRow(block({halfWidth + 0.3, 0.7, -1.1}, {halfWidth + 0.44, 0.86, 1.1}, blue()), 3, {0, 1.1, 0});
    side.addRow(rivets({halfWidth + 0.1, 0.4, 1.4}, {halfWidth + 0.1, 3.5, 1.4}, 12, blue(), 0.03), 2, {0.3, 0, 0});
    side.add(tube({{1.7, 5, 0.3}, {2.3, 5.1, 0.3}, {3.1, 4.6, 0.2}, {3.28, 3, 0.2}, {3.3, 0.9, 0}}, 0.04,
                  material::rubber()));
    side.add(roundLamp(0.16)).tilt(20).at(2.6, crownHeight + 0.35, 1.55);
    Model press;
    press.addPair(side);
    // The bed's support. Its top at 0.4 overlaps the underside of the lower jaw, at 0.8 - 0.45 =
    // 0.35, so no gap shows.
    press.add(block({-halfWidth, 0.05, -1.15}, {halfWidth, 0.4, 1.15}, material::iron(0.5)));
    press.add(block({-halfWidth, 0.4, -1.4}, {halfWidth, 2, -1.3}, material::rust()));
    press.add(block({-3.25, crownHeight, -1.42}, {3.25, crownHeight + 0.7, 1.42}, blue(), 0.06));
    press.add(stencil("GNASHER 900", 0.34, palette::cream)).at(0, crownHeight + 0.35, 1.42);
    press.addPair(warning(0.34).at(halfWidth + 0.25, 1.9, 1.4));
    press.add(beacon()).scale(1.5).at(-2.9, crownHeight + 0.7, 1.1);
    return press;
}

Model powerPack() {
    const Material orange = material::paint(palette::orange, 0.2);
    Model pack;
    pack.add(box({1.5, 0.2, 2.2}, material::iron(0.5)));
    pack.add(box({1.35, 1.3, 2}, orange, 0.1)).at(0, 0.2, 0);
    pack.add(louvres({0.9, 0.5}, 6, orange)).at(0, 0.65, 1);
    pack.add(hatch({1.2, 0.9}, orange)).turn(90).at(0.68, 0.85, 0);
    pack.addRow(gauge(0.09, 0.7).at(-0.3, 1.2, 1.005), 2, {0.26, 0, 0});
    pack.add(sphere(0.07, material::plastic(palette::red))).at(0.35, 1.2, 1);
    pack.addRow(lever(0.45, palette::red).tilt(20).at(-0.3, 1.48, 0.75), 3, {0.25, 0, 0});
    pack.add(capsule({0.1, 1.8, -0.7}, {0.1, 1.8, 0.1}, 0.32, material::paint(palette::cream, 0.4)));
    pack.add(flue(0.08, 1.6)).at(-0.45, 1.5, -0.7);
    return pack;
}

const Models models{
    {"landmarks/crusher", [] { return carCrusher(); }, {.round = -20, .above = 10}},
    {"landmarks/crusher-hoist", crusherHoist, {.round = 60, .above = 10}},
};

} // namespace

Model carCrusher(double gap) {
    static const Model press = frame();
    static const Model slab = jaw();
    // The lid's working face, 2.7 at the default gap. At 2.2 the slab's top is at 0.8 + 2.2 + 0.45
    // = 3.45, under the crown at 3.7.
    const double lid = crusherBedHeight + gap;
    Model crusher = press;
    crusher.add(slab).at(0, crusherBedHeight, 0).named("lower jaw");
    // Half a turn about z points the teeth down and keeps them at the same depth, so they meet the
    // lower ones. Tips are `gap` - 0.5 apart, or 1.4 by default.
    crusher.add(slab).roll(180).at(0, lid, 0).named("upper jaw");
    // The upper end is fixed and the lower end follows the top of the lid, so the rams lengthen as
    // the gap closes.
    crusher.addPair(ram({1.6, 5.2, 0.3}, {1.6, lid + 0.45, 0.3}, 0.28, 1.55, material::paint(palette::yellow)));
    // The base is 1.5 wide, so it runs from 3.4 to 4.9 and just misses the press's foot plates,
    // which end at 3.35.
    crusher.add(powerPack()).at(4.15, 0, 0);
    return crusher.anchored();
}

Model crusherHoist() {
    const Material orange = material::paint(palette::orange, 0.3);
    Model hoist;
    hoist.add(box({0.7, 0.05, 0.7}, material::iron(0.5)));
    hoist.addRing(extrusion({{0.08, 0}, {0.33, 0}, {0.08, 0.45}}, 0.025, orange), 4);
    hoist.addRing(prism(6, 0.035, 0.09, material::steel(0.4)).at(0.26, 0, 0.26), 4);
    hoist.add(cylinder(0.1, 3.4, orange));
    hoist.add(cylinder(0.105, 0.7, material::hazard())).at(0, 0.6, 0);
    hoist.add(beam({0, 3.15, -0.25}, {0, 3.15, 1.95}, 0.05, 0.18, orange));
    hoist.addRow(beam({0, 3.06, -0.25}, {0, 3.06, 1.95}, 0.15, 0.025, orange), 2, {0, 0.18, 0});
    hoist.add(ram({0, 1.9, 0.1}, {0, 3.05, 1.05}, 0.055, 0.9, material::paint(palette::charcoal)));
    // Drum and ring are placed from the eye, so they move with it. The drum's top, at 2.72 + 0.19
    // + 0.14 = 3.05, fits right under the arm's lower flange, which limits how far the eye can be
    // raised.
    hoist.add(cableDrum(0.14, 0.14, material::paint(palette::red))).at(crusherHoistEye + Vec3{0, 0.19, 0});
    hoist.add(torus(0.045, 0.014, material::steel())).tilt(90).at(crusherHoistEye + Vec3{0, 0.02, 0});
    return hoist.anchored();
}

} // namespace painter
