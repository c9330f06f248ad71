/*
 * Builds five views of a double gate and of two car seats by a fire, and lends the open gate to
 * other stages. The gateway and the fireside are each modelled about their own origin, then set
 * into a view with a transform, so the same pieces serve both wide and close shots. The leaves are
 * kept apart from the gateway because a picture number decides whether they are shut. Small items
 * are first placed on a seat, and then move with the fireside. Views set the camera first and
 * dress the yard before adding what depends on the picture.
 */
#include "stages/crusher_clearing_gate.h"

#include "items/engine_parts.h"
#include "items/items.h"
#include "landmarks/bikes.h"
#include "landmarks/boats.h"
#include "landmarks/catapult.h"
#include "landmarks/fittings.h"
#include "landmarks/tower.h"
#include "props/barrel.h"
#include "props/crockery.h"
#include "props/electronics.h"
#include "props/house_lamps.h"
#include "props/overhead.h"
#include "props/plants.h"
#include "props/scrap.h"
#include "props/seating.h"
#include "props/signs.h"
#include "props/stores.h"
#include "props/timber.h"
#include "props/wreck.h"
#include "stages/corner.h"
#include "stages/crusher_clearing.h"
#include "stages/crusher_clearing_wreck.h"

// The locked gate to the scrap pile, and the two car seats by Odo's fire.
namespace painter {
namespace {

using clearing::yard;
using namespace corner;

constexpr double gateHalfWidth = 1.4;
constexpr double seatHeight = 0.44;
const Transform backSeat = placed({-1, 0, -0.55}, 22);
const Transform frontSeat = placed({0.85, 0, 0.25}, -20);

/// Hinged at the origin, and reaching along +x.
Model gateLeaf(Warning warning) {
    // The leaf is 0.04 shorter than half the opening, so two shut leaves leave a gap of 0.08
    // between them.
    constexpr double width = gateHalfWidth - 0.04;
    const Material frame = material::paint(palette::red, 0.25);
    const Outline edge = rectangle({width - 0.04, 1.85}, 0, {width / 2, 1.05});
    Model leaf = bentTube(atDepth(edge, 0), 0.036, 0.12, frame, Ends::Closed);
    // Seven bars from x = 0.19 to 1.18. They rise to 2.1, above the top of the frame at 1.975, and
    // the brass points below use the same start and spacing to sit on them.
    leaf.addRow(rod({0.19, 0.6, 0}, {0.19, 2.1, 0}, 0.012, frame), 7, {0.165, 0, 0});
    leaf.addRow(cone(0.026, 0, 0.1, material::metal(palette::brass)).at(0.19, 2.1, 0), 7, {0.165, 0, 0});
    leaf.add(rod({0, 0.66, 0}, {width, 0.66, 0}, 0.028, frame));
    leaf.add(block({0.04, 0.15, -0.01}, {width - 0.04, 0.65, 0.012}, material::corrugated(palette::yellow, 0.3)));
    leaf.add(warningBoard(warning)).scale(0.72).roll(3).at(0.58, 1.38, 0.04);
    // The hinge barrels lie on the axis x = 0, so they stay in place when the leaf is turned.
    leaf.addRow(cylinder(0.055, 0.14, material::iron(0.5)).at(0, 0.35, 0), 2, {0, 1.25, 0});
    return leaf;
}

/// Hangs from the top of its shackle.
Model greatPadlock() {
    const Material brass = material::metal(0xe0ae3c).rusty(0.08).sized(0.3);
    Model lock =
        bentTube({{-0.08, -0.2, 0}, {-0.08, 0, 0}, {0.08, 0, 0}, {0.08, -0.2, 0}}, 0.02, 0.08, material::chrome());
    // The body spans y from -0.40 to -0.14, and the shackle's legs reach down to -0.2, so they end
    // inside it.
    lock.add(extrusion(rectangle({0.3, 0.26}, 0.07, {0, -0.27}), 0.09, brass, 0.015));
    lock.addRow(fitting::rivets({-0.11, -0.185, 0.045}, {0.11, -0.185, 0.045}, 2, brass, 0.013), 2, {0, -0.17, 0});
    const Outline keyhole = joined({arc({0, -0.245}, 0.028, -55, 235), {{-0.026, -0.335}, {0.026, -0.335}}});
    // Slightly deeper than the 0.09 body, so the black shape stands 0.003 proud of each face
    // instead of being lost in the brass.
    lock.add(extrusion(keyhole, 0.096, material::matte(palette::black), 0));
    return lock;
}

enum class Lock { On, Off };

// Each view has its own picture of the shut gate and passes that number. When it is not shown, the
// gate stands open.
Lock lockWhile(const Stage& stage, story::PictureId shutGate) {
    return stage.shows(shutGate) ? Lock::On : Lock::Off;
}

Model gateLeaves(Lock lock) {
    const bool shut = lock == Lock::On;
    // A positive turn carries the free end towards -z, away from the viewer. At 78 degrees the
    // left leaf ends near x = -1.12, z = -1.33.
    const double swing = shut ? 0 : 78;
    Model leaves;
    leaves.add(gateLeaf(Warning::Skull)).turn(swing).at(-gateHalfWidth, 0, 0);
    // Mirrored after the turn and before the move, so the same swing opens this leaf the opposite
    // way and its hinge lands on the right post.
    leaves.add(gateLeaf(Warning::NoEntry)).turn(swing).mirror().at(gateHalfWidth, 0, 0);
    if (shut) {
        for (const double sag : {0.05, 0.13}) {
            // The ends rise by the sag and the chain drops by twice that, so the two loops bottom
            // out at 1.15 and 1.07, on either side of the padlock's 1.1.
            leaves.add(fitting::chain(sagging({-0.24, 1.2 + sag, 0.04}, {0.24, 1.2 + sag, 0.04}, 2 * sag), 0.08));
        }
        leaves.add(greatPadlock()).roll(5).at(0, 1.1, 0.09).subject(4918);
    }
    return depicting(things::clearingGate, shut ? "padlocked" : "open", leaves);
}

// Each post is centred at 1.52 and spans 1.41 to 1.63, just clear of the hinge at 1.4. The fence
// starts at 1.62, inside the post's outer edge, so no gap shows; a run of 9 ends at 10.62.
Model postsAndFence(double run) {
    Model way;
    for (const int side : {-1, 1}) {
        const double x = side * (gateHalfWidth + 0.12);
        way.add(box({0.22, 2.3, 0.22}, material::hazard(0.3))).at(x, 0, 0);
        way.add(side < 0 ? stormLantern(palette::green, 0) : fitting::beacon()).at(x, 2.3, 0);
        way.add(fence(FenceKind::Tin, run, 2.05, 7 + side, palette::yellow)).at(x + side * (run / 2 + 0.1), 0, -0.02);
    }
    return way;
}

/// All that stands around the gate's leaves, with the red earth of the scrap pile beyond.
Model gateway() {
    Model way = postsAndFence(9);
    way.add(groundStain(0x7a3a24, 9, 1)).at(0, 0, -6);
    way.add(tireRuts(2)).at(0, 0, -1);
    way.add(scrapHeap(5, 1.7, 2)).at(-3.6, 0, -6.5);
    way.add(scrapHeap(5, 1.8, 5)).at(4, 0, -8);
    way.add(scrapHeap(7, 1.7, 7)).at(0.3, 0, -14);
    way.add(junkWasher()).turn(-20).at(2.02, 0, 0.5);
    way.add(oddsAndEnds(2)).turn(10).at(2.02, 0.85, 0.5);
    way.add(junkMuffler().roll(75).grounded()).at(2.8, 0, 0.25);
    way.add(tireStack(2, 1)).at(-2.05, 0, 0.5);
    return way;
}

/// A gash in upholstery, along x, with the stuffing bulging out of it.
Model gash(int seed) {
    Random random(seed);
    Outline rim;
    for (int angle = 0; angle < 360; angle += 20) {
        // Every second point lies on the full ellipse and those between are pulled in by a random
        // amount, which gives a ragged edge of 18 points. The tufts draw from the same generator,
        // so changing the rim's draws also moves them.
        const Vec2 point = polar(angle % 40 == 0 ? 1 : random.range(0.6, 0.85), angle);
        rim.emplace_back(0.15 * point.x, 0.07 * point.y);
    }
    Model wound = extrusion(rim, 0.008, material::matte(0x241a14), 0).tilt(90);
    for (int tuft = 0; tuft < 40; ++tuft) {
        const Vec3 place = random.inDisc(1) * Vec3{0.1, 0, 0.035} - Vec3{0, 0.006, 0};
        wound.add(sphere(random.range(0.016, 0.026), material::fur(0xe0c27a).inked(0))).at(place);
    }
    return wound;
}

/// A bench out of a car, 1.4 wide, on two rims. It is split here and there, and the springs are coming through.
Model benchSeat(Colour colour, int seed) {
    const Material hide = material::leather(colour).dirty(0.3);

    Model pad = box({1.4, 0.15, 0.58}, hide, 0.06);
    // The ribs are 0.112 wide but 0.11 apart, so neighbours overlap a little and leave no slit.
    pad.addRow(box({0.112, 0.06, 0.5}, hide, 0.025).at(-0.55, 0.11, 0), 11, {0.11, 0, 0});
    pad.add(
        tube(atHeight(rectangle({1.33, 0.53}, 0.06), 0.145), 0.009, material::leather(palette::cream), Ends::Closed));
    Model seat;
    // The pad with its ribs is 0.17 thick, so this puts its top exactly at seatHeight, on which
    // the items on the seats rely.
    seat.add(pad).at(0, seatHeight - 0.17, 0);
    // The same pad again as the backrest, leaning back 14 degrees from upright. The gash and tape
    // on it repeat the tilt of 76 to lie flat against it.
    seat.add(pad).tilt(76).at(0, 0.66, -0.43);
    seat.addPair(cylinder(0.2, 0.27, material::rust()).at(0.45, 0, -0.05));
    seat.addPair(bentTube({{0.7, 0.33, 0.1}, {0.7, 0.33, -0.36}, {0.7, 0.75, -0.44}}, 0.014, 0.08, material::chrome()));
    // The seed's parity picks the damaged end. Seat 1 is split at x = -0.52, away from its cushion
    // at 0.47, and seat 2 at 0.52, away from the spark plugs between -0.42 and 0.24. A new seed
    // can bring them together.
    const double side = seed % 2 == 0 ? 1 : -1;
    seat.add(gash(seed)).turn(70).at(0.52 * side, seatHeight, 0.06);
    seat.add(helix(0.035, 0.14, 5, 0.005, material::rust())).roll(-16).at(0.52 * side, seatHeight, 0.06);
    seat.add(gash(seed + 2)).turn(35).tilt(76).at(side > 0 ? -0.35 : 0.1, 0.72, -0.268);
    for (const int angle : {35, -40}) {
        // Two crossed strips of tape. The tiny term in z, 0.0007 for one and -0.0008 for the
        // other, keeps their faces from sharing a plane where they cross.
        seat.add(box({0.22, 0.004, 0.05}, material::cloth(palette::silver), 0))
            .turn(angle)
            .tilt(76)
            .at(0.3 * side, 0.66, -0.253 + angle * 2e-5);
    }
    return seat;
}

/// A truck's rim full of embers, with the kettle on.
Model firePit() {
    const Outline rim{{0.3, 0}, {0.34, 0}, {0.29, 0.06}, {0.29, 0.19}, {0.35, 0.25}, {0.32, 0.25}, {0.26, 0.18}};
    Model pit = lathe(rim, material::paint(palette::orange, 0.5));
    // The wall here has a radius of 0.29 and the spheres reach 0.299, so they show on the outside
    // as ten glowing holes.
    pit.addRing(sphere(0.022, material::glow(palette::orange, 2)).at(0, 0.12, 0.277), 10);
    pit.add(cylinder(0.26, 0.17, material::glow(0xe0481a, 1.4)));
    pit.addRing(rod({0.05, 0.17, 0.24}, {-0.04, 0.24, 0.02}, 0.035, material::bark(0x2a211c)), 6);
    // Four bars from x = 0.04 to 0.22. The kettle stands over their middle, at 0.13, and at the
    // height of their tops.
    pit.addRow(rod({0.04, 0.27, -0.3}, {0.04, 0.27, 0.3}, 0.006, material::iron()), 4, {0.06, 0, 0});
    pit.add(teaKettle(palette::sky)).at(0.13, 0.275, 0);
    return pit;
}

Model fireside() {
    Model table = crate({0.45, 0.42, 0.4});
    table.add(stormLantern(palette::red, 0)).at(-0.08, 0.42, -0.04);
    table.add(coffeeMug()).at(0.11, 0.42, 0.08);
    Model back = benchSeat(palette::teal, 1);
    back.add(cushion(material::plaid(palette::mustard, palette::maroon))).tilt(58).turn(-18).at(0.47, 0.6, -0.18);
    back.add(cassetteStack(3, 1)).turn(25).at(-0.3, seatHeight, -0.1);
    Model place;
    // The names given here are the ones carSeats looks up to mark its subjects, so the two must be
    // changed together.
    place.add(Part(back, backSeat)).named("back seat");
    place.add(Part(benchSeat(palette::maroon, 2), frontSeat)).named("front seat");
    place.add(firePit()).at(-0.5, 0, 1.05).named("fire pit");
    place.add(groundStain(palette::charcoal, 1.3, 2)).at(-0.5, 0, 1.05);
    place.add(table).turn(12).at(0.1, 0, -0.75);
    place.add(bottleClutter(0.6, 3)).at(1.85, 0, 0.9);
    place.add(motorbike(palette::blue)).roll(-8).turn(-28).at(-2.55, 0, -0.35).named("motorbike");
    for (const Vec3 log : {Vec3{-1.5, 0.06, 1.1}, {-1.37, 0.06, 1.12}, {-1.43, 0.17, 1.1}}) {
        place.add(rod(log, log + Vec3{0.1, 0, 0.42}, 0.062, material::bark()));
    }
    return place;
}

// Placed on the back seat but returned in the fireside's frame. A view that moves the fireside
// must add this with the same transform, as gateYard does with seats.
Model domeLightOnTheSeat() {
    return Part(itemModel(Item::lightDome).sized(0.3).tilt(24).turn(-10).grounded().at(0.02, seatHeight, 0.04),
                backSeat);
}

/// One of the four that are strewn over the front seat.
Model strewnSparkPlug(int which) {
    constexpr std::array<double, 4> turns{25, -30, 200, 140};
    const Model plug = item::sparkPlug().sized(0.19).roll(90).turn(turns[which]).grounded();
    return Part(plug.at(-0.42 + 0.22 * which, seatHeight, which % 2 == 0 ? -0.04 : 0.11), frontSeat);
}

Model strewnSparkPlugs() {
    Model plugs;
    for (int which = 0; which < 4; ++which) {
        plugs.add(strewnSparkPlug(which));
    }
    return plugs;
}

// The clearing ends 7 short of the boundary: a boundary of 30 gives 23, and 50 gives 43.
Yard beyondTheGate(double boundary) {
    Yard beyond = yard;
    beyond.backlot = Backlot::Scrap;
    beyond.clearing = boundary - 7;
    beyond.boundary = boundary;
    beyond.trees = 9;
    return beyond;
}

/// The gate between the seats and the wreck, with the catapult on its heap and the tower beyond the fence.
void gateYard(Stage& stage) {
    stage.camera({0, 2.5, 10}, {0, 1.2, 0}, 64);
    stage.sun(-35, 34);
    const Transform seats = placed({-2.85, 0, 1.7}, 20);
    const Transform wagon = placed({4.7, 0, 1.5}, -80);
    constexpr Vec3 knoll{-0.6, 2.75, -12};
    setUp(stage, gateway());
    setUp(stage, fireside(), seats);
    setUp(stage, clearing::wreckOnBlocks(), wagon);
    stage.add(wreckStack(4, 2)).turn(82).at(6.2, 0, -1.8);
    stage.add(cabinCruiser()).turn(80).at(-9.6, 0, -3);
    stage.add(cone(5.4, 4, knoll.y - 0.1, material::earth(0x8a5236))).at(knoll.x, 0, knoll.z);
    for (const int side : {-1, 1}) {
        stage.add(scrapHeap(4.4, 2.6, 2 + side)).at(3.9 * side, 0, knoll.z + 3.5);
        stage.add(scrapHeap(3.2, 2.3, 5 + side)).at(1.75 * side, 0, knoll.z + 5.8);
    }
    stage.add(ladder(3.1)).tilt(-27).at(0.1, 0, knoll.z + 5.5);
    stage.add(scrapHeap(8, 4.4, 3)).at(-9.5, 0, -15);
    // Starts at the top of the left post, whose centre is at -1.52. The figure is written out here
    // and in byTheFire, so it must follow any change to gateHalfWidth.
    stage.add(stringLights({-1.52, 2.3, 0.1}, {-6.6, 2.5, 0.1}));
    stage.put(barrel(palette::blue).roll(90).turn(30).grounded(), {1100, 715});
    stage.put(spilledScrap(1.2, 2), {930, 670});
    stage.put(tireStack(2, 6), {150, 715});
    stage.put(looseDoor(palette::orange).tilt(-82).turn(30).grounded(), {390, 680});
    stage.put(puddle(1.7, 4), {690, 580});
    stage.keepClear(Region{470, 850, 0, 300});
    Yard beyond = beyondTheGate(50);
    beyond.trees = 5.5;
    dressYard(stage, beyond);

    stage.add(gateLeaves(lockWhile(stage, 8367)));
    if (stage.shows(8364))
        stage.add(domeLightOnTheSeat(), seats);
    if (stage.shows(8365))
        stage.add(strewnSparkPlugs(), seats);
    if (stage.shows(8366))
        stage.add(clearing::mirrorsByTheWheelWell(), wagon);
    if (stage.shows(8371))
        stage.add(partsTower().shadowless()).scale(0.58).turn(25).at(17.8, 0, -66).subject(4925);
    // The later state is tested first, so 8375 wins if 8372 is shown as well. With neither, the
    // catapult still appears, in the state after the debris is cleared.
    const Flag built = stage.shows(8375)   ? Flag::installedWasherDryer
                       : stage.shows(8372) ? Flag::installedLampPost
                                           : Flag::clearedDebris;
    // Works out at (-1.9, 2.75, -10.5), nearer the camera than the knoll's centre but still within
    // its top radius of 4.
    stage.add(catapult(stage.stateAt(built)).shadowless()).turn(-70).at(knoll - Vec3{1.3, 0, -1.5});
}

/// The gate, close, with its padlock.
void lockedGate(Stage& stage) {
    stage.camera({-0.1, 1.35, 3.8}, {-0.09, 1.15, 0}, 64);
    stage.sun(-40, 30);
    setUp(stage, gateway());
    // Covers the shut leaves and the space they swing through, back to z = -1.5, because they are
    // added after the dressing.
    stage.keepClear(Bounds{{-1.4, 0, -1.5}, {1.4, 2, 0.3}});
    dressYard(stage, beyondTheGate(30));
    stage.add(gateLeaves(lockWhile(stage, 8357)));
}

const Transform gateFromTheSeats = placed({4.35, 0, -3.5}, -8);

// Leaves out the gate's leaves, since their state depends on the view's own picture; carSeats adds
// them itself.
void byTheFire(Stage& stage) {
    setUp(stage, fireside());
    setUp(stage, gateway(), gateFromTheSeats);
    stage.add(cabinCruiser()).turn(75).at(-6.6, 0, -3.4);
    stage.add(stringLights({-2.5, 2.3, -2.3}, gateFromTheSeats.point({-1.52, 2.3, 0.1}), 0.45));
    // The point gives a position on the fence but no direction, so the gate's turn of -8 is
    // repeated to lay the paint along it.
    stage.add(graffiti(2.2, 1)).scale(1, 1, 2).turn(-8).at(gateFromTheSeats.point({-3.9, 1.25, 0}));
}

/// Both seats and the fire, between the boat's bow and the gate.
void carSeats(Stage& stage) {
    stage.camera({0, 1.65, 4.3}, {0, 0.8, 0}, 64);
    stage.sun(42, 33);
    byTheFire(stage);
    stage.subject(4891, "fire pit");
    stage.subject(4892, "front seat");
    stage.subject(4893, "back seat");
    stage.subject(4894, "motorbike");
    dressYard(stage, beyondTheGate(30));
    stage.add(gateLeaves(lockWhile(stage, 8356)), gateFromTheSeats);
    if (stage.shows(8351))
        stage.add(strewnSparkPlugs());
    if (stage.shows(8352))
        stage.add(domeLightOnTheSeat());
}

/// The back seat, with the dome light on it.
void tealSeat(Stage& stage) {
    // Eye and target are in the seat's frame, so the shot follows the seat if backSeat is changed.
    stage.camera(backSeat.point({-0.42, 0.98, 1.05}), backSeat.point({0.08, 0.56, 0}), 62);
    stage.sun(-35, 30);
    byTheFire(stage);
    dressYard(stage, beyondTheGate(30));
    if (stage.shows(8345))
        stage.add(domeLightOnTheSeat()).subject(4888);
}

/// The front seat from above, with spark plugs strewn over it.
void maroonSeat(Stage& stage) {
    stage.camera(frontSeat.point({0.08, 1.3, 1}), frontSeat.point({-0.04, 0.46, 0.02}), 62);
    stage.sun(50, 42);
    byTheFire(stage);
    dressGround(stage, yard);
    // The plugs are added one by one instead of through strewnSparkPlugs, so that each gets its
    // own subject, 4882 to 4885. Without picture 8346 the loop ends at once.
    for (int which = 0; which < 4 && stage.shows(8346); ++which) {
        stage.add(strewnSparkPlug(which)).subject(4882 + which);
    }
}

const Stages stages{{1561, gateYard}, {1557, lockedGate}, {1556, carSeats}, {1554, tealSeat}, {1555, maroonSeat}};

} // namespace

// For use outside this file: posts, fence and open leaves without the scrap heaps and clutter of
// gateway. No picture is consulted, so there is never a chain or padlock.
Model clearing::openGateInItsFence(double run) {
    Model gate = postsAndFence(run);
    gate.add(gateLeaves(Lock::Off));
    return gate;
}

} // namespace painter
