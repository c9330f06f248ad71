/*
 * Shows one loaded truck in three views, each a function that stages ties to a number. A view sets
 * its camera first, because later steps place things by screen position or read the camera's
 * depth. It then adds the truck and the foreground, dresses the yard, and in two of the views fits
 * the spoiler last. whiteGoods is shared with the gym through the header.
 */
#include "stages/visitors_gate.h"

#include "landmarks/trucks.h"
#include "people/rabbit.h"
#include "props/barrel.h"
#include "props/kitchen.h"
#include "props/machinery.h"
#include "props/scrap.h"
#include "props/sheds.h"
#include "props/signs.h"
#include "props/timber.h"

// The truck that nobody has unloaded. Its nose is to +x.
namespace painter::visitors {
namespace {

// The height of the load floor. Cargo is placed at it, and whatever has fallen off is at 0.
constexpr double bed = 1.05;
// A point on the upper edge of the far boards, whose fifth row ends at bed + 0.3 + 4 * 0.25 =
// 2.35. Two cameras are aimed by it and the spoiler takes its depth from it, so it has to follow
// any change to the boards.
constexpr Vec3 railTop{-3.35, 2.35, -1.1};

Model appliance(int seed) {
    constexpr std::array colours{palette::white, palette::mint, palette::cream, palette::white, palette::pink};
    const Colour colour = colours[seed % colours.size()];
    // One seed picks both kind and colour: 4 gives a pink cooker, 5 a white washer.
    return seed % 3 == 1 ? cooker(colour) : junkWasher(colour);
}

Model boiler(double height, Colour colour) {
    // A corner radius of 0.33 on a half width of 0.35 makes the box nearly round. The hoops, at
    // 0.365, stand just proud of it.
    Model tank = box({0.7, height, 0.7}, material::paint(colour, 0.3), 0.33);
    tank.addRow(torus(0.365, 0.018, material::iron(0.5)).at(0, height * 0.35, 0), 2, {0, height * 0.3, 0});
    tank.add(pipeRun({{0, height, 0}, {0, height + 0.25, 0}, {0.45, height + 0.25, 0}}, 0.03, palette::copper));
    return tank;
}

/// A broken slab with its bars sticking out, about 1.2 across.
Model slab(int seed) {
    Random random(seed);
    Outline edge;
    // Eight corners 45 degrees apart, each at its own distance, give the ragged outline. The same
    // seed breaks the slab the same way again.
    for (int corner = 0; corner < 8; ++corner) {
        edge.push_back(polar(random.range(0.38, 0.68), corner * 45));
    }
    Model slab = crumpled(extrusion(edge, 0.17, material::concrete(0xb9b3a4), 0.015), 0.015, 0.2, seed).tilt(90);
    for (int bar = 0; bar < 4; ++bar) {
        // The bars start at x = 0.3, short of the nearest possible corner at 0.38, so that they
        // seem to come out of the concrete.
        const Vec3 root{0.3, 0, bar * 0.17 - 0.25};
        slab.add(tube({root, root + Vec3{0.4, 0.02, 0}, root + Vec3{0.62, 0.15, 0} + random.within({0.1, 0.2, 0.12})},
                      0.011, material::rust()));
    }
    return slab;
}

Model concreteHeap(double radius, double height, int slabs) {
    // Four slabs serve every heap; scale, turn and lean hide the repetition.
    static const std::vector<Model> pieces{slab(1), slab(2), slab(3), slab(4)};
    Random random(slabs);
    Model heap = cone(radius, 0.1, height * 0.85, material::gravel(0xa39d8f));
    for (int count = 0; count < slabs; ++count) {
        // Steps of 137.5 degrees with a square root for the distance spread the slabs evenly,
        // without visible rows. With nine slabs the distance grows from 0.24 to 0.97 of the
        // radius.
        const double out = std::sqrt((count + 0.5) / slabs), bearing = count * 137.5;
        // Leans each slab outwards along its own bearing, with some scatter.
        const Vec3 lean = around(0.55, bearing, 1) + random.within({0.35, 0, 0.35});
        heap.add(pieces[count % 4])
            .scale(0.6 + count % 3 * 0.15)
            .turn(random.angle())
            .aim(lean)
            .at(around(radius * out, bearing, (1 - out) * height + 0.08));
    }
    return heap;
}

Model buildLoadedTruck() {
    Model truck = flatbedTruck(palette::blue).turn(90);
    const Material boards = material::paintedWood(palette::blue, 0.4);
    truck.addRow(block({-4.4, bed + 0.08, -1.14}, {-0.1, bed + 0.3, -1.09}, boards), 5, {0, 0.25, 0});
    // Posts on the inner side of the boards, ending level with them at 2.35.
    truck.addRow(box({0.08, 1.3, 0.08}, material::iron(0.4)).at(-4.35, bed, -1.05), 5, {1.05, 0, 0});
    // A sheet of yellow tin, against which the spoiler shows.
    truck.add(tinSheet({1.45, 1.85}, palette::yellow.lighter(), 0.05)).at(railTop.x, bed, -1.17);
    truck.add(chestFreezer()).turn(8).at(-2.4, bed, 0.65);
    truck.add(vendingMachine(palette::red, 1)).scale(0.78).turn(-28).at(-1.55, bed, 0.55);
    truck.add(boiler(1.55, palette::sky)).at(-2.3, bed, -0.5);
    truck.add(boiler(2.05, palette::copper)).at(-1.3, bed, -0.45);
    truck.add(fridge(palette::mint)).turn(-10).at(-0.65, bed, 0.7);
    // On top of the fridge, as the toaster below is on the freezer.
    truck.add(microwave()).turn(12).at(-0.65, bed + 1.5, 0.7);
    truck.add(toaster()).turn(20).at(-2.65, bed + 0.85, 0.7);
    truck.add(junkWasher()).turn(-12).at(-1.45, 0, 1.95);
    truck.add(cooker(palette::pink)).turn(-20).at(-0.7, 0, 1.7);
    truck.add(microwave(palette::mint)).turn(-35).at(-0.7, 0.9, 1.7);
    truck.add(junkFridge(palette::white)).turn(-30).at(0.05, 0, 1.75);
    truck.add(concreteHeap(0.6, 0.5, 9)).at(-3.9, bed, 0.3);
    truck.add(concreteHeap(1.5, 1.3, 42)).at(-5.5, 0, 0.5);
    return truck.anchored();
}

void addTruck(Stage& stage) {
    static const Model truck = buildLoadedTruck();
    stage.add(truck);
    stage.add(shed({.size = {4.2, 2.9, 3}, .cladding = Cladding::Tin, .colour = palette::mint})).at(-7.4, 0, -4.8);
    stage.add(leaningSheets(2)).scale(0.8).turn(35).at(-7.7, 0, -0.9);
}

/// The spoiler lies along the top of the far side's boards.
void addSpoiler(Stage& stage, story::PictureId overlay, story::LinkId link = 0) {
    // Does nothing on a stage that does not show this picture.
    if (stage.shows(overlay)) {
        const Model spoiler = itemModel(Item::spoilerGreen).scale(1, 0.7, 0.9).tilt(20);
        // Set 0.2 nearer to the camera than the boards' edge, so they cannot cover it.
        stage.fit(spoiler.shadowless(), {stage.patch(overlay), link}, on::depth(stage.camera().depthOf(railTop) - 0.2));
    }
}

/// The whole truck, from behind its spilt load.
void wholeTruck(Stage& stage) {
    lookFrom(stage, {-6.6, 1.75, 7.4}, railTop, {660, 328}, 62);
    stage.sun(-40, 30);
    addTruck(stage);
    stage.put(brokenTimber(2, 1), {170, 690}).subject(3623);
    stage.put(rubble(1.3, 2), {420, 700});
    stage.put(trafficCone(), {760, 690});
    // Reserved before dressYard, with a margin of 20, so the dressing can leave the spoiler's
    // patch free.
    stage.keepClear(stage.patch(9513).grown(20));
    dressYard(stage, yard);
    addSpoiler(stage, 9513);
}

/// The appliances, and the green spoiler.
void appliances(Stage& stage) {
    lookFrom(stage, {-2, 2.1, 5}, railTop, {261, 172});
    stage.sun(-30, 32);
    addTruck(stage);
    // Kinds 4 and 5: a pink cooker under a cream one, then a white washer under a microwave.
    stage.put(whiteGoods(2, 4).turn(-40), {1230, 800});
    dressYard(stage, yard);
    addSpoiler(stage, 9511, 4297);
    for (const story::PictureId speck : {9510, 9512}) {
        stage.excuse(speck, "Its box is a speck, far from the spoiler");
    }
}

/// The broken concrete, with a runaway among the slabs.
void concrete(Stage& stage) {
    // Looks at the top of the large heap, which buildLoadedTruck puts at x = -5.5 with a height of
    // 1.3.
    lookFrom(stage, {-6.1, 2.3, 4.6}, {-5.5, 1.3, 0.5}, {610, 275}, 62);
    stage.sun(-48, 30);
    addTruck(stage);
    stage.add(fenceBetween(FenceKind::Planks, {-5.2, 0, -4.2}, {1, 0, -4.2}, 1.7, 1, palette::mint));
    stage.add(fenceBetween(FenceKind::Planks, {-14, 0, -3.5}, {-9.5, 0, -3.5}, 2.3, 2, palette::mint));
    stage.add(anyShack(2)).at(-2.5, 0, -6.6);
    stage.fit(barrel(palette::orange), {1080, 1220, 180, 345}, on::level(bed)).subject(4285);
    stage.fit(runawayRabbit(RabbitPose::Peeking), stage.link(4284), on::depth(2.95));
    Model culvert = pipe(0.26, 0.06, 0.9, material::concrete(0x8f8a7e));
    // A black core that stops 0.18 short of the mouth makes the bore look deep.
    culvert.add(cylinder(0.21, 0.72, material::matte(palette::black)));
    // Lowered by its length first, so the mouth is at the origin and the tilt pivots there. It is
    // 0.02 farther off than the rabbit.
    stage.put(Model(culvert.at(0, -0.9, 0)).tilt(72).turn(-8), {644, 478}, on::depth(2.97));
    dressYard(stage, yard);
}

const Stages stages{{1744, wholeTruck}, {1743, appliances}, {1745, concrete}};

} // namespace

Model whiteGoods(int count, int seed) {
    Model row;
    for (int place = 0; place < count; ++place) {
        const int kind = seed + place;
        // Centres the row on the origin: two machines stand at -0.34 and 0.34.
        const double x = (place - (count - 1) / 2.0) * 0.68;
        // Every fourth kind is a fridge, too tall to have anything put on it, hence the continue.
        if (kind % 4 == 2) {
            row.add(junkFridge(kind % 8 == 2 ? palette::mint : palette::white)).turn(5).at(x, 0, 0);
            continue;
        }
        // The remainders give small turns that look random but stay fixed: kind 3 is turned by -3
        // degrees and its microwave by -12.
        row.add(appliance(kind)).turn(kind * 7 % 16 - 8).at(x, 0, 0);
        row.add(kind % 2 == 0 ? appliance(kind + 3) : microwave()).turn(kind * 11 % 30 - 15).at(x, 0.87, 0);
    }
    return row;
}

} // namespace painter::visitors
