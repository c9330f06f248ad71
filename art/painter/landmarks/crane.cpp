/*
 * Assembles the crawler crane from tracks that stay put and an upper part that turns on them,
 * posed by a CranePose. boomTip() works out where the boom ends before slewing; the cables and the
 * magnet are placed from it, and craneMagnetFace() gives callers the same point after slewing. The
 * boom's model is tilted separately, so its length and pivot must agree with boomTip(). Tracks,
 * house and boom are built once, while the cab and the rigging depend on the pose and are made on
 * each call.
 */
#include "landmarks/crane.h"

#include "landmarks/fittings.h"

namespace painter {
namespace {

using namespace fitting;

constexpr double boomLength = 13;
constexpr Vec3 boomFoot{0.65, 1.9, 1.6};
constexpr Vec3 mastHead{0.65, 5.6, -2.1};

Material yellow() {
    return material::paint(palette::yellow, 0.2);
}

Vec3 boomTip(const CranePose& pose) {
    return boomFoot + Vec3{0, sine(pose.boom), cosine(pose.boom)} * boomLength;
}

Model undercarriage() {
    const Material dark = material::paint(palette::charcoal, 0.45, 0.7);
    Model base;
    base.addPair(crawlerTrack(5, 1.1, 0.75, yellow().dirty(0.8).rusty(0.45)).at(1.38, 0, 0));
    base.add(block({-1.1, 0.4, -1.3}, {1.1, 1, 1.3}, dark));
    base.add(extrusion(cog(48, 1.1, 1.03), 0.3, material::iron(0.3))).tilt(90).at(0, 1.15, 0);
    return base;
}

Model house() {
    Model body;
    body.add(block({-1.62, 1.28, -2.7}, {1.62, 1.46, 2.05}, material::paint(palette::charcoal, 0.4)));
    // The outline is given as z and y, and the plate is 3.1 thick across x. The fittings below sit
    // at 1.55, half of that, and need to move if the width changes.
    body.add(sidePlate(rounded({{-2.6, 1.4}, {0.3, 1.4}, {0.3, 3.15}, {-2.6, 3.15}}, 0.22), 3.1, yellow(), 0.1));
    // The cab's pedestal. Its top at 2.95 meets the underside of the cab's floor, which
    // crawlerCrane() puts at 3.
    body.add(block({-1.56, 1.4, 0.2}, {-0.22, 2.95, 1.95}, yellow(), 0.06));
    body.add(block({-1.6, 1.25, -3.45}, {1.6, 2.45, -2.55}, material::hazard(0.2).sized(2), 0.2));
    body.add(onBothSides(louvres({0.95, 0.6}, 6, yellow()), {1.55, 2, -1.8}));
    body.add(onBothSides(hatch({0.8, 1.3}, yellow()), {1.55, 2.2, -0.45}));
    body.add(onBothSides(stencil("TORQUEMOOR", 0.15, palette::black), {1.55, 2.7, -1.72}));
    body.add(onBothSides(warning(0.36), {1.58, 2.45, -0.45}));
    body.add(stencil("7", 0.6, palette::black)).turn(-90).at(-1.56, 2.25, 1.5);
    body.add(louvres({0.8, 0.5}, 5, yellow())).at(-0.9, 2.1, 1.95);
    for (const double height : {1.55, 2.95}) {
        body.addPair(rivets({1.55, height, -2.4}, {1.55, height, 0.15}, 16, yellow(), 0.022));
    }
    body.add(flue(0.09, 1.3)).at(-0.7, 3.1, -1.8);
    body.add(cylinder(0.2, 0.45, material::paint(palette::red), 0.06)).at(-0.7, 3.1, -1.1);
    body.add(railing({{-1.4, 3.15, 0}, {-1.4, 3.15, -2.35}, {0, 3.15, -2.35}}, yellow(), 0.8));
    body.add(cableDrum(0.45, 0.9, material::paint(palette::red))).at(0.65, 2.2, 0.8);
    // Two cheeks hold the boom's pin, 0.55 to each side of its foot. The pin in boom() reaches
    // 0.65, so it sticks out a little on both sides.
    for (const double side : {-0.55, 0.55}) {
        body.add(sidePlate(rounded({{0.3, 1.4}, {2, 1.4}, {1.7, 2.15}, {0.7, 2.4}}, 0.15), 0.08, yellow()))
            .at(boomFoot.x + side, 0, 0);
        for (const double foot : {-2.4, 0.0}) {
            // Four legs lean together into the mast. Their spread shrinks from 0.55 at the bottom
            // to 0.275 at the head.
            body.add(beam({mastHead.x + side, 3.1, foot}, mastHead + Vec3{side * 0.5, 0, 0}, 0.1, 0.12, yellow()));
        }
    }
    body.add(cableDrum(0.22, 0.45, material::iron())).at(mastHead);
    return body;
}

/// A knife switch on a striped plate that faces +z.
Model magnetSwitch(bool on) {
    Model handle;
    handle.addPair(box({0.014, 0.17, 0.025}, material::metal(palette::copper)).at(0.04, 0, 0));
    handle.add(capsule({-0.07, 0.18, 0}, {0.07, 0.18, 0}, 0.034, material::lacquer(0xe02a1c).glowing(0.15)));
    Model unit;
    unit.add(extrusion(rectangle({0.34, 0.42}, 0.03), 0.02, material::hazard(0.05).sized(0.35)));
    unit.add(extrusion(rectangle({0.22, 0.3}, 0.02), 0.07, material::paint(palette::cream, 0.05, 0.1)));
    unit.add(rod({-0.06, 0, 0.045}, {0.06, 0, 0.045}, 0.02, material::steel()));
    // The handle is built upright and tilts about the rod at its foot. At 40 it points up and out
    // of the plate, at 140 down and out, so it never swings through the plate.
    unit.add(handle).tilt(on ? 40 : 140).at(0, 0, 0.045);
    unit.add(sphere(0.028, on ? material::glow(0xff5a30) : material::plastic(palette::maroon))).at(0.22, 0.16, 0.01);
    return unit;
}

/// The desk faces +z, toward the driver.
Model controlDesk(bool magnetOn) {
    const Material enamel = material::paint(palette::teal.darker(0.3), 0.15).sized(0.4);
    Model face;
    face.add(extrusion(rectangle({1.26, 0.48}, 0.04), 0.04, enamel));
    face.add(magnetSwitch(magnetOn)).at(0.1, 0, 0.025).named("switch");
    face.add(gauge(0.07, magnetOn ? 0.85 : 0)).at(-0.22, 0.11, 0.022);
    face.add(gauge(0.06, 0.35)).at(-0.42, 0.11, 0.022);
    face.add(gauge(0.06, 0.6)).at(0.49, 0.1, 0.022);
    face.addRow(sphere(0.02, material::plastic(palette::lime)).at(0.38, -0.1, 0.02), 3, {0.075, 0, 0});
    face.addRow(lever(0.22, palette::black).tilt(60).at(-0.48, -0.11, 0.02), 3, {0.13, 0, 0});
    Model desk;
    // Leans the panel back so that its instruments look up at the driver.
    desk.add(face).tilt(-42).at(0, 0.8, 0);
    desk.add(block({-0.62, 0, -0.2}, {0.62, 0.66, 0.1}, enamel));
    desk.addPair(lever(0.85, palette::yellow).tilt(12).at(0.56, 0, 0.3));
    desk.addPair(box({0.12, 0.02, 0.22}, material::treadPlate()).tilt(30).at(0.16, 0.08, 0.22));
    return desk;
}

/// Stands on the middle of its floor.
Model cab(bool magnetOn) {
    // Side walls are drawn with the front of the cab at +x, and turning them by -90 brings that to
    // +z. Both get the same turn, not a mirrored one, so the quarter lights are at the front on
    // either side.
    const Outline side{{-0.9, 0}, {0.9, 0}, {0.9, 1.95}, {-0.9, 1.95}};
    const Outline end = opening({-0.7, 0}, {0.7, 1.95}, 0);
    const Outline quarterLight = opening({0.15, 0.95}, {0.8, 1.8});
    Model room;
    room.add(block({-1.05, -0.06, -0.9}, {0.7, 0, 0.9}, material::treadPlate(0.35)));
    // The last opening is the doorway. Its middle is at z = -0.35, which becomes 0.75 with the cab
    // at 1.1, in line with the ladder.
    room.add(wall(side, {quarterLight}, yellow(), {opening({-0.72, 0.06}, {0.02, 1.8})})).turn(-90).at(-0.68, 0, 0);
    room.add(wall(side, {quarterLight, opening({-0.75, 0.95}, {0.02, 1.8})}, yellow())).turn(-90).at(0.68, 0, 0);
    room.add(wall(end, {opening({-0.61, 0.92}, {0.61, 1.85})}, yellow())).at(0, 0, 0.9);
    room.add(wall(end, {opening({-0.45, 1.15}, {0.45, 1.75})}, yellow())).at(0, 0, -0.9);
    room.add(box({1.56, 0.12, 2.15}, material::paint(palette::cream), 0.05)).at(0, 1.93, 0.1);
    room.add(beacon()).at(-0.4, 2.05, -0.4);
    room.addPair(roundLamp(0.11).tilt(15).at(0.45, 2.17, 1.05));
    room.add(rod({0.3, 1.86, 0.95}, {0.48, 1.45, 0.95}, 0.008, material::rubber()));
    // Turned round, as the desk is built facing +z and the seat is behind it at z = -0.5.
    room.add(controlDesk(magnetOn)).turn(180).at(0, 0, 0.66);
    room.add(seat(0.52, palette::maroon)).at(0, 0.35, -0.5);
    room.add(cylinder(0.1, 0.36, material::iron())).at(0, 0, -0.5);
    room.add(lamp({.strength = 0.35, .halo = 0})).at(0, 1.7, -0.1);
    return room;
}

/// Stands upright on its pivot.
Model boom() {
    constexpr double taper = 2.2;
    constexpr double width = 0.95;
    Model jib;
    jib.add(lattice(taper, 0.45, width, 3, 0.06, yellow()));
    // The middle piece takes what the two tapered ends leave, 13 - 2 * 2.2 = 8.6, and its width
    // matches theirs at the joints.
    jib.add(lattice(boomLength - 2 * taper, width, width, 10, 0.06, yellow())).at(0, taper, 0);
    jib.add(lattice(taper, width, 0.35, 3, 0.06, yellow())).at(0, boomLength - taper, 0);
    jib.add(rod({-0.65, 0, 0}, {0.65, 0, 0}, 0.13, material::iron()));
    jib.add(cableDrum(0.38, 0.24, material::paint(palette::red))).at(0, boomLength, 0);
    return jib;
}

/// Its face lies on the origin, and its shackle is 1.4 above.
Model magnet() {
    const Material red = material::paint(palette::red, 0.35);
    Model disc;
    disc.add(cylinder(0.8, 0.08, material::iron()));
    disc.add(cylinder(0.85, 0.22, material::hazard(0.3))).at(0, 0.06, 0);
    disc.add(lathe({{0.84, 0.28}, {0.7, 0.38}, {0.25, 0.46}, {0.25, 0.58}, {0, 0.58}}, red));
    disc.addRing(sidePlate({{0.2, 0.3}, {0.82, 0.28}, {0.74, 0.44}, {0.2, 0.56}}, 0.04, red), 9);
    disc.addRing(chain({{0, 0.45, 0.66}, {0, 1.25, 0.03}}, 0.14), 3);
    disc.add(ellipsoid({0.13, 0.2, 0.13}, yellow())).at(0, 1.36, 0);
    return disc;
}

Model rigging(const CranePose& pose) {
    const Material wire = material::iron(0.1);
    const Vec3 tip = boomTip(pose);
    // Slew is left at zero on purpose: the rigging is turned together with the house, and passing
    // the slew here would apply it twice.
    const Vec3 face = craneMagnetFace({.boom = pose.boom, .cable = pose.cable});
    Model cables;
    for (const double side : {-0.09, 0.09}) {
        cables.add(rod(mastHead + Vec3{side * 2, 0.15, 0}, tip + Vec3{side, 0.25, 0}, 0.02, wire));
        // The hoist cables start 0.3 in front of the tip, straight above the magnet, and end at
        // its shackle, 1.4 above the face.
        cables.add(rod(tip + Vec3{side, 0, 0.3}, face + Vec3{side / 2, 1.4, 0}, 0.02, wire));
    }
    cables.add(rod({boomFoot.x, 2.5, 0.7}, tip + Vec3{0, 0.28, -0.1}, 0.018, wire));
    // The magnet's supply line leaves the boom at 70 per cent of its length and hangs slack.
    cables.add(tube(sagging(mix(boomFoot, tip, 0.7), face + Vec3{0, 0.55, -0.15}, 1), 0.02, material::rubber()));
    cables.add(magnet()).at(face).named("magnet");
    return cables;
}

const Models models{
    {"landmarks/crane", [] { return crawlerCrane(); }, {.round = -65, .above = 10}},
    {"landmarks/crane-cab", [] { return cab(true); }, {.round = -125, .above = 15}},
};

} // namespace

// The 0.3 keeps the magnet in front of the tip. With the default pose the face is at y = 11.56 -
// 5.5 = 6.06 and z = 10.6. The offset is added before the rotation, so it turns with the boom.
Vec3 craneMagnetFace(const CranePose& pose) {
    return Transform::rotation({0, 1, 0}, pose.slew).point(boomTip(pose) + Vec3{0, -pose.cable, 0.3});
}

Model crawlerCrane(const CranePose& pose) {
    static const Model tracks = undercarriage();
    static const Model machinery = house();
    static const Model jib = boom();
    // Works on a copy, which leaves the kept house unchanged for the next call.
    Model upper = machinery;
    upper.add(cab(pose.magnetOn)).at(-0.9, 3, 1.1).named("cab");
    upper.add(ladder(2.9, material::paint(palette::red, 0.3), 0.6)).turn(-90).at(-1.95, 0.2, 0.75).named("ladder");
    upper.addRow(bentTube({{-1.95, 3, 0.45}, {-1.95, 4, 0.45}, {-1.6, 4, 0.35}}, 0.02, 0.15, yellow()), 2, {0, 0, 0.7});
    // The boom is modelled upright, so an elevation of 48 means a tilt of 42. This puts its end
    // where boomTip() says.
    upper.add(jib).tilt(90 - pose.boom).at(boomFoot).named("boom");
    upper.add(rigging(pose));
    Model crane = tracks;
    // Turns about the y axis through the origin, the centre of the tracks, as craneMagnetFace()
    // does.
    crane.add(upper).turn(pose.slew);
    return crane.anchored();
}

} // namespace painter
