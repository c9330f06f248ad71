/*
 * Shows the paint yard in three views, with pieces from the hutch yard and the paint yard's own
 * stage code. Large things are put at points of the picture, and their transforms are kept so that
 * items modelled in the coordinates of a container, wagon or shed can be laid on them later. Which
 * pictures are shown decides whether the car, the forklift and the winch appear, and in what state
 * the car is. The camera has to be set first, since picture points are turned into places through
 * it.
 */
#include "stages/hutch_yard.h"

#include "landmarks/lifting.h"
#include "props/machinery.h"
#include "props/overhead.h"
#include "stages/paint_yard.h"
#include "stages/sorting_yard.h"

// The paint yard as the rabbits see it.
namespace painter::hutches {
namespace {

// Height of the container's top. It lifts the winch in the container's own coordinates and sets
// the level on which containerRoof rests its things.
constexpr double containerHeight = 2.6;

/// The pictures that repeat a stage of the car for the time when the lamp post still stands.
void excuseRepeats(Stage& stage, std::initializer_list<story::PictureId> overlays) {
    for (const story::PictureId overlay : overlays) {
        stage.excuse(overlay, "The lamp post stands clear of the car, so the car's own picture serves");
    }
}

Model winchOnRoof() {
    return itemModel(Item::winchCompleted).scale(1.5).turn(10).at(-2.3, containerHeight, 0.8);
}

/// The gate, the car and the forklift before the dumpster, and the container.
void paintingArea(Stage& stage) {
    stage.cameraWithHorizon(255, 2.7);
    stage.sun(-12, 48);
    stage.put(sorting::gate(0).turn(198), {365, 505}).subject(5187); // Seen from inside the paint yard.
    stage.add(fenceBetween(FenceKind::ChainLink, stage.point({195, 518}), stage.point({-100, 545}), 2.2, 1));
    // The transform is taken after the turn and so includes it. The overspray and the winch then
    // follow the container's front and roof without a turn of their own.
    const Transform container = stage.put(paintContainer(), {1300, 510}).turn(-14).transform();
    stage.add(painting::overspray(4, 2).at(-0.8, 1.3, 1.22), container);
    const Transform dumpster = stage.put(painting::dumpster(), {640, 378}).transform();
    stage.put(painting::shack(painting::cyan, 2).turn(-20), {900, 372});
    stage.put(painting::groundSpray(7, 1), {660, 590});
    stage.put(painting::paintTins(1), {420, 660});
    stage.put(painting::paintTins(2), {900, 690});
    stage.put(painting::blueDandelions(1), {320, 690});
    stage.put(baleStack(2).turn(25), {90, 700});
    const Transform hutch = stage.put(wagon(), {1430, 790}).turn(25).transform();
    stage.keepClear(Region{470, 960, 150, 620});
    dress(stage, painting::yard);

    addLying(stage, {{9122, winchOnRoof()}}, container);
    // Both lamps carry the same number, so they belong to one picture.
    addLying(stage, {{9124, fogLampOnWagon(1)}, {9124, fogLampOnWagon(-1)}}, hutch);
    addLying(stage, {{9128, painting::dumpedLampPost().shadowless()}}, dumpster);
    const bool isCarAway = stage.shows(9123) || stage.shows(13455) || stage.shows(9179);
    // The forklift brings the car from the lift and takes it away again, so the two come and go together.
    if (!isCarAway) {
        const GameState shown = stage.stateFrom(Flag::phaseReadyForPaint);
        // The car is turned before it is put, so the transform doesn't hold the turn, and the work
        // beneath must repeat the same 80 degrees to stay in line. The angle of 48 in lookBack is
        // paired in the same way.
        const Transform car = stage.put(painting::carInWork(shown).turn(80), {665, 505}).transform();
        if (shown.get(Flag::phaseMidGame))
            stage.add(painting::underCarWork().turn(80), car);
        stage.put(forkliftTruck(stage.shows(9157) ? 0.8 : 0.12).turn(-20), {865, 535}).subject(5188);
    }
    stage.excuse(13455, "The lamp post still stands then, and 9123 has already taken the car away");
    excuseRepeats(stage, {9125, 9134, 9140, 9152, 9161, 9165, 9178});
}

/// The container's roof, with the winch and the compressor.
void containerRoof(Stage& stage) {
    // Picture points given with this rest are found on the roof's level instead of the ground. The
    // dumpster below is put without it, and so stands down in the yard.
    constexpr Rest roof = on::level(containerHeight);
    lookFrom(stage, {4.6, 3.75, 1.9}, {1.9, containerHeight, -0.35}, {685, 365}, 62);
    stage.sun(-40, 32);
    stage.add(paintContainer());
    stage.add(painting::groundSpray(3.5, 3)).at(1.3, containerHeight, 0.2);
    stage.fit(oldCompressor().turn(50), {90, 380, 270, 495}, roof).subject(5836);
    stage.put(painting::paintTins(3).scale(0.7), {560, 570}, roof);
    // The hose runs through picture points on the roof, and is raised by its own radius of 0.016
    // so that it lies on the tin instead of half in it.
    stage
        .add(tube({stage.point({330, 470}, roof), stage.point({420, 470}, roof), stage.point({400, 560}, roof),
                   stage.point({470, 660}, roof), stage.point({300, 760}, roof)},
                  0.016, material::rubber(palette::yellow)))
        .at(0, 0.016, 0);
    stage.put(painting::dumpster().turn(30), {1200, 480});
    // A copy, so that the nearer forest stays out of the other views that use the paint yard. It
    // is dressed with dressYard, as straw has no place on the roof's view.
    Yard closeForest = painting::yard;
    closeForest.backlot = Backlot::Greenery;
    closeForest.clearing = 9;
    closeForest.boundary = 13;
    dressYard(stage, closeForest);
    if (stage.shows(9120)) {
        stage.fit(itemModel(Item::winchCompleted).turn(40), stage.link(5835).part(0.03, 0.97, 0.05, 1), roof);
    }
}

/// Back from the garden: the shed at the left, the wagon at the right, and the painting area between them.
void lookBack(Stage& stage) {
    stage.cameraWithHorizon(300, 2.1, 8, 70);
    stage.sun(30, 42);
    const Transform shed = stage.put(shedSide(), {-50, 500}).turn(48).transform();
    const Transform hutch = stage.put(wagon(), {960, 520}).turn(-32).transform();
    const Transform barrow = stage.put(toolBarrow(), {250, 670}).turn(25).transform();
    const Transform garden = stage.put(greenhouse(), {1230, 445}).turn(-30).transform();
    const Transform container = stage.put(paintContainer(), {900, 385}).turn(-14).transform();
    // The scale is applied before the put and isn't in the transform, so the lamp post below has
    // to be scaled by 1.2 itself.
    const Transform dumpster = stage.put(painting::dumpster().scale(1.2), {410, 372}).transform();
    stage.put(groundPatch(GroundKind::Gravel, 11, 2), {600, 420});
    stage.put(painting::groundSpray(7, 1), {590, 440});
    stage.put(painting::shack(painting::cyan, 2).turn(-20),
              {655, 378}); // The shack behind the car, as the painting area shows it.
    stage.put(painting::paintTins(1), {450, 470});
    stage.put(hutchRabbit(5, RabbitPose::Sitting, 30).turn(120), {590, 650});
    stage.put(hutchRabbit(2, RabbitPose::Hopping).turn(-110), {740, 600});
    stage.put(carrotHeap(), {670, 660});
    stage.keepClear(Region{340, 860, 240, 480});
    // Moves the fence and the trees out from 12 and 21 to 27 and 34, to make room for both yards
    // in one view.
    Yard farFence = yard;
    farFence.clearing = 27;
    farFence.boundary = 34;
    dress(stage, farFence);

    addLying(stage, {{8978, stencilsInWindow()}, {8981, headlightsOnHutches()}}, shed);
    addLying(stage, {{8979, wheelInBarrow()}}, barrow);
    addLying(stage, {{8980, intakesInGreenhouse()}}, garden);
    addLying(stage, {{8982, winchOnRoof()}}, container);
    addLying(stage, {{8983, hornOnWagon()}, {8984, fluidOnWagon()}}, hutch);
    addLying(stage, {{8991, painting::dumpedLampPost().shadowless().scale(1.2).mirror()}}, dumpster);
    if (!stage.shows(8985) && !stage.shows(9055)) {
        const auto progress = painting::carShown(stage, {{8995, Flag::sandedCar},
                                                         {9004, Flag::paintedCar},
                                                         {9022, Flag::phaseMidGame},
                                                         {9031, Flag::phaseMidGame},
                                                         {9034, Flag::installedTires},
                                                         {9038, Flag::installedTires},
                                                         {9044, Flag::installedLED},
                                                         {9046, Flag::installedLED}});
        // When none of the listed pictures gives a state, the car is shown stripped. The same
        // state then decides whether the work under it is added.
        const GameState shown = progress.value_or(carAt(CarStage::Stripped));
        const Transform car = stage.put(painting::carInWork(shown).turn(48), {590, 425}).transform();
        if (shown.get(Flag::phaseMidGame))
            stage.add(painting::underCarWork().turn(48), car);
    }
    if (stage.shows(9023)) {
        stage.put(forkliftTruck().turn(-30), {745, 372});
    }
    excuseRepeats(stage, {9002, 9007});
}

const Stages stages{{1668, paintingArea}, {1667, containerRoof}, {1653, lookBack}};

} // namespace
} // namespace painter::hutches
