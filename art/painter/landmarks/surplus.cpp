/*
 * Builds an old helicopter and an army tank from separate models of their main parts. The
 * helicopter's cabin is one fuselage shape made three times and carved along shared boundaries
 * into orange, white and glass. The tank's turret is built around its own axis with its roof at y
 * = 0, so armyTank can turn it before setting it on the hull. Names such as "rotor", "turret" and
 * "gun" are given where parts are joined.
 */
#include "landmarks/surplus.h"

#include "landmarks/fittings.h"

namespace painter {
namespace {

using namespace fitting;

Material rescueOrange() {
    return material::paint(0xe2542a, 0.16, 0.4);
}

Model fuselage(const Material& material) {
    const auto rib = [](double width, double bottom, double top, double z) {
        Path ring;
        for (const Vec2 point : circle(1, {}, 20)) {
            // Dividing by this cube root pushes a circle's points out to a rounder-cornered
            // square: at 45 degrees 0.71 becomes 0.79, while the points on the axes stay at 1. The
            // points lie on a unit circle, so the root is never zero.
            const Vec2 full = point / std::cbrt(std::pow(std::abs(point.x), 3) + std::pow(std::abs(point.y), 3));
            ring.emplace_back(full.x * width, mix(bottom, top, (full.y + 1) / 2), z);
        }
        return ring;
    };
    // The sections run from tail to nose. Each has 20 points in the same order, so neighbouring
    // sections correspond point for point.
    return loft({rib(0.3, 1.5, 2.15, -2.7), rib(0.8, 0.8, 2.3, -1.6), rib(1, 0.5, 2.35, -0.4), rib(1, 0.5, 2.3, 0.8),
                 rib(0.8, 0.55, 1.9, 1.7), rib(0.48, 0.68, 1.38, 2.25), rib(0.12, 0.9, 1.08, 2.42)},
                material);
}

/// Negative where the helicopter has glass.
double glazing(Vec3 point) {
    // max() keeps what meets every condition: above 1.38, ahead of z = 1, and more than 0.04 from
    // the middle, which leaves a post 0.08 wide in the windshield.
    const double windshield = std::max({1.38 - point.y, 1 - point.z, 0.04 - std::abs(point.x)});
    const double band = std::abs(point.y - 1.72) - 0.33;
    // Two door windows, 0.76 long, around z = 0.52 and z = -0.45, within the band from y = 1.39 to
    // 2.05. The body between them, from z = -0.07 to 0.14, is the door post. As x plays no part,
    // both flanks get the same windows.
    const double doors = std::max(band, std::min(std::abs(point.z - 0.52), std::abs(point.z + 0.45)) - 0.38);
    return std::min(windshield, doors);
}

Model helicopterCabin() {
    const Material white = material::paint(palette::white, 0.15, 0.4);
    Model cabin;
    // carved() keeps what is positive, so this is the body below 1.25 without the glass. The next
    // two calls keep the body above 1.25 and the glass alone. The three must share the same shape,
    // height and glazing(), or gaps and overlaps appear.
    cabin.add(carved(
        fuselage(rescueOrange()), [](Vec3 at) { return std::min(glazing(at), 1.25 - at.y); }, 0.06));
    cabin.add(carved(
        fuselage(white), [](Vec3 at) { return std::min(glazing(at), at.y - 1.25); }, 0.06));
    cabin.add(carved(
        fuselage(material::glass(0x7fb6c4, 0.35)), [](Vec3 at) { return -glazing(at); }, 0.06));
    cabin.addPair(seat(0.5, palette::charcoal).at(0.42, 0.95, 0.6));
    cabin.add(block({-0.55, 0.9, 1.45}, {0.55, 1.5, 1.7}, material::plastic(palette::black), 0.08));
    cabin.add(block({-0.75, 0.8, -1.15}, {0.75, 2.1, -1.05}, material::iron()));
    cabin.add(onBothSides(stencil("R-62", 0.24, palette::white), {0.97, 1, -0.1}));
    cabin.add(block({-0.45, 2.1, -2.1}, {0.45, 2.8, 0.4}, rescueOrange(), 0.25));
    cabin.add(onBothSides(louvres({0.8, 0.22}, 4, rescueOrange()), {0.45, 2.48, -0.9}));
    cabin.add(pipe(0.2, 0.02, 0.6, material::iron(0.5))).tilt(-75).at(0, 2.48, -1.95);
    cabin.add(roundLamp(0.11)).at(0, 0.95, 2.43);
    const Material tubing = material::paint(palette::charcoal);
    cabin.addPair(bentTube({{1.15, 0.05, -1.5}, {1.15, 0.05, 1.6}, {1.15, 0.3, 2}}, 0.05, 0.3, tubing));
    // The cross tubes end at x = 1.15 and y = 0.05 on either side, which is where the skids run.
    cabin.addRow(
        bentTube({{-1.15, 0.05, -0.8}, {-1, 0.6, -0.8}, {1, 0.6, -0.8}, {1.15, 0.05, -0.8}}, 0.045, 0.3, tubing), 2,
        {0, 0, 1.8});
    return cabin;
}

Model helicopterTail() {
    const Material stripes = material::hazard(0.15, palette::white, palette::red);
    Model tail;
    // Starts at z = -2.4, inside the fuselage that ends at -2.7, so that no gap shows at the
    // joint.
    tail.add(taperedTube({{0, 1.82, -2.4}, {0, 1.95, -4.6}, {0, 2.1, -6.9}}, 0.36, 0.13, rescueOrange()));
    tail.add(sidePlate(rounded({{-6.3, 2.1}, {-7.1, 3.4}, {-7.55, 3.4}, {-7, 2}, {-7.2, 1.4}, {-6.9, 1.4}}, 0.08), 0.09,
                       material::paint(palette::white, 0.15)));
    tail.add(box({1.9, 0.06, 0.5}, rescueOrange(), 0.03)).at(0, 2, -5.2);
    Model screw;
    // The blades are repeated around the x axis, as the tail rotor faces sideways.
    screw.addRing(box({0.02, 0.8, 0.15}, stripes), 2, {1, 0, 0});
    screw.add(rod({-0.2, 0, 0}, {0.04, 0, 0}, 0.06, material::iron()));
    tail.add(screw).tilt(35).at(0.2, 2.85, -7.05);
    return tail;
}

Model mainRotor() {
    const Path droop = curvedPath({{0, 0.45, 0.4}, {0, 0.42, 2}, {0, 0.12, 3.7}, {0, -0.3, 4.8}});
    Model blade;
    blade.add(sweep(rectangle({0.36, 0.045}, 0.02), droop, material::paint(palette::charcoal, 0.15)));
    // Carries the blade on from the last point of its droop, so the yellow tip follows if that
    // path changes.
    blade.add(beam(droop.back(), {0, -0.48, 5.2}, 0.36, 0.045, material::paint(palette::yellow)));
    blade.add(rod({0, 0.45, 0}, {0, 0.45, 0.5}, 0.06, material::steel(0.3)));
    blade.add(rod({0.1, 0.1, 0.15}, {0.1, 0.45, 0.3}, 0.015, material::steel()));
    Model rotor;
    rotor.addRing(blade, 4);
    rotor.add(cylinder(0.08, 0.6, material::steel(0.3)));
    rotor.add(cylinder(0.22, 0.06, material::iron())).at(0, 0.08, 0);
    return rotor.turn(25).at(0, 2.75, -0.3);
}

Material oliveDrab() {
    return material::paint(palette::olive, 0.2, 0.55).glossy(0.15);
}

Model tankHull() {
    const Material olive = oliveDrab();
    Model hull;
    hull.addPair(crawlerTrack(6.2, 1.05, 0.6, olive).at(1.3, 0, 0));
    // The outline is given as z and y, and the thickness of 2.1 becomes the hull's width between
    // the tracks.
    hull.add(sidePlate({{-2.8, 0.45}, {2.5, 0.45}, {3.1, 1}, {1.8, 1.62}, {-2.5, 1.62}, {-3, 1.2}}, 2.1, olive, 0.05));
    hull.addPair(
        sidePlate({{-3.25, 0.9}, {-2.9, 1.15}, {2.9, 1.15}, {3.25, 0.9}, {2.92, 1.2}, {-2.92, 1.2}}, 0.68, olive)
            .at(1.33, 0, 0));
    hull.addPair(box({0.5, 0.36, 1.4}, olive, 0.03).at(1.33, 1.2, 0.6));
    hull.addPair(cylinder(0.24, 0.9, material::paint(palette::maroon)).tilt(90).at(1.33, 1.44, -2.5));
    hull.addPair(roundLamp(0.11).at(1.2, 1.36, 2.7));
    hull.addPair(rivets({1.05, 1.52, -2.4}, {1.05, 1.52, 1.7}, 20, olive, 0.025));
    hull.addPair(torus(0.09, 0.025, material::iron()).roll(90).at(0.7, 0.9, 3.08));
    // The front plate falls from y = 1.62 at z = 1.8 to y = 1 at z = 3.1, a slope of about 25
    // degrees, so a tilt of -64 lays the hatch flat on it. At z = 2.32 the plate is 1.37 high.
    hull.add(hatch({0.6, 0.5}, olive)).tilt(-64).at(0.45, 1.38, 2.32);
    hull.add(louvres({1.5, 0.9}, 8, olive)).tilt(-90).at(0, 1.63, -1.9);
    hull.add(tube(sagging({-0.9, 1.3, 2.5}, {0.7, 0.95, 3.1}, 0.05), 0.025, material::rust()));
    return hull;
}

Model tankGun() {
    // The fixed seed keeps the nest the same in each build; adding or reordering draws changes its
    // twigs.
    Random random(3);
    Model gun;
    // The profile climbs the outside of the barrel to the muzzle at 3.3, then turns back inside to
    // 3, which makes a bore 0.3 deep. The tilt points it along +z.
    gun.add(lathe({{0.3, 0},
                   {0.18, 0.4},
                   {0.12, 0.45},
                   {0.1, 2.9},
                   {0.16, 2.95},
                   {0.16, 3.3},
                   {0.11, 3.3},
                   {0.11, 3},
                   {0, 3}},
                  oliveDrab()))
        .tilt(90);
    Model nest;
    for (int twig = 0; twig < 40; ++twig) {
        const double angle = random.angle();
        const Vec3 start = around(0.13, angle, random.spread(0.05));
        // Each twig spans 65 degrees around the ring and ends further out than it starts, so the
        // twigs cross and look woven.
        nest.add(rod(start, around(0.18, angle + 65, random.spread(0.06)), 0.008, material::straw()));
    }
    nest.add(ellipsoid({0.13, 0.04, 0.13}, material::straw(palette::brown)));
    nest.addRing(ellipsoid({0.03, 0.04, 0.03}, material::matte(palette::sky.lighter())).at(0, 0.06, 0.04), 3);
    gun.add(nest).at(0, -0.03, 3.38);
    return gun;
}

/// Its roof is at y = 0.
Model tankTurret() {
    const Material olive = oliveDrab();
    Model turret;
    turret.add(lathe(rounded({{0.95, -0.85}, {1.15, -0.65}, {0.92, 0}, {0, 0}}, 0.15, Ends::Open), olive))
        .scale(1, 1, 1.2);
    turret.add(box({0.9, 0.55, 0.5}, olive, 0.14)).at(0, -0.68, 1.15);
    // A negative tilt raises the muzzle, here by 5 degrees.
    turret.add(tankGun()).tilt(-5).at(0, -0.4, 1.1).named("gun");
    turret.add(cylinder(0.3, 0.16, olive, 0.04)).at(-0.3, 0, -0.7);
    turret.add(cylinder(0.27, 0.04, olive)).tilt(-105).at(-0.3, 0.42, -1.02);
    turret.add(tube({{0.6, -0.05, -0.8}, {0.62, 0.8, -0.9}, {0.7, 1.5, -1.25}}, 0.008, material::iron()));
    turret.addPair(
        bentTube({{1, -0.3, -0.7}, {1.12, -0.3, -0.6}, {1.14, -0.3, -0.3}, {1, -0.3, -0.25}}, 0.015, 0.04, olive));
    Canvas daisy(100, 100, 192);
    // Steps of 45 degrees give eight petals, each turned to point away from the centre.
    for (int petal = 0; petal < 360; petal += 45) {
        daisy.oval(Vec2{50, 50} + polar(28, petal), {20, 9}, palette::white, petal);
    }
    turret.add(onBothSides(decal(daisy.disc({50, 50}, 13, palette::yellow), 0.5, 0.2), {1.03, -0.36, 0.2}));
    return turret;
}

const Models models{
    {"landmarks/helicopter", oldHelicopter, {.round = 55, .above = 10}},
    {"landmarks/tank", [] { return armyTank(); }, {.round = 55, .above = 14}},
};

} // namespace

// The model is built on the first call and later calls return copies of it.
Model oldHelicopter() {
    static const Model model = [] {
        Model helicopter;
        helicopter.add(helicopterCabin()).named("cabin");
        helicopter.add(helicopterTail()).named("tail");
        helicopter.add(mainRotor()).named("rotor");
        return helicopter.anchored();
    }();
    return model;
}

Model armyTank(double traverse) {
    static const Model hull = tankHull();
    Model tank = hull;
    // The turn comes before the move, so the turret spins around its own axis and not the tank's
    // origin. Only the hull is kept between calls; the turret is built each time.
    tank.add(tankTurret()).turn(traverse).at(tankTurretTop).named("turret");
    return tank.anchored();
}

} // namespace painter
