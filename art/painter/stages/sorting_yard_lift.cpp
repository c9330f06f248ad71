#include "stages/sorting_yard.h"

#include "car/project_car.h"
#include "landmarks/lifting.h"
#include "props/barrel.h"
#include "props/crockery.h"
#include "props/electronics.h"
#include "props/ground.h"
#include "props/house_lamps.h"
#include "props/scrap.h"
#include "props/sheds.h"
#include "props/signs.h"
#include "props/stores.h"
#include "props/wall_hangings.h"
#include "props/workshop.h"
#include "props/wreck.h"
#include "stages/glimpse.h"
#include "stages/paint_yard.h"

// The lift, and the three places where Wren strips the car on it.
namespace painter {
namespace {

constexpr Vec3 liftFoot{0.3, 0, 0.9};
constexpr double liftTurn = 112, carRise = 1.45;

/// A point of the car, up on the lift.
Vec3 lifted(Vec3 point) {
    return Transform::rotation({0, 1, 0}, liftTurn).point(point) + liftFoot + Vec3{0, carRise, 0};
}

Model hall() {
    Model hall;
    hall.add(shedWall({9, 4.6}, Cladding::Tin, sorting::bottleGreen, {{0.6, {1.8, 0.9}, 3.2}}, palette::cream, 2))
        .at(3.6, 0, -3);
    hall.add(tinRoof({9.4, 5.2}, palette::silver, 3).shadowless()).tilt(-5).at(3.6, 4.6, -0.6);
    hall.addRow(box({0.18, 4.6, 0.18}, material::paint(palette::red, 0.35)).at(-0.9, 0, -2.8), 3, {4.2, 0, 0});
    hall.add(box({0.18, 4.8, 0.18}, material::paint(palette::red, 0.35))).at(7.9, 0, 1.6);
    hall.addRow(beam({-0.9, 3.2, -2.8}, {-0.9, 4.6, 0.6}, 0.1, 0.12, material::paint(palette::red, 0.35)), 3,
                {4.2, 0, 0});
    hall.add(pendantLamp(0.8, palette::red, 0.8)).at(2.6, 4.6, -0.4);
    hall.add(festoon({-0.9, 4.2, -2.6}, {3.3, 4.2, -2.6}, 0.4));
    hall.add(racePoster(0.8, 12)).at(5.7, 3, -2.9);
    hall.add(warningBoard(Warning::FallingLoad)).at(0.4, 3.5, -2.9);
    hall.add(sorting::sheetRow(3, 2)).at(-0.4, 0, -2.8);
    hall.add(fittedWorkbench(1.9, 2)).at(2.2, 0, -2.5);
    hall.add(partsShelving(1.3, 5, 2, palette::red)).at(5.6, 0, -2.6);
    return hall;
}

} // namespace

Model sorting::liftBay() {
    Model bay = hall();
    bay.add(carLift(carRise + car::frontJackPoint.y)).turn(liftTurn).at(liftFoot);
    bay.add(baleWall(2, 4, 1)).turn(20).at(-4.9, 0, -2);
    bay.add(baleWall(1, 2, 2)).turn(-10).at(-3.6, 0, 1.2);
    bay.add(baleWall(3, 3, 3)).turn(15).at(-7.4, 0, -9);
    bay.add(shippingContainer(palette::sky)).turn(90).at(-2.6, 0, -12.5);
    bay.add(oilStain(3.2, 4)).at(-2.75, 0, -8.4);
    bay.add(scrapHeap(2.6, 1.7, 6)).at(4.3, 0, -0.6);
    bay.add(barrel(palette::red)).at(2.9, 0, 2.1);
    bay.add(oddsAndEnds(2)).turn(-20).at(2.9, 0.88, 2.1);
    bay.add(oilStain(1.8, 2)).at(liftFoot);
    return bay;
}

Model sorting::onLift(const Model& model) {
    return model.turn(liftTurn).at(lifted({}));
}

namespace {

using sorting::onLift;

const std::vector<CarPart> runningGear{CarPart::Tires,      CarPart::Rotors, CarPart::Calipers,
                                       CarPart::BrakeLines, CarPart::Shocks, CarPart::Chassis};

void dressLiftBay(Stage& stage) {
    stage.add(sorting::liftBay());
    stage.keepClear(Bounds{{-4, 0, -9}, {3, 3, 4}});
    Yard around = sorting::yard;
    around.clearing = 22;
    dressYard(stage, around);
}

/// The car on the lift, with the forklift waiting behind once the wheels are off.
void lift(Stage& stage) {
    stage.cameraWithHorizon(500, 1.3);
    stage.sun(18, 30);
    const Vec3 chest = stage.point({800, 580}, on::level(1));
    stage.add(rollingToolChest()).turn(-12).at(chest.x, 0, chest.z);
    stage.add(coffeeMug()).at(chest + Vec3{0.22, 0, 0});
    stage.add(pumpOilCan(palette::yellow)).at(chest + Vec3{-0.2, 0, 0});
    stage.add(sorting::canSpill(1.2, 12, 4)).at(-2.3, 0, 1.2);
    dressLiftBay(stage);
    if (stage.shows(9313))
        return;

    const GameState state = stage.stateFrom(Flag::phaseCarFixed);
    std::vector<CarPart> apart = runningGear;
    apart.insert(apart.end(), {CarPart::Antenna, CarPart::Exhaust});
    stage.add(onLift(projectCar(carAt(CarStage::Gutted), {}, apart)));
    Model gear;
    for (const CarPart part : runningGear) {
        gear.add(carPart(state, part));
    }
    stage.add(withinPatches(stage, onLift(gear), {9300, 9302}));
    if (!stage.shows(13456)) // Its foot is out of sight from down here, so it can stand where its patch is.
        stage.put(carPart(state, CarPart::Antenna).grounded().shadowless().scale(1.6, 1.1, 1.6).turn(liftTurn),
                  {478, 256}, on::depth(7.4));
    if (state.get(Flag::removedTires))
        stage.add(forkliftTruck(0.3).shadowless()).turn(62).at(-2.75, 0, -8.4).subject(5996);
    // A lit lamp hangs from the sill, over Wren's creeper on the floor: the way to the underside, which is the car's
    // lower edge and what hangs under it.
    stage.add(painting::underCarWork(carRise + car::frontJackPoint.y))
        .turn(90)
        .turn(liftTurn)
        .at(liftFoot + Vec3{0, 0, -1.3});
    stage.subject(5986, "creeper");
    stage.subject(5986, carPartName(CarPart::Body));
    stage.subject(5986, carPartName(CarPart::Chassis));
}

/// What years under the pines left on the roof: dust in the dips, a drift of needles and a few dead leaves.
Model roofDust() {
    Canvas grime(1.4, 1.4, 768);
    Random chance(1683);
    for (int spot = 0; spot < 22; ++spot) {
        const Vec2 centre{chance.range(0.1, 1.3), chance.range(0.1, 1.3)};
        grime.spray(centre, chance.range(0.12, 0.26), 0x9a8a6c);
    }
    for (int needle = 0; needle < 160; ++needle) {
        const Vec2 from{chance.range(0.05, 1.35), chance.range(0.05, 1.35)};
        const double angle = chance.angle();
        grime.line({from, from + polar(0.035, angle)}, 0.004, chance.pick({Colour(0x6b4a2a), Colour(0x8a6436)}));
    }
    for (int leaf = 0; leaf < 9; ++leaf) {
        const Vec2 centre{chance.range(0.1, 1.3), chance.range(0.1, 1.3)};
        const double angle = chance.angle();
        grime.oval(centre, {0.04, 0.018}, chance.pick({Colour(0xb0802c), Colour(0x9a5a24), Colour(0xc49a3a)}), angle);
    }
    return decal(grime, 1.4, 0.12);
}

/// The roof, with the bent old antenna.
void roof(Stage& stage) {
    stage.camera(lifted({-1.05, 1.68, -1.35}), lifted({0.06, 1.52, -0.72}), 62);
    stage.sun(-35, 35);
    stage.add(onLift(projectCar(carAt(CarStage::Gutted), {}, {CarPart::Antenna})));
    stage.add(onLift(roofDust().tilt(-90).at(0, 1.33, -0.35)));
    stage.add(steelToolbox(palette::blue)).scale(0.7).turn(40).at(lifted({-0.05, 1.355, -0.05}));
    dressLiftBay(stage);
    stage.add(onLift(carPart(stage.state(), CarPart::Antenna).shadowless()));
}

/// A wheel arch: tire, brakes and shock absorber.
void wheelArch(Stage& stage) {
    stage.camera(lifted({-2.5, 0.3, 1.95}), lifted({-0.8, 0.42, 1.42}), 56);
    stage.sun(25, 20);
    dressLiftBay(stage);
    stage.add(onLift(projectCar(stage.stateFrom(Flag::phaseCarFixed), carPose(CarShot::Wheel),
                                {CarPart::Antenna, CarPart::Exhaust})));
}

/// The car from below. The torch takes the muffler first; the front pipe comes down with the chassis.
void underbody(Stage& stage) {
    stage.camera(lifted({0.95, -1.3, 0.3}), lifted({0.05, 0.2, 0.3}), 100, 20);
    stage.sun(30, 25);
    stage.glow(lifted({0.3, -0.7, 0}), 0.6);
    dressLiftBay(stage);
    const GameState state = carAfter(Flag::removedShocks);
    stage.add(onLift(projectCar(state, carPose(CarShot::Underside), {CarPart::Exhaust, CarPart::Chassis})));
    if (stage.shows(9295))
        return;
    stage.add(withinPatches(stage, onLift(carPart(state, CarPart::Chassis)), {9295}));
    // The tail pipe rusted off long ago, just behind the muffler.
    const Region muffler = stage.patch(9292);
    const double end = stage.shows(9292) ? muffler.left + 12 : muffler.right - 40;
    const auto beforeEnd = [&](Vec3 point) { return stage.metres(end - stage.camera().project(point).x, point); };
    stage.add(carved(onLift(carPart(state, CarPart::Exhaust)), beforeEnd, 0.02).shadowless());
}

const Stages stages{{1684, lift}, {1683, roof}, {1686, wheelArch}, {1685, underbody}};

} // namespace
} // namespace painter
