/*
 * Models a container fitted with lockers, and the trolley of racing seats beside it, and shows
 * them in five views from the whole corner down to single lockers. The lockers, the shrine and the
 * trophies are joined into one room, built once and used by every view. What comes and goes, such
 * as the seats, the tower and the skull knob, is left out of that room and added by the views
 * according to their overlays. The constants for the lockers and the trolley tie the models, the
 * cameras and the loose items together, so a change to one moves them all.
 */
#include "stages/train_entrance.h"

#include "items/items.h"
#include "landmarks/fittings.h"
#include "landmarks/tower.h"
#include "people/rabbit.h"
#include "props/barrel.h"
#include "props/house_lamps.h"
#include "props/keepsakes.h"
#include "props/scrap.h"
#include "props/signs.h"
#include "props/stores.h"
#include "props/wall_hangings.h"
#include "props/wreck.h"

// The containers: the lockers in one of them, and the flatbed beside it.
namespace painter {
namespace {

// The front is 0.2 behind the origin and the back another 0.4 behind that, at z = -0.6. Four
// lockers of 0.56 make the bank 2.24 wide between its outer uprights' middles.
constexpr double lockerWidth = 0.56, lockerFront = -0.2, lockerDepth = 0.4;
/// Over each tall locker is a small one.
constexpr double cubbyFloor = 1.72, cubbyHeight = 0.46;
// The two middle columns meet at x = 0, so these are the centres of columns 1 and 2, on the small
// lockers' floor and in the plane of their front. Contents placed from here go inwards with
// negative z.
constexpr Vec3 spookyCubby{-lockerWidth / 2, cubbyFloor, lockerFront},
    trophyCubby{lockerWidth / 2, cubbyFloor, lockerFront};
constexpr Vec3 flatbedFoot{-2.62, 0, 0};
// The top of the boards: whatever stands on the trolley uses this as its floor.
constexpr double flatbedHeight = 0.58;

/// Hinged at x = 0, and standing on y = 0.
Model lockerDoor(double height, Colour colour, int number) {
    const Material paint = material::paint(colour, 0.17).sized(0.4);
    // The door is 0.04 narrower than its locker. With the hinge set 0.02 in from the upright's
    // middle, the same gap remains on the other side.
    constexpr double width = lockerWidth - 0.04, middle = width / 2;
    Model door = box({width, height - 0.02, 0.016}, paint).at(middle, 0.01, 0);
    door.add(fitting::louvres({0.28, 0.12}, 4, paint)).at(middle, height - 0.22, 0.008);
    Canvas plate(60, 30, 96);
    plate.fill(palette::brass).text(std::to_string(number), {30, 15}, 18, palette::black);
    door.add(panel(plate, 0.09)).at(middle, height - 0.09, 0.011);
    // Tall doors have the handle 0.5 below the top, small ones near the foot. The tall door is
    // 1.72 - 0.15 - 0.04 = 1.53 high, so its handle starts at 1.03; the small one, 0.46 high, has
    // it at 0.08.
    const double grip = height > 1 ? height - 0.5 : 0.08;
    door.add(bentTube({{width - 0.06, grip, 0},
                       {width - 0.06, grip, 0.035},
                       {width - 0.06, grip + 0.11, 0.035},
                       {width - 0.06, grip + 0.11, 0}},
                      0.007, 0.015, material::steel()));
    return door;
}

Model lockerBank() {
    constexpr std::array<Colour, 4> colours{palette::teal, palette::mustard, palette::teal, palette::orange};
    constexpr double half = 2 * lockerWidth, floor = 0.15, top = cubbyFloor + cubbyHeight;
    const Material steel = material::paint(0x3d6a70, 0.15).sized(0.3);
    Model bank = block({-half, floor, -lockerDepth}, {half, top, 0.01 - lockerDepth}, steel);
    // Four lockers need five uprights. Each is 0.03 thick and straddles the line between two
    // columns, so a locker is 0.53 wide inside.
    bank.addRow(block({-half - 0.015, floor, -lockerDepth}, {0.015 - half, top, 0}, steel), 5, {lockerWidth, 0, 0});
    // The first shelf has its top at 1.72, the small lockers' floor. The second is 0.5 higher, so
    // its underside is at 2.18 and leaves exactly cubbyHeight between them.
    bank.addRow(block({-half, cubbyFloor - 0.04, -lockerDepth}, {half, cubbyFloor, 0}, steel), 2,
                {0, cubbyHeight + 0.04, 0});
    for (int column = 0; column < 4; ++column) {
        const double hinge = column * lockerWidth - half + 0.02;
        bank.add(lockerDoor(cubbyFloor - floor - 0.04, colours[column], 21 + column)).at(hinge, floor, 0);
        const Model small = lockerDoor(cubbyHeight, colours[3 - column], 12 + column);
        if (column == 2) {
            // Column 2 is hinged on its right, at 0.54. The door is turned open first and then
            // mirrored, so it swings away from column 1's door, which is hinged at -0.54, and
            // neither hides the other's locker.
            bank.add(small).turn(-128).mirror().at(lockerWidth - 0.02, cubbyFloor, 0.01);
        } else {
            bank.add(small).turn(column == 1 ? -125 : 0).at(hinge, cubbyFloor, 0.01);
        }
    }
    bank.add(graffiti(1.1, 2)).roll(14).scale(1, 1, 0.3).at(-0.52, 1.14, 0);
    bank.add(graffiti(0.5, 5)).roll(80).scale(1, 1, 0.3).at(-0.05, 1.2, 0);
    bank.add(stickers(0.45, 2)).at(0.8, 1.25, 0);
    bank.add(racePoster(0.24, 20)).roll(-4).at(0.33, 1.2, 0.012);
    // Up to here the fronts lie in the plane z = 0, which keeps the doors and stickers simple to
    // place. Only now does the whole bank move back.
    return bank.at(0, 0, lockerFront);
}

/// Sackcloth in blue overalls, with a pin in each knee. It sits, 0.27 high.
Model voodooDoll() {
    const Material sack = material::cloth(0xc9a66b).sized(0.3), denim = material::cloth(palette::blue).sized(0.3);
    const Material thread = material::matte(palette::black);
    Model doll = ellipsoid({0.047, 0.066, 0.036}, denim).at(0, 0.105, 0);
    doll.add(ellipsoid({0.04, 0.035, 0.03}, sack)).at(0, 0.155, 0);
    doll.addPair(beam({0.02, 0.14, 0.031}, {0.024, 0.185, 0.012}, 0.011, 0.005, denim));
    doll.addPair(sphere(0.006, material::metal(palette::brass)).at(0.02, 0.138, 0.035));
    doll.addPair(capsule({0.035, 0.165, 0}, {0.07, 0.105, 0.02}, 0.014, sack));
    doll.addPair(capsule({0.022, 0.06, 0}, {0.032, 0.05, 0.06}, 0.02, denim));
    // The shins end below y = 0, because the doll sits on a crate with its feet hanging in front.
    // Its origin is therefore above the floor it is placed over.
    doll.addPair(capsule({0.032, 0.05, 0.06}, {0.036, -0.02, 0.07}, 0.017, denim));
    doll.addPair(ellipsoid({0.018, 0.013, 0.026}, material::leather()).at(0.037, -0.036, 0.08));
    doll.addPair(rod({0.032, 0.05, 0.07}, {0.058, 0.085, 0.12}, 0.0013, material::chrome()));
    doll.addPair(sphere(0.008, material::lacquer(palette::red)).at(0.058, 0.085, 0.12));
    Model head = sphere(0.043, sack);
    head.add(cylinder(0.012, 0.005, material::plastic(palette::black))).tilt(90).at(-0.017, 0.008, 0.038);
    // The two passes slope opposite ways between heights 0 and 0.016 and cross at (0.017, 0.008),
    // level with the button that is the other eye.
    for (const double slant : {-1, 1}) {
        head.add(rod({0.009, 0.008 - 0.008 * slant, 0.042}, {0.025, 0.008 + 0.008 * slant, 0.036}, 0.0017, thread));
    }
    head.add(rod({-0.018, -0.015, 0.038}, {0.018, -0.017, 0.038}, 0.0014, thread));
    head.addRow(rod({-0.012, -0.011, 0.041}, {-0.012, -0.021, 0.037}, 0.0011, thread), 4, {0.008, 0, 0});
    for (int strand = -4; strand <= 4; ++strand) {
        // The nine strands fan out as they fall, and the outer ones are shorter: the middle one
        // ends at -0.066, the outermost at -0.05.
        head.add(capsule({strand * 0.006, -0.032, 0.022}, {strand * 0.008, -0.066 + std::abs(strand) * 0.004, 0.04},
                         0.004, material::cloth(palette::white)));
    }
    // A quarter arc turned about the upright axis makes a dome, which is the cap.
    head.add(lathe(arc({0, 0.016}, 0.042, 0, 90), material::cloth(palette::red)));
    doll.add(head).roll(-14).at(0.006, 0.225, 0.004);
    return doll;
}

/// A welder's mask with far too many teeth painted on it, 0.31 high.
Model grinningMask() {
    const Material shell = material::paint(palette::charcoal, 0.12).sized(0.15);
    Model mask =
        lathe(curved({{0.06, 0}, {0.098, 0.05}, {0.108, 0.16}, {0.098, 0.25}, {0.05, 0.3}, {0, 0.31}}), shell, 230);
    mask.add(box({0.15, 0.068, 0.04}, material::steel(0.15).sized(0.2))).at(0, 0.17, 0.095);
    // Visor, glass and eyes share a centre at 0.204. Their fronts are at about z = 0.115, 0.117
    // and 0.12, so each shows before the last.
    mask.add(box({0.128, 0.046, 0.004}, material::lacquer(0x0c2410))).at(0, 0.181, 0.115);
    mask.addPair(ellipsoid({0.018, 0.007, 0.002}, material::glow(palette::lime, 1.6)).roll(18).at(0.03, 0.204, 0.118));
    mask.addPair(cylinder(0.018, 0.016, material::plastic(palette::red)).roll(-90).at(0.104, 0.19, 0));
    Canvas grin(100, 60);
    const Outline lips =
        curved({{3, 6}, {3, 6}, {50, 22}, {97, 6}, {97, 6}, {78, 44}, {50, 56}, {22, 44}}, Ends::Closed);
    grin.polygon(lips, palette::cream);
    for (int gap = -3; gap <= 3; ++gap) {
        // The squares bend the ends of the gaps along the lips. The middle gap runs from 22 to 56
        // at x = 50, the last from 13 to about 41 near x = 83.
        grin.line({{50 + gap * 11, 22 - gap * gap}, {50 + gap * 10.5, 56 - gap * gap * 1.7}}, 1.8, palette::black);
    }
    // The lips are drawn last, so that their thick line covers the ends of the gaps.
    grin.line(curved({{6, 10}, {25, 31}, {50, 39}, {75, 31}, {94, 10}}), 1.8, palette::black)
        .line(lips, 4.5, palette::red, Ends::Closed);
    mask.add(decal(grin, 0.18, 0.06)).at(0, 0.098, 0.09);
    return mask;
}

/// Spun across a corner at the origin, down and towards +x.
Model cobweb(double reach) {
    const Material silk = material::matte(palette::white).inked(0);
    Model web;
    for (int spoke = 0; spoke < 5; ++spoke) {
        // A point at a share of the reach along a spoke. The step may be fractional, which gives
        // points between two spokes; steps 0 to 4 cover a quarter turn.
        const auto along = [&](double share, double step) {
            const Vec2 flat = polar(reach * share, -22.5 * step);
            return Vec3{flat.x, flat.y, 0};
        };
        web.add(rod({}, along(1, spoke), 0.0006, silk));
        // Threads join a spoke to the next, so the fifth spoke starts none. The shares are 0.25,
        // 0.45, 0.65 and 0.85, which makes four threads in each of the four gaps.
        for (double share = 0.25; spoke < 4 && share < 1; share += 0.2) {
            web.add(
                tube({along(share, spoke), along(share * 0.9, spoke + 0.5), along(share, spoke + 1)}, 0.0005, silk));
        }
    }
    return web.shadowless();
}

Model candle(double height) {
    Model candle = cylinder(0.014, height, material::matte(palette::cream).glowing(0.3));
    candle.add(ellipsoid({0.022, 0.006, 0.022}, material::matte(palette::cream)));
    // The flame is 0.013 from middle to tip, so its lower end floats 0.001 above the wax.
    candle.add(ellipsoid({0.005, 0.013, 0.005}, material::glow())).at(0, height + 0.014, 0);
    candle.add(lamp({.strength = 0.012, .radius = 0.02, .halo = 0.035})).at(0, height + 0.016, 0);
    return candle;
}

// Measured from the spooky locker's own place. The tin, the knob in it and the camera of lockerRow
// all depend on this.
constexpr Vec3 skullTin{-0.165, 0, -0.07};
constexpr double skullTinHeight = 0.055;

Model spookyShrine() {
    Model shrine;
    shrine.add(crate({0.4, 0.3, 0.3}).scale(0.33)).at(-0.03, 0, -0.15);
    // The crate is 0.3 * 0.33, about 0.1 high. At 0.065 the doll's body, whose lowest point is
    // 0.039 above its origin, rests on the crate, and its feet stay just clear of the floor.
    shrine.add(voodooDoll()).turn(5).at(-0.035, 0.065, -0.125);
    shrine.add(grinningMask()).scale(1.1).turn(-16).tilt(-6).at(0.155, 0.02, -0.17);
    shrine.add(cylinder(0.045, skullTinHeight, material::paint(palette::maroon, 0.1).sized(0.1))).at(skullTin);
    shrine.add(candle(0.24)).at(-0.235, 0, -0.3);
    shrine.add(candle(0.04)).at(0.055, 0, -0.03);
    // The upright's inner face is 0.28 - 0.015 = 0.265 from the locker's middle, so the webs start
    // right in the upper corners. The second is mirrored to spread inwards from the right.
    shrine.add(cobweb(0.17)).at(-0.265, cubbyHeight, -0.04);
    shrine.add(cobweb(0.12)).mirror().at(0.265, cubbyHeight, -0.02);
    shrine.add(lamp({.colour = 0x8cff7a, .strength = 0.03, .radius = 0.03, .halo = 0})).at(0, 0.38, -0.25);
    return shrine.at(spookyCubby);
}

/// The gear knob, of which `showing` stands above the tin's lid.
Model skullInItsTin(double scale, double showing) {
    const Model knob = itemModel(Item::shifterSkull).shadowless().scale(scale).turn(12);
    // The top of the scaled and turned knob is measured and taken off, so `showing` holds at any
    // scale; the rest sinks into the tin. With 0.036 showing, the top is at 1.72 + 0.055 + 0.036 =
    // 1.811.
    return knob.at(spookyCubby + skullTin + Vec3{0, skullTinHeight + showing - knob.bounds().high.y, 0});
}

Model rosette(Colour colour) {
    Model prize = extrusion(star(16, 0.04, 0.032), 0.004, material::cloth(colour));
    Canvas middle(20, 20, 96);
    middle.disc({10, 10}, 10, palette::cream).text("2", {10, 10}, 11, palette::black);
    prize.add(panel(middle, 0.04)).at(0, 0, 0.004);
    // A box stands on its foot, so a roll of 192 degrees makes the ribbon hang, 12 degrees off the
    // vertical, and the mirrored one spreads the other way.
    prize.addPair(box({0.018, 0.09, 0.002}, material::cloth(colour)).roll(192).at(0.004, -0.02, -0.002));
    return prize;
}

Model trophyShelf() {
    Model shelf;
    shelf.add(trophyCup(2)).scale(1.08).turn(8).at(-0.125, 0, -0.12);
    shelf.add(trophyCup(2)).scale(0.75).turn(-6).at(0.05, 0, -0.15);
    shelf.add(trophyCup(2)).scale(0.9).at(0.2, 0, -0.31);
    // The back wall's face is at 0.01 - lockerDepth, so the picture hangs 0.005 in front of it.
    shelf.add(framedPicture(2, 0.2)).roll(3).at(0.06, 0.34, 0.015 - lockerDepth);
    shelf.add(rosette(palette::red)).at(0.22, 0.39, -0.37);
    shelf.add(rosette(palette::blue)).turn(90).at(-0.26, 0.34, -0.1);
    shelf.add(lamp({.strength = 0.04, .radius = 0.03, .halo = 0})).at(0, 0.42, -0.03);
    return shelf.at(trophyCubby);
}

/// A platelayers' trolley before the side of a red container, with a crate and some sheets on it.
Model flatbed() {
    Model bed = box({2.2, 0.1, 1.2}, material::planks(palette::driftwood)).at(-0.55, flatbedHeight - 0.1, -0.75);
    bed.add(box({2.24, 0.13, 1.24}, material::hazard(0.35))).at(-0.55, flatbedHeight - 0.17, -0.75);
    for (const double x : {-1.3, 0.25}) {
        // The wheels' radius equals the height of their axles, so they touch the ground. The
        // second of each pair is a metre farther back.
        bed.addRow(fitting::wheel(0.2, 0.08, palette::red, 0.002).turn(-90).at(x, 0.2, -0.25), 2, {0, 0, -1});
    }
    bed.add(crate({0.75, 0.52, 0.55})).turn(6).at(-0.82, flatbedHeight, -0.45);
    bed.add(tinSheet({0.9, 1.3}, palette::cream, 0.6)).tilt(-12).roll(4).at(-0.85, flatbedHeight, -0.95);
    bed.add(tinSheet({0.7, 1.15}, palette::teal, 0.6)).tilt(-14).roll(-5).at(-1.45, flatbedHeight, -0.85);
    bed.add(barrel(palette::yellow).centred()).roll(90).turn(8).at(-0.8, 0.29, 0.25);
    bed.add(shippingContainer(palette::maroon)).turn(90).at(-1.4, 0, -2.7);
    return bed.anchored().at(flatbedFoot);
}

/// One seat is still on the trolley, and the other has been lifted down.
Model racingSeats() {
    Model seats;
    seats.add(racingSeat()).turn(-22).at(-0.04, flatbedHeight, -0.55);
    // The front edge of the boards is at z = -0.15 here, so this seat, at 0.3, stands on the
    // ground before the trolley.
    seats.add(racingSeat()).turn(-30).at(0.2, 0, 0.3);
    return seats.at(flatbedFoot);
}

void containerCorner(Stage& stage) {
    stage.add(sidings::lockerRoom());
    stage.add(flatbed());
    stage.add(sidings::pointLever()).turn(-20).at(2.3, 0, 0.9);
    stage.add(bucket()).at(1.3, 0, 0.7);
    stage.add(jerryCan()).turn(25).at(-1.55, 0, 0.1);
    // Reserves the ground where the second seat is set down, whether or not the seats are shown,
    // and does so before the yard is dressed.
    stage.keepClear(Bounds{flatbedFoot - Vec3{0.5, 0, 0.5}, flatbedFoot + Vec3{0.6, 1, 1}});
    dressYard(stage, sidings::yard);
}

/// The containers, with the tower behind them for as long as it stands.
void containers(Stage& stage) {
    stage.camera({-0.92, 1.6, 6.75}, {-0.92, 1.36, 0}, 60);
    stage.sun(-24, 30);
    stage.keepClear(Region{0, 150, 0, 226});
    containerCorner(stage);
    if (stage.shows(9400))
        stage.add(racingSeats().shadowless());
    // The tower is placed from a pixel near the top of the picture, 28 deep, with its foot 9 below
    // that point. The region reserved above keeps that corner of the picture open for it.
    if (!stage.shows(9399)) {
        const Vec3 top = stage.point({72, 12}, on::depth(28));
        stage.add(partsTower().shadowless()).scale(0.3).at(top.x, top.y - 9, top.z);
    }
}

/// The trolley with the racing seats.
void trolley(Stage& stage) {
    stage.camera(flatbedFoot + Vec3{-0.2, 1.5, 3}, flatbedFoot + Vec3{-0.16, 0.78, 0}, 60);
    stage.sun(-14, 32);
    containerCorner(stage);
    if (stage.shows(9396))
        stage.add(racingSeats()).subject(3516);
}

/// The lockers, two of which stand open.
void lockerRow(Stage& stage) {
    const Vec3 tinTop = spookyCubby + skullTin + Vec3{0, skullTinHeight, 0};
    // A trial camera at the origin. A pixel's point at a given depth is then simply its offset
    // from the eye, and taking that from tinTop gives the eye that puts the tin's top at pixel
    // (525, 291). This works only while both cameras share the same direction and angle.
    stage.camera({}, {0, -0.08, -1}, 60);
    const Vec3 eye = tinTop - stage.point({525, 291}, on::depth(2.65));
    stage.camera(eye, eye + Vec3{0, -0.08, -1}, 60);
    stage.sun(-12, 14);
    containerCorner(stage);
    Model board = box({0.44, 0.22, 0.015}, material::paintedWood(palette::cream, 0.2));
    board.add(graffiti(0.42, 7)).scale(1, 1, 0.2).at(0, 0.11, 0);
    // The board stands on the bank's roof, whose top is at 1.72 + 0.46 + 0.04 = 2.22, and leans by
    // 8 degrees.
    stage.add(board).tilt(-8).at(-0.9, cubbyFloor + cubbyHeight + 0.04, lockerFront - 0.03);
    stage.put(graffiti(0.6, 4).scale(1, 1, 0.5).roll(70), {120, 380}, on::wall);
    if (stage.shows(9398))
        stage.add(skullInItsTin(0.3, 0.036));
}

/// Inside the spooky locker.
void spookyLocker(Stage& stage) {
    stage.camera(spookyCubby + Vec3{-0.04, 0.27, 0.66}, spookyCubby + Vec3{-0.04, 0.195, -0.1}, 60);
    stage.sun(-12, 14);
    stage.light().sunStrength = 0.45;
    stage.light().vignette = 0.5;
    stage.add(sidings::lockerRoom());
    // The knob is larger here than in lockerRow, 0.66 against 0.3, and shows 0.112 instead of
    // 0.036, though the tin is the same. Each view sets its own pair of values.
    if (stage.shows(9397))
        stage.add(skullInItsTin(0.66, 0.112)).subject(3525);
}

/// Odo's second prizes, and a young rabbit that has moved in with them.
void trophies(Stage& stage) {
    stage.camera(trophyCubby + Vec3{-0.05, 0.27, 0.64}, trophyCubby + Vec3{-0.05, 0.2, -0.1}, 60);
    stage.sun(-12, 14);
    stage.add(sidings::lockerRoom());
    stage.add(runawayRabbit(RabbitPose::Sitting, -15))
        .scale(0.62)
        .turn(-12)
        .at(trophyCubby + Vec3{0.185, 0, -0.1})
        .subject(3522);
}

const Stages stages{{1723, containers}, {1719, trolley}, {1720, lockerRow}, {1721, spookyLocker}, {1722, trophies}};

} // namespace

Model sidings::lockerRoom() {
    // Built on the first call and kept, since several views ask for it. It must hold nothing that
    // depends on a stage's state, or the first view's version would appear in all of them.
    static const Model model = [] {
        Model room;
        room.add(shippingContainer(palette::blue, 100, 125)).at(0, 0, -3);
        room.add(shippingContainer(palette::orange)).turn(4).at(0.25, 2.6, -3.5);
        room.add(lockerBank());
        room.add(spookyShrine());
        room.add(trophyShelf());
        room.add(graffiti(0.6, 7)).at(-0.85, 2.15, lockerFront);
        room.add(festoon({-1.15, 2.5, 0.03}, {1.15, 2.5, 0.03}, 0.1));
        return room.anchored();
    }();
    return model;
}

} // namespace painter
