/*
 * Builds the car's glass and its bright metal on the charts of the body, and hands them out
 * through `windows` and `brightwork`. The panes, frames and chrome kit have fixed shapes, so they
 * are made once and kept in statics; a call picks finishes from `Build` and lays them on with
 * `madeOf`. Whatever sits on a door goes through `onDoors`, apart from the fixed metal, so that it
 * moves with the door.
 */
#include "car/openings.h"
#include "car/parts.h"

// The glass, and the bright metal around it and along the body.
namespace painter::car {
namespace {

constexpr double frameRadius = 0.011;

Model crackedPane() {
    Canvas cracks(200, 200);
    Random random(5);
    const Colour splinter = palette::white;
    for (int ray = 0; ray < 11; ++ray) {
        // The 11 rays stand 33 degrees apart, which closes the circle but for 3 degrees. A reach
        // of at most 98 from the centre at 100 keeps their ends on the canvas of 200.
        const double angle = ray * 33 + random.spread(12);
        const double reach = random.range(45, 98);
        const Vec2 centre{100, 100};
        cracks.line({centre, centre + polar(reach / 2, angle + random.spread(9)), centre + polar(reach, angle)}, 2.4,
                    splinter);
        cracks.line({centre + polar(reach / 3, angle), centre + polar(24, angle + 33)}, 2, splinter);
    }
    return panel(cracks, 0.4).tilt(-54).at(roof({-0.3, 0.41}) + Vec3{0, 0.02, 0.014});
}

Model bumper(Chart face, double height, double outward) {
    Path half = traced(face, {{0, height}, {0.8, height}}, Ends::Open);
    for (Vec3& point : half) {
        point.z += 0.035 * outward;
    }
    // Read after the loop, so the wrap starts from the end already pushed outward. `outward` is 1
    // at the front and -1 at the rear: the wrap ends 0.3 behind the front corner, but 0.3 ahead of
    // the rear one.
    const Vec3 corner = half.back();
    const Path wrap = curvedPath({corner, corner + Vec3{0.055, 0, -0.035 * outward},
                                  corner + Vec3{0.085, 0, -0.13 * outward}, corner + Vec3{0.095, 0, -0.3 * outward}});
    half.insert(half.end(), wrap.begin(), wrap.end());
    Model bar;
    bar.addPair(sweep(rectangle({0.07, 0.075}, 0.026), half, {}));
    bar.addPair(box({0.05, 0.15, 0.07}, {}, 0.022).at(face({0.36, height}) + Vec3{0, -0.085, 0.06 * outward}));
    return bar;
}

Model frames() {
    Model metal;
    metal.add(beading(roof, windshield(), frameRadius));
    metal.add(beading(roof, backWindow(), frameRadius));
    metal.addPair(beading(cabinSide, quarterWindow(), 0.009));
    // Open, because `doorWindow` starts and ends at the foot of the glass: the bead goes up, along
    // the roof and down, and leaves the lower edge bare.
    metal.addPair(beading(cabinSide, doorWindow(), 0.007, Ends::Open));
    metal.add(beading(frontFace, grillOpening(), 0.009));
    metal.add(beading(rearFace, tailCove(), 0.009));
    metal.add(bumper(frontFace, 0.49, 1));
    metal.add(bumper(rearFace, 0.57, -1));
    for (const double x : {0.45, -0.1}) {
        // The arm ends at the middle of its blade: for x = 0.45 it reaches 0.2, and the blade runs
        // from 0.4 to 0.
        metal.add(rod(roof({x, 0.655}), roof({x - 0.25, 0.59}) + Vec3{0, 0.02, 0}, 0.005, {}));
        metal.add(beading(roof, {{x - 0.05, 0.6}, {x - 0.45, 0.575}}, 0.005, Ends::Open)).at(0, 0.012, 0);
    }
    return metal;
}

// What the chrome kit adds to the shell.
Model mouldings() {
    Model metal;
    metal.addPair(beading(flank, rearArch(), 0.016, Ends::Open).at(0.004, 0, 0));
    metal.addPair(beading(flank, frontArch(), 0.016, Ends::Open).at(0.004, 0, 0));
    metal.addPair(beading(flank, {{-0.93, 0.25}, {1, 0.25}}, 0.028, Ends::Open));
    // This strip and the next stop 0.01 short of the door, at 0.65 and -0.57. The pieces on the
    // door itself are added in `brightwork`.
    metal.addPair(beading(flank, {{doorFront + 0.01, 0.72}, {1.15, 0.72}}, 0.009, Ends::Open));
    metal.addPair(beading(flank, {{-1.2, 0.72}, {doorRear - 0.01, 0.72}}, 0.009, Ends::Open));
    return metal.madeOf(material::chrome());
}

} // namespace

Model windows(const Build& build) {
    static const Model front = pressing(roof, windshield());
    static const Model back = pressing(roof, backWindow());
    static const Model quarter = pressing(cabinSide, quarterWindow());
    static const Model side = pressing(cabinSide, doorWindow());
    // Sanding ends the dirt and the cracks together. Tint overrides the dirty glass, but the
    // cracks would still lie on a car that is tinted and not sanded.
    const bool grimy = !build.prime && !build.has(Flag::sandedCar);
    const bool tinted = build.has(Flag::installedWindowTint);
    const Material clear = grimy ? material::glass(0xb5b08e, 0.22) : material::glass();
    const Material dark = tinted ? material::glass(0x0a1220, 0.62).glossy(0.6) : clear;
    Model panes;
    panes.add(front.madeOf(tinted ? material::glass(0x6f8fb0, 0.1) : clear));
    panes.add(back.madeOf(tinted ? material::glass(0x101c2c, 0.25) : clear));
    panes.addPair(quarter.madeOf(dark));
    if (!build.pose.windowsDown) {
        panes.add(onDoors(build, side.madeOf(dark)));
    }
    if (tinted) {
        static const Model sunStrip = pressing(roof, spanning({-0.725, 0.175}, {0.725, 0.28}));
        panes.add(sunStrip.madeOf(material::lacquer(0x14233a).inked(0))).at(0, 0.003, 0);
    }
    if (grimy) {
        static const Model cracks = crackedPane();
        panes.add(cracks);
    }
    return panes;
}

Model brightwork(const Build& build) {
    static const Model fixed = frames();
    Model metal;
    metal.add(fixed.madeOf(build.trim()));
    if (build.has(Flag::installedChromeDetailing)) {
        static const Model kit = mouldings();
        Model spear;
        spear.add(beading(flank, {{0.26, 0.72}, {doorFront - 0.01, 0.72}}, 0.009, Ends::Open));
        spear.add(beading(flank, {{doorRear + 0.01, 0.72}, {-0.22, 0.72}}, 0.009, Ends::Open));
        metal.add(kit);
        metal.add(onDoors(build, spear.madeOf(material::chrome())));
    }
    return metal;
}

} // namespace painter::car
