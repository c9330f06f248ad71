/*
 * Builds four views of the railway crossing, and the lineside props that other views borrow. A
 * view sets its camera and sun first, because props given by pixel can only be placed once the
 * camera is known. It then adds props in metres or by pixel, reserves parts of the picture where
 * it must, and lets the yard's dressing fill in the rest. What changes in the game comes last and
 * depends on stage.shows for a numbered overlay. The larger changing models are cut to overlay
 * patches, so that they alter the picture only there.
 */
#include "stages/train_entrance.h"

#include "car/project_car.h"
#include "items/items.h"
#include "landmarks/catapult.h"
#include "landmarks/fittings.h"
#include "landmarks/surplus.h"
#include "landmarks/tower.h"
#include "landmarks/train.h"
#include "props/barrel.h"
#include "props/crockery.h"
#include "props/fences.h"
#include "props/ground.h"
#include "props/house_lamps.h"
#include "props/keepsakes.h"
#include "props/overhead.h"
#include "props/plants.h"
#include "props/scrap.h"
#include "props/seating.h"
#include "props/signs.h"
#include "props/stores.h"
#include "props/timber.h"
#include "props/wall_hangings.h"
#include "props/workshop.h"
#include "stages/fallen_tower.h"
#include "stages/glimpse.h"
#include "stages/scrap_pile.h"

// The crossing itself: the train, and the ways to the auction corner and to the tower.
namespace painter {

Model sidings::signalPost() {
    const Material white = material::paint(palette::white, 0.3);
    Model post = box({0.16, 4.1, 0.16}, white);
    post.add(box({0.2, 0.9, 0.2}, material::paint(palette::black)));
    post.add(cone(0.11, 0, 0.35, material::paint(palette::red))).at(0, 4.1, 0);
    post.add(fitting::ladder(3.5, material::iron(0.3), 0.3)).turn(90).roll(6).at(0.5, 0, 0);
    // The arm is modelled about its pivot, from x = -1.2 to 0 and 0.12 either side of y = 0, so
    // that the roll below swings it where it meets the post.
    Model arm = box({1.2, 0.24, 0.03}, material::paint(palette::red, 0.15)).at(-0.6, -0.12, 0);
    // The band is 0.005 taller and 0.006 thicker than the arm, so its white faces stand clear of
    // the red ones instead of coinciding with them.
    arm.add(box({0.16, 0.245, 0.036}, white)).at(-0.92, -0.122, 0);
    arm.add(fitting::roundLamp(0.11, palette::red)).at(0.22, 0.05, 0);
    arm.add(fitting::roundLamp(0.11, palette::green)).at(0.2, -0.2, 0);
    post.add(arm).roll(-18).at(0, 3.6, 0.12);
    return post;
}

void sidings::signpost(Stage& stage, const Model& sign, Vec2 pixel, double turn) {
    // The foot has to be found first, because the turn that faces the camera depends on where the
    // sign stands.
    const Vec3 foot = stage.point(pixel);
    stage.add(sign).turn(stage.facing(foot) + turn).at(foot);
}

Model sidings::pointLever() {
    const Material iron = material::iron(0.35);
    Model stand = box({0.9, 0.13, 0.3}, material::wood(palette::brown));
    stand.add(cone(0.14, 0.05, 0.35, iron)).at(0, 0.13, 0);
    stand.add(rod({0, 0.4, 0}, {0, 1, 0}, 0.018, iron));
    stand.add(cylinder(0.19, 0.02, material::paint(palette::red, 0.2).sized(0.3))).tilt(90).at(0, 1.05, 0.02);
    // The bar is 0.07 high from 1.015, which centres it on the disc at 1.05. The disc's front is
    // at z = 0.04 and the bar's at 0.048, just proud of it.
    stand.add(box({0.3, 0.07, 0.01}, material::paint(palette::white))).at(0, 1.015, 0.043);
    stand.add(rod({0, 0.25, 0.12}, {0.62, 0.68, 0.12}, 0.02, iron));
    // The weight sits on the slanting rod, which at x = 0.45 has climbed to 0.25 + 0.45 / 0.62 *
    // 0.43, or about 0.56. It is 0.08 thick from z = 0.08, so the rod at z = 0.12 runs through its
    // middle.
    stand.add(cylinder(0.12, 0.08, material::hazard().sized(0.5))).tilt(90).at(0.45, 0.56, 0.08);
    return stand;
}

Model sidings::sleeperStack(int courses) {
    Model course;
    // Five sleepers 0.425 apart run from z = -0.85 to 0.85, so the course is centred and turns on
    // the spot.
    course.addRow(box({2.2, 0.16, 0.26}, material::wood(palette::brown).dirty(0.6)).at(0, 0, -0.85), 5, {0, 0, 0.425});
    Model stack;
    for (int index = 0; index < courses; ++index) {
        // Steps of 88 degrees cross each course over the one below, yet 2 degrees short of square.
        // Three courses lie at 0, 88 and 176 degrees and reach 0.48. With no courses the stack is
        // an empty model.
        stack.add(course).turn(index * 88).at(0, index * 0.16, 0);
    }
    return stack;
}

void sidings::besideTheSteps(Stage& stage, double along) {
    // Every place below adds this shift, which has no x or y, so the group can slide along the
    // train but keeps its distance from it.
    const Vec3 shift{0, 0, along};
    stage.add(barrel(palette::orange)).at(shift + Vec3{2.3, 0, -3.2});
    stage.add(houseplant(Houseplant::Geranium, 1)).scale(1.2).at(shift + Vec3{2.3, 0.88, -3.2});
    stage.add(lawnChair(palette::orange)).turn(70).at(shift + Vec3{2.9, 0, -0.1});
    stage.add(steelToolbox(palette::red)).turn(70).at(shift + Vec3{3, 0, -2.65});
    stage.add(groundPatch(GroundKind::Grass, 4.2, 1)).at(shift + Vec3{2.9, 0, 1.2});
    stage.add(groundPatch(GroundKind::Grass, 3.4, 4)).at(shift + Vec3{2.8, 0, -4.4});
    for (int board = 0; board < 3; ++board) {
        stage.add(box({2.1, 0.06, 0.27}, material::wood(palette::timber).dirty(0.4)))
            .turn(board * 5 - 4)
            .at(shift + Vec3{4.6 + board % 2 * 0.2, 0, -1.85 + board * 0.31});
    }
    // The seed runs on from the beds, which take 1 to 3, into the ferns, which take 4 to 8, so no
    // two clumps of flowers share one. Another bed would reseed every fern.
    int seed = 0;
    for (const Vec3 bed : Path{{2.6, 0, -4.2}, {2.5, 0, -5.1}, {3.6, 0, -3.7}}) {
        stage.add(tireStack(1, ++seed)).at(shift + bed);
        stage.add(wildFlowers(seed)).scale(1.5).at(shift + bed);
    }
    // The drum serves as a table. Its middle is held at 0.27, and the kettle and the geranium
    // stand at twice that, 0.54, so the three heights change together.
    stage.add(cableDrum(0.9).centred()).tilt(90).at(shift + Vec3{3.1, 0.27, 0.9});
    stage.add(teaKettle()).at(shift + Vec3{3.2, 0.54, 0.75});
    stage.add(houseplant(Houseplant::Geranium, 3)).at(shift + Vec3{3, 0.54, 1.1});
    stage.add(parasol(palette::orange)).scale(0.85).at(shift + Vec3{2.9, 0, 1.6});
    stage.add(puddle(1.9, 3)).at(shift + Vec3{4.9, 0, 0.6});
    for (const Vec3 place : Path{{2.2, 0, 2.6}, {2.3, 0, 4.2}, {3.9, 0, 2.4}, {2.4, 0, 6.5}, {4.1, 0, -4.6}}) {
        stage.add(fern(++seed)).scale(0.8).at(shift + place);
        stage.add(wildFlowers(seed)).at(shift + place + Vec3{0.4, 0, 0.4});
    }
}

namespace {

using namespace sidings;

/// The train, with its workshop wagon on the origin. Somebody takes their tea on its steps.
void trainAtTheCrossing(Stage& stage) {
    constexpr double side = 1.66;
    stage.add(yardTrain()).at(0, 0, wagonPitch / 2);
    stage.add(partsShelving(1.6, 5, 3, palette::red)).turn(90).at(-1.25, wagonFloorHeight, -1.3);
    // The partition is 0.04 thick about z = -0.3. The poster and the pegboard are turned by 180
    // degrees to hang on its -z face, hence their places at -0.33 and -0.35.
    stage.add(box({3, 2.6, 0.04}, material::planks(palette::tan))).at(0, wagonFloorHeight, -0.3);
    stage.add(racePoster(0.62, 42)).turn(180).at(0.55, 3, -0.33);
    stage.add(toolPegboard(1.2, 2)).turn(180).at(0.6, 2.1, -0.35);
    stage.add(pendantLamp(0.75, palette::red, 1.6)).at(0, 3.95, -1.5);
    stage.add(stormLantern(palette::red, 0.1)).at(side + 0.16, 2.55, -2.4);
    // The bracket for the lantern: it starts 0.1 inside the wagon's side, ends 0.2 outside it, and
    // shares the lantern's z.
    stage.add(rod({side - 0.1, 2.95, -2.4}, {side + 0.2, 2.95, -2.4}, 0.012, material::iron()));
    stage.add(festoon({side, 3.6, -5.3}, {side, 3.6, -2.1}, 0.3));
    stage.add(festoon({side, 3.6, -2.1}, {side, 3.6, 0}, 0.1));
    stage.add(warningBoard(Warning::Arrow)).roll(176).turn(90).at(side + 0.03, 2.3, -3.1);
    stage.add(graffiti(1.7, 3)).turn(90).at(side - 0.05, 2.1, -4.4);
    stage.add(coffeeMug(palette::white)).scale(1.3).at(2.1, 0.865, -1.9);
    // Stores on the open deck, which hide all but the roof of the car from the ground.
    stage.add(crate({0.6, 0.95, 1.7})).at(1.2, wagonFloorHeight, 2.1);
    // Together the three crates cover z from 0.35 to 4.3, but for gaps of 0.1 and 0.25. The car
    // that trainSide adds is centred at z = 4.1, so moving a crate can uncover it.
    stage.add(crate({0.6, 1.5, 1.1}, Lid::On, palette::tan)).at(1.2, wagonFloorHeight, 3.75);
    stage.add(crate({0.6, 1.45, 0.8}, Lid::On, palette::driftwood)).at(1.2, wagonFloorHeight, 0.75);
}

/// The train from the ground, with the auction stage far off past its locomotive.
void trainSide(Stage& stage) {
    const Vec3 eye{7.5, 1.7, -6.5};
    stage.camera(eye, eye + around(10, -26.6, -1.3), 75);
    stage.sun(-50, 32);
    trainAtTheCrossing(stage);
    besideTheSteps(stage);
    stage.put(pile::auctionStage().turn(165), {170, 305});
    stage.put(signalPost().turn(160), {420, 385});
    stage.put(pointLever().turn(150), {330, 560});
    stage.add(railTrack(40)).turn(22).at(5.8, -0.12, -1.2);
    stage.add(shippingContainer(palette::blue)).turn(60).at(-10, 0, 18);
    stage.add(shippingContainer(palette::cream)).turn(62).at(-10, 2.6, 18);
    stage.put(sleeperStack(3).turn(20), {-30, 470});
    signpost(stage, waySign(WayTo::AuctionCorner, -1), {375, 470}, 15);
    stage.keepClear(Region{20, 330, 190, 400});
    // The shared yard is constant, so this view widens a copy: the clearing grows from 18 to 28.
    Yard open = yard;
    open.clearing = 28;
    open.boundary = 42;
    dressYard(stage, open);
    if (stage.shows(9407))
        stage.add(withinPatches(stage, projectCar(carAt(CarStage::Dressed)).at(0, wagonFloorHeight, 4.1), {9407}));
}

/// The steps up into the workshop wagon.
void steps(Stage& stage) {
    stage.camera({10.6, 2.7, -3.5}, {1.6, 1.2, -1.6}, 60);
    stage.sun(-38, 28);
    trainAtTheCrossing(stage);
    besideTheSteps(stage);
    stage.put(railTrack(14).at(0, -0.12, 0), {640, 735});
    stage.put(pointLever().turn(80), {170, 610});
    dressYard(stage, yard);
}

/// Towards the auction corner: its chairs and stage, and the catapult on its heap behind the fence.
void auctionSide(Stage& stage) {
    stage.cameraWithHorizon(320);
    stage.sun(42, 30);
    stage.put(lockerRoom().turn(40), {15, 575});
    stage.put(pile::auctionStage().turn(-52), {1075, 418});
    stage.put(groundPatch(GroundKind::Dirt, 17, 3), {700, 425});
    stage.put(railTrack(24).turn(84).at(0, -0.1, 0), {640, 640});
    // The locomotive stands just along the track, as it is seen from the tower's side on the way down here.
    stage.put(dieselLocomotive().turn(172), {1480, 600});
    stage.put(signalPost(), {1190, 545});
    stage.put(pointLever().turn(-15), {930, 545});
    signpost(stage, waySign(WayTo::AuctionCorner), {880, 505}, -10);
    const std::array chairs{kitchenChair(palette::maroon), foldingChair(palette::mustard), armchair(palette::maroon),
                            lawnChair(palette::red),       kitchenChair(palette::yellow),  foldingChair(palette::teal)};
    for (int index = 0; index < std::ssize(chairs); ++index) {
        // Two columns and three rows, each row 32 pixels higher and 22 farther right. Chair 3 is
        // the second in the second row: x = 395 + 105 + 22 = 522, y = 520 - 32 = 488, turned by
        // 122 degrees.
        stage.put(chairs[index].turn(95 + index * 9), {395 + index % 2 * 105 + index / 2 * 22, 520 - index / 2 * 32});
    }
    const Vec3 shed = stage.point({420, 372});
    stage.add(pile::distantShed()).at(shed);
    stage.put(fence(FenceKind::Planks, 6.5, 1.9, 2, palette::maroon), {730, 402});
    // Both ends are above the horizon at 320, where a pixel never meets the ground, so each needs
    // a depth of its own.
    stage.add(bunting(stage.point({470, 235}, on::depth(30)), stage.point({880, 225}, on::depth(21)), 0.3));
    // Kept because the catapult stands on this heap too, and takes both its place and its turn
    // from it.
    const Vec3 heap = stage.point({757, 392});
    stage.add(scrapHeap(7, 2.1, 2)).at(heap);
    stage.keepClear(Region{330, 830, 100, 420});
    Yard open = yard;
    open.backlot = Backlot::Scrap;
    open.clearing = 30;
    open.boundary = 44;
    dressYard(stage, open);

    if (stage.shows(9390))
        stage.fit(itemModel(Item::hoodRadu).shadowless().tilt(78).turn(35), stage.patch(9390), on::depth(31));
    // The later step is tested first, so it wins when both overlays are shown.
    const Flag step = stage.shows(9392)   ? Flag::installedWasherDryerSecured
                      : stage.shows(9391) ? Flag::installedLampPost
                                          : Flag::clearedDebris;
    // With its counterweight on, it rests arm up, as it does again after the throw, which this view cannot tell.
    const auto standing = [&](Flag last) -> Model {
        const double swing = last == Flag::installedWasherDryerSecured ? 1 : 0;
        return catapult(stage.stateAt(last), swing).shadowless().turn(stage.facing(heap)).at(heap + Vec3{0, 1.7, 0});
    };
    // Outside the patch of 9391 the catapult is drawn as it was after clearing the debris, and
    // inside it as `step` has it. With neither overlay shown both pieces have the same state and
    // join into one whole catapult.
    stage.add(outsidePatches(stage, standing(Flag::clearedDebris), {9391}).shadowless());
    stage.add(withinPatches(stage, standing(step), {9391}));
    // The patch of 9391 is left out here because the line above has already drawn that piece in
    // the same state.
    if (stage.shows(9392))
        stage.add(withinPatches(stage, outsidePatches(stage, standing(step), {9391}), {9392}));
}

/// The fallen tower behind the tank. A length of its shaft has reared up against the containers.
Model wreckage(Stage& stage) {
    Model wreckage = fallenTower().scale(0.62, 0.72, 0.62).at(stage.point({1105, 408}));
    wreckage.add(towerWreckage(1)).scale(0.85, 0.62, 0.62).roll(27).at(stage.point({690, 424}) + Vec3{0, 1.05, 0});
    return wreckage;
}

/// From the top of a wagon towards the tower: the tank and the tire pile, and what the fall strews among them.
void towerSide(Stage& stage) {
    stage.cameraWithHorizon(250, 4.5);
    stage.sun(-30, 30);
    const Vec3 engine = stage.point({110, 590});
    stage.add(railTrack(40)).turn(186).at(engine);
    // The track's 186 degrees and the locomotive's 6 differ by half a turn, so the two stay
    // parallel. Change them together.
    stage.add(dieselLocomotive()).turn(6).at(engine + Vec3{-0.3, 0, -3});
    stage.put(armyTank(-12).turn(18), {520, 590});
    const Vec3 stack = stage.point({884, 455});
    stage.add(shippingContainer(palette::blue, 0, 0, 7.4)).turn(90).at(stack);
    stage.add(shippingContainer(palette::orange, 0, 0, 7.4)).turn(90).at(stack + Vec3{0.05, 2.6, 0});
    stage.put(tirePile(4.6, 2.6, 2), {800, 560});
    stage.put(shippingContainer(palette::green).turn(-20), {1210, 610});
    stage.put(sleeperStack(4).turn(25), {960, 700});
    stage.put(barrel(palette::red), {720, 660});
    stage.put(heath::sandbags(5, 3).turn(10), {440, 690});
    stage.put(signalPost(), {335, 600});
    signpost(stage, waySign(WayTo::FallenTower).scale(1.4), {945, 600}, -10);
    stage.keepClear(Region{330, 760, 230, 470});
    Yard open = heath::yard;
    open.clearing = 42;
    open.boundary = 50;
    open.trees = 9;
    open.fence = std::nullopt;
    heath::dress(stage, open);

    // Either the wreck or the standing tower is drawn, never both. The wreck finds its places from
    // pixels, so it must be built after the camera is set.
    if (stage.shows(9403))
        stage.add(withinPatches(stage, wreckage(stage), {9403}));
    else
        stage.put(partsTower().shadowless().scale(0.42), {890, 378});
    // Each part depends on its own overlay alone, so any combination of them can lie here. The
    // place is either the overlay's patch or a region given by hand.
    const auto landed = [&](story::PictureId overlay, const Model& part, Target place, double depth) {
        if (stage.shows(overlay))
            stage.fit(part.shadowless(), place, on::depth(depth));
    };
    landed(9808, itemModel(Item::battery), stage.patch(9808), 30);
    landed(9809, itemModel(Item::lightsUnderbodyBars).tilt(70).roll(25), {400, 440, 345, 372}, 40.5);
    landed(9406, itemModel(Item::radiator).tilt(-50), stage.patch(9406), 13.5);
    landed(9807, itemModel(Item::tiresRadu), {555, 620, 372, 420}, 27);
}

// The views have internal linkage and nothing else here calls them, so a view missing from this
// table could not be reached.
const Stages stages{{1726, trainSide}, {1725, steps}, {1718, auctionSide}, {1724, towerSide}};

} // namespace
} // namespace painter
