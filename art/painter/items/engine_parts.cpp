/*
 * Builds engine parts as Models: a shape is added, and the transforms chained after add() put that
 * new part in its place. Transforms inside a call to addRow() or addPair() act on the part before
 * it is copied. The builders share no state and call one another for pieces, so a change to
 * fuelRail(), turboIntake() or sparkPlug() also changes the set made from it. Control comes in
 * through the table of items, whose builders itemModel() runs on the first request and then keeps,
 * or through the functions that the header offers to other code.
 */
#include "items/engine_parts.h"

namespace painter::item {
namespace {

// A straight run touches both of its pulleys at the same angle, so a pulley needs just the arc
// from where the belt arrives to where it leaves, and joining the arcs draws the runs between
// them. Needs at least two pulleys, with neighbours further apart than the difference of their
// radii; otherwise acos gets a value outside its range.
Outline wrapped(const std::vector<Pulley>& pulleys, double clearance) {
    const auto leaving = [](const Pulley& from, const Pulley& to) {
        const Vec2 way = to.centre - from.centre;
        // From radius 8 at (-14, 0) to radius 11 at (16, 0) the direction is 0 and acos(-3 / 30)
        // is 95.7 degrees, so the belt leaves at -95.7, on the outer side of an anticlockwise
        // loop. The clearance adds the same to both radii and so drops out here.
        return (std::atan2(way.y, way.x) - std::acos((from.radius - to.radius) / length(way))) * 180 / pi;
    };
    std::vector<Outline> runs;
    const std::size_t count = pulleys.size();
    for (std::size_t index = 0; index < count; ++index) {
        const Pulley& pulley = pulleys[index];
        const double start = leaving(pulleys[(index + count - 1) % count], pulley);
        // The difference can be negative, and adding 720 first makes fmod return a turn from 0 up
        // to 360. In the loop above, the left pulley goes from 95.7 to -95.7: -191.5 + 720 =
        // 528.5, which leaves 168.5.
        const double turn = std::fmod(leaving(pulley, pulleys[(index + 1) % count]) - start + 720, 360);
        runs.push_back(arc(pulley.centre, pulley.radius + clearance, start, start + turn, 28));
    }
    return joined(runs);
}

Model finnedCore(Vec3 size, int rows, const Material& fins) {
    Model core;
    core.add(slab({size.x, size.y, size.z * 0.7}, matte(coal), 0));
    const double pitch = size.y / rows;
    // The strips fill half the pitch and start half a pitch inside the lower edge: a height of 32
    // with 16 rows gives centres from -15 to 15. rows must be above zero.
    core.addRow(slab({size.x, pitch * 0.5, size.z}, fins.inked(0.3)).at(0, (pitch - size.y) / 2, 0), rows,
                {0, pitch, 0});
    // The cast rounds down so that the last fin stays within the width: 56 / 1.3 gives 43 fins,
    // centred from -27.35 to 27.25.
    const int columns = static_cast<int>(size.x / 1.3);
    core.addRow(slab({0.25, size.y, size.z * 0.85}, fins.inked(0), 0).at(0.65 - size.x / 2, 0, 0), columns,
                {1.3, 0, 0});
    return core;
}

/// A silicone sleeve with a clamp at each end, from the origin upwards.
Model coupler(double radius, double height, Colour colour) {
    Model sleeve;
    sleeve.add(pipe(radius, 0.5, height, plastic(colour)));
    // The step leaves the same 0.4 free at both ends: for a height of 5 the clamps cover 0.4 to
    // 1.1 and 3.9 to 4.6. Below a height of 2.2 they would overlap.
    sleeve.addRow(pipe(radius + 0.15, 0.3, 0.7, chrome()).at(0, 0.4, 0), 2, {0, height - 1.5, 0});
    return sleeve;
}

Model injector() {
    Model injector;
    injector.add(lathe({{0, -8}, {0.3, -8}, {0.6, -6.5}, {0.6, -5.5}, {0.5, 0}}, chrome()));
    injector.add(cylinder(1.25, 3.8, plastic(amber), 0.4)).at(0, -5.6, 0);
    injector.addRow(torus(0.7, 0.32, plastic(azure)).at(0, -6.4, 0), 2, {0, 5, 0});
    injector.add(slab({2.2, 1.4, 1.5}, darkPlastic())).roll(30).at(1.6, -2.8, 0);
    return injector;
}

Model fuelInjectors() {
    Model rails;
    rails.add(fuelRail()).turn(-90).at(-2, 12, -2);
    rails.add(fuelRail()).turn(-90).at(2, 0, 2);
    // Once turned, the rails lie along x and their left nuts end at -20.5 and -16.5. The pipe
    // begins and ends half a centimetre inside those nuts, so its end points must move with the
    // rails.
    rails.add(tube({{-20, 12, -2}, {-24, 10, -1}, {-23, 2, 1}, {-16, 0, 2}}, 0.7, alloy()));
    return rails;
}

Model sparkPlugs() {
    Canvas lid(130, 80);
    lid.fill(scarlet).polygon(boltSign({65, 40}, 70), amber).frame({3, 3}, {124, 74}, 2, amber);
    Model set;
    set.add(box({13, 8, 2.4}, matte(scarlet).printed(lid), 0.1)).at(0, 0, -2.6);
    for (const double x : {-5.1, -2.0, 2.0, 5.1}) {
        set.add(sparkPlug()).scale(1.15).roll(-x * 2).at(x * 0.85, 0, 0);
    }
    return set;
}

Model spareBelt() {
    const std::vector<Pulley> loop{{{-14, 0}, 8}, {{16, 0}, 11}};
    Model belt;
    belt.add(beltAround(loop, 4, newBeltRubber()));
    const Model tooth = slab({0.9, 1, 3.8}, darkPlastic());
    for (const auto& [end, first, count] : {std::tuple{loop[0], 99.0, 10}, {loop[1], -92.0, 15}}) {
        for (int step = 0; step < count; ++step) {
            // A step of 144 / radius degrees is an arc of 144 * pi / 180 = 2.5 on either pulley,
            // matching the spacing on the straight runs. On radius 8 it is 18 degrees, so ten
            // teeth go from 99 to 261.
            const double angle = first + step * 144 / end.radius;
            const Vec2 place = end.centre + polar(end.radius - 0.3, angle);
            belt.add(tooth).roll(angle).at(place.x, place.y, 0);
        }
    }
    for (const double side : {-1.0, 1.0}) {
        // The radii differ by 3 over a distance of 30, so the belt climbs about 0.1 for each unit
        // of x, as 0.25 per 2.5 does here. The lettering's roll of 5.7 degrees is the same slope.
        belt.addRow(tooth.at(-12.6, 7.85 * side, 0), 11, {2.5, 0.25 * side, 0});
    }
    belt.add(lettering("V8-1140", 2, white)).tilt(-90).roll(5.7).at(0, 10.7, 0);
    return belt.roll(14);
}

Model turboIntakes() {
    Model pair;
    pair.add(turboIntake()).turn(62).at(3, 12, -3);
    pair.add(turboIntake()).turn(62).at(-3, 0, 3);
    return pair;
}

const ItemModels items{exhibit(Item::radiator, radiator, {24, 14}),
                       exhibit(Item::oilCooler, oilCooler, {24, 18}),
                       exhibit(Item::engineCooler, turboCooler, {20, 18}),
                       exhibit(Item::turboIntakes, turboIntakes, {8, 10}),
                       exhibit(Item::massAirFlowSensor, airFlowSensor, {42, 20}),
                       exhibit(Item::fuelInjectors8, fuelInjectors, {14, 12}),
                       exhibit(Item::radiatorPipe, radiatorPipe, {20, 42}),
                       exhibit(Item::engineBlower, blower, {48, 16}),
                       exhibit(Item::sparkPlugs, sparkPlugs, {10, 10}),
                       exhibit(Item::engineBelt, spareBelt, {22, 26})};

} // namespace

Model beltAround(const std::vector<Pulley>& pulleys, double width, const Material& material) {
    // The hole follows the rims themselves and the outer edge lies 1.2 further out, which leaves a
    // band 1.2 thick. Callers therefore pass the bare radii of the pulleys.
    return extrusion(wrapped(pulleys, 1.2), {wrapped(pulleys, 0)}, width, material, 0.2);
}

Model pulleyWheel(double radius, const Material& material) {
    std::vector<Outline> holes;
    for (int hole = 0; hole < 5; ++hole) {
        // The holes reach from 0.4 to 0.8 of the radius, clear of the hub at 0.3. Starting at 18
        // degrees puts the second one at 90, straight up.
        holes.push_back(circle(radius * 0.2, polar(radius * 0.6, hole * 72 + 18), 12));
    }
    Model wheel;
    wheel.add(extrusion(circle(radius), holes, 3.4, material, 0.2));
    wheel.add(bolt(radius * 0.24)).at(0, 0, 1.7);
    wheel.add(drum(radius * 0.3, 8, darkPlastic())).at(0, 0, -8);
    return wheel;
}

Material newBeltRubber() {
    return plastic(azure).glossy(0.3);
}

Model radiator() {
    Model radiator;
    radiator.add(finnedCore({56, 32, 4.5}, 16, metal(copper.lighter(0.15))));
    radiator.addRow(slab({62, 5, 6.5}, alloy(), 1.6).at(0, -17.5, 0), 2, {0, 35, 0});
    radiator.addPair(slab({3, 34, 5.6}, lacquer(scarlet)).at(29.2, 0, 0));
    radiator.add(fourBolts({58.4, 26}, 0.8)).at(0, 0, 2.8);
    radiator.add(cylinder(1.8, 2.5, alloy())).at(0, 20, 0);
    radiator.add(cylinder(3.2, 1.6, lacquer(scarlet), 0.6)).at(0, 22, 0);
    radiator.add(slab({9, 0.8, 2.2}, lacquer(scarlet))).at(0, 22.6, 0);
    radiator.add(pipe(2, 0.4, 5, alloy())).tilt(90).at(-23, 17.5, 1);
    radiator.add(pipe(2, 0.4, 5, alloy())).tilt(90).at(23, -17.5, 1);
    radiator.add(tube({{1, 21, 0}, {8, 21.5, 1}, {27, 20.6, 1}, {31.6, 17, 1}, {31.4, 0, 1}}, 0.5, rubber()));
    return radiator;
}

Model oilCooler() {
    Model cooler;
    cooler.add(finnedCore({22, 12, 4}, 8, metal(amber)));
    cooler.addPair(slab({4, 13, 4.6}, lacquer(coal), 1.4).at(12.5, 0, 0));
    cooler.addRow(slab({32, 0.6, 4.8}, lacquer(coal)).at(0, -6.4, 0), 2, {0, 12.8, 0});
    cooler.addPair(prism(6, 1.7, 1.8, metal(azure)).at(12, 6.6, 0));
    cooler.addPair(prism(6, 1.5, 1.8, metal(scarlet)).at(12, 8.4, 0));
    cooler.addPair(tube({{12, 10, 0}, {11.5, 13, -1}, {8, 14, -5}, {7, 11, -11}}, 0.9, alloy()));
    Canvas badge(60, 60, 128);
    cooler.add(label(badge.disc({30, 30}, 30, white).polygon(dropSign({30, 29}, 42), black), 7)).at(0, 0, 2.05);
    return cooler;
}

Model turboCooler() {
    Model cooler;
    cooler.add(finnedCore({42, 19, 7}, 9, alloy()));
    cooler.addPair(plate({{20.5, -10}, {24, -10}, {30, -3}, {30, 5}, {24, 10}, {20.5, 10}}, 1.4, 7.6, lacquer(azure)));
    cooler.addPair(bentTube({{28, 1, 0}, {34.5, 1, 0}, {34.5, 11, 0}}, 2.7, 4, chrome()));
    cooler.addPair(coupler(3.2, 5, azure).at(34.5, 9, 0));
    Canvas flake(100, 100, 192);
    for (int arm = 0; arm < 6; ++arm) {
        const Vec2 fork = Vec2{50, 50} + polar(28, arm * 60 + 30);
        flake.line({{50, 50}, fork + polar(18, arm * 60 + 30)}, 9, azure);
        // The side branches point 55 degrees to either side of their arm: arm 0 lies at 30, its
        // branches at -25 and 85.
        flake.line({fork + polar(15, arm * 60 - 25), fork, fork + polar(15, arm * 60 + 85)}, 7, azure);
    }
    cooler.add(label(flake, 17)).at(0, 0, 3.5);
    return cooler;
}

Model turboIntake() {
    Path scroll;
    for (int step = 0; step <= 12; ++step) {
        // One full anticlockwise turn, from (0, 3) at the top back to (0, 4.56). It ends heading
        // left, so the point added after the loop carries on along the tangent as the outlet.
        const Vec2 point = polar(3 + step * 0.13, 90 + step * 30 - 360);
        scroll.push_back({point.x, point.y, 0});
    }
    scroll.push_back({-6, 4.6, 0});
    Model turbo;
    turbo.add(taperedTube(scroll, 1.7, 2.7, chrome()));
    turbo.add(coupler(3, 3.5, azure)).roll(90).at(-5, 4.6, 0);
    turbo.add(hoop(3.2, 2.2, metal(0x9a7a5c))).at(0, 0, -6);
    turbo.add(drum(2.8, 12, alloy())).at(0, 0, -8);
    turbo.add(coupler(3.4, 4, azure)).tilt(90).at(0, 0, 3);
    turbo.add(turnedOnZ({{0, 7}, {5.8, 7}, {5.8, 8.2}, {5, 8.2}, {3.4, 19}}, darkPlastic()));
    turbo.addRing(beam({0, 5, 8}, {0, 3.5, 19}, 0.6, 1, matte(scarlet).inked(0.4)), 24, {0, 0, 1});
    turbo.add(turnedOnZ({{4.3, 18.6}, {4.3, 19.8}, {2.6, 20}, {0, 18.8}}, chrome()));
    return turbo;
}

Model airFlowSensor() {
    Model sensor;
    sensor.add(pipe(4, 0.5, 13, metal(violet.lighter(0.15)))).roll(-90).at(-6.5, 0, 0);
    sensor.addPair(pipe(4.5, 0.7, 1.2, alloy()).roll(-90).at(5, 0, 0));
    for (const double offset : {-2.4, -1.2, 0.0, 1.2, 2.4}) {
        // Half the chord of a circle of radius 3.67, so the rods end inside the wall of the pipe,
        // between 3.5 and 4. At offset 2.4 this gives 2.78. An offset must keep its square below
        // 13.5.
        const double half = std::sqrt(13.5 - offset * offset);
        sensor.addRing(rod({5.8, offset, -half}, {5.8, offset, half}, 0.1, alloy()), 4, {1, 0, 0});
    }
    sensor.add(slab({6.5, 3, 5}, darkPlastic())).at(0, 4.6, 0);
    sensor.add(fourBolts({5, 3.4}, 0.4)).tilt(-90).at(0, 6.1, 0);
    sensor.add(slab({3.6, 2, 3}, plastic(amber))).at(0, 4.9, 3.6);
    for (const auto& [x, colour] : {std::pair{-1, scarlet}, {0, white}, {1, apple}}) {
        sensor.add(
            tube({{x, 4.9, 5}, {x - 1, 4.5, 7}, {x - 5, 1, 7}, {x * 0.5 - 8, -2 - x, 5}}, 0.28, plastic(colour)));
    }
    const Outline arrow{{0, 14}, {36, 14}, {36, 3}, {60, 20}, {36, 37}, {36, 26}, {0, 26}};
    sensor.add(decal(Canvas(60, 40, 128).polygon(arrow, white), 5.5, 1.5)).at(0.5, 0, 4);
    return sensor;
}

Model fuelRail() {
    Model rail;
    rail.add(slab({2.6, 2.6, 33}, metal(scarlet), 0.7));
    rail.addRing(prism(6, 1.3, 2, metal(azure)).tilt(90).at(0, 0, 16.5), 2);
    rail.addRow(injector().scale(1.15).at(0, -0.6, -12), 4, {0, 0, 8});
    return rail;
}

Model radiatorPipe() {
    Model hose;
    hose.add(bentTube({{0, 0, 0}, {0, 0, 8}, {-22, 3.5, 8}, {-22, 3.5, 16}}, 2.1, 4.5, plastic(apple)));
    // The ends lie on the hose's middle run, which rises 3.5 over 22: 6.5 * 3.5 / 22 = 1.03. If
    // the bends move, these points must follow.
    hose.add(rod({-6.5, 1.03, 8}, {-15.5, 2.47, 8}, 2.25, chrome()));
    hose.add(coupler(2.4, 3.4, apple)).tilt(90).at(0, 0, -1.5);
    hose.add(coupler(2.4, 3.4, apple)).tilt(90).at(-22, 3.5, 14);
    hose.add(slab({1.6, 0.9, 0.9}, alloy())).at(0, 2.8, 1.1);
    hose.add(slab({1.6, 0.9, 0.9}, alloy())).at(-22, 6.3, 16.6);
    return hose;
}

Model blower() {
    Model blower;
    blower.add(box({23, 1.6, 40}, alloy(), 0.4));
    blower.add(extrusion(rectangle({22, 13}, 6), 36, alloy(), 0.5)).at(0, 8, 0);
    blower.addRow(extrusion(rectangle({24, 14.6}, 7), 1.2, chrome(), 0.3).at(0, 8, -18), 10, {0, 0, 4});
    blower.add(fourBolts({15, 7}, 0.8)).at(0, 8, 18.6);
    blower.add(turnedOnZ({{5, 18}, {3, 23}, {2.5, 28}}, alloy())).at(0, 8, 0);
    // The wheel's shaft reaches 8 back, to z = 23, and so ends inside the nose cone, which runs
    // from 18 to 28.
    blower.add(pulleyWheel(5, metal(amber))).at(0, 8, 31);
    blower.addRow(box({12, 4.5, 10}, metal(brass), 1).at(0, 14.5, -7), 2, {0, 0, 13});
    const auto rib = [](Vec2 size, double y, double z) { return atDepth(rectangle(size, size.y * 0.48, {0, y}), z); };
    blower.add(loft({rib({13, 3}, 20, -17), rib({21, 7.5}, 22, -4), rib({25, 9.4}, 23.3, 17)}, chrome()));
    blower.add(extrusion(rectangle({23.6, 8.2}, 4), 0.4, darkPlastic())).at(0, 23.3, 17);
    blower.addRow(drum(3.3, 0.5, lacquer(scarlet)).tilt(-12).at(-7.4, 23.3, 17.7), 3, {7.4, 0, 0});
    blower.add(rod({-12, 23.3, 18.3}, {12, 23.3, 18.3}, 0.3, chrome()));
    return blower;
}

Model sparkPlug() {
    const Material porcelain = lacquer(0xfbfaf4);
    Model plug;
    // From here up, the main parts start at or just below the top of the one beneath, so that no
    // gap shows: 0.6 + 2.2 = 2.8 against a collar at 2.6. Changing a height means shifting what
    // stands on it.
    plug.add(cylinder(0.55, 2.2, alloy())).at(0, 0.6, 0);
    plug.addRow(torus(0.55, 0.1, alloy().inked(0.5)).at(0, 0.8, 0), 7, {0, 0.26, 0});
    plug.add(bentTube({{0.45, 0.7, 0}, {0.45, 0, 0}, {-0.1, 0, 0}}, 0.09, 0.2, metal(copper)));
    plug.add(cylinder(0.12, 0.4, metal(copper))).at(0, 0.3, 0);
    plug.add(cylinder(0.85, 0.9, metal(brass), 0.1)).at(0, 2.6, 0);
    plug.add(prism(6, 1.1, 0.9, alloy())).at(0, 3.4, 0);
    plug.add(cone(0.62, 0.45, 3.7, porcelain)).at(0, 4.3, 0);
    plug.addRow(torus(0.47, 0.13, porcelain).at(0, 6.5, 0), 4, {0, 0.4, 0});
    plug.addRow(cylinder(0.62, 0.25, plastic(azure)).at(0, 5, 0), 2, {0, 0.45, 0});
    plug.add(lathe({{0.3, 8}, {0.3, 8.2}, {0.2, 8.4}, {0.33, 8.7}, {0.25, 9}, {0, 9}}, metal(brass)));
    return plug;
}

} // namespace painter::item
