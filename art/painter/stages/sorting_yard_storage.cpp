/*
 * Builds three views of the storage bay, which share the lean-to and the props defined above them.
 * Each view sets its camera first, then places the scenery, mostly by image position, and dresses
 * the ground. The belt and the shovel come last and only while their pictures are shown, so the
 * scenery has to look complete without them. The belt's height ties the views together:
 * palletCorner and spill find the top of the crate stack with crateStackHeight and set both the
 * stand and the belt by it.
 */
#include "stages/sorting_yard.h"

#include "items/items.h"
#include "people/rabbit.h"
#include "props/barrel.h"
#include "props/house_lamps.h"
#include "props/machinery.h"
#include "props/scrap.h"
#include "props/sheds.h"
#include "props/signs.h"
#include "props/stores.h"
#include "props/workshop.h"

// The storage bay: what Odo keeps out of the rain.
namespace painter {
namespace {

using namespace sorting;

// Three crates of 0.28 and a board of 0.02 make 3 * 0.28 + 0.02 = 0.86. Changing the number of
// crates in beltStand, or their height in bottleCrates, means changing this as well, or the belt
// floats or sinks.
constexpr double crateStackHeight = 0.86;

/// The lean-to, with its back wall along x at z = 0 and rusty sheets stacked against it.
Model leanTo() {
    constexpr double width = 13;
    Model bay = shedWall({width, 1.95}, Cladding::Tin, bottleGreen, {}, palette::cream, 5);
    bay.add(tinRoof({width, 4.2}, palette::silver, 2).shadowless()).tilt(-14).at(0, 2.45, 1.9);
    // Five posts, 2.6 apart, from x = -5.2 to 5.2. The two strings of lights below run between the
    // same ends and meet at x = 0.
    bay.addRow(box({0.12, 1.95, 0.12}, material::paint(palette::red, 0.35)).at(-5.2, 0, 0.1), 5, {2.6, 0, 0});
    // sheetRow starts at its origin and runs to the right, so the eighth sheet stands at -4.9 + 7
    // * 0.62 = -0.56, clear of the shelving at 1.7.
    bay.add(sheetRow(8, 1)).at(-4.9, 0, 0.05);
    bay.add(partsShelving(1.5, 4, 6, palette::red)).at(1.7, 0, 0.3);
    bay.add(warningBoard(Warning::Lightning)).scale(0.8).at(3.3, 1.45, 0.08);
    bay.add(festoon({-5.2, 2.1, 1.2}, {0, 2.1, 1.2}, 0.25));
    bay.add(festoon({0, 2.1, 1.2}, {5.2, 2.1, 1.2}, 0.25));
    bay.addPair(pendantLamp(0.3, palette::red, 0.9).at(1.7, 2.35, 1.9));
    return bay;
}

/// On end, leaning back on two drums.
Model leaningPallet() {
    Model corner;
    // The pallet is stood on end and grounded first, and leans back only after that, as a separate
    // step.
    corner.add(Model(pallet().scale(1.18).tilt(90).roll(90).grounded()).tilt(-9));
    corner.add(barrel(palette::red)).at(-0.2, 0, -0.55);
    return corner.anchored();
}

/// The stack of empties, under a board, on which the belt was left.
Model beltStand() {
    Model stand = bottleCrates(3, 0);
    // The board's upper face, not its underside, is at crateStackHeight.
    stand.add(box({0.66, 0.02, 0.46}, material::wood(palette::tan))).at(0, crateStackHeight - 0.02, 0);
    return stand;
}

Model uprightShovel() {
    // Grounded before it is returned, so that the callers can add their own slight lean against
    // the pallet.
    return itemModel(Item::shovel).roll(54).grounded();
}

Model bucketStack() {
    Model stack;
    stack.addRow(bucket(), 2, {0, 0.07, 0});
    // Continues the row above: the buckets sit at 0, 0.07 and 0.14, each inside the one below.
    stack.add(bucket(material::plastic(palette::yellow))).at(0, 0.14, 0);
    return stack;
}

/// A bucket on its side, with the cans that rolled out of it.
Model tippedBucket() {
    // The cans fall within 0.45 of z = 0.5, so they begin at about z = 0.05, in front of the
    // bucket at -0.25.
    Model mess = canSpill(0.9, 34, 2).at(0, 0, 0.5);
    mess.add(bucket(material::plastic(palette::red)).scale(1.25)).tilt(84).at(0, 0.17, -0.25);
    return mess;
}

/// The whole bay under its tin roof.
void storageBay(Stage& stage) {
    stage.cameraWithHorizon(240, 1.35, 8);
    stage.sun(-28, 30);
    stage.add(leanTo());
    stage.put(leaningPallet(), {785, 462});
    stage.put(beltStand(), {604, 466});
    stage.put(scrapHeap(1.3, 0.8, 3), {680, 440});
    stage.put(tippedBucket().turn(15), {480, 530});
    stage.put(bucketStack(), {670, 500});
    stage.put(bucket(), {400, 490});
    stage.put(bottleClutter(1, 2), {470, 470});
    stage.put(bottleCrates(3, 1).turn(15), {100, 560});
    stage.put(bottleCrates(2, 2).turn(-10), {250, 530});
    stage.put(bottleClutter(0.9, 5), {230, 590});
    stage.put(flywheelEngine(bottleGreen).turn(-25), {1070, 520});
    stage.put(oldCompressor(palette::red).turn(-50), {1220, 640});
    stage.put(spilledScrap(1.1, 3), {850, 610});
    stage.put(canSpill(1.2, 14, 7), {420, 660});
    // Spans the leaning pallet at {785, 462} and the shovel's place at {780, 467}.
    stage.keepClear(Region{720, 870, 280, 500});
    dressGround(stage, yard);
    if (stage.shows(9289))
        stage.fit(itemLying(Item::engineBelt).shadowless(), stage.patch(9289), on::depth(6.4));
    if (stage.shows(9290))
        stage.put(uprightShovel().shadowless().scale(1.03).tilt(-12).roll(-7), {780, 467}, on::depth(6.3));
}

/// The pallet on end, with the shovel against it and a rabbit behind.
void palletCorner(Stage& stage) {
    stage.cameraWithHorizon(150, 1.2, 5.6);
    stage.sun(-20, 32);
    stage.add(leanTo()).at(-0.4, 0, 0);
    stage.put(leaningPallet().turn(-8), {865, 590});
    // Finds the point at the height of the stack's top that appears at this place in the image.
    // The stand goes on the ground beneath it and the belt at the point itself, so the two meet.
    const Vec3 top = stage.point({0, 325}, on::level(crateStackHeight));
    stage.add(beltStand()).turn(12).at(top.x + 0.1, 0, top.z);
    stage.put(bottleClutter(0.5, 3), {240, 690});
    stage.put(scrapHeap(1.9, 1.15, 3), {400, 440});
    stage.put(bucketStack().scale(1.2), {450, 515});
    stage.put(canSpill(1, 30, 2), {430, 570});
    stage.put(flywheelEngine(bottleGreen).turn(-60), {1290, 470});
    stage.put(oldCompressor(palette::red).turn(-70), {1400, 720});
    stage.stand(runawayRabbit(RabbitPose::Standing, -20).scale(1.05), stage.link(5088).part(0.2, 1, 0, 1));
    stage.keepClear(Region{600, 900, 400, 720});
    dressGround(stage, yard);
    if (stage.shows(9283))
        stage.add(itemLying(Item::engineBelt).shadowless()).scale(0.9).at(top);
    if (stage.shows(9285))
        stage.put(uprightShovel().scale(1.22).tilt(-17).roll(-4), {735, 685}).subject(5089);
}

/// The spill of cans and buckets, with the belt on the crates above it.
void spill(Stage& stage) {
    stage.camera({-1.2, 1.6, 3.9}, {-1.2, 0.25, 1.2}, 60);
    stage.sun(-35, 36);
    stage.add(leanTo());
    const Vec3 top = stage.point({768, 150}, on::level(crateStackHeight));
    stage.add(beltStand()).at(top.x, 0, top.z);
    stage.put(scrapHeap(1.5, 1.1, 3), {1200, 400});
    stage.put(bucketStack(), {1020, 490});
    stage.put(bucket().scale(1.35), {120, 490});
    stage.put(bottleCrates(1, 2).turn(12), {300, 410});
    stage.put(bottleClutter(0.5, 2), {300, 490});
    stage.put(canSpill(1, 40, 2), {600, 620});
    stage.put(spilledScrap(0.7, 5), {1100, 620});
    stage.put(bottleClutter(0.5, 6), {170, 670});
    // Shared by the bucket and the rabbit, which is raised by 0.2 and moved forward by 0.14 to
    // look out of it.
    const Vec3 den = stage.point({460, 510});
    stage.add(bucket(material::plastic(palette::red)).scale(1.15, 0.75, 1.15)).at(den);
    stage.add(runawayRabbit(RabbitPose::Peeking, 12).scale(0.85)).at(den + Vec3{0, 0.2, 0.14}).subject(5091);
    dressGround(stage, yard);
    if (stage.shows(9287))
        stage.add(itemLying(Item::engineBelt).scale(1.1)).at(top).subject(5090);
}

// Ties each number to its view. The functions are local to this source file, so one without an
// entry here is never drawn.
const Stages stages{{1681, storageBay}, {1680, palletCorner}, {1682, spill}};

} // namespace
} // namespace painter
