/*
 * Builds a semi and the lighter tow, flatbed and delivery trucks from one front and one kind of
 * chassis. They share a frame in which z = 0 is the cab's back wall, the nose points to +z and the
 * load lies on -z, so chassis and trailer need no offset. The semi uses front and chassis at full
 * size. `lightTruck` shrinks both, and the tow and flatbed bodies are added after that, in final
 * units. The delivery truck is a flatbed with a box built on its bed.
 */
#include "landmarks/trucks.h"

#include "landmarks/fittings.h"

namespace painter {
namespace {

using namespace fitting;

/// The lighter trucks are built at the semi's size and scaled by this.
constexpr double lightScale = 0.78;
constexpr double wheelRadius = 0.53;
// The flatbed's floor in final units, not shrunk by `lightScale`; the delivery truck's body stands
// on it too.
constexpr double bedHeight = 1.05;

Material brightwork() {
    return material::chrome().rusty(0.12).dirty(0.3);
}

/// Hinged at the origin; it runs back along -z and faces +x.
Model cabDoor(const Material& paint) {
    Model door;
    door.add(wall(opening({-1.2, 1.27}, {0, 2.78}), {opening({-1.08, 2.1}, {-0.12, 2.68})}, paint)).turn(-90);
    door.add(block({0.02, 1.88, -1.2}, {0.032, 2, 0}, material::paint(palette::cream)));
    door.add(capsule({0.05, 1.78, -1.08}, {0.05, 1.78, -0.92}, 0.018, brightwork()));
    door.add(block({-0.05, 1.4, -1.1}, {-0.02, 2, -0.1}, material::leather(palette::tan)));
    door.add(bentTube({{0, 2.05, -0.1}, {0.28, 2.05, -0.05}, {0.28, 2.7, -0.05}, {0, 2.7, -0.1}}, 0.012, 0.04,
                      brightwork()));
    door.add(box({0.17, 0.38, 0.04}, brightwork(), 0.018)).at(0.28, 2.18, -0.05);
    return door;
}

Model cabInside() {
    Model inside;
    inside.add(block({-1.05, 1.1, 0}, {1.05, 1.27, 1.7}, material::rubber()));
    inside.add(block({-0.9, 1.27, 0.2}, {0.9, 1.56, 0.7}, material::iron()));
    inside.add(seat(1.9, palette::tan)).at(0, 1.56, 0.48);
    inside.add(block({-1.02, 1.8, 1.4}, {1.02, 2.12, 1.68}, material::leather(palette::charcoal), 0.06));
    inside.addRow(gauge(0.06, 0.1).turn(180).at(-0.75, 1.98, 1.395), 5, {0.19, 0, 0});
    inside.add(steeringWheel(0.24, 0.7)).tilt(-45).at(-0.55, 2.12, 1.15);
    inside.add(lever(0.65, palette::red)).tilt(-12).at(0, 1.27, 1.1);
    return inside;
}

Model truckNose(const Material& paint) {
    // Drawn as z and height around the middle of the front wheel. The outer arc runs back over the
    // wheel and the inner one returns to the front, so that the outline closes without crossing
    // itself. The inner radius of 0.64 leaves 0.11 around a wheel of 0.53.
    const Outline fender = joined(
        {arc({2.95, wheelRadius}, 0.74, 15, 140), {{1.7, 0.75}, {1.7, 0.68}}, arc({2.95, wheelRadius}, 0.64, 150, 15)});
    const auto rib = [](double width, double top, double z) {
        return atDepth(opening({-width, 0.95}, {width, top}, 0.2), z);
    };
    Model nose;
    nose.add(loft({rib(0.85, 2.1, 1.7), rib(0.66, 2, 3.7)}, paint));
    nose.add(rod({0, 2.1, 1.7}, {0, 2, 3.7}, 0.015, brightwork()));
    nose.add(extrusion(opening({-0.66, 0.85}, {0.66, 2.02}, 0.16), 0.12, brightwork())).at(0, 0, 3.72);
    // The roll stands the slats upright and swaps the size: 0.92 x 1.04 ends up 1.04 wide and 0.92
    // high, inside the bright surround.
    nose.add(louvres({0.92, 1.04}, 11, brightwork())).roll(90).at(0, 1.43, 3.78);
    nose.add(onBothSides(louvres({0.7, 0.26}, 4, paint), {0.78, 1.62, 2.5}));
    nose.addPair(sidePlate(fender, 0.58, paint, 0.04).at(0.95, 0, 0));
    nose.addPair(roundLamp(0.14).at(0.95, 1.27, 3.58));
    nose.addPair(sphere(0.05, material::lacquer(palette::orange)).at(1.1, 1.3, 3.1));
    nose.add(box({2.45, 0.3, 0.16}, brightwork(), 0.05)).at(0, 0.5, 3.9);
    nose.addPair(wheel(wheelRadius, 0.32, palette::cream).at(1.02, wheelRadius, 2.95));
    nose.add(sprungAxle(1.9)).at(0, wheelRadius, 2.95);
    return nose;
}

/// From the cab's back wall at z = 0 to the bumper.
Model truckFront(Colour colour, double doorAngle) {
    const Material paint = material::paint(colour, 0.2);
    const Outline end = opening({-1.07, 1.1}, {1.07, 2.88}, 0);
    Model cab = cabInside();
    // After the turn, x along the wall is z along the cab. The doorway, 0.36 to 1.54 and 1.29 to
    // 2.76 high, is slightly smaller than the door, which covers z = 0.35 to 1.55 and 1.27 to
    // 2.78, so the door laps it all round. Change both together.
    cab.addPair(wall(opening({0, 1.1}, {1.7, 2.88}, 0), {}, paint, {opening({0.36, 1.29}, {1.54, 2.76})})
                    .turn(-90)
                    .at(1.05, 0, 0));
    cab.add(wall(end, {opening({-0.98, 2.15}, {-0.04, 2.76}), opening({0.04, 2.15}, {0.98, 2.76})}, paint))
        .at(0, 0, 1.7);
    cab.add(wall(end, {opening({-0.5, 2.3}, {0.5, 2.7})}, paint));
    cab.add(box({2.22, 0.26, 1.85}, material::paint(palette::cream), 0.12)).at(0, 2.8, 0.85);
    cab.add(box({2.1, 0.03, 0.32}, paint)).tilt(22).at(0, 2.8, 1.86);
    cab.addRow(ellipsoid({0.04, 0.04, 0.08}, material::lacquer(palette::orange)).at(-0.7, 3.07, 1.55), 5, {0.35, 0, 0});
    cab.addPair(rod({0.4, 2.14, 1.75}, {0.68, 2.5, 1.75}, 0.009, material::rubber()));
    const Model door = cabDoor(paint);
    cab.add(door).at(1.08, 0, 1.55);
    // Turned before it is mirrored: the turn swings the free end out to +x, and the mirror carries
    // that over to -x. The other way round, the door would swing into the cab. The door on +x
    // stays shut and has no name.
    cab.add(door).turn(-doorAngle).mirror().at(-1.08, 0, 1.55).named("door");
    Model front;
    front.add(cab).named("cab");
    front.add(truckNose(paint));
    front.addPair(cylinder(0.3, 1.3, material::galvanised(0.25), 0.08).tilt(90).at(0.92, 0.74, 0.25));
    front.addPair(box({0.3, 0.03, 0.7}, material::treadPlate()).at(1.2, 0.62, 0.9));
    for (const double strap : {0.45, 1.35}) {
        front.addPair(torus(0.3, 0.018, material::rubber()).tilt(90).at(0.92, 0.74, strap));
    }
    return front;
}

Model twinAxle() {
    Model axle = sprungAxle(1.9);
    const Model tire = wheel(wheelRadius, 0.28, palette::cream);
    axle.addPair(tire.at(1.08, 0, 0));
    axle.addPair(tire.at(0.77, 0, 0));
    return axle.at(0, wheelRadius, 0);
}

Model tail() {
    Model bar;
    bar.add(box({2.3, 0.16, 0.08}, material::hazard(0.3, palette::white, palette::red))).at(0, 0.9, 0);
    bar.addPair(box({0.55, 0.65, 0.02}, material::rubber()).at(0.92, 0.25, 0));
    bar.addPair(roundLamp(0.06, palette::red).turn(180).at(1, 0.98, -0.06));
    return bar;
}

// Makes the frame, axles and tail of a truck that ends at `rear`, a negative z. `axles` must not
// be empty, since the drive shaft reads its first entry, and it lists the axle nearest the cab
// first: with {-1.6, -2.8} the shaft ends at -1.6.
Model rollingChassis(double rear, std::initializer_list<double> axles) {
    const Material iron = material::iron(0.5);
    Model chassis;
    chassis.addPair(block({0.4, 0.8, rear}, {0.5, 1.08, 3.85}, iron));
    chassis.add(rod({0, 0.8, 1.5}, {0, wheelRadius, *axles.begin()}, 0.05, material::steel(0.5)));
    for (const double place : axles) {
        chassis.add(twinAxle()).at(0, 0, place);
    }
    chassis.add(tail()).at(0, 0, rear);
    return chassis;
}

Model haulierBadge() {
    Canvas side(400, 110, 1024);
    side.box({0, 84}, {400, 9}, palette::red).box({0, 97}, {400, 5}, palette::mustard);
    side.disc({52, 42}, 38, palette::red).polygon(star(5, 30, 12, {52, 42}), palette::cream);
    side.text("NORDHAUL", {240, 44}, 38, palette::navy, {.face = Face::Slanted, .width = 280});
    return decal(side.weather(0.2), 7.6, 0.08);
}

// Modelled in the tractor's frame, so `semiTruck` adds it without moving it. The body runs from z
// = -11 to -1.1, which leaves room behind the cab for the stacks.
Model boxTrailer() {
    const Material siding = material::paint(palette::cream, 0.18, 0.5);
    const Material iron = material::iron(0.55);
    Model trailer;
    trailer.add(block({-1.22, 1.35, -11}, {1.22, 3.95, -1.1}, siding, 0.05));
    for (const double side : {-1.23, 1.23}) {
        // Thirteen ribs 0.81 apart run from z = -10.9 to -1.18, just inside the ends of the body;
        // its length and this row have to change together.
        trailer.addRow(box({0.04, 2.5, 0.06}, siding).at(side, 1.4, -10.9), 13, {0, 0, 0.81});
        trailer.addRow(beam({side, 1.36, -11}, {side, 1.36, -1.1}, 0.07, 0.14, material::galvanised(0.4)), 2,
                       {0, 2.54, 0});
    }
    trailer.add(onBothSides(haulierBadge(), {1.22, 2.7, -5.4}));
    trailer.addPair(hatch({1.12, 2.4}, siding).turn(180).at(0.58, 2.65, -11));
    trailer.addRow(box({2.4, 0.1, 0.06}, iron).at(0, 1.25, -10.8), 16, {0, 0, 0.6});
    trailer.addPair(block({0.4, 0.85, -11}, {0.5, 1.27, -7.2}, iron));
    trailer.addPair(block({0.4, 1.08, -7.2}, {0.5, 1.27, -3.8}, iron));
    trailer.addRow(twinAxle().at(0, 0, -9.3), 2, {0, 0, 1.25});
    trailer.add(tail()).at(0, 0, -11);
    trailer.add(capsule({-0.5, 0.87, -7}, {-0.5, 0.87, -6.2}, 0.19, material::paint(palette::blue, 0.4)));
    trailer.add(tube(sagging({-0.5, 0.9, -6}, {-0.4, 1.15, -4.2}, 0.25), 0.014, material::plastic(palette::red)));
    trailer.addPair(box({0.12, 1.25, 0.12}, iron).at(0.8, 0.03, -4.2));
    trailer.addPair(box({0.3, 0.04, 0.3}, iron).at(0.8, 0, -4.2));
    return trailer;
}

Model lightTruck(Colour colour, double rear) {
    Model truck = truckFront(colour, 0);
    // `rear` is in final units, so it is divided by the scale that the next line applies: -2.6
    // becomes -3.33 and comes back as -2.6. The axle goes to 0.65 of that, z = -1.69, where the
    // tow truck's wheel arch is centred.
    truck.add(rollingChassis(rear / lightScale, {rear * 0.65 / lightScale}));
    return truck.scale(lightScale);
}

const Models models{
    {"landmarks/semi", [] { return semiTruck(); }, {.round = -55, .above = 10}},
    {"landmarks/truck-tow", [] { return towTruck(); }, {.round = 70, .above = 14}},
    {"landmarks/truck-delivery", deliveryTruck, {.round = -65, .above = 12}},
};

} // namespace

Model semiTractor(Colour colour, double doorAngle) {
    Model stack;
    stack.add(cylinder(0.12, 1.3, material::galvanised(0.3))).at(0, 1.4, 0);
    stack.add(bentTube({{-0.4, 1, 0}, {0, 1, 0}, {0, 3.7, 0}, {0, 3.95, -0.25}}, 0.07, 0.2, brightwork()));
    Model tractor = truckFront(colour, doorAngle);
    tractor.add(rollingChassis(-3.6, {-1.6, -2.8}));
    tractor.addPair(stack.at(1.12, 0, -0.14));
    // The plate stands on the chassis rails at 1.08, midway between the two axles, and its top at
    // 1.3 stays below the trailer's body at 1.35.
    tractor.add(cylinder(0.5, 0.22, material::iron())).at(0, 1.08, -2.2);
    return tractor.anchored();
}

Model semiTruck(double doorAngle) {
    // The trailer does not depend on the door, so one is built and reused for every angle.
    static const Model trailer = boxTrailer();
    Model semi = semiTractor(palette::red, doorAngle);
    semi.add(trailer).named("trailer");
    return semi.anchored();
}

Model towTruck(double hookHeight) {
    // The end of the boom, shared by the arms, ropes, sheave, chain and hook, so that they move
    // together. The chain ends 0.28 above `hookHeight`, which therefore has to stay below 2.22.
    constexpr Vec3 tip{0, 2.5, -3.3};
    const Material teal = material::paint(palette::teal, 0.3);
    const Material yellow = material::paint(palette::yellow, 0.3);
    // z and height in final units. The arc cuts out the wheel arch: 0.52 around a wheel of 0.53 x
    // 0.78 = 0.41 leaves 0.11.
    const Outline flank = joined({{{-2.6, 0.6}},
                                  arc({-1.69, 0.42}, 0.52, 160, 20),
                                  {{-0.1, 0.6}, {-0.1, 1.55}, {-0.7, 1.55}, {-1.2, 1.25}, {-2.6, 1.15}}});
    Model truck = lightTruck(palette::teal, -2.6);
    truck.addPair(sidePlate(flank, 0.35, teal, 0.04).at(0.82, 0, 0));
    truck.add(block({-0.7, 0.85, -2.6}, {0.7, 0.95, -0.1}, material::treadPlate(0.4)));
    truck.add(onBothSides(hatch({0.6, 0.6}, teal), {1, 1.05, -0.55}));
    truck.add(onBothSides(stencil("ODO", 0.17, palette::cream, Face::Slanted), {0.86, 1.22, 0.78}));
    truck.addPair(beam({0.5, 0.95, -0.9}, tip + Vec3{0.08, 0, 0}, 0.09, 0.14, yellow));
    truck.addPair(beam({0.55, 0.95, -0.3}, {0.1, 2.4, -0.4}, 0.08, 0.08, yellow));
    truck.addPair(rod({0.1, 2.4, -0.4}, tip, 0.014, material::iron()));
    truck.add(ram({0, 0.95, -2.2}, {0, 1.95, -2.45}, 0.06, 0.6, material::iron()));
    truck.add(cableDrum(0.24, 0.5, material::paint(palette::red))).at(0, 1.22, -0.6);
    truck.add(cableDrum(0.14, 0.1, material::iron())).at(tip);
    truck.add(chain({tip, {0, hookHeight + 0.28, tip.z}}));
    truck.add(hook()).at(0, hookHeight + 0.3, tip.z);
    // The cab's roof ends at 3.06 at full size and at 2.39 once shrunk, so the beacon stands on
    // it.
    truck.add(beacon()).at(0, 2.38, 0.6);
    return truck.anchored();
}

Model flatbedTruck(Colour colour) {
    Model truck = lightTruck(colour, -4.3);
    truck.add(block({-1.12, bedHeight - 0.08, -4.4}, {1.12, bedHeight, -0.1}, material::planks(palette::driftwood)));
    truck.addPair(beam({1.13, 0.97, -4.4}, {1.13, 0.97, -0.1}, 0.06, 0.17, material::paint(colour, 0.45)));
    // The shrunk chassis rails end at 1.08 x 0.78 = 0.84. The bearers start there and fill the
    // 0.13 up to the underside of the bed at 0.97.
    truck.addRow(box({2.2, 0.13, 0.08}, material::iron(0.5)).at(0, 0.84, -4.2), 6, {0, 0, 0.8});
    truck.add(block({-1.12, bedHeight, -0.16}, {1.12, 1.8, -0.1}, material::planks(palette::driftwood)));
    return truck.anchored();
}

Model deliveryTruck() {
    const Material cream = material::paint(palette::cream, 0.15);
    Model truck = flatbedTruck(palette::green);
    for (const double side : {-1.1, 1.1}) {
        truck.addRow(box({0.07, 1.95, 0.07}, cream).at(side, bedHeight, -4.35), 2, {0, 0, 4.18});
        truck.add(beam({side, 2.9, -4.4}, {side, 2.9, -0.1}, 0.08, 0.3, cream));
    }
    // The sheet goes on the +x side; on -x the posts stand open.
    truck.add(block({1.08, bedHeight, -4.35}, {1.12, 2.9, -0.15}, material::corrugated(palette::cream)));
    truck.add(block({-1.1, bedHeight, -0.14}, {1.1, 3.05, -0.08}, cream));
    // Each strip is an arch 0.169 wide, and they are set 0.165 apart so that neighbours just
    // overlap; 28 of them cover about 4.6. The second arc returns 0.015 lower, which gives the
    // sheet its thickness.
    truck.addRow(sidePlate(joined({arc({0, 0}, 0.09, 20, 160, 5), arc({0, -0.015}, 0.09, 160, 20, 5)}), 2.45,
                           material::galvanised(0.45), 0)
                     .at(0, 3.02, -4.45),
                 28, {0, 0, 0.165});
    truck.add(onBothSides(stencil("PINEPOST", 0.2, palette::green, Face::Slanted), {1.14, 2.9, -2.2}));
    return truck.anchored();
}

} // namespace painter
