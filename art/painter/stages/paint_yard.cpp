#include "stages/paint_yard.h"

#include "items/items.h"
#include "landmarks/lifting.h"
#include "people/rabbit.h"
#include "props/barrel.h"
#include "props/fences.h"
#include "props/ground.h"
#include "props/overhead.h"
#include "props/plants.h"
#include "props/rabbitry.h"
#include "props/scrap.h"
#include "props/seating.h"
#include "props/signs.h"
#include "props/stores.h"
#include "props/workshop.h"
#include "props/wreck.h"
#include "stages/corner.h"
#include "stages/sorting_yard.h"

namespace painter {
namespace {

using namespace painting;

/// The dumpster on the origin between its two shacks, with the gate at the left and room for the forklift at the right.
void dumpsterCorner(Stage& stage) {
    stage.add(dumpster());
    stage.add(shack(cyan.faded(0.2), 1)).turn(12).at(-1.9, 0, -3.6);
    stage.add(shack(violet.faded(0.15), 4)).turn(-14).at(4.2, 0, -4.2);
    stage.add(bunting({-0.3, 2.5, -2.3}, {2.3, 2.5, -3}, 0.35));
    stage.add(sorting::gate(0)).turn(62).at(-4.1, 0, -0.4);
    stage.add(barrel(cyan)).at(1.3, 0, -1.6);
    stage.add(paintTins(3)).at(-0.1, 0, 1.5);
    stage.add(paintTins(6)).turn(40).at(-2, 0, 0.7);
    stage.add(groundSpray(6, 3)).at(0.5, 0, 2);
    stage.add(blueDandelions(3)).at(0.9, 0, 2.1);
    stage.add(blueDandelions(4)).at(-1.5, 0, 2.3);
    stage.keepClear(Bounds{{2, 0, -2.5}, {5, 2, 1.8}});
    stage.keepClear(Bounds{{-1.7, 0, 0.7}, {-0.7, 1, 1.4}});
    dressYard(stage, yard);
}

Model parkedForklift(double forkHeight) {
    return forkliftTruck(forkHeight).turn(118).at(3.55, 0, 0);
}

/// The dumpster, and the forklift beside it.
void dumpsterSide(Stage& stage) {
    stage.camera({1.2, 1.7, 7.4}, {1.05, 1.3, 0}, 66);
    stage.sun(-22, 42);
    stage.put(pallet().turn(20), {1150, 715});
    stage.put(paintTins(8), {1130, 690}, on::level(0.14));
    dumpsterCorner(stage);
    for (const story::PictureId overlay : {13441, 13445, 13446}) {
        stage.excuse(overlay, "It shows the same lamp post as 13442, which the forklift does not reach");
    }
    if (stage.shows(13442))
        stage.add(dumpedLampPost().shadowless());
    if (stage.shows(13440) || stage.shows(13444))
        stage.add(dumpedTorch());
    if (stage.shows(13443) || stage.shows(13448))
        stage.add(parkedForklift(stage.shows(13448) ? 0.15 : 0.7));
}

/// The dumpster up close, with the lamp post and the cutting torch.
void dumpsterUpClose(Stage& stage) {
    stage.camera({-0.55, 1.75, 5}, {0, 1.12, 0}, 64);
    stage.sun(-30, 36);
    dumpsterCorner(stage);
    if (stage.shows(13452))
        stage.add(dumpedLampPost().shadowless()).named("lamp post");
    if (stage.shows(13450))
        stage.add(dumpedTorch()).subject(5163);
    if (stage.shows(13453))
        stage.add(parkedForklift(0.15)).at(-0.1, 0, 0.5);
    stage.link(5172);
    stage.subject(5172, "lamp post");
}

/// The open gate, and through it the lift.
void gateSide(Stage& stage) {
    stage.cameraWithHorizon(350, 1.6, 8, 62);
    stage.sun(35, 30);
    stage.add(sorting::gate(0)).turn(180).at(0, 0, 1.4);
    // The same mesh fence runs on from the gate as the sorting yard sees it.
    for (const double side : {-1, 1}) {
        stage.add(fenceBetween(FenceKind::ChainLink, {side * 2.1, 0, 1.4}, {side * 7, 0, 1.4}, 2.2, 3));
    }
    stage.add(bunting({-1.9, 2.5, 1.5}, {1.9, 2.5, 1.5}, 0.15));
    stage.add(barrel(magenta)).at(-2.6, 0, 2.2);
    stage.add(paintTins(4)).scale(0.9).at(2.3, 0, 2.9);
    stage.add(warningBoard(Warning::Fire)).roll(5).at(2.75, 1.55, 1.6);
    stage.add(lawnChair(cyan)).turn(35).at(-2.1, 0, 3.2);
    stage.add(blueDandelions(5)).at(1.6, 0, 2.6);
    stage.add(groundSpray(6, 7)).at(0, 0, 2.8);

    const Vec3 lift{-0.3, 0, -8};
    stage.add(groundPatch(GroundKind::Concrete, 15, 2)).at(lift);
    stage.add(sorting::liftBay()).at(lift);
    stage.keepClear(Region{380, 900, 250, 560});
    Yard beyond = yard;
    beyond.clearing = 26;
    beyond.boundary = 36;
    dressYard(stage, beyond);
    if (stage.shows(8905))
        return;
    const Flag step = stage.shows(8902)   ? Flag::removedChassis
                      : stage.shows(8900) ? Flag::removedTires
                                          : Flag::phaseCarFixed;
    stage.add(sorting::onLift(projectCar(carAfter(step), {}, {CarPart::Antenna}))).at(lift);
    if (step != Flag::phaseCarFixed) {
        stage.add(tireStack(4, 1)).at(lift + Vec3{-1.2, 0, 3.4});
        // The forklift waits beyond the lift from the time the wheels are off, where the lift's own view has it.
        stage.add(forkliftTruck(0.3)).turn(62).at(lift + Vec3{-2.75, 0, -8.4});
    }
    if (step == Flag::removedChassis)
        stage.add(carPart(carAt(CarStage::Gutted), CarPart::Chassis).grounded()).turn(95).at(lift + Vec3{1.3, 0, 4.2});
}

/// What the passage shows of the hutch yard: the hutches, and the parts that lie on and between them.
void hutchesBeyond(Stage& stage) {
    stage.put(groundPatch(GroundKind::Grass, 13, 1), {640, 420});
    stage.put(rabbitHutch({.colour = palette::white, .width = 1.8}), {590, 432});
    stage.put(rabbitHutch({.colour = palette::orange, .width = 1.8}).turn(-15), {730, 425});
    stage.put(strawBale(1).turn(10), {575, 472});
    stage.put(strawBale(2).turn(-20), {750, 478});
    stage.put(strawLitter({3, 2}), {650, 480});
    stage.put(feedSack().turn(-20), {790, 505});
    stage.put(carrotHeap(), {755, 512});
}

/// The passage to the hutch yard, between the work area and a shack.
void passage(Stage& stage) {
    stage.camera({3.7, 1.7, 6.6}, {4.3, 1.48, 0}, 66);
    stage.sun(-30, 38);
    corner::setUp(stage, workArea());
    hutchesBeyond(stage);
    stage.add(shack(magenta.faded(0.25), 7)).turn(-12).at(8.3, 0, -3.1);
    stage.add(bunting({1.6, 3, -2}, {6.4, 2.5, -2}, 0.45));
    // The hutch yard's board hangs from the bunting's line over the passage, clear of what lies on the hutches.
    const Vec3 board = stage.point({712, 236}, on::depth(8.3));
    Model hung = wayBoard(WayTo::HutchYard).scale(1.3);
    hung.addPair(cylinder(0.006, 0.42, material::steel(0.4)).at(0.3, 0.42, 0));
    stage.add(hung).turn(stage.facing(board)).roll(-2).at(board);
    stage.put(barrel(cyan), {1075, 560});
    stage.put(paintTins(5), {1010, 650});
    stage.put(groundSpray(5, 9), {800, 620});
    stage.put(runawayRabbit(RabbitPose::Sitting, -25).turn(15).scale(1.25), {985, 548}).subject(5153);
    stage.put(paintTins(9).scale(1.1), {935, 562});
    stage.put(paintTins(11), {330, 680});
    stage.keepClear(Region{0, 820, 300, 600});
    dressYard(stage, {.ground = yard.ground,
                      .accent = palette::cream,
                      .backlot = Backlot::Greenery,
                      .fence = FenceKind::Planks,
                      .clearing = 21,
                      .boundary = 26});

    const auto atop = [&](bool shown, Item item, Vec2 foot, double height) {
        if (shown)
            stage.add(itemModel(item).sized(0.55).shadowless()).at(stage.point(foot) + Vec3{0, height, 0});
    };
    // The tablet mount stands in the soil before the hutches, as the hutch yard shows it; the parts on the wagon and
    // in the wall hutches' window are out of sight from here.
    if (stage.shows(8906))
        stage.add(itemModel(Item::tabletMount).sized(0.5).shadowless()).roll(-14).tilt(-12).at(stage.point({606, 446}));
    atop(stage.shows(13458), Item::lightsHeadlightsRadu, {730, 425}, 1.33);
    stage.excuse(13459, "The stencil kit lies in the wall hutches' window, which the passage does not see");
    stage.excuse(13457, "The fog lamps are on the wagon, which the passage does not see");
    stage.excuse(8908, "It goes with the winch, and the fog lamps are on the wagon, out of sight");
    if (stage.shows(8909))
        stage.put(itemModel(Item::chassisComplete).sized(3).shadowless().turn(12), {655, 480});
    if (stage.shows(8910))
        stage.add(winchOnContainer());

    // No overlay tells when the unsanded body arrives, so a dust sheet hides its place until the work begins.
    if (const auto car = carShown(stage, {{8911, Flag::sandedCar},
                                          {8912, Flag::paintedCar},
                                          {13462, Flag::paintedDetails},
                                          {8914, Flag::phaseMidGame},
                                          {8915, Flag::installedChassis},
                                          {8916, Flag::installedRotors},
                                          {8917, Flag::paintedBrakes},
                                          {8919, Flag::installedTires},
                                          {8920, Flag::installedLED}})) {
        stage.add(carInWork(*car));
        if (car->get(Flag::phaseMidGame))
            stage.add(underCarWork());
    } else
        stage.add(sprayScreen({2.4, 1.75}, 5)).turn(20).at(1.2, 0, 0.3);
}

/// The work area under its camera, with or without the car.
void dressWorkArea(Stage& stage) {
    corner::setUp(stage, workArea());
    stage.add(rabbitHutch({.colour = palette::white})).turn(-20).at(6.2, 0, -9);
    stage.add(strawBale(3)).turn(30).at(4.9, 0, -8);
    stage.add(shack(magenta.faded(0.25), 7)).turn(-35).at(8.3, 0, -4);
    stage.add(waySign(WayTo::HutchYard, 1).scale(1.3)).turn(-10).at(5.5, 0, -5.2); // The way round the car.
    stage.add(sprayScreen({2.6, 2.2}, 3)).turn(55).at(-5.2, 0, -0.6);
    stage.keepClear(Bounds{{-2.8, 0, -1.5}, {3.2, 2, 1.6}});
    dressYard(stage, yard);
}

/// The car side-on before the container.
void workAreaSide(Stage& stage) {
    stage.camera({0.2, 1.7, 7.6}, {0.2, 1.45, 0}, 60);
    stage.sun(-32, 36);
    dressWorkArea(stage);
    stage.excuse(8947, "It shows the same winch as 13449");
    if (stage.shows(13449) || stage.shows(8947))
        stage.add(winchOnContainer()).subject(6003);
    if (stage.shows(8960))
        return;
    const auto car = carShown(stage, {{8948, Flag::sandedCar},
                                      {8949, Flag::paintedCar},
                                      {8950, Flag::paintedDetails},
                                      {8951, Flag::phaseMidGame},
                                      {8952, Flag::installedChassis},
                                      {8953, Flag::installedShocks},
                                      {8954, Flag::paintedShocks},
                                      {8955, Flag::installedRotors},
                                      {8956, Flag::installedPads},
                                      {8957, Flag::paintedBrakes},
                                      {8958, Flag::installedTires},
                                      {8959, Flag::installedLED}});
    const GameState shown = car.value_or(carAt(CarStage::Stripped));
    stage.add(carInWork(shown, {.pitLight = true}));
    if (shown.get(Flag::phaseMidGame)) {
        stage.link(6011); // The band under the car keeps its rectangle; the creeper and the lamp lie in its free part.
        stage.add(underCarWork());
        stage.subject(6011, "creeper");
    }
}

/// The body up close, from rust to stripes.
void body(Stage& stage) {
    stage.camera({-3.9, 2.35, 3.1}, {-0.45, 1, 0}, 56);
    stage.sun(35, 38);
    dressWorkArea(stage);
    stage.add(carInWork(stage.stateFrom(Flag::phaseReadyForPaint)));
}

/// The front wheel arch: suspension, brakes and tire.
void wheelArch(Stage& stage) {
    stage.camera({-1.85, 0.98, 2.45}, {-1.38, 0.88, 0.8}, 58);
    stage.sun(-20, 22);
    dressWorkArea(stage);
    stage.add(carInWork(stage.stateFrom(Flag::phaseMidGame), carPose(CarShot::Wheel)));
}

/// The underside, as Wren sees it from the creeper, with the stands at their full height.
void underside(Stage& stage) {
    stage.camera({0, 0.08, 1.1}, {0, 1.35, 0.1}, 110, 6);
    stage.sun(30, 24);
    stage.glow({0, 0.3, 0.4}, 0.5, palette::daylight);
    dressWorkArea(stage);
    const auto car = carShown(stage, {{8941, Flag::installedChassis},
                                      {8942, Flag::installedExhaust},
                                      {8943, Flag::installedRotors},
                                      {8944, Flag::installedPads},
                                      {8945, Flag::installedTires},
                                      {8946, Flag::installedLED}});
    stage.add(carInWork(car.value_or(carAfter(Flag::phaseMidGame)), carPose(CarShot::Underside), 1.35));
}

const Stages stages{{1631, dumpsterSide}, {1632, dumpsterUpClose}, {1633, gateSide},  {1634, passage},
                    {1635, body},         {1636, workAreaSide},    {1637, wheelArch}, {1638, underside}};

} // namespace
} // namespace painter
