#include "stages/train.h"

#include "car/project_car.h"
#include "items/engine.h"
#include "items/engine_parts.h"
#include "landmarks/fittings.h"
#include "props/barrel.h"
#include "props/machine_tools.h"
#include "props/machinery.h"
#include "props/scrap.h"
#include "props/stores.h"
#include "props/workshop.h"

// The engine: on its stand, and then under the hood.
namespace painter {
namespace {

using namespace aboard;

// The belt that Wren changes drives the water pump, whose housing it runs behind. In metres from the sump.
constexpr double beltPlane = 0.365, pulleyRadius = 0.028;
constexpr Vec2 upperPulley{-0.062, 0.326}, lowerPulley{0.126, 0.237}, pump{0.029, 0.27};

/// From the engine's own frame to the world.
Transform enginePlace() {
    return Part(Model()).turn(180).at(standPlace() + Vec3{0, engineStandHeight, 0}).transform();
}

Transform storesPlace() {
    return Part(Model()).turn(150).at(onDeck(-3.85, 8.1)).transform();
}

/// A disc that faces +z, from the belt's plane forward.
Model disc(Vec2 centre, double radius, double from, double to, const Material& material) {
    return cylinder(radius, to - from, material, 0.003).tilt(90).at(centre.x, centre.y, beltPlane + from);
}

Model pumpDrive() {
    const Material alloy = material::steel(0).coloured(0xa9b0b6).dirty(0.35).sized(0.3),
                   black = material::plastic(palette::charcoal);
    const Outline shape = rounded({{-0.1, 0.08},
                                   {0.1, 0.08},
                                   {0.29, 0.25},
                                   {0.27, 0.36},
                                   {0.08, 0.42},
                                   {-0.08, 0.42},
                                   {-0.29, 0.36},
                                   {-0.29, 0.24}},
                                  0.05);
    Model drive;
    drive.add(extrusion(shape, 0.05, alloy, 0.008)).at(0, 0, 0.32);
    drive.addRow(box({0.012, 0.09, 0.012}, black).at(-0.24, 0.25, 0.347), 4, {0.028, 0, 0});
    drive.add(sweep(rectangle({0.016, 0.016}, 0.004), atDepth(shape, 0.345), material::lacquer(palette::orange),
                    Ends::Closed));
    drive.add(fitting::gauge(0.036, 0.3)).at(0.2, 0.325, 0.35);
    drive.add(disc({0, 0.135}, 0.04, -0.02, 0, black));
    drive.add(prism(6, 0.018, 0.012, material::chrome())).tilt(90).at(0, 0.135, beltPlane);
    drive.add(fitting::warning(0.06)).at(-0.1, 0.2, 0.345);
    for (std::size_t index = 0; index < shape.size(); index += 6)
        drive.add(prism(6, 0.009, 0.008, material::iron()))
            .tilt(90)
            .at(shape[index].x * 0.92, mix(0.26, shape[index].y, 0.88), 0.345);
    for (const Vec2 centre : {upperPulley, lowerPulley}) {
        drive.add(disc(centre, pulleyRadius - 0.003, -0.02, 0.012, material::metal(palette::brass)));
        drive.add(disc(centre, 0.009, 0, 0.018, material::iron()));
    }
    drive.add(disc(pump, 0.074, 0.01, 0.02, material::lacquer(palette::orange)));
    drive.add(disc(pump, 0.03, -0.02, 0.035, material::chrome()));
    Model vanes;
    vanes.addRing(box({0.008, 0.038, 0.012}, black).at(0, 0.03, 0), 8, {0, 0, 1});
    drive.add(vanes).at(pump.x, pump.y, beltPlane + 0.022);
    return drive;
}

Model pumpBelt(const Material& rubber) {
    const Vec2 run = lowerPulley - upperPulley;
    const double heading = std::atan2(run.y, run.x) * 180 / pi;
    const auto loop = [&](double radius) {
        return joined({arc(lowerPulley, radius, heading - 90, heading + 90),
                       arc(upperPulley, radius, heading + 90, heading + 270)});
    };
    return extrusion(loop(pulleyRadius + 0.006), {loop(pulleyRadius - 0.004)}, 0.016, rubber, 0.001)
        .at(0, 0, beltPlane);
}

Model perishedBelt() {
    Model belt = pumpBelt(material::rubber(0x54402f).dirty(0.8));
    Model threads;
    for (const double angle : {-25.0, 5.0, 30.0, 75.0, 120.0, 150.0})
        threads
            .add(taperedTube({{0, 0.028, 0}, {0.004, 0.034, 0.003}, {0.016, 0.036, 0.004}}, 0.003, 0.001,
                             material::matte(palette::straw)))
            .roll(angle);
    belt.add(threads).at(upperPulley.x, upperPulley.y, beltPlane + 0.008);
    belt.add(threads).roll(180).at(lowerPulley.x, lowerPulley.y, beltPlane + 0.008);
    return belt;
}

/// What is seen of a model inside some overlays' boxes.
Model within(const Stage& stage, const Model& model, const std::vector<story::PictureId>& overlays) {
    const auto outside = [&](Vec3 point) {
        const Vec2 pixel = stage.camera().project(point);
        double inside = -1e9;
        for (const story::PictureId overlay : overlays) {
            const Region box = stage.patch(overlay).grown(2);
            inside = std::max(
                inside, std::min({pixel.x - box.left, box.right - pixel.x, pixel.y - box.top, box.bottom - pixel.y}));
        }
        return stage.metres(inside, point);
    };
    return carved(model, outside, 0.005);
}

/// The perished belt or the new one, each as far as the overlays that change it reach.
void addBelt(Stage& stage, const std::vector<story::PictureId>& removal, const std::vector<story::PictureId>& fitting) {
    const GameState& state = stage.state();
    if (state.get(Flag::installedBelt))
        stage.add(within(stage, Part(pumpBelt(item::newBeltRubber()), enginePlace()), fitting));
    else if (!state.get(Flag::removedBelt))
        stage.add(within(stage, Part(perishedBelt(), enginePlace()), removal));
}

/// The shop crane, the stores and the things around the stand's place.
void addEngineSurroundings(Stage& stage) {
    static const Model stores = engineStores();
    stage.add(stores, storesPlace());
    stage.add(shopCrane()).scale(0.9).turn(-150).at(standPlace() + Vec3{1.2, 0, 1.3});
    stage.add(flywheelEngine(palette::blue)).turn(200).at(onDeck(0.5, 10));
    stage.add(oldWinch(palette::green)).turn(170).at(onDeck(-2, 10.9));
    stage.add(crate({0.45, 0.66, 0.45})).turn(10).at(onDeck(-0.78, 6.1));
    stage.add(oilCan(palette::yellow)).scale(1.4).turn(120).at(onDeck(-0.78, 6.05, 0.66)).subject(5421);
    stage.add(tireStack(4, 1)).at(onDeck(0.9, 6.9));
}

void engineYard(Stage& stage) {
    addTrain(stage);
    addEngineCorner(stage);
    stage.add(hoistOverTheStand());
    dressYard(stage, yard);
}

/// The stand under the gantry and its hoist, with the locomotive behind and the stores at the right. The camera is low
/// enough to see the stand under the engine, and the stand never moves, empty or not, as along the deck.
void stand(Stage& stage) {
    aim(stage, onDeck(-1.95, 3, 1), enginePlace().point({upperPulley.x, upperPulley.y, beltPlane}), {478, 588}, 66);
    stage.sun(-25, 50);
    addTrain(stage);
    addEngineSurroundings(stage);
    stage.add(hoistOverTheStand());
    dressYard(stage, yard);
    stage.add(engineStand().shadowless()).turn(180).at(standPlace()).subject(6095);
    if (stage.shows(9479))
        return;
    GameState state = stage.state();
    const bool isCovered = state.get(Flag::installedRadiator);
    state.set(Flag::installedRadiatorPipe, isCovered);
    stage.add(engineOnStand(state).shadowless()).subject(6095);
    const Rest front = on::depth(stage.camera().depthOf(enginePlace().point({0, 0.45, 0.4})));
    if (stage.shows(9470))
        stage.fit(item::radiatorPipe().shadowless().turn(180), stage.patch(9470), front);
    if (stage.shows(9471))
        stage.add(within(stage, Part(pumpBelt(item::newBeltRubber()), enginePlace()), {9471}));
}

/// The stores beside the stand.
void stores(Stage& stage) {
    stage.camera(storesPlace().point({0.05, 1.35, 3}), storesPlace().point({0, 1.15, 0.3}), 62);
    stage.sun(-40, 30);
    addTrain(stage);
    stage.add(engineStores(), storesPlace());
    dressDistance(stage, yard);
}

/// The pump's belt and the radiator pipe, from close by.
void pulleys(Stage& stage) {
    aim(stage, enginePlace().point({0.02, 0.6, 1.27}), enginePlace().point({upperPulley.x, upperPulley.y, beltPlane}),
        {481, 403}, 60);
    stage.sun(-30, 35);
    engineYard(stage);
    stage.add(engineOnStand(stage.state())).subject(6089);
    addBelt(stage, {9447, 9448}, {9449, 9450, 9451});
}

/// The whole engine, as it is built up.
void buildUp(Stage& stage) {
    aim(stage, enginePlace().point({0.42, 0.72, 2.1}), enginePlace().point({upperPulley.x, upperPulley.y, beltPlane}),
        {503, 414}, 60);
    stage.sun(-8, 58);
    engineYard(stage);
    if (stage.shows(9469))
        return;
    stage.add(engineOnStand(stage.state())).subject(6092);
    addBelt(stage, {9456, 9457}, {9458, 9459});
}

/// The car with its hood up, as it is after a step of the work.
void addOpenCar(Stage& stage, Flag step) {
    stage.sun(25, 55);
    addTrain(stage);
    stage.add(steelToolbox(palette::red)).turn(70).at(onDeck(-1.15, 1.5));
    stage.add(oilTin()).turn(20).at(onDeck(-1, 2.2));
    dressYard(stage, yard);

    stage.add(projectCar(carAfter(step), carPose(CarShot::Bay))).at(carPlace());
}

/// The whole bay from above, where the plugs and the injectors show.
void bay(Stage& stage) {
    aim(stage, carPlace() + Vec3{0, 2.3, 2.95}, carPlace() + Vec3{0, 0.8, 1.5}, {570, 330}, 65);
    addOpenCar(stage, lastStep(stage, {{9488, Flag::installedEngine},
                                       {9491, Flag::installedNOS},
                                       {9496, Flag::installedCoolantContainer},
                                       {9500, Flag::installedBattery}}));
}

/// The cradle for the nitrous bottle, left of the engine.
void bayLeft(Stage& stage) {
    aim(stage, carPlace() + Vec3{-0.4, 1.6, 2.55}, carPlace() + Vec3{-0.4, 0.78, 1.75}, {612, 380}, 60);
    addOpenCar(stage, lastStep(stage, {{9480, Flag::installedEngine}, {9483, Flag::installedNOS}}));
}

/// The battery's tray, right of the engine.
void bayRight(Stage& stage) {
    aim(stage, carPlace() + Vec3{0.4, 1.85, 2.55}, carPlace() + Vec3{0.4, 0.78, 1.85}, {722, 420}, 64);
    addOpenCar(stage, lastStep(stage, {{9484, Flag::installedEngine}, {9486, Flag::installedBattery}}));
}

const Stages stages{{1733, stand}, {1734, stores},  {1735, pulleys}, {1736, buildUp},
                    {1739, bay},   {1737, bayLeft}, {1738, bayRight}};

} // namespace

Flag aboard::lastStep(const Stage& stage, const std::vector<std::pair<story::PictureId, Flag>>& steps) {
    Flag last = Flag::phaseEngineMods;
    for (const auto& [overlay, step] : steps)
        last = stage.shows(overlay) ? step : last;
    return last;
}

void aboard::addEngineCorner(Stage& stage) {
    stage.add(engineStand()).turn(180).at(standPlace()).subject(6095);
    addEngineSurroundings(stage);
}

Model aboard::engineOnStand(GameState state) {
    static const Model drive = pumpDrive();
    state.set(Flag::removedBelt);
    state.set(Flag::installedBelt, false);
    Model engine = newEngine(state);
    engine.add(drive);
    return Part(engine, enginePlace());
}

} // namespace painter
