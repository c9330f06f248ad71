/*
 * Builds a corner of three recycling bins and shows it in two stages, once in the distance on the
 * way to the crusher clearing and once from close above. wheelieBin takes its filling as a model,
 * so the heaps of bottles, papers and cans are made apart and handed in. crusherSide places most
 * things by their position in the picture, which ties them to its camera, while bins works in the
 * corner's own coordinates. Both dress the yard, then add what shows asks for.
 */
#include "stages/sorting_yard.h"

#include "car/project_car.h"
#include "items/items.h"
#include "landmarks/lifting.h"
#include "landmarks/train.h"
#include "landmarks/trucks.h"
#include "people/rabbit.h"
#include "props/barrel.h"
#include "props/ground.h"
#include "props/house_lamps.h"
#include "props/scrap.h"
#include "props/sheds.h"
#include "props/signs.h"
#include "props/stores.h"
#include "props/wreck.h"
#include "stages/crusher_clearing.h"

// The side towards the crusher clearing, and the recycling bins there.
namespace painter {
namespace {

using namespace sorting;

constexpr double binHeight = 0.95, binPitch = 0.7;

/// Three arrows that chase one another.
Canvas recyclingMark() {
    Canvas mark(100, 100);
    const Vec2 middle{50, 50};
    for (const double start : {0, 120, 240}) {
        mark.line(arc(middle, 32, start, start + 72), 11, palette::cream);
        // The head starts at 70, two degrees before the shaft ends, so no seam shows. Its tip at
        // 106 leaves 14 degrees before the next arrow begins at 120.
        mark.polygon({middle + polar(17, start + 70), middle + polar(47, start + 70), middle + polar(33, start + 106)},
                     palette::cream);
    }
    return mark.weather(0.12);
}

/// A wheeled bin with its lid thrown back, full to the brim of `contents`.
Model wheelieBin(Colour colour, const Model& contents) {
    const Material plastic = material::plastic(colour).dirty(0.45);
    const auto rib = [](double width, double y) { return atHeight(rectangle({width, width}, 0.06), y); };
    Model bin = loft({rib(0.48, 0.03), rib(0.6, binHeight - 0.04)}, plastic);
    bin.add(bentTube(atHeight(rectangle({0.61, 0.61}), binHeight - 0.02), 0.026, 0.06, plastic, Ends::Closed));
    bin.add(box({0.62, 0.6, 0.04}, plastic, 0.018)).tilt(-9).at(0, binHeight, -0.33);
    bin.add(decal(recyclingMark(), 0.3, 0.08)).at(0, binHeight + 0.38, -0.36);
    bin.add(decal(recyclingMark(), 0.26, 0.08)).at(0, 0.62, 0.28);
    bin.addPair(cylinder(0.11, 0.05, material::rubber()).roll(90).at(0.31, 0.11, -0.2));
    // The filling's y = 0 comes level with the top of the bin's walls, so a heap has to be built
    // upwards from its origin and kept within the 0.6 opening.
    bin.add(contents).at(0, binHeight - 0.04, 0);
    return bin;
}

Model newspapers() {
    Canvas page(100, 70, 256);
    page.fill(0xe6e0cf).box({6, 5}, {88, 9}, palette::charcoal).box({6, 19}, {36, 26}, palette::grey);
    for (int line = 0; line < 10; ++line) {
        // Six lines run beside the picture, which ends at 45. The seventh starts at 47.8, below
        // it, and can use the full width from 6 to 94.
        const double left = line < 6 ? 47 : 6;
        page.box({left, 19 + line * 4.8}, {94 - left, 1.6}, palette::slate);
    }
    const Model paper = box({0.4, 0.014, 0.29}, material::matte(palette::cream).printed(page));
    Random random(4);
    Model pile;
    for (int index = 0; index < 10; ++index) {
        // Sheets 0.014 thick are stacked 0.012 apart, so they overlap slightly and the turned ones
        // leave no slits between them.
        const Vec3 place = random.inDisc(0.09) + Vec3{0, index * 0.012, 0};
        pile.add(paper).turn(random.spread(40)).at(place);
    }
    pile.add(paper).tilt(62).at(0, 0.22, -0.17);
    return pile;
}

Model heapedBottles() {
    Random random(2);
    Model heap;
    for (int index = 0; index < 22; ++index) {
        const Model bottle = glassBottle(random.pick<Colour>({0x2f6b35, 0x8a4a1c, 0xa8d0c8}));
        // Five to a row: index 7 gives column 2 and row 1, so x 0 and z -0.1. The division has to
        // stay whole-numbered, or the rows would smear into a slant. The last row holds two
        // bottles.
        const Vec3 place{index % 5 * 0.1 - 0.2, random.range(-0.1, 0), index / 5 * 0.1 - 0.2};
        heap.add(bottle).aim(Vec3{0, 1, 0} + random.within({0.6, 0, 0.5})).at(place);
    }
    return heap;
}

Model heapedCans() {
    Model heap;
    for (int layer = 0; layer < 3; ++layer) {
        // Each layer is narrower and sparser: 0.48, 0.35 and 0.22 wide, with 22, 15 and 8 cans.
        // The layer number is also the seed, so the layers differ.
        heap.add(canSpill(0.48 - layer * 0.13, 22 - layer * 7, layer)).at(0, layer * 0.07, 0);
    }
    return heap;
}

/// Glass, paper and cans, before a shed wall that stands at z = -0.5.
Model recyclingCorner() {
    Model corner;
    corner
        .add(shed({.size = {4.2, 2.5, 3},
                   .colour = palette::cream.faded(),
                   .trim = palette::red,
                   .roof = RoofShape::LeanTo,
                   .front = {{-1.55, {0.7, 0.8}, 1.1}}}))
        .at(-0.3, 0, -2.02);
    // The lids lean back to about z -0.44 and so stay just clear of the shed wall. The pitch of
    // 0.7 leaves 0.1 between bins 0.6 wide.
    corner.add(wheelieBin(bottleGreen, heapedBottles())).turn(4).at(-binPitch, 0, 0);
    corner.add(wheelieBin(palette::yellow, newspapers()));
    corner.add(wheelieBin(palette::red, heapedCans())).turn(-5).at(binPitch, 0, 0);
    corner.add(bottleCrates(2, 3)).turn(-8).at(0.66, 0, 0.58);
    corner.add(bottleCrates(3, 1)).turn(80).at(-1.35, 0, 0);
    corner.add(canSpill(0.7, 12, 5)).at(1.45, 0, 0.1);
    // Stands on the three crates at the same x, 3 * 0.28 = 0.84 high. Adding a crate there means
    // raising the lantern.
    corner.add(stormLantern(palette::red, 0)).at(-1.35, 0.84, 0);
    corner.add(stickers(0.7, 3)).at(1.35, 1.1, -0.5);
    return corner.anchored();
}

/// The way back to the clearing, between the bins and the bales.
void crusherSide(Stage& stage) {
    stage.cameraWithHorizon(340);
    stage.sun(30, 34);
    // Positions given to put are points in the picture, found on the ground through the camera.
    // They have to lie below the horizon at 340, where there is ground to stand on.
    stage.put(recyclingCorner().turn(66), {235, 548});
    stage.put(openShelter({6, 3.3, 4}, palette::silver, 4).shadowless().turn(-8), {1180, 540});
    stage.put(baleWall(3, 4, 5).turn(-12), {1130, 520});
    stage.put(baleWall(1, 2, 7).turn(15), {1010, 570});
    stage.put(bottleCrates(3, 2).turn(-15), {915, 610});
    stage.put(bottleClutter(1, 1), {1010, 640});
    stage.put(barrel(bottleGreen), {1200, 690});
    stage.put(trafficCone(), {590, 520});
    stage.put(tireStack(5, 3), {615, 432});
    stage.put(cubedCar(palette::blue, 2).turn(20), {850, 462});
    stage.put(palletStack(3, 1).turn(15), {770, 500});
    stage.put(canSpill(1.4, 14, 9), {420, 660});
    stage.put(roadLine(9, palette::yellow).turn(-4), {570, 520});
    stage.put(groundPatch(GroundKind::Dirt, 30, 2), {680, 385});
    stage.put(semiTruck().turn(55), {470, 405});
    stage.put(crate(), {450, 452});
    // The clearing's board, where the sorting yard gives onto it past the shelter's post.
    stage.put(waySign(WayTo::CrusherClearing).turn(-12), {968, 628});

    // This point is above the horizon, so it needs a depth to fix it in space.
    const Vec3 magnet = stage.point({745, 225}, on::depth(40));
    const Model crane = clearing::crane(50, 5.4).turn(62);
    // Measured after the turn, so the offset is that of the magnet as it hangs. Taking it off the
    // target below puts the magnet, not the crane's foot, over the chosen spot.
    const Bounds hanging = crane.boundsOf("magnet");
    stage.add(crane).at(magnet.x - hanging.centre().x, 0, magnet.z - hanging.centre().z);
    const Vec3 wagon = stage.point({745, 378});
    stage.add(flatcar()).turn(90).at(wagon);
    stage.add(boxcar(palette::cream, 0)).turn(90).at(wagon + Vec3{0, 0, -4.5});
    stage.add(dieselLocomotive()).turn(90).at(wagon + Vec3{wagonPitch, 0, 0});
    stage.keepClear(Region{330, 880, 200, 500});
    Yard wide = yard;
    wide.backlot = Backlot::Wrecks;
    wide.clearing = 48;
    wide.boundary = 64;
    wide.trees = 14;
    wide.fence = FenceKind::Planks;
    dressYard(stage, wide);

    const Model wreck = projectCar(carAt(CarStage::Wreck)).turn(-80);
    // The roof is brought up to the magnet's underside. If that hung at 9 and the roof were 1.4
    // high, the wheels would be at 7.6.
    if (stage.shows(9201))
        stage.add(wreck.shadowless()).at(magnet.x, hanging.low.y - car::roofTop.y, magnet.z);
    if (!stage.shows(9199))
        stage.put(wreck, {735, 402});
    if (stage.shows(9205))
        stage.add(projectCar(carAt(CarStage::Dressed))).turn(90).at(wagon + Vec3{0, wagonFloorHeight, 0});
    // The speakers lie on the crate put at the same picture point, so the two have to be moved
    // together. The forklift stays away both when they show and when 9204 does.
    if (stage.shows(9200))
        stage.add(itemModel(Item::speakersRear).sized(0.7)).at(stage.point({450, 452}) + Vec3{0, 0.62, 0});
    else if (!stage.shows(9204))
        stage.put(forkliftTruck().turn(52), {440, 480}).subject(5146);
}

/// The bins from above, with the tablet on the paper and a rabbit on the crates.
void bins(Stage& stage) {
    stage.camera({-0.05, 1.85, 2.5}, {-0.05, 1.08, 0}, 60);
    stage.sun(-38, 34);
    stage.add(recyclingCorner());
    // The two crates of empties in recyclingCorner are 0.56 high, and this one stands on top of
    // them for the rabbit.
    stage.add(crate({0.42, 0.2, 0.34}, Lid::Off)).at(0.56, 0.56, 0.6);
    stage.add(runawayRabbit(RabbitPose::Peeking, -12).scale(0.95)).at(0.5, 0.72, 0.76).subject(5139);
    dressYard(stage, yard);
    // The middle bin is on the origin and its flat papers reach about 1.03, so the tablet leans on
    // their near edge, at the front of the bin.
    if (stage.shows(9198))
        stage.add(itemModel(Item::tablet).scale(1.45)).tilt(-38).turn(-8).at(-0.04, 0.99, 0.3).subject(5140);
}

const Stages stages{{1674, crusherSide}, {1675, bins}};

} // namespace
} // namespace painter
