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

/// The travelling rug, folded in three, that Gran kept for cold mornings at the track.
Model foldedRug() {
    const Material tartan = material::plaid(0x9a2a24, 0x1f4a36).sized(0.35);
    Model rug;
    rug.add(box({0.34, 0.022, 0.2}, tartan, 0.01));
    rug.add(box({0.33, 0.022, 0.195}, tartan, 0.01)).turn(3).at(0.004, 0.02, 0.003);
    rug.add(box({0.335, 0.022, 0.19}, tartan, 0.01)).turn(-2).at(-0.003, 0.04, -0.002);
    rug.addRow(cylinder(0.003, 0.03, material::cloth(0xd8c9a0)).roll(90).at(-0.18, 0.03, -0.08), 9, {0, 0, 0.02});
    return rug;
}

/// A snapshot of Gran beside her coupe on a race day, in a small standing frame.
Model snapshot() {
    Canvas photo(0.12, 0.09, 256);
    photo.gradient(0xe8d8b0, 0xc4a878);
    photo.box({0, 0.06}, {0.12, 0.03}, 0x8a7656);
    photo.polygon({{0.02, 0.07},
                   {0.025, 0.055},
                   {0.045, 0.05},
                   {0.055, 0.04},
                   {0.085, 0.04},
                   {0.095, 0.05},
                   {0.105, 0.055},
                   {0.108, 0.07}},
                  0x5a3e28);
    photo.disc({0.035, 0.072}, 0.007, 0x2a2018).disc({0.092, 0.072}, 0.007, 0x2a2018);
    photo.disc({0.07, 0.052}, 0.005, 0xf0e6d0);
    photo.box({0.011, 0.038}, {0.009, 0.03}, 0x4a3424).disc({0.0155, 0.032}, 0.005, 0x6a4c34);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
            photo.box({0.095 + column * 0.008, 0.012 + row * 0.008}, {0.008, 0.008},
                      row == column ? 0x2a2018 : 0xf0e6d0);
        }
    }
    photo.line({{0.094, 0.012}, {0.094, 0.045}}, 0.0015, 0x2a2018);
    Model frame;
    frame
        .add(extrusion(rectangle({0.14, 0.11}), {rectangle({0.12, 0.09})}, 0.012, material::wood(0x6a3a1e).glossy(0.4)))
        .at(0, 0.055, 0);
    frame.add(panel(photo, 0.12, material::matte(palette::white))).at(0, 0.055, -0.002);
    frame.add(beam({0, 0.08, -0.006}, {0, 0, -0.05}, 0.03, 0.004, material::wood(0x6a3a1e)));
    return frame;
}

/// The face of the blank plate on the console's front, marked out in pencil and drilled for a switch that is still to
/// come.
Model markedPlate() {
    Canvas plate(0.2, 0.15, 320);
    plate.gradient(0xb4b8bb, 0x8e9296);
    for (int stroke = 0; stroke < 14; ++stroke) {
        plate.line({{0.0, 0.01 * stroke + 0.004}, {0.2, 0.01 * stroke + 0.006}}, 0.0008, 0xc6cacd);
    }
    plate.frame({0.055, 0.04}, {0.09, 0.07}, 0.0015, 0x4a4a50, 0.006);
    plate.line({{0.1, 0.03}, {0.1, 0.12}}, 0.0008, 0x5a5a60);
    plate.line({{0.045, 0.075}, {0.155, 0.075}}, 0.0008, 0x5a5a60);
    for (const Vec2 hole : {Vec2{0.062, 0.047}, {0.138, 0.047}, {0.062, 0.103}, {0.138, 0.103}}) {
        plate.disc(hole, 0.003, 0x1c1c1e);
    }
    for (const Vec2 rivet : {Vec2{0.012, 0.012}, {0.188, 0.012}, {0.012, 0.138}, {0.188, 0.138}}) {
        plate.disc(rivet, 0.005, 0x6a6e72).disc(rivet, 0.0025, 0xd0d4d6);
    }
    return panel(plate, 0.2, material::matte(palette::white).dirty(0.1));
}

/// A folded map of the run's route, left on the passenger's mat with a pencil.
Model routeMap() {
    Canvas map(0.3, 0.22, 384);
    map.fill(0xece2c6);
    map.oval({0.09, 0.07}, {0.07, 0.045}, 0x9cc49a).oval({0.22, 0.15}, {0.08, 0.06}, 0x9cc49a);
    map.oval({0.2, 0.05}, {0.05, 0.025}, 0x8fb8d6);
    map.line({{0.02, 0.2}, {0.08, 0.14}, {0.15, 0.16}, {0.2, 0.1}, {0.27, 0.08}, {0.28, 0.02}}, 0.004, palette::red);
    map.disc({0.02, 0.2}, 0.008, palette::red).disc({0.28, 0.02}, 0.008, 0x1c1c1e);
    map.line({{0.1, 0}, {0.1, 0.22}}, 0.0015, 0xb8ad92).line({{0.2, 0}, {0.2, 0.22}}, 0.0015, 0xb8ad92);
    Model folded;
    folded.add(panel(map, 0.3, material::matte(palette::white).dirty(0.2))).tilt(-90);
    folded.add(rod({-0.06, 0.006, 0.05}, {0.09, 0.006, 0.09}, 0.004, material::paint(palette::yellow, 0, 0.2)));
    return folded;
}

/// A peppermint that got away from its tin: white, with red swirls.
Model loosePeppermint() {
    Canvas swirl(40, 40, 64);
    swirl.fill(palette::white);
    for (const double angle : {0, 60, 120, 180, 240, 300}) {
        swirl.line({{20, 20}, Vec2{20, 20} + polar(11, angle), Vec2{20, 20} + polar(19, angle + 30)}, 3, palette::red);
    }
    Model mint;
    mint.add(ellipsoid({0.012, 0.005, 0.012}, material::lacquer(palette::white).printed(swirl)));
    return mint;
}

/// The twist of wax paper that it came in, dropped and trodden flat.
Model wrapper() {
    const Material paper = material::matte(0xeae3cf).dirty(0.3);
    Model twist;
    twist.add(box({0.03, 0.004, 0.022}, paper, 0.002));
    twist.addPair(ellipsoid({0.009, 0.004, 0.006}, paper).turn(15).at(0.021, 0.003, 0));
    return twist;
}

/// What the cabin holds besides its trim, the same from first look to last: the loom and the fuse box under the
/// dashboard, stray peppermints, the scuff plates, the switch plate marked out, the route map, and what Gran left on
/// the rear shelf, kept clear of the speaker holes.
Model keepsakes() {
    Model clutter;
    // The loom that the dashboard's wiring runs in, taped and clipped to the firewall above the pedals.
    double drop = 0;
    for (const Colour colour : {palette::red, palette::yellow, palette::blue, Colour(0x2a2a2d)}) {
        clutter.add(tube({{0.16, 0.64 - drop, 0.83},
                          {0.3, 0.6 - drop, 0.825},
                          {0.48, 0.615 - drop, 0.825},
                          {0.62, 0.59 - drop, 0.83},
                          {0.73, 0.63 - drop, 0.835}},
                         0.0045, material::plastic(colour).dirty(0.3)));
        drop += 0.006;
    }
    for (const Vec3 clip : {Vec3{0.3, 0.592, 0.826}, {0.48, 0.607, 0.826}, {0.62, 0.582, 0.831}}) {
        clutter.add(cylinder(0.013, 0.018, material::rubber(0x1c1c1e), 0.003)).roll(90).at(clip - Vec3{0.009, 0, 0});
    }
    // The fuse box by the kick panel, its lid off, and a rubber grommet where the throttle cable goes through.
    clutter.add(box({0.11, 0.07, 0.02}, material::plastic(0x2e2b28).dirty(0.4), 0.006)).at(0.66, 0.5, 0.84);
    for (int column = 0; column < 5; ++column) {
        const Colour fuse = column % 2 == 0 ? palette::red : palette::yellow;
        clutter.add(box({0.012, 0.03, 0.01}, material::plastic(fuse), 0.002)).at(0.625 + column * 0.018, 0.515, 0.833);
    }
    clutter.add(torus(0.02, 0.007, material::rubber())).at(0.22, 0.56, 0.842);
    // The dip switch for the headlights, on the floor by the door, and one of Gran's peppermints on the mat.
    clutter.add(cylinder(0.022, 0.018, material::steel(0.4), 0.004)).at(0.64, 0.285, 0.56);
    clutter.add(cylinder(0.012, 0.012, material::rubber(), 0.003)).at(0.64, 0.303, 0.56);
    clutter.add(loosePeppermint()).at(0.6, 0.297, 0.46);
    clutter.add(wrapper()).turn(35).at(0.23, 0.293, 0.47);
    // A chequered scuff plate on the sill, put on with the new trim.
    Canvas chequer(0.6, 0.1, 384);
    chequer.fill(0x1c1c1e);
    for (int column = 0; column < 24; ++column) {
        for (int row = 0; row < 4; ++row) {
            if ((column + row) % 2 == 0)
                chequer.box({column * 0.025, row * 0.025}, {0.025, 0.025}, 0xd8d8d0);
        }
    }
    const Model scuff = decal(chequer.weather(0.2, 3), 0.6, 0.01);
    clutter.add(scuff).tilt(-90).turn(90).at(0.73, 0.317, 0.36);
    clutter.add(scuff).tilt(-90).turn(90).at(-0.73, 0.317, 0.36);
    clutter.add(markedPlate())
        .tilt(36)
        .at(0, 0.4852, 0.2991); // On the plate, which leans forward from the console top.
    clutter.add(routeMap()).turn(-18).at(-0.42, 0.3, 0.3);
    clutter.add(loosePeppermint()).at(-0.3, 0.297, 0.12);
    // The shelf rises toward the window at about 8 degrees.
    clutter.add(foldedRug()).tilt(8.3).turn(12).at(-0.55, 0.972, -1.25);
    clutter.add(snapshot()).scale(1.4).tilt(-8).at(0.56, 0.992, -1.4);
    return clutter;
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
    stage.add(keepsakes());
}

/// Between the seats to the rear shelf, with the dome light above.
void backSeat(Stage& stage) {
    cabin(stage, carCamera(CarShot::BackSeat), workSoFar(stage));
}

/// The speaker holes under the back window.
void rearShelf(Stage& stage) {
    cabin(stage, {{0, 1.17, -0.27}, {0, 1.02, -1.3}, 72}, workSoFar(stage));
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
    stage.glow({0.5, 0.62, 0.5}, 0.35);
}

/// The gear lever, and the panel for the nitrous controller. The light is toned down a little, or the bright metal of
/// the radio's bay would burn out in the low sun.
void console(Stage& stage) {
    cabin(stage, {{0, 1.02, -0.42}, {0.01, 0.5, 0.17}, 68}, workSoFar(stage));
    stage.light().exposure = 1.02;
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
