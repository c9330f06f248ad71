/*
 * Lays out a heap of baled plastic and bottles beside the way into a sorting yard, and shows it in
 * one wide view and three close ones. The heap is a single model about its own origin: sortingArea
 * moves it with a transform, while atTheHeap leaves it at the origin for the close views. Two
 * points in the heap's coordinates, one for the keys and one for the container, tie the scenery to
 * the loose items that are added later. Parts of the models are given names, by which the views
 * make subjects of them.
 */
#include "stages/crusher_clearing.h"

#include "items/items.h"
#include "landmarks/lifting.h"
#include "people/rabbit.h"
#include "props/barrel.h"
#include "props/birds.h"
#include "props/crockery.h"
#include "props/overhead.h"
#include "props/plants.h"
#include "props/scrap.h"
#include "props/sheds.h"
#include "props/signs.h"
#include "props/stores.h"
#include "props/timber.h"
#include "props/workshop.h"
#include "props/wreck.h"
#include "stages/corner.h"

// Where the clearing meets the sorting yard: the forklift, and the heap of plastics in which its keys were dropped.
namespace painter {
namespace {

using clearing::yard;
using namespace corner;

constexpr Vec3 keysPlace{-0.85, 0, 1.35};
constexpr Vec3 containerPlace{0.6, 0, 0.55};

/// A dozen bottles in an open plastic crate.
Model crateOfEmpties(Colour colour, Colour glass) {
    Model empties = crate({0.42, 0.2, 0.32}, Lid::Off, colour);
    for (const double row : {-0.09, 0.0, 0.09}) {
        empties.addRow(glassBottle(glass).at(-0.135, 0.02, row), 4, {0.09, 0, 0});
    }
    return empties;
}

/// A plastic bottle that has been through the press, lying along x with its flat side to the front.
Model flattenedBottle(Colour plastic, Colour label) {
    // Half a profile, as radius and height, turned about the y axis. The radius swings between
    // 0.034 and 0.042 for the ribs, and the neck can end open at 0.11 because the cap, from 0.1 to
    // 0.12, covers it.
    const Outline ribbed{{0, -0.1},     {0.04, -0.1}, {0.034, -0.08}, {0.042, -0.06}, {0.034, -0.04},
                         {0.04, -0.02}, {0.04, 0.05}, {0.013, 0.09},  {0.013, 0.11}};
    Model bottle = lathe(ribbed, material::plastic(plastic).dirty(0.35));
    bottle.add(cylinder(0.042, 0.028, material::matte(label))).at(0, -0.015, 0);
    bottle.add(cylinder(0.017, 0.02, material::plastic(label))).at(0, 0.1, 0);
    // Half the thickness is now 0.042 x 0.45 = 0.019, which is why ringOfEmpties can lay such
    // bottles flat at a height of 0.02.
    return bottle.scale(1, 1, 0.45).roll(90);
}

/// A strapped bale, 1.2 x 0.85 x 0.8, in which every bottle can be made out from close by.
Model bottleBale(int seed) {
    const std::array bottles{flattenedBottle(0xb9d8dc, palette::blue),  flattenedBottle(0x5fae72, palette::cream),
                             flattenedBottle(0xdfe6df, palette::green), flattenedBottle(0x7fb6d8, palette::white),
                             flattenedBottle(0x9cc9b8, palette::red),   flattenedBottle(0xd9b25a, palette::orange)};
    // The seed settles the whole bale, as one sequence feeds its faces in turn. Adding, dropping
    // or reordering a draw changes the bottles that follow it.
    Random random(seed);
    const auto face = [&](double width, double height) {
        Model side;
        // The steps are shorter than a bottle is long and wide, 0.22 by 0.08, so neighbours
        // overlap and little of the block behind them shows. A face of 1.2 x 0.85 gets 14 rows of
        // 7, or 98 bottles.
        for (double y = 0.04 - height / 2; y < height / 2; y += 0.058) {
            for (double x = 0.1 - width / 2; x < width / 2 - 0.05; x += 0.17) {
                const Vec3 place = Vec3{x, y, 0} + random.within({0.03, 0.012, 0.012});
                const double lie = random.pick({0, 180});
                const Model& bottle = random.pick(bottles);
                side.add(bottle).roll(lie + random.spread(18)).at(place);
            }
        }
        return side;
    };
    // The plain block inside the bale; the bottles are laid 0.01 outside its front, top and ends.
    // Its back and underside stay bare, so a bale has to be set with its front, at +z, toward the
    // camera.
    Model bale = box({1.14, 0.82, 0.74}, material::plastic(0x3d5a5c));
    bale.add(face(1.2, 0.85)).at(0, 0.425, 0.38);
    bale.add(face(1.2, 0.8)).tilt(-90).at(0, 0.83, 0);
    bale.addPair(face(0.8, 0.85).turn(90).at(0.58, 0.425, 0));
    bale.addRow(box({0.022, 0.865, 0.83}, material::plastic(palette::black), 0.008).at(-0.36, 0, 0), 3, {0.36, 0, 0});
    return bale;
}

Model bottleCap(Colour colour) {
    return extrusion(cog(14, 0.018, 0.015), 0.007, material::metal(colour), 0).tilt(90).at(0, 0.006, 0);
}

/// The bottles among which the keys lie, about the origin.
Model ringOfEmpties() {
    // The roll lays the bottle on its side and the turn then picks its direction on the ground.
    // Grounding comes last, because the bottle's axis would otherwise lie at ground level and half
    // of it below.
    const auto fallen = [](const Model& bottle, double turn) { return bottle.roll(90).turn(turn).grounded(); };
    Model ring;
    ring.add(cylinder(0.19, 0.012, material::paint(palette::navy, 0.12).sized(0.4)));
    ring.add(torus(0.19, 0.008, material::steel())).at(0, 0.014, 0);
    ring.add(fallen(glassBottle(), 60)).at(-0.33, 0, 0.06);
    ring.add(fallen(glassBottle(0x8a4a1a), -50)).at(0.34, 0, 0.08);
    ring.add(plasticJug(palette::sky)).turn(30).at(0.42, 0, -0.2);
    ring.add(plasticJug(palette::orange)).turn(-40).at(-0.45, 0, -0.22);
    ring.add(fallen(plasticJug(), 15)).at(-0.08, 0, -0.33);
    ring.add(glassBottle(0x2a5a9a)).at(0.2, 0, -0.3);
    ring.add(glassBottle(0x8a4a1a)).at(-0.29, 0, -0.36);
    ring.add(preserveJar(palette::lime)).at(-0.55, 0, 0.02);
    ring.add(oilTin(palette::red)).turn(-25).at(0.6, 0, -0.02);
    ring.add(flattenedBottle(0x7fb6d8, palette::white)).tilt(-90).turn(25).at(-0.24, 0.02, 0.2);
    ring.add(flattenedBottle(0x5fae72, palette::cream)).tilt(-90).turn(160).at(0.48, 0.02, 0.24);
    ring.add(groundStain(0x5a2a44, 0.4, 2)).at(0.36, 0, 0.2);
    ring.add(wildFlowers(1)).scale(0.55).at(-0.26, 0, -0.17);
    ring.add(dockWeed(2)).scale(0.35).at(0.28, 0, -0.14);
    ring.add(grassTuft(1)).scale(0.4).at(-0.46, 0, 0.22);
    Random random(4);
    for (int cap = 0; cap < 14; ++cap) {
        const double bearing = random.spread(100);
        // From 0.23 outward, so that no cap lands on the lid, whose rim ends at 0.198.
        const Vec3 place = around(random.range(0.23, 0.36), bearing, 0);
        ring.add(bottleCap(random.colour())).at(place);
    }
    return ring;
}

/// Three offcuts laid across two bricks, 0.1 high: a dry place for a can to stand.
Model plankStand() {
    const Material brick = material::concrete(0xa2573e).dirty(0.4);
    Model stand;
    stand.add(box({0.1, 0.065, 0.28}, brick, 0.008)).at(-0.12, 0, 0);
    stand.add(box({0.1, 0.065, 0.26}, brick, 0.008)).turn(4).at(0.13, 0, 0.01);
    const Colour woods[]{palette::timber, 0x9a7048, 0x7e6a50};
    // The planks grow shorter and fan out: 0.4, 0.38 and 0.36 long, turned by -2.5, 0 and 2.5
    // degrees. They lie on bricks 0.065 high and add 0.035, which makes the 0.1 that
    // containerByTheBales relies on.
    for (int plank = 0; plank < 3; ++plank) {
        stand.add(box({0.4 - plank * 0.02, 0.035, 0.092}, material::wood(woods[plank]).dirty(0.3), 0.006))
            .turn(plank * 2.5 - 2.5)
            .at(plank * 0.01, 0.065, -0.1 + plank * 0.1);
    }
    return stand;
}

// The keys and the container are left out, because only some views add them. Views refer to the
// named parts by plain strings, so a name changed here has to be changed there too. The two crates
// share one name and are meant by it together.
Model plasticsHeap() {
    Model bales;
    bales.addRow(bottleBale(1).at(0.45, 0, -0.45), 2, {1.24, 0, 0.06});
    // 0.85 is the height of the bales below. At x 1.05 this one leaves the left end of the first
    // bale free, and the crow sits there.
    bales.add(bottleBale(2)).turn(-7).at(1.05, 0.85, -0.5);
    Model heap;
    heap.add(bales).named("bales");
    heap.add(scrapHeap(3.6, 1.9, 6)).at(-1.7, 0, -1.6);
    heap.add(ringOfEmpties()).at(keysPlace);
    heap.add(bottleClutter(0.6, 1)).at(-1.75, 0, 1.05).named("left bottles");
    heap.add(crateOfEmpties(palette::yellow, 0x2f6b35)).turn(14).at(-1.15, 0, 0.5).named("crated bottles");
    heap.add(crateOfEmpties(palette::red, 0x8a4a1a)).turn(-10).at(-0.65, 0, 0.45).named("crated bottles");
    heap.add(oddsAndEnds(6)).turn(18).at(0, 0, 0.62).named("near box");
    heap.add(perchedCrow()).turn(-40).at(0.1, 0.86, -0.2);
    heap.add(oddsAndEnds(7)).turn(-22).at(1.65, 0, 1.1).named("far box");
    heap.add(bottleClutter(0.4, 4)).at(1.08, 0, 0.85).named("right bottles");
    heap.add(pallet(palette::navy).tilt(78).scale(0.55).grounded()).at(containerPlace + Vec3{0, 0, -0.36});
    heap.add(plankStand()).turn(-8).at(containerPlace);
    return heap;
}

Model droppedKeys() {
    // The lid is 0.012 thick, so the keys lie 0.001 above it.
    return itemLying(Item::keysTractorTruck).sized(0.27).turn(15).at(keysPlace + Vec3{0, 0.013, 0});
}

Model containerByTheBales() {
    return itemModel(Item::fluidContainer).sized(0.33).turn(-10).at(containerPlace + Vec3{0, 0.1, 0});
}

/// The way into the sorting yard, under its tin roof.
Model sortingYardPorch() {
    const Material timber = material::paintedWood(palette::green.darker(), 0.3);
    Model porch;
    porch.addPair(box({0.2, 3.2, 0.2}, timber).at(2.3, 0, 0));
    porch.addPair(box({0.2, 4.4, 0.2}, timber).at(2.3, 0, -2.4));
    porch.addPair(beam({2.3, 2.3, 0}, {1.5, 3.1, 0}, 0.1, 0.1, timber));
    porch.add(beam({-3.3, 3.15, 0}, {3.3, 3.15, 0}, 0.16, 0.2, timber));
    // The slope comes from the posts: the rear pair is 1.2 taller and stands 2.4 behind, which
    // gives 26.6 degrees. Changing the height or place of either pair calls for another tilt.
    porch.add(tinRoof({7.2, 3.5}, palette::silver, 3)).tilt(27).at(0, 3.9, -1.15).named("tin roof");
    porch.add(bunting({-2.3, 3, 0.15}, {2.3, 3, 0.15}, 0.3));
    // The sorting yard's board hangs under the beam, over the way in, so that it is seen from across the clearing.
    porch.addPair(cylinder(0.012, 0.3, material::steel(0.4)).at(0.4, 2.76, 0.05));
    porch.add(wayBoard(WayTo::SortingYard)).scale(1.5).roll(-2).at(0, 2.26, 0.05);
    return porch;
}

/// What the sorting yard shows through its porch.
void sortingYardBeyond(Stage& stage) {
    stage.add(groundPatch(GroundKind::Concrete, 15, 1)).at(-0.5, 0, -13);
    stage.add(carLift(0.3)).turn(12).at(-1.2, 0, -15);
    stage.add(shed({.size = {6, 3, 4}, .cladding = Cladding::Tin, .colour = palette::green})).turn(-8).at(1.5, 0, -21);
    stage.add(palletStack(3, 2)).at(-1.75, 0, -5.4);
    stage.add(crate({1, 0.7, 0.7})).at(0.05, 0, -6);
    for (const int layer : {0, 1}) {
        stage.add(plasticBale(layer)).turn(10 * layer).at(-3.6, 0.85 * layer, -9);
    }
}

/// What Odo dumps on the forklift's place as soon as it is free.
Model junkInsteadOfTheForklift() {
    Model junk = scrapHeap(2, 0.8, 8);
    junk.add(junkFridge()).turn(-25).at(0.35, 0, -0.7);
    junk.add(barrel(palette::orange)).at(-0.5, 0, -0.7);
    return junk;
}

/// The heap of plastics, the way into the sorting yard, and the forklift.
void sortingArea(Stage& stage) {
    stage.cameraWithHorizon(385, 1.8, 8, 60);
    stage.sun(-25, 36);
    setUp(stage, plasticsHeap(), placed({-4.3, 0, -1.9}, 20));
    stage.add(sortingYardPorch()).at(-0.55, 0, -4.6);
    stage.subject(5034, "tin roof");
    stage.add(fence(FenceKind::Tin, 8, 2.3, 2, palette::red)).at(-6.9, 0, -4.9);
    stage.add(fence(FenceKind::Tin, 8, 2.3, 3, palette::green)).at(5.8, 0, -4.7);
    sortingYardBeyond(stage);
    stage.add(tireRuts(4)).turn(4).at(-0.5, 0, -2);
    stage.add(palletStack(6, 1)).turn(15).at(5.3, 0, -2.6);
    stage.put(crateOfEmpties(palette::blue, 0x2f6b35).turn(25), {230, 690});
    // A crate hides the pallet where the coolant container waits, which only the heap's own views follow.
    stage.put(crate({0.75, 0.62, 0.5}, Lid::On, palette::tan).turn(12), {232, 640});
    stage.put(bottleClutter(0.7, 6), {120, 670});
    stage.put(barrel(palette::red), {1260, 715});
    // Left, right, top and bottom in the picture. The region takes in 985, 588 and 940, 615, where
    // the forklift or the junk is put, and it is stated before the yard is dressed.
    stage.keepClear(Region{430, 1150, 380, 680});
    Yard beyond = yard;
    beyond.backlot = Backlot::Mixed;
    beyond.clearing = 26;
    beyond.boundary = 34;
    beyond.trees = 11;
    dressYard(stage, beyond);

    // This and the winch stand on things that sortingYardBeyond puts at the same x and z: the
    // pallets, and a crate that is 0.7 high. Each has to move with its support.
    if (stage.shows(8402))
        stage.add(itemModel(Item::kitChrome).sized(1.2).tilt(50).grounded()).at(-1.75, 0.42, -5.4);
    if (stage.shows(8403))
        stage.add(itemModel(Item::winchCompleted).sized(0.95)).at(0.05, 0.7, -6);
    // Just one of the two is put here, and both are subject 5030, so the view has that subject in
    // either case.
    if (stage.shows(8404))
        stage.put(junkInsteadOfTheForklift(), {940, 615}).subject(5030);
    else
        stage.put(forkliftTruck().turn(-46), {985, 588}).subject(5030);
}

// Shared by the three close views, which set their own camera and sun. With the heap at the
// origin, keysPlace and containerPlace hold as stage coordinates, so the items can be added
// without a transform.
void atTheHeap(Stage& stage) {
    setUp(stage, plasticsHeap());
    stage.add(fence(FenceKind::Tin, 12, 2.3, 2, palette::red)).at(0, 0, -3.2);
    dressYard(stage, yard);
}

/// The heap of plastics and bottles.
void plasticsAndBottles(Stage& stage) {
    stage.camera({0, 1.65, 4.4}, {0, 0.45, 0.3}, 60);
    stage.sun(-40, 33);
    atTheHeap(stage);

    stage.subject(5020, "far box");
    stage.subject(5021, "left bottles");
    stage.subject(5022, "crated bottles");
    stage.subject(5023, "right bottles");
    stage.subject(5024, "bales");
    // The container is 8400 here and 8396 in footOfTheBales, and the keys are 8401 here and 8399
    // in amongTheBottles: each view asks by its own number.
    if (stage.shows(8400))
        stage.add(containerByTheBales());
    if (stage.shows(8401))
        stage.add(droppedKeys());
}

/// The container, at the foot of the bales.
void footOfTheBales(Stage& stage) {
    stage.camera({0.5, 0.68, 2.05}, {0.62, 0.3, 0.5}, 60);
    stage.sun(35, 30);
    stage.add(runawayRabbit(RabbitPose::Standing, -10)).scale(0.9).turn(-15).at(1.22, 0, 0.25).subject(5012);
    atTheHeap(stage);
    stage.subject(5014, "near box");
    stage.subject(5015, "right bottles");
    if (stage.shows(8396))
        stage.add(containerByTheBales()).subject(5013);
}

/// The forklift's keys, dropped on a lid among the bottles.
void amongTheBottles(Stage& stage) {
    // Both points are taken from the keys, the camera 0.56 above and 0.8 in front, so the view
    // follows if keysPlace moves.
    stage.camera(keysPlace + Vec3{0.04, 0.56, 0.8}, keysPlace + Vec3{0, 0.08, -0.08}, 60);
    stage.sun(-55, 36);
    atTheHeap(stage);
    if (stage.shows(8399))
        stage.add(droppedKeys()).subject(5006);
}

const Stages stages{{1573, sortingArea}, {1572, plasticsAndBottles}, {1570, footOfTheBales}, {1571, amongTheBottles}};

} // namespace
} // namespace painter
