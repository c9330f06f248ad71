/*
 * Assembles a forklift, a two-post car lift and a set of axle stands from the shared fittings and
 * kit primitives. Each public function puts together parts from the private builders, and its
 * height parameter is passed down to whatever moves, so that forks, chains, arms and pads stay
 * joined at any setting. Parts are placed directly in the coordinates of the finished machine, so
 * a dimension changed in one builder often has to be matched in another. The table of named models
 * calls the same public functions.
 */
#include "landmarks/lifting.h"

#include "landmarks/fittings.h"

namespace painter {
namespace {

using namespace fitting;

Material darkSteel() {
    return material::paint(palette::charcoal, 0.25).sized(0.6);
}

Model forkliftBody() {
    const Material orange = material::paint(palette::orange, 0.22).sized(0.7);
    // Seen from the side, so x here is z on the truck. The two arcs are the wheel arches and must
    // follow the wheels added below: the rear one, of radius 0.36, shares its centre with a wheel
    // of 0.3, and the front one, of 0.45, surrounds a wheel of 0.38. Their angles fall, so that
    // each passes over the top of its wheel from back to front.
    const Outline flank = joined({{{-1.2, 0.35}},
                                  arc({-0.8, 0.3}, 0.36, 170, 10, 8),
                                  {{-0.42, 0.22}, {0.08, 0.22}},
                                  arc({0.55, 0.36}, 0.45, 180, 50, 8),
                                  {{0.84, 1.15},
                                   {0.62, 1.2},
                                   {0.5, 0.86},
                                   {0.2, 0.82},
                                   {0.05, 0.62},
                                   {-0.08, 0.62},
                                   {-0.1, 1.06},
                                   {-1.2, 1.06}}});
    Model body;
    body.add(sidePlate(flank, 1.16, orange, 0.03));
    body.add(block({-0.61, 0.35, -1.55}, {0.61, 1.2, -1.12}, orange, 0.15));
    body.add(block({-0.5, 0.45, -1.57}, {0.5, 0.68, -1.4}, material::hazard()));
    body.addPair(roundLamp(0.06, palette::red).turn(180).at(0.36, 0.95, -1.56));
    body.add(onBothSides(louvres({0.4, 0.2}, 4, orange), {0.58, 0.87, -0.85}));
    // 0.58 is half the flank's thickness of 1.16, its outer surface. The number goes through
    // onBothSides(), as the copy made by addPair() would read backwards.
    body.add(onBothSides(stencil("3", 0.26, palette::cream), {0.58, 0.75, -0.32}));
    body.addPair(box({0.16, 0.03, 0.4}, material::treadPlate()).at(0.62, 0.3, -0.16));
    body.addPair(wheel(0.38, 0.3, palette::cream, 0.025).at(0.52, 0.38, 0.55));
    body.addPair(wheel(0.3, 0.24, palette::cream, 0.02).at(0.5, 0.3, -0.8));
    body.add(seat(0.5, palette::charcoal)).at(0, 1.06, -0.35);
    body.add(steeringWheel(0.17, 0.45)).tilt(-35).at(0, 1.5, 0.35);
    body.addRow(lever(0.28, palette::red).tilt(-25).at(-0.44, 1.17, 0.66), 3, {0.08, 0, 0});
    body.add(capsule({-0.28, 1.36, -1.25}, {0.28, 1.36, -1.25}, 0.17, material::paint(palette::white)));
    // The bands are 0.002 wider in radius than the tank, so that they stand out from it.
    body.addPair(torus(0.172, 0.012, material::steel()).roll(90).at(0.18, 1.36, -1.25));
    return body;
}

Model rollCage() {
    Model cage;
    cage.addPair(bentTube({{0.54, 1, -0.95}, {0.54, 2.2, -0.85}, {0.54, 2.2, 0.45}, {0.54, 1.1, 0.76}}, 0.035, 0.16,
                          darkSteel()));
    // The six slats lie from z = -0.7 to 0.3, within the level stretch of the side tubes.
    cage.addRow(beam({-0.54, 2.21, -0.7}, {0.54, 2.21, -0.7}, 0.07, 0.03, darkSteel()), 6, {0, 0, 0.2});
    cage.addPair(roundLamp(0.075).at(0.63, 1.9, 0.62));
    cage.add(beacon()).at(0.35, 2.22, -0.7);
    return cage;
}

Model forkliftMast(double forkHeight) {
    // The inner mast stays down until the forks pass 1.5, then rises with them: 0 at a fork height
    // of 0.5, and 0.9 at 2.4. The crosshead, the ram and the upper end of the chains all add it,
    // so they move as one.
    const double rise = std::max(0.0, forkHeight - 1.5);
    // Modelled with the tops of the forks at y = 0, so that placing it at `forkHeight` needs no
    // correction.
    Model carriage;
    carriage.addPair(
        sidePlate({{1.13, 0.6}, {1.13, -0.06}, {2.3, -0.05}, {2.9, -0.012}, {2.9, 0}, {1.2, 0}, {1.2, 0.6}}, 0.13,
                  material::steel(0.3))
            .at(0.4, 0, 0));
    carriage.addRow(box({1.15, 0.1, 0.06}, darkSteel()).at(0, 0.08, 1.1), 3, {0, 0.4, 0});
    carriage.addRow(box({0.035, 0.8, 0.03}, darkSteel()).at(-0.55, 0.1, 1.1), 6, {0.22, 0, 0});
    Model mast;
    mast.addPair(box({0.1, 2.35, 0.16}, darkSteel()).at(0.38, 0.12, 0.98));
    mast.addPair(box({0.07, 2.3, 0.1}, material::steel(0.2)).at(0.29, 0.2 + rise, 1));
    mast.add(box({0.86, 0.12, 0.14}, material::hazard())).at(0, 2.42 + rise, 0.98);
    mast.add(ram({0, 0.2, 0.96}, {0, 2.4 + rise, 0.96}, 0.055, 1.3, darkSteel()));
    // Hangs from the crosshead to the carriage, so its length follows from both heights: at 2.4 it
    // goes from 3.32 down to 2.6.
    mast.addPair(chain({{0.15, 2.42 + rise, 1.03}, {0.15, forkHeight + 0.2, 1.05}}, 0.07));
    mast.add(carriage).at(0, forkHeight, 0).named("forks");
    return mast;
}

/// The post on the +x side, with its two arms.
Model liftPost(double padHeight) {
    const Material red = material::paint(palette::red, 0.22);
    const Material yellow = material::paint(palette::yellow, 0.25).sized(0.6);
    Model post;
    post.add(box({0.6, 0.04, 0.65}, material::iron(0.4))).at(1.6, 0, 0);
    post.add(box({0.26, 3.5, 0.34}, red, 0.025)).at(1.6, 0, 0);
    post.add(box({0.28, 0.55, 0.36}, material::hazard())).at(1.6, 0.04, 0);
    // A dark strip standing just proud of the post's inner face at x = 1.47, which reads as the
    // slot that the carriage runs in.
    post.add(box({0.02, 2.8, 0.18}, material::matte(palette::black))).at(1.465, 0.6, 0);
    post.add(rod({1.45, 0.1, 0}, {1.45, 3.4, 0}, 0.025, material::chrome()));
    // The carriage starts 0.18 below the pads, so at the lowest pad height of 0.2 it just clears
    // the floor.
    post.add(box({0.2, 0.55, 0.44}, yellow)).at(1.4, padHeight - 0.18, 0);
    for (const int end : {-1, 1}) {
        const Vec3 shoulder{1.38, padHeight - 0.12, 0.17 * end};
        const Vec3 hand{0.62, padHeight - 0.12, 0.95 * end};
        // The thicker beam covers the first 0.6 of the thinner one, so the arm looks telescopic.
        post.add(beam(shoulder, mix(shoulder, hand, 0.6), 0.14, 0.11, yellow));
        post.add(beam(shoulder, hand, 0.1, 0.07, material::steel(0.2)));
        post.add(cylinder(0.03, 0.1, material::steel())).at(hand);
        // The pad's top comes out at `padHeight`: the hand is 0.12 below it, the pad starts 0.085
        // higher and is 0.035 thick. Change these three together.
        post.add(cylinder(0.085, 0.035, material::rubber())).at(hand + Vec3{0, 0.085, 0});
        post.addRow(prism(6, 0.025, 0.07, material::steel(0.4)).at(1.38, 0, 0.26 * end), 2, {0.44, 0, 0});
    }
    return post;
}

// The lambdas are needed because a plain function pointer would lose the default arguments. They
// also put off the building until an entry is called.
const Models models{
    {"landmarks/forklift", [] { return forkliftTruck(0.5); }, {.round = 60, .above = 14}},
    {"landmarks/lift", [] { return carLift(); }},
    {"landmarks/lift-stands", [] { return carStands(); }},
};

} // namespace

Model forkliftTruck(double forkHeight) {
    // The body doesn't depend on the fork height, so it is built once, on the first call. The cage
    // and mast go onto a copy, which leaves the shared one as it was.
    static const Model body = forkliftBody();
    Model truck = body;
    truck.add(rollCage());
    truck.add(forkliftMast(forkHeight));
    return truck.anchored();
}

Model carLift(double padHeight) {
    Model pump;
    pump.add(box({0.16, 0.3, 0.24}, material::paint(palette::cream)));
    pump.add(cylinder(0.09, 0.32, material::paint(palette::slate), 0.03)).at(0, 0.3, 0);
    pump.add(sphere(0.03, material::plastic(palette::green))).at(0.08, 0.2, 0.05);
    pump.add(sphere(0.03, material::plastic(palette::red))).at(0.08, 0.2, -0.05);
    // The hose ends inside the crossbeam once the pump is in place, at x = 1.72 and y = 3.5.
    // Moving the pump or the beam would part them.
    pump.add(tube({{0, 0.6, 0}, {0.05, 1, 0.1}, {-0.04, 1.7, 0}, {-0.1, 2.3, 0}}, 0.014, material::rubber()));
    Model lift;
    lift.addPair(liftPost(padHeight));
    lift.add(box({3.5, 0.14, 0.2}, material::paint(palette::red, 0.3))).at(0, 3.48, 0);
    // Added by itself and not within the pair, so only the post on the +x side carries a pump.
    lift.add(pump).at(1.82, 1.2, 0);
    lift.add(onBothSides(warning(0.24), {1.73, 2.3, 0}));
    return lift.anchored();
}

Model carStand(double height) {
    const Material red = material::paint(palette::red, 0.2).sized(0.4);
    const double collar = height * 0.62;
    Model stand;
    stand.addRing(beam({0.16, 0, 0.16}, {0.035, collar, 0.035}, 0.045, 0.02, red), 4);
    // The braces sit a quarter of the way up the legs, where these have come in from 0.16 to about
    // 0.13, the braces' own half length.
    stand.addRing(beam({-0.13, collar * 0.25, 0.13}, {0.13, collar * 0.25, 0.13}, 0.012, 0.035, red), 4);
    stand.add(box({0.1, 0.09, 0.1}, red)).at(0, collar - 0.06, 0);
    stand.add(box({0.04, height - collar, 0.04}, material::steel(0.2))).at(0, collar - 0.03, 0);
    // The middle of the saddle is at `height`, with its horns 0.02 higher. Its stem goes 0.05 down
    // and so overlaps the post, which ends 0.03 below `height`.
    stand
        .add(extrusion(symmetric({{0, -0.05}, {0.06, -0.03}, {0.07, 0.02}, {0.05, 0.02}, {0.035, 0}, {0, 0}}), 0.05,
                       material::iron()))
        .at(0, height, 0);
    stand.add(rod({0, collar, 0}, {0.16, collar - 0.04, 0.05}, 0.009, material::plastic(palette::yellow)));
    return stand;
}

Model carStands(double height) {
    Model stands;
    const Model stand = carStand(height);
    stands.addPair(stand.at(0.6, 0, 0.95));
    stands.addPair(stand.at(0.6, 0, -0.95));
    return stands;
}

} // namespace painter
