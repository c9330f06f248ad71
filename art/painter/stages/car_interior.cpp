#include "car/project_car.h"
#include "landmarks/rivals.h"
#include "landmarks/start_gantry.h"
#include "landmarks/trucks.h"
#include "stages/corner.h"
#include "stages/start_line.h"

// The cabin of Wren's car, which stands on the origin at the start line.
namespace painter {
namespace {

using namespace raceway;
using corner::placed;
using corner::setUp;

/// An open tin of Gran's peppermints, 0.09 across.
Model peppermints() {
    Model tin;
    tin.add(pipe(0.045, 0.003, 0.022, material::lacquer(palette::mint)));
    tin.add(cylinder(0.043, 0.01, material::steel(0)));
    const Model mint = ellipsoid({0.013, 0.007, 0.013}, material::matte(palette::white));
    tin.addRing(mint.at(0, 0.018, 0.026), 6);
    tin.add(mint.recoloured(palette::red)).at(0, 0.02, 0);
    return tin;
}

/// A pair of dice on their cord, hanging from the origin.
Model luckyDice() {
    Canvas five(30, 30, 96);
    five.fill(palette::red).disc({15, 15}, 3, palette::white);
    for (const double corner : {45, 135, 225, 315}) {
        five.disc(Vec2{15, 15} + polar(10, corner), 3, palette::white);
    }
    Model dice;
    for (const Vec3 knot : {Vec3{-0.02, -0.04, 0}, {0.022, -0.06, 0}}) {
        dice.add(rod({}, knot, 0.001, material::cloth(palette::white)));
        dice.add(box({0.032, 0.032, 0.032}, material::cloth(palette::white).printed(five), 0.005).centred())
            .turn(30)
            .roll(knot.x * 900)
            .at(knot - Vec3{0, 0.014, 0});
    }
    return dice;
}

/// What is seen through the windows: the gantry ahead, the rivals, the hut behind and the gate to the right.
void surroundings(Stage& stage) {
    stage.add(startGantry()).at(0, 0, 24);
    stage.add(mudlark()).at(4.4, 0, 13);
    stage.add(saltComet()).at(-3.8, 0, 11);
    stage.add(frostline()).at(0.9, 0, 17);
    stage.add(gridSlot());
    setUp(stage, trackside(), placed({9, 0, 20}, -90));
    stage.add(tireWall(30)).turn(90).at(-8, 0, 22);
    setUp(stage, startersHut(), placed({1, 0, -16}));
    stage.add(baleRow(14)).at(0, 0, -10);
    setUp(stage, paddockGate(), placed({-14, 0, -3}, 80));
    stage.add(deliveryTruck()).turn(100).at(-10, 0, 3.5);
    stage.add(marshalsTrailer()).turn(50).at(-9, 0, -9.5);
    Yard far = yard;
    far.boundary = 42;
    far.trees = 13;
    stage.ground(groundMaterial(yard.ground));
    dressDistance(stage, far);
}

/// The work goes in a fixed order, so the latest step that a view's overlays ask about tells of all the earlier ones.
GameState workSoFar(const Stage& stage) {
    using enum story::Flag;
    for (const Flag step : {installedPedals, removedPedals, installedGearShift, installedDomeLight,
                            installedSpeakersSide, installedSpeakersRear, installedScanner, installedDashComputer,
                            installedRadio, installedTablet, installedMount, installedGPS, installedGauges,
                            installedNOSController, installedWheel, removedWheel, installedSeats}) {
        if (stage.state().get(step))
            return carAfter(step);
    }
    return carAt(CarStage::Running);
}

/// The glass is left out: from inside, its tint would turn the afternoon into night.
void cabin(Stage& stage, const CarCamera& camera, const GameState& state) {
    stage.camera(camera.position, camera.target, camera.lens);
    stage.sun(-48, 27);
    stage.light().exposure = 1.15;
    stage.light().fill = 1.2;
    surroundings(stage);
    stage.add(projectCar(state, {.workLight = true}, {CarPart::Windows}));
    stage.add(peppermints()).at(0.046, 0.426, -0.15);
    stage.add(peppermints()).at(0.02, 0.962, -1.1);
    stage.add(luckyDice()).at(0, 1.2, 0.28);
}

/// Between the seats to the rear shelf, with the dome light above.
void backSeat(Stage& stage) {
    cabin(stage, carCamera(CarShot::BackSeat), workSoFar(stage));
}

/// The speaker holes under the back window.
void rearShelf(Stage& stage) {
    cabin(stage, {{0, 1.17, -0.27}, {0, 1.02, -1.3}, 72}, workSoFar(stage));
}

/// The gear lever, and the panel for the nitrous controller.
void console(Stage& stage) {
    cabin(stage, {{0, 1.02, -0.42}, {0.01, 0.5, 0.17}, 68}, workSoFar(stage));
}

/// The dashboard from end to end.
void dashboard(Stage& stage) {
    // No overlay here tells the two wheels apart, and there is no work on the dashboard until the new one is on.
    const GameState state = stage.shows(8668) ? carAfter(Flag::installedNOSController) : workSoFar(stage);
    cabin(stage, carCamera(CarShot::Dashboard), state);
}

/// The three pedals.
void footwell(Stage& stage) {
    cabin(stage, carCamera(CarShot::Footwell), workSoFar(stage));
    stage.glow({0.3, 0.5, 0.25}, 0.1);
}

/// The driver's view of the start.
void cockpit(Stage& stage) {
    cabin(stage, {{0.02, 1.1, -0.68}, {0.05, 0.75, 0.45}, 78}, workSoFar(stage));
}

/// The door ajar, and over the roof the parking lot's gate. The view has no overlays, so the tint hides the cabin.
void openDoor(Stage& stage) {
    stage.camera({3.6, 1.55, 0.7}, {0, 1.2, 0}, 68);
    stage.sun(-40, 30);
    surroundings(stage);
    stage.add(waitingCar({.driverDoor = 24}));
}

const Stages stages{{1603, backSeat}, {1604, rearShelf}, {1605, console}, {1606, dashboard},
                    {1607, footwell}, {1608, cockpit},   {1609, openDoor}};

} // namespace
} // namespace painter
