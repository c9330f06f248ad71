/*
 * Six stages look at one heap from different places. Each sets its camera, sun and named subjects,
 * then calls footOfThePile, which adds the hill, the helicopter, the pipe and the vehicles and
 * dresses the yard. Things that come and go, such as the cooler, the touch screen and the paint
 * gun, are left out of that shared scene and added by the stages according to shows. The place
 * constants tie the two together. The camera has to be set before footOfThePile, which reads it.
 */
#include "car/project_car.h"
#include "items/items.h"
#include "landmarks/bikes.h"

#include "landmarks/surplus.h"
#include "landmarks/train.h"
#include "people/rabbit.h"
#include "props/barrel.h"
#include "props/birds.h"
#include "props/machinery.h"
#include "props/overhead.h"
#include "props/plants.h"
#include "props/rabbitry.h"
#include "props/scrap.h"
#include "props/stores.h"
#include "props/trees.h"
#include "props/wreck.h"
#include "stages/scrap_pile.h"

// The pile itself, and what lies at its foot.
namespace painter::pile {
namespace {

// These places serve both the fixed scene and the loose props, so moving one here carries along
// whatever rests on it.
constexpr Vec3 generatorPlace{-2.15, 0, 2.1};
constexpr Vec3 pipeMouth{-0.2, 0, 2.3};
constexpr Vec3 sedanPlace{3.2, 0, 0.2};
constexpr Vec3 pickupPlace{-6.9, 0, 2.6};
constexpr double pickupHeading = -72;
constexpr double trainHeading = 50;

/// Its mouth is on the origin. Something has made its bed in it, and keeps an eye on the visitor.
Model bigPipe() {
    constexpr double radius = 0.78, length = 2.6;
    const Material steel = material::paint(palette::sky.darker(0.15), 0.36).sized(0.7);
    Model upright = pipe(radius, 0.05, length, steel);
    // Two collars, at 0 and at 2.53, so that the second, 0.07 deep, ends flush with the pipe's
    // 2.6.
    upright.addRow(pipe(radius + 0.12, 0.14, 0.07, steel), 2, {0, length - 0.07, 0});
    upright.addRing(prism(6, 0.032, 0.13, material::steel(0.4)).at(radius + 0.05, -0.03, 0), 18);
    // A black disc at 2.4 closes the far end, so no daylight shows through. The eyes below sit at
    // z -2.3, just in front of it.
    upright.add(cylinder(radius - 0.02, 0.02, material::matte(palette::black))).at(0, length - 0.2, 0);
    // The tilt sends the pipe's length along -z, so whatever is added from here on uses ground
    // axes: y up, -z into the pipe. The axis lies at 0.84, and the collars, 0.9 in radius, sink
    // 0.06 into the ground.
    Model den = upright.tilt(-90).at(0, radius + 0.06, 0);
    den.add(crumpled(ellipsoid({0.46, 0.08, 1.1}, material::straw(palette::tan)), 0.02, 0.15)).at(0, 0.2, -1.05);
    den.add(strawLitter({0.75, 1.3}, 2)).at(0, 0.25, -0.7);
    den.addPair(ellipsoid({0.028, 0.017, 0.01}, material::glow(palette::lime, 1.5)).roll(15).at(0.06, 0.95, -2.3));
    den.addPair(box({0.3, 0.16, 0.4}, material::wood()).at(0.62, 0, -0.3));
    den.add(lamp({.strength = 0.25, .halo = 0})).at(0, 1.2, 0.1);
    return den;
}

/// Tail to the front, with rainwater in the trunk.
Model sedan() {
    Model car = wreck(
        {.colour = palette::maroon.lighter(0.08), .rust = 0.2, .wheels = WreckWheels::All, .trunk = 68, .seed = 2});
    car.add(block({-0.72, 0.6, -2.15}, {0.72, 0.7, -1.5}, material::water(0x6fa3b5)));
    car.add(box({0.55, 0.2, 0.4}, material::planks())).turn(8).at(0, 0.6, -1.88);
    car.add(glassBottle()).roll(75).turn(40).at(0.6, 0.7, -1.9);
    car.add(lamp({.strength = 0.12, .halo = 0})).at(0.2, 1.35, -2.5);
    // The trunk is filled while the tail still points to -z, and the turn then brings it to the
    // front. The planks at z -1.88 end up near x -0.26, z 1.86 from the car's place, which is
    // where paintGun sets its item, at their top height of 0.8.
    return car.turn(172);
}

Model pickup() {
    Model truck =
        wreck({.body = BodyType::Pickup, .colour = palette::blue.faded(0.2), .rust = 0.3, .hood = 24, .seed = 1});
    truck.add(crate({0.6, 0.75, 0.55})).turn(10).at(-0.3, 0.6, -0.95);
    truck.add(gasCylinder(palette::red)).tilt(-52).at(-0.4, 0.65, -1.4);
    truck.add(fern(2)).at(-0.2, 0.85, -2);
    return truck.turn(pickupHeading);
}

/// Whole cars have been thrown on it, and a water tank.
Model thePile() {
    Model hill = scrapHeap(21, 10.5, 11);
    const auto toss = [&](const Model& thing, double bearing, double out, double spin) {
        // Follows the heap's slope, so that things rest on it. At 3.4 out, a third of 10.2, the
        // height is 10.25 * (1 - 0.19), about 8.28. Keep `out` between 0 and 10.2: beyond that the
        // height drops below the ground, and a negative value makes pow return NaN.
        const double height = 10.25 * (1 - std::pow(out / 10.2, 1.5));
        // Spun about its own upright first, then tipped outwards by 0.7 for 1 up, about 35
        // degrees.
        hill.add(thing).turn(spin).aim(around(0.7, bearing, 1)).at(around(out + 0.25, bearing, height + 0.15));
    };
    toss(wreck({.body = BodyType::Bubble, .colour = palette::yellow, .rust = 0.2}), -10, 3.4, 70);
    toss(wreck({.body = BodyType::Van, .colour = palette::sky, .rust = 0.25}), -28, 7, 110);
    toss(wreck({.body = BodyType::Hatchback, .colour = palette::cream, .hood = 50}), 22, 6.2, -60);
    toss(waterTank(palette::red, 0.2).at(0, -0.8, 0), 50, 3.6, 0);
    hill.add(lampPost(4)).roll(-12).turn(70).at(0, 9.4, 0);
    return hill;
}

void footOfThePile(Stage& stage) {
    // Built on the first call and kept, so a later stage in the same run doesn't build the heaps
    // again.
    static const Model hill = thePile();
    static const Model helicopterPad = scrapHeap(6, 1.3, 4);
    stage.add(hill).at(-6, 0, -19);
    stage.add(helicopterPad).at(0, 0, -3.2);
    stage.add(oldHelicopter()).roll(-4).turn(-58).at(-0.3, 0.95, -2.9);
    stage.add(generator()).turn(8).at(generatorPlace).named("generator");
    stage.add(bigPipe()).at(pipeMouth).named("pipe");
    stage.add(quadBike(palette::lime)).scale(0.85).roll(5).turn(-14).at(1.3, 0, 1.75).named("quad");
    stage.add(sedan()).at(sedanPlace).named("sedan");
    stage.add(tireStack(4, 4)).at(1.85, 0, 3.1).named("tires");
    stage.add(barrel(palette::orange)).at(4.55, 0, 2.5).named("barrel");
    stage.add(scrapHeap(3.6, 2.2, 6)).at(-4.2, 0, -1.8);
    stage.add(pickup()).at(pickupPlace);
    stage.add(barrel(palette::yellow)).at(-4.45, 0, 3.3).named("pickup's barrel");
    stage.add(fenceBetween(FenceKind::Tin, {-19, 0, 1}, {-9.5, 0, -4.5}, 2.3, 6, palette::rust));
    stage.add(tube({{-1.2, 0.02, 2.4}, {-1.5, 0.02, 3.6}, {-0.2, 0.02, 4.6}, {-2.5, 0.02, 6.5}, {-1.5, 0.02, 12}},
                   0.018, material::rubber(palette::orange)));
    Yard plan = yard;
    plan.clearing = 26;
    // The boundary goes with the viewer: wholePile, with its camera at z 14.8, gets 50.8, and
    // intoThePipe, at 5.1, gets 41.1.
    plan.boundary = stage.camera().position().z + 36;
    plan.trees = 9;
    dress(stage, plan);
}

Model cooler() {
    // The turn repeats the generator's in footOfThePile. If they differ, the cooler no longer sits
    // square on it.
    return coolerOnGenerator().turn(8).at(generatorPlace);
}

Model touchScreen() {
    return itemModel(Item::dashTouchscreen).scale(2.4).tilt(-10).turn(-6).at(pipeMouth + Vec3{0, 0.25, -0.3});
}

Model paintGun() {
    return itemModel(Item::paintGun).scale(1.7).tilt(-14).turn(-8).at(sedanPlace + Vec3{-0.28, 0.8, 1.92});
}

/// The train on its embankment, with the gantry over the origin.
Model embankment(double height) {
    Model line = extrusion({{-8, 0}, {8, 0}, {2.5, height}, {-2.5, height}}, 70, groundMaterial(GroundKind::Grass));
    Random random(2);
    for (int index = 0; index < 70; ++index) {
        const double down = random.range(0.25, 1);
        // `down` runs from near the top to the foot of the -x slope. With a height of 5.6, 0.25
        // gives x -3.875 and y 4, and 1 gives x -8 and y -0.2, so the bushes are sunk by 0.2 and
        // grow larger downhill.
        line.add(bush(1 + down * 2.4, index)).at(-mix(2.5, 8, down), height * (1 - down) - 0.2, index * 0.55 - 8);
    }
    line.add(yardTrain()).at(0, height, -6);
    return line.turn(trainHeading);
}

/// The whole pile, with the train's gantry behind it.
void wholePile(Stage& stage) {
    constexpr double railHeight = 5.6;
    constexpr Vec3 gantryPlace{11.6, 0, -25};
    stage.camera({-1.4, 2.5, 14.8}, {-1.4, 3.2, 0}, 64);
    stage.sun(-45, 28);
    stage.add(embankment(railHeight)).at(gantryPlace);
    stage.add(wheelingCrows(6, 3, 3)).at(-12, 13, -18);
    stage.add(spilledScrap(2.6, 3)).at(3.4, 0, 5.2);
    stage.add(wreck({.body = BodyType::Wagon, .colour = palette::cream})).turn(-50).at(8, 0, -1);
    footOfThePile(stage);
    if (stage.shows(8865))
        stage.add(cooler());
    // Shares the embankment's place, heading and height, so the car stands on the wagon floor
    // above the line.
    if (stage.shows(8866))
        stage.add(projectCar(carAt(CarStage::Dressed)))
            .turn(trainHeading)
            .at(gantryPlace + Vec3{0, railHeight + wagonFloorHeight, 0})
            .subject(4694);
}

/// The pickup, with a passenger in its bed.
void pickupTruck(Stage& stage) {
    stage.camera({-6.2, 1.6, 8.3}, {-6.75, 1.2, 2.6}, 60);
    stage.sun(-40, 30);
    // Placed in the pickup's own axes, then given the pickup's heading and place, so that it stays
    // in the bed if the truck is moved.
    const Model rabbit = runawayRabbit(RabbitPose::Peeking).scale(1.4).turn(90).at(0.92, 1.1, -1.55);
    stage.add(rabbit).turn(pickupHeading).at(pickupPlace).subject(4658);
    stage.subject(4659, "pickup's barrel");
    footOfThePile(stage);
}

/// The helicopter behind the generator, the pipe and the sedan.
void helicopter(Stage& stage) {
    stage.camera({0.6, 1.55, 9.8}, {0.6, 2.15, 0}, 62);
    stage.sun(40, 32);
    stage.subject(4673, "pipe");
    stage.subject(4684, "generator");
    stage.subject(4686, "barrel");
    footOfThePile(stage);
    if (!stage.shows(8859))
        stage.add(paintGun());
    if (!stage.shows(8860))
        stage.add(cooler());
    if (!stage.shows(8863))
        stage.add(touchScreen());
}

/// The generator, with the pipe's mouth at the right.
void atTheGenerator(Stage& stage) {
    stage.camera({-2.35, 1.5, 5.3}, {-1.85, 0.9, 2.1}, 60);
    stage.sun(30, 34);
    footOfThePile(stage);
    if (!stage.shows(8855))
        stage.add(cooler()).subject(4675);
    if (!stage.shows(8856))
        stage.add(touchScreen());
}

/// Into the pipe, past the quad bike.
void intoThePipe(Stage& stage) {
    stage.camera({-0.3, 1.05, 5.1}, {-0.1, 0.75, 2.3}, 62);
    stage.sun(-22, 26);
    stage.subject(4669, "quad");
    stage.subject(4670, "pipe");
    footOfThePile(stage);
    if (!stage.shows(8854))
        stage.add(touchScreen()).subject(4668);
}

/// The sedan's open trunk.
void trunk(Stage& stage) {
    stage.camera({2.85, 2, 4.6}, {2.75, 0.95, 2}, 62);
    stage.sun(28, 30);
    stage.subject(4679, "tires");
    stage.add(perchedCrow()).scale(0.8).turn(-50).at(3.55, 0.87, 2.3);
    footOfThePile(stage);
    if (!stage.shows(8858))
        stage.add(paintGun()).subject(4678);
}

const Stages stages{{1630, wholePile},      {1629, pickupTruck}, {1627, helicopter},
                    {1626, atTheGenerator}, {1625, intoThePipe}, {1628, trunk}};

} // namespace
} // namespace painter::pile
