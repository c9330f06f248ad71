/*
 * Builds workshop machines by adding primitive shapes to a base model and placing each with a
 * chain of calls. The steps of a chain take effect in the order written, so a part is shaped, then
 * turned, then moved. The public builders share the paint and wheel helpers, and the static table
 * gives each builder a name. Lambdas wrap the builders that take a colour, because a plain
 * function pointer would lose the default argument.
 */
#include "props/machine_tools.h"

#include "landmarks/fittings.h"

namespace painter {
namespace {

Material enamel(Colour colour) {
    return material::paint(colour, 0.12).sized(0.5);
}

/// Faces +z.
Model handwheel(double radius) {
    // Built lying flat round the y axis, with the red grip standing on the rim at z = radius. The
    // final tilt brings y round to +z, so the grip then points at the user.
    Model wheel = torus(radius, radius * 0.14, material::chrome());
    wheel.addRing(rod({}, {radius, 0, 0}, radius * 0.09, material::steel()), 3);
    wheel.add(cylinder(radius * 0.16, radius, material::plastic(palette::red))).at(0, 0, radius);
    return wheel.tilt(90);
}

const Models models{{"machine-tools/lathe", benchLathe},
                    {"machine-tools/drill", [] { return floorDrill(); }},
                    {"machine-tools/crane", [] { return shopCrane(); }},
                    {"machine-tools/motor", [] { return finnedMotor(); }}};

} // namespace

Model benchLathe() {
    constexpr double axis = 0.37;
    const Material paint = enamel(palette::blue), steel = material::steel(), brass = material::metal(palette::brass);
    Model machine = box({1.65, 0.03, 0.5}, material::iron(), 0.01);
    machine.addPair(box({0.26, 0.12, 0.3}, paint, 0.03).at(0.58, 0.02, 0));
    machine.add(block({-0.75, 0.11, -0.1}, {0.78, 0.2, 0.1}, paint));
    machine.addRow(beam({-0.4, 0.21, -0.07}, {0.78, 0.21, -0.07}, 0.04, 0.025, steel), 2, {0, 0, 0.14});
    machine.add(helix(0.012, 1.15, 60, 0.005, steel)).roll(-90).at(-0.4, 0.14, 0.125);
    machine.add(block({-0.8, 0.1, -0.17}, {-0.38, 0.54, 0.17}, paint, 0.05));
    machine.add(fitting::gauge(0.055, 0.6)).at(-0.67, 0.42, 0.175);
    machine.addRow(fitting::roundLamp(0.022, palette::red).at(-0.53, 0.44, 0.175), 2, {0.07, 0, 0});
    machine.addRow(fitting::lever(0.14, palette::black).tilt(55).at(-0.68, 0.24, 0.15), 2, {0.16, 0, 0});
    // The chuck, its three jaws and the brass bar are modelled upright along y, then rolled
    // together by -90 so that y becomes +x at the height of `axis`. The bar is 0.72 long and the
    // chuck starts at x = -0.37, so the bar ends at x = 0.35, just where the tailstock's spindle
    // begins. Change either number and the two no longer meet.
    Model chuck = cylinder(0.12, 0.1, steel);
    chuck.addRing(box({0.035, 0.05, 0.07}, material::iron()).at(0, 0.1, 0.06), 3);
    chuck.add(
        lathe({{0.035, 0}, {0.035, 0.35}, {0.02, 0.38}, {0.02, 0.5}, {0.03, 0.52}, {0.03, 0.72}, {0, 0.72}}, brass));
    machine.add(chuck).roll(-90).at(-0.37, axis, 0);
    machine.add(block({-0.08, 0.09, -0.14}, {0.2, 0.26, 0.19}, paint, 0.02));
    machine.add(block({0.01, 0.26, 0.04}, {0.11, 0.39, 0.14}, material::iron()));
    machine.add(handwheel(0.07)).at(0.06, 0.17, 0.22);
    machine.add(block({0.46, 0.22, -0.07}, {0.66, 0.44, 0.07}, paint, 0.035));
    machine.add(rod({0.35, axis, 0}, {0.72, axis, 0}, 0.022, steel));
    machine.add(handwheel(0.08)).turn(90).at(0.72, axis, 0);
    // Brass swarf in the tray, from x = -0.3 to 0.34. Turning each curl 67 degrees further keeps
    // the row from looking repeated.
    for (int curl = 0; curl < 9; ++curl)
        machine.add(helix(0.012, 0.08, 4, 0.003, brass)).roll(90).turn(curl * 67).at(curl * 0.08 - 0.3, 0.045, 0.2);
    return machine;
}

Model floorDrill(Colour colour) {
    const Material paint = enamel(colour), steel = material::steel(0.15);
    Model drill = box({0.45, 0.08, 0.6}, paint, 0.03);
    drill.add(cylinder(0.05, 1.6, steel)).at(0, 0, -0.18);
    drill.add(cylinder(0.19, 0.04, material::iron())).at(0, 0.92, 0.1);
    drill.add(block({-0.07, 0.8, -0.26}, {0.07, 0.92, 0.1}, paint, 0.02));
    drill.add(block({-0.11, 1.36, -0.28}, {0.11, 1.64, 0.2}, paint, 0.05));
    drill.add(block({-0.15, 1.63, -0.34}, {0.15, 1.78, 0.24}, enamel(palette::cream), 0.06));
    // The profile starts at the drill's point, which hangs at 1.08, 0.12 above the table top at
    // 0.96. Its upper end reaches 1.38, inside the head that starts at 1.36, so no gap shows.
    drill.add(lathe({{0, 0}, {0.007, 0.02}, {0.007, 0.12}, {0.03, 0.14}, {0.03, 0.3}}, steel)).at(0, 1.08, 0.1);
    drill.add(fitting::roundLamp(0.03, palette::red)).at(0, 1.52, 0.2);
    Model feed;
    // The ring is made about the x axis, not the usual upright one, so the three levers stand out
    // from the side of the head.
    feed.addRing(fitting::lever(0.22, palette::red).roll(-15), 3, {1, 0, 0});
    drill.add(feed).at(0.13, 1.47, 0.03);
    return drill;
}

Model shopCrane(Colour colour) {
    constexpr Vec3 shoulder{0, 1.7, 0}, tip{0, 2.15, 1.1};
    const Material paint = enamel(colour);
    Model crane;
    crane.addPair(beam({0.25, 0.08, -0.3}, {0.55, 0.08, 1.1}, 0.07, 0.12, paint));
    crane.addPair(beam({0.25, 0.1, -0.3}, {0.04, 1.3, -0.03}, 0.03, 0.04, paint));
    crane.add(beam({-0.33, 0.1, 0}, {0.33, 0.1, 0}, 0.1, 0.1, paint));
    crane.add(box({0.1, shoulder.y, 0.1}, paint));
    // The sleeve starts a little behind the shoulder, as -0.12 runs past that end of the line, and
    // stops at 0.65 of the way. The thinner striped arm runs inside it and shows from there to the
    // tip.
    crane.add(beam(mix(shoulder, tip, -0.12), mix(shoulder, tip, 0.65), 0.09, 0.11, paint));
    crane.add(beam(shoulder, tip, 0.065, 0.08, material::hazard()));
    crane.add(fitting::ram({0, 0.8, 0.07}, mix(shoulder, tip, 0.35), 0.04, 0.6, enamel(palette::charcoal)));
    crane.add(fitting::chain({tip, tip - Vec3{0, 0.35, 0}}, 0.06));
    crane.add(fitting::hook()).scale(0.6).at(tip - Vec3{0, 0.33, 0});
    return crane;
}

Model finnedMotor(Colour colour) {
    const Material paint = enamel(colour);
    Model body = cylinder(0.17, 0.55, paint, 0.05);
    body.addRing(box({0.012, 0.36, 0.05}, paint).at(0, 0.1, 0.18), 22);
    body.add(cylinder(0.025, 0.72, material::steel()));
    // Three discs 0.025 thick at steps of 0.035 leave grooves of 0.01 between them. The body is
    // still upright here; the roll below lays it along x, with these discs past the right end of
    // the bed.
    body.addRow(cylinder(0.11, 0.025, material::metal(palette::brass)).at(0, 0.6, 0), 3, {0, 0.035, 0});
    Model motor = box({0.6, 0.08, 0.42}, material::iron(0.3));
    motor.add(body).roll(-90).at(-0.3, 0.26, 0);
    motor.add(box({0.16, 0.09, 0.14}, enamel(palette::yellow))).at(0, 0.44, 0);
    return motor;
}

} // namespace painter
