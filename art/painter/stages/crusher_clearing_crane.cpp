#include "stages/crusher_clearing.h"

#include "car/project_car.h"
#include "items/items.h"
#include "landmarks/bikes.h"
#include "landmarks/boats.h"
#include "landmarks/crane.h"
#include "landmarks/trucks.h"
#include "props/barrel.h"
#include "props/birds.h"
#include "props/crockery.h"
#include "props/fences.h"
#include "props/keepsakes.h"
#include "props/scrap.h"
#include "props/stores.h"
#include "props/workshop.h"
#include "props/wreck.h"
#include "stages/crusher_clearing_wreck.h"

// The crane, and Gran's coupe on and under it.
namespace painter {

Model clearing::crane(double boom, double cable, bool magnetOn) {
    return crawlerCrane({.boom = boom, .cable = cable, .magnetOn = magnetOn}).anchored().mirror();
}

Model clearing::withClearGlass(const Model& model) {
    return model.restyled([](const Material& surface) {
        return surface.pattern == Pattern::Glass ? material::glass(palette::white, 0.01).glossy(0) : surface;
    });
}

Model clearing::upholstered(const Model& wreck, Colour colour) {
    return wreck.restyled([colour](const Material& surface) {
        return surface.pattern == Pattern::Leather ? surface.coloured(colour) : surface;
    });
}

namespace {

using clearing::crane;
using clearing::yard;

/// The wreck with its roof at the origin, hanging a little askew.
Model hangingCar() {
    return Model(projectCar(carAt(CarStage::Wreck)).at(-car::roofTop)).tilt(4).roll(-3);
}

/// The car on the magnet, against the sky, with the crane where the first note points.
void underTheMagnet(Stage& stage) {
    constexpr double boom = 47;
    stage.camera({0, 1.6, 9}, {0, 4.1, 0}, 62);
    stage.sun(28, 26);
    const Vec3 roof = stage.point({622, 125}, on::depth(7.2));
    const double cable = craneMagnetFace({.boom = boom, .cable = 0}).y - roof.y;
    const Model turned = crane(boom, cable).turn(-20);
    const Bounds magnet = turned.boundsOf("magnet");
    stage.add(turned).at(roof.x - magnet.centre().x, 0, roof.z - magnet.centre().z);
    stage.add(wreckStack(5, 3)).turn(70).at(-7.6, 0, -4.5);
    stage.add(clearing::wreckOnBlocks()).turn(-70).at(-2.2, 0, -8);
    stage.put(wheelingCrows(5, 3.5, 2), {1120, 300}, on::depth(26));
    Yard open = yard;
    open.clearing = 24;
    open.boundary = 38;
    open.trees = 12;
    open.dappled = false;
    dressYard(stage, open);
    if (stage.shows(8322))
        stage.add(hangingCar()).turn(-72).at(roof).subject(4939);
}

/// The wrench hooked over a rung of the crane's ladder, in the crane's own frame.
Model wrenchOnTheLadder() {
    return itemModel(Item::wrench).roll(62).centred().sized(0.46).turn(90).at(2.02, 2.68, 0.8);
}

/// The ladder up to the cab, with the wrench left on a rung.
void ladder(Stage& stage) {
    stage.camera({4.05, 2.6, 0.55}, {1.95, 2.68, 0.8}, 72);
    stage.sun(-32, 24);
    stage.add(crane(58));
    stage.subject(4952, "ladder");
    stage.add(perchedCrow()).turn(25).at(1.35, 3.15, -0.55);
    stage.add(groundStain(palette::charcoal, 1, 2)).roll(-90).scale(0.1, 1, 0.8).at(1.56, 2.6, 0.8);
    stage.add(oilTin(palette::green)).scale(0.8).turn(75).at(1.8, 3, 1.5);
    stage.add(pumpOilCan()).turn(20).at(1.82, 3, 1.75);
    stage.add(wreckStack(5, 3)).turn(10).at(-8, 0, 7.5);
    dressYard(stage, yard);
    if (stage.shows(8303)) // Its jaw is hooked over a rung.
        stage.add(wrenchOnTheLadder()).subject(4950);
}

/// The cab: the magnet's switch, and the clearing beyond the glass.
void cab(Stage& stage) {
    const bool hasDropped = stage.shows(11109);
    stage.camera({0.87, 4.62, 0.25}, {0.78, 4.05, 2.4}, 66);
    stage.sun(-48, 33);
    stage.glow({0.9, 4.7, 0.9}, 0.6);
    stage.add(clearing::withClearGlass(crane(48, 1, !hasDropped)));
    stage.subject(4943, "switch");
    stage.put(coffeeMug(palette::white), {840, 470}, on::depth(1.62));
    stage.put(houseplant(Houseplant::Cactus).scale(0.42), {290, 474}, on::depth(1.62));

    stage.keepClear(Region{0, 1280, 150, 450});
    stage.put(semiTractor().turn(140), {215, 268});
    stage.put(cabinCruiser().turn(70), {440, 258});
    stage.put(quadBike().turn(60), {400, 330});
    stage.put(tornSeat(palette::teal).turn(160), {400, 425});
    stage.put(tornSeat().turn(200), {475, 415});
    stage.put(puddle(2.6, 1), {560, 385});
    stage.put(tireStack(3, 2), {235, 318});
    stage.put(barrel(palette::red), {605, 300});
    stage.put(tireRuts(2).turn(25), {640, 370});
    Yard farFence = yard;
    farFence.clearing = 40;
    farFence.boundary = 52;
    dressYard(stage, farFence);

    // From up here Wren can spot what lies about the clearing.
    const auto glimpse = [&](story::PictureId overlay, Item item, Vec2 pixel) {
        if (stage.shows(overlay))
            stage.put(itemModel(item).sized(0.9).turn(180), pixel);
    };
    glimpse(11153, Item::speakersRear, {330, 295});
    glimpse(11209, Item::lightDome, {440, 450});
    glimpse(11219, Item::keyUgly, {455, 352});
    glimpse(11222, Item::drill, {535, 292});
    glimpse(11227, Item::sparkPlugs, {340, 385});
    glimpse(11230, Item::speakersSide, {470, 290});

    if (!hasDropped)
        stage.add(hangingCar()).turn(115).at(stage.point({735, 22}, on::depth(11.5)));
    if (stage.shows(11138))
        stage.put(projectCar(carAt(CarStage::Wreck)).turn(140), {735, 335});
    if (stage.shows(11232))
        stage.put(itemModel(Item::policeScannerRed).scale(1.25).turn(190), {650, 462}, on::depth(1.62)).subject(4945);
}

/// The whole crane, with the car above it or before it.
void craneYard(Stage& stage) {
    stage.camera({0, 1.75, 6}, {0, 1.45, 0}, 60);
    stage.sun(-42, 30);
    const Transform cranePlace = stage.put(crane(50, 1).turn(-66), {790, 428}).transform(); // less its turn
    stage.put(clearing::wreckOnBlocks().turn(-72), {335, 462}).subject(4979);
    stage.put(barrel(palette::red), {1180, 600});
    stage.put(barrel(palette::blue).turn(60), {1255, 560});
    stage.put(tireStack(5, 2), {10, 560});
    stage.put(steelToolbox().turn(-35), {1040, 598}); // clear of the inventory icon in the corner
    stage.keepClear(Region{600, 1000, 250, 500});
    stage.keepClear(Region{60, 1110, 480, 720});
    dressYard(stage, yard);

    // Before the drop the wrench still hangs on the ladder, as a new game finds it; this view has no picture of its own
    // for it, and it is almost always taken before the car comes down.
    if (stage.shows(8323)) {
        stage.add(hangingCar()).turn(-80).at(stage.point({665, -60}, on::depth(8.6)));
        stage.add(Part(wrenchOnTheLadder().turn(-66), cranePlace));
    } else if (!stage.shows(8335))
        stage.put(projectCar(stage.state()).turn(-84), {585, 632});
}

/// The car where it fell, nose to +z, with the crane behind it and the clutter of the work around.
void crashSite(Stage& stage, const GameState& state, const CarPose& pose = {}) {
    stage.add(crane(50, 1)).turn(24).at(-10, 0, -5);
    stage.add(fenceBetween(FenceKind::Tin, {-7.5, 0, 8}, {-8, 0, 1}, 3, 1, palette::teal));
    stage.add(scrapHeap(7, 3, 4)).at(-0.5, 0, -9);
    stage.add(wreckStack(3, 1)).turn(20).at(-4, 0, 9);
    stage.add(barrel(palette::red)).at(-2.6, 0, -3.4);
    stage.add(tireStack(4, 2)).at(-2.4, 0, 3.6);
    stage.add(oddsAndEnds(1)).turn(30).at(1.75, 0, -2.6);
    stage.add(oilTin()).at(1.5, 0, 2.2);
    stage.keepClear(projectCar(carAt(CarStage::Wreck)).bounds());
    dressYard(stage, yard);
    stage.add(projectCar(state, pose));
}

/// The sagging door, and the mirror that comes off first.
void door(Stage& stage) {
    stage.camera({3.5, 1.35, 0.68}, {0.9, 1.03, 0.26}, 60);
    stage.sun(-35, 30);
    crashSite(stage, stage.state());
}

/// The buckled hood, the headlights and the grill.
void front(Stage& stage) {
    stage.camera({0.35, 1.1, 4.25}, {0, 0.66, 2.2}, 60);
    stage.sun(40, 30);
    crashSite(stage, stage.state());
}

/// The old straight six, under the open hood.
void engineBay(Stage& stage) {
    const CarCamera shot = carCamera(CarShot::Bay);
    stage.camera(shot.position, shot.target, shot.lens);
    stage.sun(40, 45);
    crashSite(stage, stage.state(), carPose(CarShot::Bay));
}

/// The trunk lid and Gran's old plate.
void back(Stage& stage) {
    stage.camera({0.5, 1.32, -4.4}, {0.22, 0.96, -2.3}, 60);
    stage.sun(-45, 30);
    // The hood could only be seen through the trunk's own patch, so it is the tools that tell of the work on it.
    GameState state = stage.state();
    state.set(Flag::fixedHood, false);
    crashSite(stage, state);
    if (stage.shows(8288))
        stage.put(steelToolbox().turn(200), {130, 600});
}

const Stages stages{{1547, underTheMagnet}, {1543, ladder}, {1542, cab},       {1548, craneYard},
                    {1544, door},           {1546, front},  {1545, engineBay}, {1541, back}};

} // namespace
} // namespace painter
