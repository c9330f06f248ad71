/*
 * Builds the frame with its axles and drive, the exhaust and the underbody lights, for the car and
 * as loose items. The functions at the end choose between the old part, the new one and nothing by
 * the flags. Frame and exhaust are drawn in the car's own coordinates, often for the +x side
 * alone, with `addPair` or `paired` for the mirror image. `hub` and `lightBar` are made around the
 * origin instead, and placed by their callers.
 */
#include "car/parts.h"

// What hangs under the floor.
namespace painter::car {
namespace {

constexpr Colour underglow = 0x38e0ff;

struct Finish {
    Material frame, castings, metal;
};

Model ladderFrame(const Material& steel) {
    // The rail lies low at 0.205 under the cabin and has climbed to 0.52 by z = -1.15, to pass
    // above the rear hubs at 0.34.
    const Path rail{{0.42, 0.42, 2.12},  {0.42, 0.36, 1.4},  {0.44, 0.205, 0.9}, {0.44, 0.205, -0.85},
                    {0.43, 0.52, -1.15}, {0.43, 0.52, -1.6}, {0.43, 0.5, -2.18}};
    Model frame;
    frame.addPair(sweep(rectangle({0.085, 0.095}, 0.012), roundedPath(rail, 0.15), steel));
    // `x` is the place along the car and `y` the height, so {-0.72, 0.2} is a member at z = -0.72.
    for (const Vec2 member : Outline{{2.08, 0.41}, {1.42, 0.25}, {0.6, 0.2}, {-0.72, 0.2}, {-2.14, 0.5}}) {
        frame.add(beam({-0.43, member.y, member.x}, {0.43, member.y, member.x}, 0.09, 0.06, steel));
    }
    // The mirror image of this one diagonal completes the cross.
    frame.addPair(beam({0.42, 0.2, 0.55}, {-0.42, 0.2, -0.68}, 0.05, 0.035, steel));
    frame.addPair(block({0.38, 0.23, 1.36}, {0.46, 0.36, 1.48}, steel));
    for (const double z : {0.7, 0.0, -0.7}) {
        frame.addPair(beam({0.44, 0.21, z}, {0.68, 0.21, z}, 0.08, 0.05, steel));
        // The bolts share the frame's rust but not its paint.
        frame.addPair(prism(6, 0.018, 0.09, material::steel(steel.rust)).at(0.63, 0.17, z));
    }
    return frame;
}

Model hub(const Finish& finish) {
    Model stub;
    stub.add(rod({-0.14, 0, 0}, {0.03, 0, 0}, 0.028, finish.metal));
    stub.add(rod({-0.05, 0, 0}, {-0.025, 0, 0}, 0.075, finish.metal));
    stub.add(block({-0.12, -0.11, -0.03}, {-0.07, 0.13, 0.03}, finish.castings));
    return stub;
}

Model frontAxle(const Finish& finish) {
    Model side;
    side.add(hub(finish)).at(frontHub);
    // Here `x` is the height of the arm and `y` half its spread. The tips, at x = 0.73 and 0.25
    // and 0.45 high, meet the casting of the hub, which reaches from 0.23 to 0.47 once it is moved
    // to `frontHub`.
    for (const Vec2 arm : Outline{{0.25, 0.22}, {0.45, 0.14}}) {
        side.add(
            bentTube({{0.44, arm.x, frontHub.z - arm.y}, {0.73, arm.x, frontHub.z}, {0.44, arm.x, frontHub.z + arm.y}},
                     0.018, 0.04, finish.frame));
    }
    // Starts at x = 0, so that `paired` joins it to its image as one rod.
    side.add(rod({0, 0.3, 1.58}, {0.7, 0.32, 1.52}, 0.012, finish.metal));
    side.add(rod({0, 0.3, 1.58}, {0.24, 0.307, 1.56}, 0.03, finish.castings));
    return paired(side);
}

Model driveLine(const Finish& finish) {
    Model drive;
    const Vec3 centre{0, tireRadius, rearHub.z};
    drive.addPair(hub(finish).at(rearHub + Vec3{0.015, 0, 0}));
    drive.addPair(
        taperedTube({centre, centre + Vec3{0.35, 0, 0}, centre + Vec3{0.7, 0, 0}}, 0.055, 0.036, finish.castings));
    drive.add(ellipsoid({0.15, 0.135, 0.15}, finish.castings)).at(centre);
    drive.add(cone(0.1, 0.045, 0.2, finish.castings)).tilt(90).at(centre + Vec3{0, 0, 0.08});
    drive.add(torus(0.115, 0.014, finish.metal)).tilt(90).at(centre + Vec3{0, 0, -0.09});
    drive.add(rod(centre + Vec3{0, 0, 0.26}, {0, 0.3, 0.3}, 0.035, finish.metal));
    drive.add(cone(0.05, 0.115, 0.62, finish.castings)).tilt(90).at(0, 0.28, 0.26);
    drive.addPair(rod({0.6, 0.28, rearHub.z}, {0.5, 0.2, -0.72}, 0.02, finish.frame));
    drive.add(block({-0.36, 0.38, -2.08}, {0.36, 0.57, -1.62}, finish.metal, 0.05));
    // The straps stand 0.006 proud of the block below, in front and behind, so that they are not
    // buried in it.
    drive.addPair(block({0.18, 0.374, -2.086}, {0.22, 0.57, -1.614}, finish.frame, 0.02));
    return drive;
}

Model rollingFrame(const Finish& finish) {
    Model whole;
    whole.add(ladderFrame(finish.frame));
    whole.add(frontAxle(finish));
    whole.add(driveLine(finish));
    return whole;
}

Model newChassis() {
    static const Model model =
        rollingFrame({material::lacquer(0xc8301f).glossy(0.55), material::iron(0), material::steel(0)});
    return model;
}

Model exhaustRun(const Material& metal, const Material& silencer) {
    Model run;
    run.add(bentTube({{0.3, 0.42, 1.15},
                      {0.28, 0.135, 0.85},
                      {0.24, 0.135, -0.85},
                      {0.27, 0.2, -1.2},
                      {0.5, 0.24, -1.7},
                      {exhaustTip.x, exhaustTip.y, -2.15}},
                     0.032, 0.15, metal));
    run.add(cylinder(0.062, 0.55, silencer, 0.03)).scale(1.7, 1, 1).tilt(90).at(0.25, 0.135, -0.62);
    run.add(cylinder(0.05, 0.26, silencer, 0.025)).tilt(90).at(0.27, 0.135, 0.3);
    run.addRow(torus(0.035, 0.008, material::steel(metal.rust)).tilt(90).at(0.243, 0.135, -0.7), 2, {0.017, 0, 0.76});
    run.add(pipe(0.05, 0.007, 0.2, metal)).tilt(90).at(exhaustTip);
    // Closes the pipe 0.12 inside its mouth, so that it looks dark and hollow.
    run.add(cylinder(0.044, 0.06, satinBlack())).tilt(90).at(exhaustTip + Vec3{0, 0, 0.12});
    return run;
}

Model dualExhaust() {
    const Material polished = material::metal(0xeef1f4).dirty(0);
    Model both;
    both.addPair(exhaustRun(polished, polished.coloured(0xd8c8a0)));
    // Ends at 0.26, inside the walls of the two pipes, which pass z = 0.16 about 0.264 from the
    // midline.
    both.add(rod({-0.26, 0.135, 0.16}, {0.26, 0.135, 0.16}, 0.026, polished));
    return both;
}

// It lies along z, and shines upwards.
Model lightBar(double span, double shine) {
    Model bar;
    bar.add(box({0.06, 0.02, span}, satinBlack()));
    bar.add(capsule({0, 0.024, 0.04 - span / 2}, {0, 0.024, span / 2 - 0.04}, 0.02, material::glow(underglow, shine)));
    // Three clips, at both ends and in the middle: a span of 1.5 puts them at -0.738, 0 and 0.738.
    bar.addRow(box({0.066, 0.05, 0.025}, material::steel(0)).at(0, -0.002, 0.012 - span / 2), 3,
               {0, 0, span / 2 - 0.012});
    return bar;
}

Model looseLightBars() {
    Model bars;
    bars.addRow(lightBar(0.75, 1.1), 4, {0.095, 0, 0.03});
    // The wire runs from the end of the first bar to that of the fourth, which lies three steps of
    // 0.095, or 0.285, across.
    bars.add(tube({{0, 0.01, 0.37}, {0.02, 0.01, 0.48}, {0.16, 0.01, 0.55}, {0.285, 0.01, 0.46}}, 0.007,
                  material::plastic(palette::red)));
    return bars;
}

const ItemModels items{
    loose("chassisComplete", newChassis, {.round = 58, .above = 38}),
    loose("exhaustDual", [] { return Model(dualExhaust().scale(1, 1, 0.55)); }, {.round = 125, .above = 36}),
    loose("lightsUnderbodyBars", looseLightBars, {.round = 58, .above = 42}),
};

} // namespace

Model chassis(const Build& build) {
    static const Model old =
        rollingFrame({material::paint(0x44586a, 0.3, 0.3), material::iron(0.35), material::steel(0.3)});
    // Asked before `removedChassis`, because that flag is still set once the new frame is in.
    if (build.has(Flag::installedChassis)) {
        return newChassis();
    }
    return build.has(Flag::removedChassis) ? Model() : old;
}

Model exhaust(const Build& build) {
    if (build.has(Flag::installedExhaust)) {
        return dualExhaust();
    }
    if (build.has(Flag::removedExhaust)) {
        return {};
    }
    // Made anew on each call, since the rust depends on `prime`. The old exhaust is a single run,
    // on the driver's side.
    return exhaustRun(build.aged(material::paint(palette::silver), 0.25),
                      build.aged(material::paint(palette::white), 0.3));
}

Model lightBars(const Build& build) {
    if (!build.has(Flag::installedLED)) {
        return {};
    }
    Model bars;
    // Rolled over to shine at the ground, and hung at 0.198, just below the underside of the sills
    // at 0.2.
    bars.addPair(lightBar(1.5, 2.2).roll(180).at(0.77, 0.198, 0.03));
    bars.add(lightBar(0.9, 2.2)).roll(180).turn(90).at(0, 0.34, 2.08);
    bars.add(lightBar(0.8, 2.2)).roll(180).turn(90).at(0, 0.39, -2.13);
    bars.addPair(lamp({.colour = underglow, .strength = 0.12, .radius = 0.05, .halo = 0}).at(0.72, 0.12, 0.03));
    return bars;
}

} // namespace painter::car
