/*
 * Sets up five pictures of the deck on the bus's roof: one looks out over its end to the
 * courtyard, and four look at the trailer's front and the things before it. Those four share
 * setDeck(), which keeps a single copy of the furniture from porch() and lifts it to deck height.
 * The view over the courtyard builds its own piece of deck and the ground below instead. Each view
 * places its camera before anything that is given in pixels, and adds the overlays only when the
 * story shows them.
 */
#include "items/items.h"
#include "landmarks/fittings.h"
#include "landmarks/palace.h"
#include "landmarks/tower.h"
#include "landmarks/trucks.h"
#include "props/barrel.h"
#include "props/fences.h"
#include "props/golf.h"
#include "props/ground.h"
#include "props/house_lamps.h"
#include "props/keepsakes.h"
#include "props/overhead.h"
#include "props/plants.h"
#include "props/seating.h"

#include "props/signs.h"
#include "props/stores.h"
#include "props/timber.h"
#include "props/wall_hangings.h"
#include "props/wreck.h"
#include "settings/yard.h"
#include "stages/corner.h"
#include "stages/courtyard.h"

// The deck on the bus's roof. The trailer's wall is at z = 0, with its door at x = 0.
namespace painter {
namespace {

constexpr double deckLevel = palaceRoofDeckHeight;
// Measured from the ground, for use with on::level. Inside porch() heights count from the deck
// instead, and golfSeatHeight is used alone.
constexpr double seatLevel = deckLevel + golfSeatHeight;
constexpr Vec3 upstairs{0, deckLevel, 0};
// Relative to the deck. Both porch() and the close view of the seat use it, so the camera follows
// if the chair is moved.
constexpr Vec3 chairPlace{-1.95, 0, 0.55};
const Yard courtyardBelow{
    .accent = palette::teal, .backlot = Backlot::Mixed, .clearing = 18, .boundary = 38, .trees = 8};

// The size is given along x and z. Its thickness of 0.02 is the height at which balls, bag and
// hole are set down on it.
Model fakeTurf(Vec2 size) {
    return box({size.x, 0.02, size.y}, material::turf(0x3fa04a).sized(0.4), 0.008);
}

Model ballBucket() {
    Model full = bucket(material::paint(palette::yellow, 0.15));
    // Each ball is turned 137.5 degrees from the last, and its distance grows with the square root
    // of its number, which spreads them evenly without visible rows. The first lies in the middle
    // and the last about 0.115 out and 0.042 lower, so they form a shallow heap.
    for (int ball = 0; ball < 22; ++ball)
        full.add(golfBall(ball % 5 == 0 ? palette::orange : palette::white))
            .at(around(0.025 * std::sqrt(ball), ball * 137.5, 0.28 - 0.002 * ball));
    // A false bottom just below the balls: a single layer of 22 is enough to make the bucket look
    // full.
    full.add(cylinder(0.12, 0.02, material::matte(palette::grey))).at(0, 0.23, 0);
    return full;
}

/// The chair with the balls, tees and score card that always lie on its seat.
Model chairAndBalls() {
    Model chair = golfChair();
    chair.add(golfBall()).at(-0.195, golfSeatHeight, 0.1);
    chair.add(golfBall(palette::yellow)).at(-0.125, golfSeatHeight, 0.015);
    chair.add(golfBall(palette::orange)).at(0.185, golfSeatHeight, 0.03);
    for (int tee = 0; tee < 4; ++tee) {
        const Material paint = material::plastic(tee % 2 == 0 ? palette::red : palette::white);
        // Turned on a lathe from its outline, then rolled by 84 degrees to lie almost flat. Each
        // tee is turned 55 degrees further and set a little aside, so they look dropped.
        chair.add(lathe({{0, 0}, {0.003, 0.012}, {0.003, 0.04}, {0.008, 0.052}, {0, 0.05}}, paint))
            .roll(84)
            .turn(tee * 55)
            .at(0.24 - 0.012 * tee, golfSeatHeight + 0.004, 0.16 + 0.024 * tee);
    }
    Canvas card(100, 60);
    card.fill(palette::cream).box({0, 0}, {100, 12}, palette::red);
    for (int hole = 0; hole < 10; ++hole) {
        // Five cells to a row: hole 7 is in the second row and third column, at 41, 36. The scores
        // step through the remainders by 11, which gives ten different numbers from 9 to 19; hole
        // 3 gets 9 + 10 = 19.
        const Vec2 cell{5 + hole % 5 * 18, 17 + hole / 5 * 19};
        card.frame(cell, {18, 19}, 1, palette::grey)
            .text(std::to_string(9 + hole * 7 % 11), cell + Vec2{9, 10}, 8, palette::navy);
    }
    chair.add(panel(card, 0.12)).tilt(-90).turn(14).at(-0.17, golfSeatHeight + 0.002, 0.215);
    return chair;
}

/// A riveted locker of boiler plate.
Model steelLocker() {
    const Material plate = material::paint(palette::slate.lighter(0.2), 0.3);
    Model locker = box({0.75, 1.25, 0.55}, plate, 0.02);
    locker.add(fitting::hatch({0.55, 0.95}, plate)).at(0, 0.62, 0.275);
    locker.addPair(fitting::rivets({0.34, 0.08, 0.275}, {0.34, 1.17, 0.275}, 10, plate));
    locker.add(stickers(0.4, 2)).at(0, 0.85, 0.3);
    locker.add(houseplant(Houseplant::Trailing, 2)).at(0.15, 1.25, 0.15);
    return locker;
}

/// Hung from the wall on struts, so that no pole stands in the way of Odo's swing.
Model doorAwning() {
    // What lies above 2.1 is kept, which cuts off the poles and leaves the canopy. The two struts
    // added below carry it from the wall.
    Model shade = carved(
        awning({3.7, 2.75, 1.3}, palette::green), [](Vec3 point) { return point.y - 2.1; }, 1);
    shade.addPair(rod({1.85, 1.9, 0}, {1.85, 2.28, 1.28}, 0.014, material::galvanised()));
    return shade;
}

/// Odo's chalked tally of the wrecks that he has hit.
Model scoreboard() {
    Canvas slate(120, 80);
    slate.fill(palette::pine.darker(0.4));
    for (int row = 0; row < 3; ++row) {
        const double y = 12 + row * 22;
        slate.line({{8, y + 11}, {9, y + 6}, {15, y + 5}, {18, y}, {27, y}, {31, y + 5}, {37, y + 7}, {37, y + 11}},
                   1.3, std::array{palette::pink, palette::yellow, palette::sky}[row], Ends::Closed);
        // The rows have 12, 7 and 2 upright strokes.
        for (int stroke = 0; stroke < 12 - row * 5; ++stroke) {
            // The whole-number division adds a gap of 6 after every fourth stroke: stroke 3 is at
            // 59.5 and stroke 4 at 70. The slanting line drawn with each fourth stroke counts as
            // the fifth, so the rows read 15, 8 and 2.
            const double x = 46 + stroke * 4.5 + stroke / 4 * 6;
            slate.line({{x, y}, {x - 1, y + 13}}, 1.3, palette::white);
            if (stroke % 4 == 3)
                slate.line({{x - 17, y + 11}, {x + 2, y + 2}}, 1.3, palette::white);
        }
    }
    return framedPicture(slate, 0.58, palette::timber);
}

// The trailer's front with everything that stands or hangs before it, built as if the deck were at
// y = 0. The caller raises it, so no height in here may include deckLevel.
Model porch() {
    static const Model shade = doorAwning();
    Model porch;
    porch.add(houseTrailer()).turn(-90).at(1.75, 0, -1.68);
    porch.add(shade).at(-0.35, 0, 0);
    porch.add(curtainedWindow({0.5, 0.55}, palette::pink)).at(0.96, 1.6, 0.02);
    porch.add(box({0.7, 0.13, 0.16}, material::paintedWood(palette::teal))).at(0.96, 1.06, 0.12);
    // The pots stand at 0.75, 0.96 and 1.17, centred on the window and its box.
    for (int pot = 0; pot < 3; ++pot)
        porch.add(houseplant(Houseplant::Geranium, pot)).scale(0.55).at(0.75 + pot * 0.21, 1.1, 0.13);
    porch.add(stormLantern(palette::teal, 0.1)).at(-0.68, 1.75, 0.14);
    porch.add(rod({-0.68, 2.14, 0}, {-0.68, 2.14, 0.18}, 0.01, material::iron()));
    porch.add(festoon({-2.2, 2.42, 0.08}, {1.6, 2.42, 0.08}, 0.1));
    porch.add(warningBoard(Warning::FallingLoad)).scale(0.55).roll(5).at(-1.97, 1.95, 0.04);
    porch.add(scoreboard()).roll(-3).at(-1.1, 1.52, 0.03);
    porch.add(stickers(0.45, 1)).at(0.02, 1.15, 0.02);
    porch.add(box({1, 0.17, 0.36}, material::planks(palette::driftwood))).at(0, 0, 0.22);
    porch.add(gardenGnome()).turn(-30).at(0.72, 0, 0.3);
    porch.add(lawnFlamingo()).turn(170).at(1.45, 0, 0.4);
    porch.add(lawnFlamingo()).turn(60).at(2.6, 0, 1.3);
    porch.add(houseplant(Houseplant::Tree, 2)).at(3.1, 0, 0.45);
    porch.add(parasol(palette::pink)).scale(1.1).at(4.4, 0, 1.8);
    porch.add(lawnChair()).turn(-70).at(4.6, 0, 0.9);

    porch.add(chairAndBalls()).at(chairPlace);
    porch.add(golfBag()).tilt(-8).roll(-6).turn(-10).at(-1.35, 0.02, 0.3);
    porch.add(fakeTurf({0.75, 0.72})).at(-1.42, 0, 0.46);
    porch.add(steelLocker()).at(-2.85, 0, 0.05);
    porch.add(fakeTurf({3.6, 0.75})).at(-0.1, 0, 1.2);
    porch.add(golfHole(19)).turn(-60).at(1.45, 0.02, 1.25);
    porch.add(ballBucket()).at(-0.82, 0, 0.55);
    // All four spots lie within the strip of turf, which spans -1.9 to 1.7 in x and 0.825 to 1.575
    // in z. A ball outside it would float by the turf's thickness.
    for (const Vec2 spot : Outline{{-1.62, 1.1}, {-1.2, 1.02}, {-0.55, 1.2}, {0.9, 1.1}})
        porch.add(golfBall()).at(spot.x, 0.02, spot.y);
    porch.add(woodenRailing(4.6, palette::teal)).at(4, 0, 1.85);
    porch.add(woodenRailing(1.8, palette::teal)).turn(90).at(6.3, 0, 0.95);
    porch.add(woodenRailing(3, palette::teal)).at(-3.8, 0, -1.9);
    return porch;
}

// The deck with the porch on it. The furniture is built on the first call and then reused, so it
// must not depend on the stage or on the overlays. Call this after the camera is set, and before
// fitting anything onto the scenery.
void setDeck(Stage& stage) {
    static const Model furniture = porch();
    stage.add(plankDeck({11.6, deckLevel, 4}, palette::timber)).at(0.6, 0, -0.1);
    corner::setUp(stage, furniture, corner::placed(upstairs));
    stage.glow(upstairs + Vec3{-0.8, 1.9, 1.2}, 0.4, palette::daylight);
}

// Adds the computer at the height of the chair's seat, sized and placed to fill the overlay's
// patch, or does nothing when that overlay is not shown.
void computer(Stage& stage, story::PictureId overlay, double turn) {
    if (stage.shows(overlay))
        stage.fit(itemModel(Item::carComputer).shadowless().turn(turn), stage.patch(overlay), on::level(seatLevel));
}

/// What lies below the deck, as far as the gate and the road beyond.
void courtyard(Stage& stage) {
    stage.add(box({30, 0.02, 19}, material::tiles(0xa8654a, 0x8f5a44).dirty(0.9).sized(1.3), 0)).at(0, 0, 3.6);
    stage.scatter({grassTuft(1), grassTuft(2), dockWeed(), groundStain(palette::olive, 1.2)},
                  {.count = 90, .area = {0, 1000, 480, 720}, .height = 0.02});
    stage.put(grounds::waterTower().grounded().turn(40), {125, 490});
    stage.put(fitting::lattice(13, 1.7, 0.6, 8, 0.07, material::paint(palette::silver, 0.4)), {632, 330});
    // Everything along the far boundary hangs on this one point. The fences stop 2.4 short of it
    // on either side, which leaves 4.8 for the gatehouse.
    const Vec3 gate = stage.point({800, 470});
    stage.add(grounds::gatehouse()).at(gate);
    stage.add(fenceBetween(FenceKind::Tin, gate - Vec3{22, 0, 0}, gate - Vec3{2.4, 0, 0}, 2, 3));
    stage.add(fenceBetween(FenceKind::Tin, gate + Vec3{2.4, 0, 0}, gate + Vec3{14, 0, 0}, 2, 4));

    stage.put(grounds::guardBooth().turn(-35), {1220, 520});
    stage.put(wreck({.body = BodyType::Bubble, .colour = palette::pink}).turn(75), {380, 535});
    stage.put(parasol(palette::teal), {170, 690});
    stage.put(lawnChair(palette::orange).turn(30), {290, 680});
    stage.put(lawnChair().turn(-40), {420, 670});
    stage.put(barrel(palette::orange), {30, 640});

    // Two rows of pots that draw together as they go up the picture, like the sides of a path.
    // Even ones start at 570, 600 and move right, odd ones start near 900 and move left: pot 1 is
    // at 898, 588 and pot 6 at 642, 528.
    for (int pot = 0; pot < 7; ++pot)
        stage.put(houseplant(pot % 2 == 0 ? Houseplant::Geranium : Houseplant::Spiky, pot).scale(2.4),
                  {570 + pot % 2 * 330 + pot * (pot % 2 == 0 ? 12 : -2), 600 - pot * 12});
    stage.put(flatbedTruck().turn(70), {745, 268});
}

/// Over the end of the deck, where Odo tees off at the wrecks.
void overCourtyard(Stage& stage) {
    stage.camera({0, deckLevel + 2, 8}, {0, deckLevel + 1.72, 7}, 72);
    stage.sun(-60, 36);
    stage.light().haze = 0.45; // Or the tower would be lost in it.
    // Comes after the camera, since most of the courtyard is placed by pixels.
    courtyard(stage);
    stage.add(plankDeck({4, deckLevel, 4}, palette::timber)).at(1.65, 0, 6.55);
    stage.add(fakeTurf({1.2, 2})).at(upstairs + Vec3{1.3, 0, 5.95});
    stage.add(woodenRailing(2, palette::teal)).at(upstairs + Vec3{2.7, 0, 4.62});
    stage.put(ballBucket(), {640, 665}, on::level(deckLevel));
    stage.put(lawnFlamingo().turn(200).scale(0.8), {930, 625}, on::level(deckLevel));
    // The pixel marks the seat, so the chair is placed at seat level and then lowered by the
    // seat's height, which brings its feet onto the deck.
    stage.put(golfChair().turn(-85), {1105, 668}, on::level(seatLevel)).at(0, -golfSeatHeight, 0);
    stage.add(parasol(palette::green).shadowless()).at(upstairs + Vec3{1.75, 0.02, 4.75});

    const Model standing = partsTower().shadowless();
    const Transform far = stage.fitting(standing, {250, 302, 8, 178});
    // Wide enough for the tower both standing and fallen, so the yard is dressed alike in either
    // state.
    stage.keepClear(Region{240, 390, 0, 200});
    stage.keepClear(Region{700, 750, 200, 260});
    Yard distance = courtyardBelow;
    distance.clearing = 30;
    distance.boundary = 62;
    distance.trees = 6;
    dressYard(stage, distance);
    // The wreckage replaces the tower; the two are never in the stage together.
    if (stage.shows(9358))
        stage.fit(towerWreckage().shadowless(), {252, 330, 163, 180});
    else
        stage.add(standing, far);
    stage.excuse(9356, "The fallen tower's patch is drawn over all but a sliver of the light bars' box");
    if (stage.shows(9357))
        stage.fit(itemModel(Item::speakersSub).shadowless(), stage.patch(9357), on::depth(34));
    computer(stage, 9355, -45);
}

/// Along the trailer's front, with the bus's own deck below at the right.
void alongTheFront(Stage& stage) {
    stage.camera(upstairs + Vec3{-3.9, 1.15, 2.3}, upstairs + Vec3{-3.045, 1.147, 1.78}, 72);
    stage.sun(50, 24);
    setDeck(stage);
    // The pixel is looked up at the middle deck's height. The planks, and later the washer and
    // dryer, use that same height, so the machine rests on them.
    const Vec3 below = stage.point({1181, 650}, on::level(palaceMiddleDeckHeight));
    stage.add(plankDeck({5, palaceMiddleDeckHeight, 3})).at(below.x - 0.8, 0, below.z + 0.6);
    // Reserved whether or not the overlay is shown, and before the yard is dressed, so that
    // nothing is strewn where the machine may appear.
    stage.keepClear(stage.patch(9365));
    dressYard(stage, courtyardBelow);
    if (stage.shows(9365))
        stage.fit(itemModel(Item::washerAndDryer).shadowless().turn(-75), stage.patch(9365),
                  on::level(palaceMiddleDeckHeight));
    // The patch is too low for the disc that sticks out of the computer.
    static const Model withoutDisc = carved(
        itemModel(Item::carComputer), [](Vec3 point) { return 0.082 - point.y; }, 0.02);
    if (stage.shows(9366))
        stage.fit(withoutDisc.shadowless().turn(-50), stage.patch(9366), on::depth(2.4));
}

/// The door, between the golf bag and a curtained window.
void doorstep(Stage& stage) {
    stage.camera(upstairs + Vec3{-0.25, 1.35, 2.25}, upstairs + Vec3{-0.2, 1.32, 0}, 76);
    stage.sun(35, 20);
    setDeck(stage);
}

/// The chair and the bag, from above.
void golfCorner(Stage& stage) {
    stage.camera(upstairs + Vec3{-1.7, 1.55, 2.35}, upstairs + Vec3{-1.74, 0.72, 0.55}, 64);
    stage.sun(-35, 30);
    setDeck(stage);
    dressDistance(stage, courtyardBelow);
    computer(stage, 9364, 10);
}

/// The turf seat, with the computer and the knobs that have dropped off it.
void seat(Stage& stage) {
    // The middle of the seat, on its upper side. Camera and target are both given from here, so
    // that they stay with the chair.
    const Vec3 middle = upstairs + chairPlace + Vec3{0, golfSeatHeight, 0};
    stage.camera(middle + Vec3{0, 0.41, 0.65}, middle + Vec3{0, 0, 0.08}, 62);
    stage.sun(-35, 30);
    setDeck(stage);
    computer(stage, 9359, -12);
    // Modelled with a radius of 1, far larger than life, because stage.fit() brings it to the size
    // of each patch.
    Model knob = cylinder(1, 0.9, material::plastic(palette::charcoal));
    knob.add(cylinder(0.75, 0.1, material::chrome())).at(0, 0.9, 0);
    // The knobs are fitted onto whatever is seen in their patches, so deck and chair have to be in
    // the stage by now.
    for (const story::PictureId overlay : {9360, 9361, 9362, 9363}) {
        if (stage.shows(overlay))
            stage.fit(knob.shadowless(), stage.patch(overlay), on::scenery);
    }
}

// The views are reached only through this table, by the number of the picture.
const Stages stages{{1697, overCourtyard}, {1701, alongTheFront}, {1698, doorstep}, {1700, golfCorner}, {1699, seat}};

} // namespace
} // namespace painter
