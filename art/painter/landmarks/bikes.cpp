/*
 * Builds a quad bike and a motorbike in metres, with the front at +z and the wheels on the ground
 * at y = 0. Both share the handlebars, the engine and the mudguard, each modelled round its own
 * origin and then moved into place. Most of what comes in twos is modelled on one side and
 * mirrored by `addPair`. The pictures in `models` use the default colours.
 */
#include "landmarks/bikes.h"

#include "landmarks/fittings.h"

namespace painter {
namespace {

using namespace fitting;

Model handlebars() {
    Model half;
    half.add(
        bentTube({{0, 0, 0}, {0.12, 0, 0}, {0.19, 0.08, -0.03}, {0.38, 0.09, -0.1}}, 0.012, 0.04, material::chrome()));
    // The grip lies on the last leg of the bar: at x = 0.28 that leg passes through (0.085,
    // -0.063). If the bar is bent differently, these points must follow.
    half.add(capsule({0.28, 0.085, -0.063}, {0.39, 0.09, -0.104}, 0.02, material::rubber()));
    half.add(tube({{0.24, 0.085, -0.04}, {0.28, 0.085, 0.01}, {0.39, 0.08, -0.03}}, 0.006, material::steel()));
    half.add(tube({{0.24, 0.08, -0.03}, {0.12, 0.06, 0.12}, {0.03, -0.25, 0.1}}, 0.004, material::rubber()));
    Model bars;
    bars.addPair(half);
    return bars;
}

Model finnedEngine() {
    Model barrel;
    barrel.add(cylinder(0.055, 0.26, material::iron()));
    // Eight fins from 0.07 to 0.245, the last just below the barrel's top at 0.26.
    barrel.addRow(box({0.18, 0.01, 0.15}, material::steel()).at(0, 0.07, 0), 8, {0, 0.025, 0});
    Model engine;
    engine.add(box({0.26, 0.2, 0.44}, material::steel(0.2).dirty(0.6), 0.07));
    engine.add(rod({-0.15, 0.1, 0.06}, {0.15, 0.1, 0.06}, 0.08, material::chrome()));
    // The same barrel twice makes a V: the front one leans forwards and the rear one back.
    engine.add(barrel).tilt(22).at(0, 0.13, 0.07);
    engine.add(barrel).tilt(-22).at(0, 0.13, -0.03);
    return engine;
}

/// An arch over a wheel at the origin, between two angles from the front.
Model mudguard(double radius, double width, double from, double to, const Material& material) {
    // Runs out along the outer arc and back along the inner one, so the two close into a band
    // 0.035 thick. With both arcs in the same direction the outline would cross itself.
    return sidePlate(joined({arc({}, radius + 0.035, from, to), arc({}, radius, to, from)}), width, material, 0.015);
}

Model luggageRack() {
    const Material tubing = material::paint(palette::black, 0.3).sized(0.4);
    Model rack;
    rack.add(tube(atHeight(rectangle({0.75, 0.36}, 0.07), 0), 0.012, tubing, Ends::Closed));
    rack.addRow(rod({-0.24, 0, -0.18}, {-0.24, 0, 0.18}, 0.009, tubing), 4, {0.16, 0, 0});
    rack.addPair(rod({0.3, 0, 0}, {0.25, -0.14, 0}, 0.012, tubing));
    return rack;
}

// Modelled lying flat, since rings turn about y, and rolled upright at the end so that the axle
// lies along x.
Model spokedWheel() {
    Model flat;
    flat.add(torus(0.275, 0.055, material::rubber()));
    flat.add(torus(0.222, 0.02, material::chrome()));
    flat.add(cylinder(0.07, 0.1, material::steel())).at(0, -0.05, 0);
    for (const int side : {-1, 1}) {
        // Spokes leave the hub 0.05 to one side of the radius, and to the other side on the other
        // face, so the two sets slant against each other.
        flat.addRing(rod({0.05 * side, 0.04 * side, 0.03}, {0, 0, 0.22}, 0.003, material::steel().inked(0.3)), 14);
    }
    return flat.roll(90);
}

Model flames(Colour colour) {
    Canvas tongues(100, 36, 256);
    // The tongues point to the left and join at the right edge, which ends up towards the front of
    // the tank once the decal is turned to the side: the flames stream backwards. The smaller
    // yellow shape must come second to lie on top.
    tongues.polygon({{100, 8}, {60, 2}, {25, 4}, {58, 11}, {2, 17}, {55, 22}, {22, 32}, {65, 33}, {100, 28}}, colour);
    tongues.polygon({{100, 13}, {66, 9}, {76, 16}, {48, 18}, {76, 21}, {66, 27}, {100, 24}}, palette::yellow);
    return decal(tongues, 0.4, 0.08);
}

const Models models{
    {"landmarks/bike-quad", [] { return quadBike(); }, {.round = 50}},
    {"landmarks/bike-motor", [] { return motorbike(); }, {.round = 70, .above = 10}},
};

} // namespace

Model quadBike(Colour colour) {
    const Material shell = material::paint(colour, 0.08, 0.55).sized(0.5);
    const Material frame = material::iron(0.3);
    Model quad;
    for (const double axle : {-0.58, 0.6}) {
        quad.addPair(wheel(0.3, 0.27, palette::yellow, 0.03).at(0.46, 0.3, axle));
        quad.add(rod({-0.4, 0.3, axle}, {0.4, 0.3, axle}, 0.03, frame));
        quad.addPair(mudguard(0.4, 0.4, 35, 155, shell).at(0.39, 0.3, axle));
        quad.addPair(helix(0.035, 0.32, 7, 0.008, material::plastic(palette::red)).roll(25).at(0.3, 0.33, axle + 0.1));
        quad.add(luggageRack()).at(0, 0.86, axle * 1.2);
    }
    quad.add(sidePlate(
        rounded({{-0.9, 0.58}, {0.95, 0.52}, {0.92, 0.72}, {0.4, 0.84}, {0.15, 0.93}, {-0.05, 0.74}, {-0.9, 0.76}},
                0.08),
        0.46, shell, 0.07));
    quad.add(box({0.34, 0.14, 0.62}, material::leather(palette::black), 0.06)).at(0, 0.73, -0.25);
    quad.add(finnedEngine()).at(0, 0.22, 0);
    quad.add(box({1.1, 0.03, 0.42}, material::treadPlate())).at(0, 0.28, 0);
    quad.addPair(roundLamp(0.06).at(0.13, 0.63, 0.96));
    quad.add(bentTube({{-0.25, 0.6, 1}, {-0.2, 0.3, 1.02}, {0.2, 0.3, 1.02}, {0.25, 0.6, 1}}, 0.018, 0.08, frame));
    quad.add(capsule({0.2, 0.52, -0.5}, {0.2, 0.55, -0.95}, 0.05, material::rust()));
    quad.add(onBothSides(stencil("44", 0.09, palette::black, Face::Slanted), {0.23, 0.76, 0.17}));
    quad.add(rod({0, 0.7, 0.42}, {0, 1.02, 0.32}, 0.022, frame));
    quad.add(handlebars()).at(0, 1.02, 0.34);
    // The pod is modelled facing +z with the lock at its origin, then leaned back and turned to
    // the rider. This way the lock lands exactly on `quadBikeIgnition`. The turn also swaps left
    // and right: the gauge at x = 0.11 ends up at 0.06 - 0.11 = -0.05.
    Model pod;
    pod.add(extrusion(rectangle({0.24, 0.13}, 0.04), 0.06, material::plastic(palette::charcoal))).at(0.06, 0, -0.035);
    pod.add(gauge(0.04, 0)).at(0.11, 0, -0.004);
    pod.add(cylinder(0.024, 0.01, material::chrome())).tilt(90).at(0, 0, -0.008).named("ignition");
    // Reaches 1 mm further forward than the lock's face; flush with it, the keyhole would flicker
    // or vanish.
    pod.add(extrusion(rectangle({0.005, 0.024}), 0.006, material::matte(palette::black), 0));
    quad.add(pod).tilt(-50).turn(180).at(quadBikeIgnition);
    return quad.anchored();
}

Model motorbike(Colour colour, Colour trim, double rust) {
    constexpr Vec3 front{0, 0.33, 0.72};
    constexpr Vec3 rear{0, 0.33, -0.7};
    const Material paint = material::paint(colour, rust, rust).glossy(0.6).sized(0.4);
    const Material chrome = material::chrome().rusty(rust / 2);
    Model bike;
    // The step is the distance between the axles, so the second wheel lands on `front` whatever
    // the two constants are.
    bike.addRow(spokedWheel().at(rear), 2, front - rear);
    bike.add(mudguard(0.35, 0.14, 50, 165, paint)).at(front);
    bike.add(mudguard(0.36, 0.18, 30, 165, paint)).at(rear);
    bike.addPair(rod(front + Vec3{0.085, 0, 0}, {0.085, 0.98, 0.42}, 0.02, chrome));
    bike.addPair(
        bentTube({{0.02, 0.88, 0.45}, {0.1, 0.2, 0.28}, {0.1, 0.2, -0.3}, {0.1, 0.7, -0.3}, {0.02, 0.85, 0.45}}, 0.016,
                 0.08, material::iron()));
    bike.addPair(beam({0.1, 0.28, -0.25}, rear + Vec3{0.1, 0, 0}, 0.025, 0.04, material::iron()));
    bike.addPair(helix(0.028, 0.38, 9, 0.007, chrome).tilt(22).at(0.12, 0.34, -0.66));
    bike.add(finnedEngine()).at(0, 0.22, 0.02);
    bike.add(blob({{{0, 0.82, 0.24}, 0.135, {0, 0.77, -0.05}, 0.085}}, 0.02, paint, 32));
    bike.addPair(flames(trim).turn(-90).at(-0.11, 0.81, 0.14));
    // The top of the tank is at 0.82 + 0.135 = 0.955, so the cap is sunk 7 mm into it.
    bike.add(cylinder(0.028, 0.02, chrome)).at(0, 0.948, 0.24);
    bike.add(box({0.24, 0.2, 0.2}, paint, 0.04)).at(0, 0.48, -0.3);
    bike.add(box({0.26, 0.1, 0.62}, material::leather(), 0.045)).tilt(4).at(0, 0.71, -0.42);
    bike.addPair(
        bentTube({{0.06, 0.52, 0.2}, {0.14, 0.45, 0.36}, {0.17, 0.2, 0.25}, {0.19, 0.25, -0.45}}, 0.02, 0.09, chrome));
    bike.addPair(capsule({0.19, 0.25, -0.4}, {0.2, 0.32, -0.9}, 0.04, chrome));
    bike.add(handlebars()).at(0, 1, 0.41);
    bike.add(roundLamp(0.09)).at(0, 0.9, 0.6);
    bike.add(roundLamp(0.035, palette::red)).turn(180).at(0, 0.62, -1);
    // The foot ends 0.04 above the ground and 0.3 out. Parked with a roll of -8 it comes down by
    // 0.3 sin 8, about 0.04, and touches the ground.
    bike.add(rod({0.1, 0.22, -0.15}, {0.3, 0.04, -0.1}, 0.01, material::iron()));
    return bike.anchored();
}

} // namespace painter
