/*
 * Assembles yard machinery and plumbing from primitive shapes, with the front towards +z. A spoked
 * wheel, a gauge and a finned cylinder are shared between the machines, and the water tank gets
 * its outlet from the same pipe builder that callers use for plumbing. Most builders model in
 * place with y = 0 as the ground, while the tank is made at ground level and lifted onto its stand
 * afterwards. The static table names a sample of each, built with the default arguments.
 */
#include "props/machinery.h"

#include "props/scrap.h"

namespace painter {
namespace {

/// Faces the front.
Model handWheel(double radius, const Material& material) {
    Model wheel = torus(radius, radius * 0.11, material);
    wheel.addRing(rod({}, {0, 0, radius}, radius * 0.06, material), 6);
    // The hub is lowered by half its own height, so it sticks out equally on both sides of the
    // rim.
    wheel.add(cylinder(radius * 0.2, radius * 0.3, material)).at(0, -radius * 0.15, 0);
    return wheel.tilt(90);
}

Model pressureGauge() {
    Canvas face(100, 100, 128);
    // Angles run clockwise from the right, since y points down on the canvas. The black scale runs
    // from 150 to 330 and the red one goes on to 390, not 30, so that the arc carries on forwards
    // through 360.
    face.disc({50, 50}, 50, palette::cream).line(arc({50, 50}, 37, 150, 330), 5, palette::black);
    face.line(arc({50, 50}, 37, 330, 390), 8, palette::red).line({{50, 50}, {28, 24}}, 5, palette::black);
    Model gauge = cylinder(0.06, 0.03, material::metal(palette::brass)).tilt(90);
    // The face is 0.001 in front of the brass, so the two surfaces don't share a plane and
    // flicker. At 0.1 wide on a 0.12 disc it leaves a brass rim.
    gauge.add(panel(face, 0.1)).at(0, 0, 0.031);
    return gauge;
}

Model finnedCylinder() {
    Model barrel = cylinder(0.07, 0.24, material::iron());
    barrel.addRow(box({0.22, 0.012, 0.22}, material::steel(0.3), 0).at(0, 0.04, 0), 7, {0, 0.03, 0});
    return barrel;
}

const Models models{
    {"machinery/generator", [] { return yardGenerator(); }},
    {"machinery/flywheel engine", [] { return flywheelEngine(); }},
    {"machinery/winch", [] { return oldWinch(); }},
    {"machinery/compressor", [] { return oldCompressor(); }},
    {"machinery/water tank", [] { return waterTank(); }},
    {"machinery/pipe stack", [] { return pipeStack(); }},
    {"machinery/pipe run",
     [] {
         return pipeRun({{0, 0, 0}, {0, 1.2, 0}, {1.5, 1.2, 0}});
     }},
};

} // namespace

Model yardGenerator(Colour colour) {
    const Material paint = material::paint(colour);
    const Material frame = material::paint(palette::charcoal);
    Model set;
    // The loop is drawn in the xy plane and set at z = -0.3, and the row adds its twin at 0.3. Its
    // lower side runs at y = 0.02, which is the tube's radius, so the frame rests on the ground.
    set.addRow(bentTube(atDepth(rectangle({1.06, 0.74}, 0, {0, 0.39}), -0.3), 0.02, 0.1, frame, Ends::Closed), 2,
               {0, 0, 0.6});
    set.addPair(box({0.06, 0.04, 0.6}, frame).at(0.3, 0.03, 0));
    set.add(box({0.85, 0.17, 0.54}, paint, 0.06)).at(0, 0.63, 0);
    set.add(cylinder(0.05, 0.04, material::steel())).at(-0.2, 0.8, 0);
    set.add(box({0.36, 0.28, 0.4}, material::iron(), 0.04)).at(-0.24, 0.07, 0);
    set.add(finnedCylinder()).at(-0.24, 0.35, 0.05);
    set.add(cylinder(0.14, 0.07, material::paint(palette::red), 0.03)).tilt(90).at(-0.24, 0.24, 0.2);
    set.add(capsule({-0.14, 0.42, 0.29}, {-0.05, 0.39, 0.29}, 0.014, material::rubber()));
    set.add(cylinder(0.18, 0.5, paint, 0.04)).roll(-90).at(-0.05, 0.25, 0);
    // The panel's front is at z = 0.26 + 0.04 = 0.3. The gauge, sockets and hazard strip below are
    // all placed at that depth and must move with it.
    set.add(box({0.44, 0.26, 0.08}, frame)).at(0.24, 0.36, 0.26);
    set.add(pressureGauge()).at(0.13, 0.52, 0.3);
    set.addRow(pipe(0.035, 0.012, 0.03, material::plastic(palette::sky)).tilt(90).at(0.28, 0.53, 0.3), 2, {0.1, 0, 0});
    set.add(box({0.36, 0.05, 0.01}, material::hazard().sized(0.25))).at(0.24, 0.38, 0.3);
    // The cable droops from the panel to a last point at y = 0.012, its own radius, so it ends
    // lying on the ground.
    set.add(tube({{0.38, 0.53, 0.31}, {0.42, 0.45, 0.42}, {0.5, 0.03, 0.45}, {0.9, 0.012, 0.3}}, 0.012,
                 material::rubber(palette::orange)));
    set.add(bentTube({{-0.3, 0.5, -0.1}, {-0.48, 0.5, -0.15}, {-0.48, 0.92, -0.15}}, 0.028, 0.06, material::rust()));
    return set;
}

Model flywheelEngine(Colour colour) {
    const Material paint = material::paint(colour, 0.38);
    Model engine;
    engine.addRing(box({1.7, 0.12, 0.12}, material::wood(palette::brown)).at(0, 0, 0.22), 2);
    engine.add(
        extrusion(rounded({{-0.7, 0.12}, {0.65, 0.12}, {0.5, 0.7}, {0, 0.45}, {-0.6, 0.45}}, 0.06), 0.42, paint));
    engine.add(cylinder(0.2, 0.65, paint, 0.03)).roll(90).at(-0.1, 0.64, 0);
    engine.add(box({0.38, 0.32, 0.32}, paint, 0.05)).at(-0.4, 0.78, 0);
    engine.add(pressureGauge()).at(-0.4, 0.96, 0.16);
    // The far end is at (0.4, 0.76), off the flywheel shaft's centre at (0.38, 0.68), as a crank
    // pin would be. The near end is at the mouth of the cylinder.
    engine.add(rod({-0.1, 0.64, 0}, {0.4, 0.76, 0}, 0.035, material::steel(0.3)));
    engine.add(rod({0.38, 0.68, -0.45}, {0.38, 0.68, 0.45}, 0.04, material::steel(0.4)));
    engine.addRow(handWheel(0.48, material::paint(palette::red, 0.45)).at(0.38, 0.68, -0.35), 2, {0, 0, 0.7});
    engine.add(bentTube({{-0.7, 0.64, 0}, {-0.85, 0.64, 0}, {-0.85, 1.4, 0}}, 0.04, 0.08, material::rust()));
    engine.add(cylinder(0.09, 0.25, material::rust(), 0.04)).at(-0.85, 1.35, 0);
    return engine;
}

Model oldWinch(Colour colour) {
    const Material paint = material::paint(colour, 0.42);
    const Model cheek = extrusion(rounded({{-0.55, 0}, {0.55, 0}, {0.35, 1.05}, {-0.15, 0.85}}, 0.08),
                                  {circle(0.12, {0, 0.24})}, 0.05, paint);
    Model winch = box({1.3, 0.06, 0.85}, material::iron(0.5));
    winch.addRow(cheek.at(0, 0.05, -0.3), 2, {0, 0, 0.6});
    // Twelve rings stand in for wound cable. They are 0.044 thick and 0.043 apart, so they just
    // touch, and they run from z = -0.24 to 0.233, between the cheeks.
    winch.addRow(torus(0.25, 0.022, material::steel(0.5)).tilt(90).at(-0.05, 0.6, -0.24), 12, {0, 0, 0.043});
    winch.add(scrapGear(0.42)).tilt(90).at(-0.08, 0.55, 0.34);
    // Scaled before the tilt, while the gear's axle is still y, so the 3 thickens the pinion along
    // its axle and leaves it round.
    winch.add(scrapGear(0.13)).scale(1, 3, 1).tilt(90).at(0.28, 0.92, 0.34);
    winch.add(bentTube({{0.28, 0.92, -0.3}, {0.28, 0.92, 0.46}, {0.55, 0.72, 0.46}, {0.55, 0.72, 0.65}}, 0.018, 0.03,
                       material::iron()));
    return winch;
}

Model oldCompressor(Colour colour) {
    const Material paint = material::paint(colour, 0.32);
    Model machine = capsule({-0.38, 0.36, 0}, {0.38, 0.36, 0}, 0.22, paint);
    // The ring of two puts one wheel in front and one behind. Their radius equals their height of
    // 0.12, so they touch the ground.
    machine.addRing(cylinder(0.12, 0.05, material::rubber()).tilt(90).at(0, 0.12, 0.21), 2);
    machine.add(box({0.05, 0.2, 0.25}, paint)).at(0.4, 0, 0);
    machine.add(box({0.7, 0.04, 0.28}, paint)).at(0, 0.57, 0);
    machine.add(finnedCylinder()).at(-0.2, 0.72, 0);
    machine.add(box({0.22, 0.14, 0.22}, material::iron())).at(-0.2, 0.6, 0);
    machine.add(cylinder(0.11, 0.26, material::paint(palette::slate))).tilt(90).at(0.2, 0.72, -0.13);
    machine.add(handWheel(0.14, material::paint(palette::red))).at(-0.2, 0.73, 0.17);
    // The belt is two arcs, round the pump's wheel and the motor's end. The straight runs come
    // from joining them: the first arc ends at 280 degrees, the same direction as the -80 where
    // the second starts, and `Ends::Closed` links the two ends at 80. Its centres and depth repeat
    // those of the wheel and motor above.
    machine.add(sweep(circle(0.008, {}, 5),
                      atDepth(joined({arc({-0.2, 0.73}, 0.16, 80, 280), arc({0.2, 0.72}, 0.05, -80, 80)}), 0.17),
                      material::rubber(), Ends::Closed));
    machine.add(pressureGauge()).at(0.36, 0.45, 0.2);
    return machine;
}

Model waterTank(Colour colour, double stand) {
    const Material paint = material::paint(colour, 0.35);
    const Material steel = material::paint(palette::slate, 0.5);
    Canvas drop(100, 100, 192);
    drop.disc({50, 64}, 28, palette::white).polygon({{50, 4}, {75, 52}, {25, 52}}, palette::white);
    Model tank = lathe({{0, 0}, {0.9, 0}, {0.9, 1.7}, {0.96, 1.7}, {0.12, 2.02}, {0.12, 2.1}, {0, 2.1}}, paint);
    Model hoop = pipe(0.912, 0.02, 0.07, steel);
    hoop.addRing(prism(5, 0.016, 0.015, steel).tilt(90).at(0, 0.035, 0.91), 28);
    tank.addRow(hoop.at(0, 0.03, 0), 3, {0, 0.76, 0});
    tank.add(decal(drop.weather(0.15), 0.55, 0.12)).at(0, 1.2, 0.88);
    // The tank is still at y = 0 here and is lifted by `stand` afterwards, so the outlet ends at
    // 0.6 of the stand's height: 0.96 above the ground for a stand of 1.6. With no stand it ends
    // at ground level.
    tank.add(pipeRun({{0, 0.25, 0.88}, {0, 0.25, 1.25}, {0, -0.4 * stand, 1.25}}, 0.04, palette::grey));
    Model whole = tank.at(0, stand, 0);
    // A stand of zero leaves the tank on the ground without legs.
    if (stand > 0) {
        // One side has a single leg, at its right corner; the other corner's leg comes from the
        // neighbouring copy when the ring makes four. The braces are a mirrored pair, so they
        // cross.
        Model side = beam({0.8, 0, 0.8}, {0.62, stand, 0.62}, 0.09, 0.09, steel);
        side.addPair(rod({0.78, 0.1, 0.78}, {-0.63, stand - 0.1, 0.63}, 0.018, steel));
        side.add(box({1.5, 0.1, 0.08}, steel)).at(0, stand - 0.1, 0.62);
        whole.addRing(side, 4);
    }
    return whole;
}

Model pipeStack(double length, Colour colour) {
    // A fixed seed gives the same stack on every call with the same arguments.
    Random random(3);
    const std::array pipes{pipe(0.15, 0.02, length, material::paint(colour, 0.5)),
                           pipe(0.15, 0.02, length, material::galvanised(0.35))};
    Model stack;
    for (int layer = 0; layer < 3; ++layer) {
        for (int index = 0; index < 4 - layer; ++index) {
            stack.add(random.pick(pipes))
                .tilt(90)
                .at((index + layer * 0.5 - 1.5) * 0.3, 0.21 + layer * 0.26, random.spread(0.2) - length / 2);
        }
    }
    Model chock = box({1.45, 0.06, 0.12}, material::wood());
    chock.addPair(box({0.08, 0.22, 0.12}, material::wood()).at(0.65, 0, 0));
    stack.addRing(chock.at(0, 0, length * 0.3), 2);
    return stack;
}

// The course needs at least two points, since both ends look at their neighbour to find a
// direction. Each flange is aimed inwards along the run, so its thickness lies over the pipe and
// not beyond the end.
Model pipeRun(const Path& course, double radius, Colour colour) {
    const Material paint = material::paint(colour, 0.38);
    Model flange = cylinder(radius * 1.8, radius * 0.5, paint);
    flange.addRing(prism(6, radius * 0.2, radius * 0.8, material::steel(0.5)).at(0, 0, radius * 1.4), 6);
    Model run = bentTube(course, radius, radius * 2.5, paint);
    run.add(flange).aim(course[1] - course[0]).at(course[0]);
    run.add(flange).aim(course[course.size() - 2] - course.back()).at(course.back());
    Model tap = sphere(radius * 1.5, paint);
    tap.add(rod({}, {0, 0, radius * 3}, radius * 0.25, material::steel()));
    tap.add(handWheel(radius * 2, material::paint(palette::red))).at(0, 0, radius * 3);
    const Vec3 first = normalised(course[1] - course[0]);
    // The valve's stem points along z, so on a run that itself goes along z it would be buried in
    // the pipe. Past 0.7, about 45 degrees, it is turned to point up instead. The water tank's
    // outlet starts along +z and gets an upright stem; a vertical first run keeps its wheel facing
    // the front.
    run.add(tap).tilt(std::abs(first.z) > 0.7 ? -90 : 0).at(mix(course[0], course[1], 0.55));
    return run;
}

} // namespace painter
