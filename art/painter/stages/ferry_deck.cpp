/*
 * Furnishes the ferry's deck and shows it from several cameras. The small models are built about
 * the deck's own origin, gathered by outfit() and lifted to deck height in one go by ferryDeck().
 * Each view sets its camera and sun, calls ferryDeck() and then adds what is its own, such as the
 * car, a rabbit or lamp beams. What differs between states comes from the stage, through its flags
 * and the overlays it shows, so the shared furnishings stay free of both.
 */
#include "stages/ferry.h"

#include "car/project_car.h"
#include "items/items.h"
#include "landmarks/boats.h"
#include "landmarks/ferry.h"
#include "people/rabbit.h"
#include "props/barrel.h"
#include "props/crockery.h"
#include "props/electronics.h"
#include "props/furniture.h"
#include "props/harbour.h"
#include "props/house_lamps.h"
#include "props/machine_tools.h"
#include "props/machinery.h"
#include "props/overhead.h"
#include "props/scrap.h"
#include "props/seating.h"
#include "props/stores.h"
#include "props/timber.h"
#include "props/workshop.h"
#include "props/wreck.h"
#include "staging/history.h"

// The ferry's deck, where the car gets its body parts. The corners are modelled facing +z, on a floor at y = 0.
namespace painter {
namespace {

using namespace lakeBed;

// Both are in the stage's space, with the deck's height included. Anything placed inside outfit()
// has to leave that height out, because it is added there later.
constexpr Vec3 deck{0, ferryDeckHeight, 0}, carPlace = deck + Vec3{0.7, 0, 0};

/// A plank tray on legs, with Odo's worst tools in it.
Model toolBin() {
    // The tools, the rims and the table share this height, so they move together. The crate, the
    // bucket and the tin sheet are at y = 0 instead, standing on the deck.
    constexpr double top = 0.62;
    const Material boards = material::paintedWood(palette::teal, 0.3);
    Model bin = woodenTable({1.5, top, 0.8}, palette::teal);
    // Two long rims, at z = -0.4 and 0.4. They start 0.02 below the table top, so that no gap
    // shows under them.
    bin.addRow(box({1.54, 0.1, 0.03}, boards).at(0, top - 0.02, -0.4), 2, {0, 0, 0.8});
    bin.addPair(box({0.03, 0.14, 0.8}, boards).at(0.76, top - 0.02, 0));
    bin.add(steelToolbox(palette::red)).turn(12).at(-0.25, top, 0.08).subject(4793);
    bin.add(steelToolbox(palette::blue)).turn(-14).at(0.43, top, -0.17).subject(4795);
    bin.add(oddsAndEnds(3)).scale(0.6).turn(-10).at(0.28, top, 0.22).subject(4797);
    bin.add(ringBuoy()).scale(0.8).tilt(-14).turn(18).at(-0.5, top + 0.28, -0.27).subject(4796);
    bin.add(tinSheet({1.3, 1.25}, palette::rust, 0.7)).tilt(-5).at(0.15, 0, -0.43);
    bin.add(pumpOilCan(palette::yellow)).at(0.06, top, -0.22);
    bin.add(coffeeMug(palette::white)).at(0.62, top, 0.25);
    bin.add(scrapGear(0.08)).at(-0.62, top + 0.01, 0.24);
    bin.add(helix(0.025, 0.16, 7, 0.005, material::steel(0.4))).roll(90).turn(20).at(-0.15, top + 0.03, 0.31);
    bin.add(crate({0.6, 0.4, 0.5})).at(-0.3, 0, 0);
    bin.add(bucket()).at(0.35, 0, 0.15);
    return bin;
}

/// Where the ferryman took his breaks.
Model umbrellaCorner() {
    Model corner;
    corner.add(toolBin()).subject(4800);
    corner.add(parasol()).at(-0.95, 0, 0.1).subject(4801);
    corner.add(lawnChair(palette::blue)).turn(35).at(-1.6, 0, 1);
    corner.add(bottleClutter(0.5, 2)).at(-0.9, 0, 1.2);
    corner.add(ropeCoil()).at(1.2, 0, 1);
    return corner;
}

/// The bench and the machines along the rail.
Model machineCorner() {
    Model corner;
    corner.add(workbench(1.8, 2)).subject(5823);
    // The height 0.9 of the bench top is repeated by hand for the toolbox, the radio, the oil tin
    // and the rabbit in machines(). Change them together.
    corner.add(steelToolbox(palette::red)).turn(8).at(0.25, 0.9, 0.1).subject(5823);
    corner.add(tableRadio()).turn(10).at(-0.3, 0.9, -0.15);
    corner.add(oilTin()).at(0.75, 0.9, 0.1);
    corner.add(floorDrill(palette::red)).turn(15).at(-1.4, 0, 0.05).subject(5820);
    corner.add(oldCompressor(palette::yellow)).turn(-55).at(1.5, 0, 0.3).subject(5821);
    corner.add(tinSheet({0.8, 1.5}, palette::rust, 0.7)).tilt(-14).at(-2.2, 0, -0.2).subject(5818);
    corner.add(looseDoor(palette::orange, 0.6)).tilt(-14).turn(-20).at(2.5, 0, 0.3).subject(5819);
    corner.add(shopStool()).at(-0.6, 0, 0.85);
    // The tube leaves the compressor at a height of 0.3 and then runs at 0.02, just over its
    // radius of 0.014, so it lies on the planks without sinking into them.
    corner.add(
        tube({{1.5, 0.3, 0.7}, {1.2, 0.02, 1.1}, {0.4, 0.02, 1.4}, {0.3, 0.02, 1}, {0.8, 0.02, 1.05}, {0.7, 0.02, 1.7}},
             0.014, material::plastic(palette::orange)));
    return corner;
}

// The table is 2.1 wide and so ends at x = -1.05 and 1.05. The yellow bucket at -1.25 therefore
// stands beside it, while the motor and the odds and ends at y = 0 lie underneath.
Model latheTable() {
    constexpr double top = 0.8;
    Model table = woodenTable({2.1, top, 0.85}, palette::red);
    table.add(benchLathe()).at(-0.1, top, 0).subject(6043);
    table.add(deskLamp(palette::yellow, 0)).turn(-50).at(0.9, top, -0.25);
    table.add(pumpOilCan()).at(0.88, top, 0.22);
    table.add(oddsAndEnds(2)).at(-0.5, 0, 0.1);
    table.add(finnedMotor()).at(0.35, 0, 0);
    table.add(bucket(material::paint(palette::yellow))).at(-1.25, 0, 0.4);
    return table;
}

/// Cargo that never sailed, along the rail.
Model cargo() {
    Model goods;
    goods.add(crate({1.1, 0.9, 0.8})).turn(4);
    // It rests on the first crate: 0.9 is that crate's height. Change one and the other must
    // follow.
    goods.add(crate({0.7, 0.55, 0.6}, Lid::On, palette::red)).turn(-12).at(0.1, 0.9, 0);
    goods.add(barrel(palette::navy)).at(0.95, 0, 0.1);
    goods.add(crayfishPot()).turn(20).at(0.95, 0.88, 0.1);
    goods.add(tireStack(5, 3)).at(-1, 0, 0.1);
    goods.add(gasCylinder()).at(1.55, 0, -0.1);
    goods.add(jerryCan()).turn(30).at(-0.3, 0, 0.7);
    return goods;
}

/// The place that Odo painted for the car, with a compass rose in the middle.
Model workBay() {
    constexpr Vec2 middle{32, 60};
    Canvas paint(64, 120, 1024);
    paint.box({0, 0}, {64, 120}, palette::yellow, 3);
    for (int stripe = 0; stripe < 20; ++stripe) {
        // The tops run from -60 to 111 in steps of 9. Each stripe drops 64 over the width of 64,
        // so the first meets the right edge at 4 and the last meets the left edge at 111. Starting
        // lower down would leave the upper right corner without stripes.
        const double top = stripe * 9 - 60;
        paint.polygon({{0, top}, {64, top + 64}, {64, top + 68}, {0, top + 4}}, palette::charcoal);
    }
    // Later shapes cover earlier ones. This box runs from 3 to 61 across and from 3 to 117 down,
    // so the stripes survive as a border 3 units wide. Drawn before the stripes, it would be
    // crossed by them.
    paint.box({3, 3}, {58, 114}, 0xc9bc9c).ring(middle, 17, 1.5, palette::navy);
    // The long navy star goes over the short red one, and the cream disc then covers the centre of
    // both.
    paint.polygon(star(8, 16, 6, middle), palette::red).polygon(star(4, 25, 5, middle), palette::navy);
    return decal(paint.disc(middle, 3, palette::cream).weather(0.12), 3.2, 0.012).tilt(-90);
}

/// Everything aboard but the ship.
Model outfit() {
    Model all;
    // As the corners face +z, a turn of 90 at the -x rail points them to +x, and a turn of -90 at
    // the other rail points them to -x. Both then look inboard.
    all.add(umbrellaCorner()).turn(90).at(-4.15, 0, 5.5).subject(4787);
    all.add(machineCorner()).turn(-90).at(4.3, 0, 4.2).subject(6018);
    all.add(latheTable()).turn(-80).at(2.4, 0, -4.2).subject(6019);
    all.add(cargo()).turn(-90).at(4.3, 0, -1.3).subject(6020);
    // The same cargo, mirrored so that the two rails do not match. The subject number stays with
    // the heap at the other rail.
    all.add(cargo()).mirror().turn(90).at(-4.3, 0, -4.4);
    all.add(fittedWorkbench(2.2, 4)).at(0.4, 0, -6.6);
    all.add(rollingToolChest()).turn(15).at(-1.4, 0, -6.2);
    all.add(partsShelving(1.2, 5, 2)).at(2.3, 0, -6.9);
    all.add(netRack(palette::orange)).at(-1.4, 0, -9);
    all.add(pendantLamp(0.5, palette::red, 3)).at(0.3, 3.2, -6.5);
    all.add(steelToolbox(palette::red)).turn(-60).at(-1.1, 0, 1.7);
    all.add(oilTin(palette::green)).at(-1.2, 0, 1.25);
    all.add(ropeCoil()).turn(120).at(-1.2, 0, -1.7);
    all.add(bucket()).at(2.3, 0, -2.4);
    all.add(markerBuoy()).scale(0.8).at(-2.6, 0, 9.3);
    all.add(crayfishPot()).turn(60).at(-2.2, 0, -2);
    all.add(spareWheel()).tilt(-90).at(-2.1, 0.1, 2.7);
    all.add(stockAnchor()).tilt(-84).turn(140).at(-1.4, 0.03, 6.6);
    // The deck is taken off again here, leaving {0.7, 0, 0}, because ferryDeck() lifts the whole
    // outfit. Without that the paint would float a deck's height above the planks.
    all.add(workBay()).at(carPlace - deck);
    all.add(crayfishPot()).turn(30).at(-0.4, 0, 7.4);
    all.add(clinkerBoat(palette::yellow)).scale(0.55).roll(12).turn(70).at(1.5, 0, 6.7);
    for (const double along : {-1.7, 1.5})
        all.add(oilStain(0.9, along > 0)).at(0.6, 0, along);
    all.add(stringLights({5.15, 2.5, 6.5}, {5.1, 3.1, -6.4}, 0.7));
    // The pole under one end of the lights: it has the same x and z and rises to 2.6, which is 0.1
    // above the point where they are tied.
    all.add(rod({5.15, 0, 6.5}, {5.15, 2.6, 6.5}, 0.035, material::wood()));
    return all;
}

/// The ship, dressed, with the scrap pile's fence off her -x side.
void ferryDeck(Stage& stage) {
    // Built on the first call and shared by the views after it. Nothing in outfit() may therefore
    // depend on a stage or its state.
    static const Model aboard = outfit();
    stage.add(carFerry());
    stage.subject(4802, "mast");
    stage.add(aboard).at(deck);
    stage.add(fence(FenceKind::Tin, 30, 3, 2, palette::navy)).turn(90).at(-12, 0, 0);
    stage.add(scrapHeap(11, 6.5, 3)).at(-17.5, 0, 8);
    stage.add(scrapHeap(12, 6, 6)).at(-18.5, 0, -5);
    // The beds zigzag along the +x side: x switches between 5.9 and 6.3 while z goes from 9.5 down
    // to -5.
    for (int bed = 0; bed < 6; ++bed)
        stage.add(reedBed(bed)).at(5.9 + 0.4 * (bed % 2), 0, 9.5 - bed * 2.9);
    Yard around = yard;
    around.clearing = 24;
    around.boundary = 42;
    around.trees = 13;
    around.dappled = false;
    dressYard(stage, around);
}

/// The car with the body parts that this view has overlays for. The spoiler brings along all that must go on before it.
void addCar(Stage& stage) {
    const bool hasSpoiler = stage.state().get(Flag::installedSpoiler);
    // Without the spoiler the car starts from the state after phaseNewCarLowered. catchUp() has to
    // run before projectCar(), which builds the model from the finished state.
    GameState state = carAfter(hasSpoiler ? Flag::installedSpoiler : Flag::phaseNewCarLowered);
    catchUp(state, stage.state());
    stage.add(projectCar(state)).at(carPlace);
}

// Aims the camera by carPlace, so the front, side and back views follow the car if it is moved.
// Sun, scenery and car are left to the caller.
void standAt(Stage& stage, CarShot which) {
    const CarCamera shot = carCamera(which, carPlace);
    stage.camera(shot.position, shot.target, shot.lens);
}

/// The whole ship from off her bow.
void ship(Stage& stage) {
    // Given in the stage's space without adding the deck, unlike the other cameras that are
    // written out here.
    stage.camera({4.7, 4.8, 11.3}, {-2.2, 3.5, 0}, 80);
    stage.sun(25, 42);
    ferryDeck(stage);
    stage.excuse(8602, "The paint gun lies in the sedan's trunk by the helicopter, which the deck does not see");
    // Three views leave the car out while an overlay shows, each with its own number: 8613 here,
    // 8600 in workArea() and 8518 in table(). The front, side and back views add it
    // unconditionally.
    if (!stage.shows(8613))
        addCar(stage);
}

/// The umbrella beside the mast.
void umbrella(Stage& stage) {
    stage.camera(deck + Vec3{0.9, 1.6, 5.9}, deck + Vec3{-4.2, 1.2, 5.75}, 66);
    stage.sun(48, 34);
    ferryDeck(stage);
}

/// Into the tool bin.
void tools(Stage& stage) {
    // The target is the middle of the tool bin, which umbrellaCorner() has at its origin and
    // outfit() puts at {-4.15, 0, 5.5}. At 0.78 it is 0.16 above the tray's floor. Move the corner
    // and this camera must follow.
    stage.camera(deck + Vec3{-2.8, 1.42, 5.42}, deck + Vec3{-4.15, 0.78, 5.5}, 62);
    stage.sun(45, 34);
    ferryDeck(stage);
}

/// The car from the side, between the lathe and the machines.
void workArea(Stage& stage) {
    stage.camera(deck + Vec3{-4.9, 2.35, 0.3}, deck + Vec3{0.7, 0.85, 0.1}, 80);
    stage.sun(-30, 40);
    ferryDeck(stage);
    if (!stage.shows(8600))
        addCar(stage);
    if (stage.shows(8583)) { // From the side the fog lamps show by their light.
        Model beams;
        // Placed in the car's own space, 0.14 ahead of the fog lamp, and then moved by carPlace
        // just as the car is, so that light and lamp stay together.
        beams.addPair(lamp({.colour = palette::yellow, .strength = 2, .halo = 0.3, .cone = 55})
                          .tilt(25)
                          .at(car::fogLamp + Vec3{0, 0, 0.14}));
        stage.add(beams).at(carPlace);
    }
}

/// The bench behind the work area. A rabbit has ducked behind the toolbox.
void machines(Stage& stage) {
    stage.camera(deck + Vec3{0.5, 1.55, 4.5}, deck + Vec3{4.3, 0.9, 4.3}, 70);
    stage.sun(-45, 30);
    ferryDeck(stage);
    // Placed in the stage's space, not the corner's. The toolbox ends up near x = 4.2, z = 4.45 on
    // the deck, so x = 4.52 puts the rabbit behind it for a camera at x = 0.5.
    stage.add(runawayRabbit(RabbitPose::Sitting, -10))
        .scale(1.1)
        .turn(-85)
        .at(deck + Vec3{4.52, 0.9, 4.52})
        .subject(5817);
}

/// The lathe, with the car's tail at the right.
void table(Stage& stage) {
    stage.camera(deck + Vec3{-1.7, 1.6, -4.1}, deck + Vec3{2.4, 0.85, -3.35}, 60);
    stage.sun(25, 42);
    ferryDeck(stage);
    if (!stage.shows(8518))
        addCar(stage);
}

/// The nose, with the bridge behind.
void front(Stage& stage) {
    standAt(stage, CarShot::Front);
    stage.sun(-35, 34);
    ferryDeck(stage);
    addCar(stage);
}

/// The flank.
void side(Stage& stage) {
    standAt(stage, CarShot::Side);
    stage.sun(35, 36);
    ferryDeck(stage);
    addCar(stage);
}

/// The tail, with the ramp ahead.
void back(Stage& stage) {
    standAt(stage, CarShot::Back);
    stage.sun(62, 38);
    ferryDeck(stage);
    addCar(stage);
}

// Everything above is local to this file, so a view is reached through this table alone. A new one
// needs its picture number here.
const Stages stages{{1592, ship},  {1593, umbrella}, {1594, tools}, {1597, workArea}, {1595, machines},
                    {1599, table}, {1596, front},    {1598, side},  {1600, back}};

} // namespace
} // namespace painter
