/*
 * Shows two boxcars on a dry lake bed, with a signal between them, in four views. Each wagon is
 * modelled with its load in its own frame, doorway to +z, and `siding` sets the two on the stage
 * with `leftPlace` and `rightPlace`. The cameras at the doorways, the sand gun and the rabbit go
 * through the same two transforms, so they stay with their wagon if it is moved. The sand gun is
 * added after the yard is dressed, and only while the game shows it.
 */
#include "stages/ferry.h"

#include "items/items.h"
#include "landmarks/boats.h"
#include "landmarks/fittings.h"
#include "landmarks/train.h"
#include "people/rabbit.h"
#include "props/barrel.h"
#include "props/harbour.h"
#include "props/house_lamps.h"
#include "props/overhead.h"
#include "props/scrap.h"
#include "props/stores.h"
#include "props/timber.h"
#include "props/wreck.h"

// The two boxcars that were waiting for the ferry when the water went.
namespace painter {
namespace {

using namespace lakeBed;

/// They are narrow-gauge wagons. Each is modelled with its doorway to +z.
constexpr double gauge = 0.8, floorHeight = gauge * wagonFloorHeight, roofHeight = 3.4;
// In the left wagon's frame. The pallets and the sand gun both start from it.
constexpr Vec3 palletPlace{0.1, 0, 2.9};

Transform leftPlace() {
    // An empty model is placed just to obtain its transform. The right wagon mirrors these
    // numbers, so the signal stands midway between them.
    return Part(Model()).turn(20).at(-5.2, 0, 0).transform();
}

Transform rightPlace() {
    return Part(Model()).turn(-20).at(5.2, 0, 0).transform();
}

Model wagon(Colour colour) {
    Model stock = railTrack(12);
    stock.add(boxcar(colour));
    // Track and wagon are scaled together, then turned to bring the doorway to +z. The lamp is
    // added afterwards, so its height of 3.2 is in full-size units, like `roofHeight`, and is not
    // shrunk by `gauge`.
    Model whole = stock.scale(gauge).turn(-90);
    whole.add(pendantLamp(0.35, palette::green, 1.6)).at(0, 3.2, 0.3);
    return whole;
}

/// Drums and sheet metal, and the pallet that the sand gun lies on.
Model leftBoxcar() {
    // Places are in the wagon's frame: loads at 0 stand on the ground before it, those at
    // `floorHeight` inside, and those near `roofHeight` on top.
    Model car;
    car.add(wagon(palette::maroon)).subject(4823);
    car.add(barrel(palette::teal)).at(-1.75, 0, 2.7).subject(4809);
    car.add(barrel(palette::white)).turn(70).at(-0.9, 0, 2.1).subject(4810);
    car.add(barrel(palette::navy)).at(1.75, 0, 2.5).subject(4811);
    car.add(palletStack(3, 1)).turn(6).at(palletPlace).subject(4812);
    car.add(tinSheet({0.8, 1.6}, palette::teal, 0.6)).tilt(-14).at(1.3, 0, 1.85).subject(4813);
    car.add(tinSheet({1, 2}, palette::rust, 0.8)).tilt(-12).at(2.5, 0, 1.85).subject(4816);
    car.add(leaningSheets(2)).scale(0.8).at(-0.3, floorHeight, -0.6).subject(4814);
    car.add(scrapGear(0.35)).tilt(75).at(0.8, floorHeight + 0.35, 0.1);
    car.add(bucket()).at(-0.8, floorHeight, 0.9);
    car.add(crumpled(cone(0.4, 0.03, 0.24, material::gravel(0xd6bd8a).sized(0.3)), 0.03, 0.25)).at(1.1, 0, 3);
    car.add(ringBuoy()).at(-2, 2.2, 1.5);
    car.add(looseDoor(palette::sky, 0.6)).tilt(-15).turn(-15).at(1.7, roofHeight - 0.1, 0.8).subject(4818);
    // Has the same subject as the door before it, so the two act as one.
    car.add(scrapHeap(2.2, 0.9, 4)).at(1.6, roofHeight - 0.1, -0.1).subject(4818);
    car.add(barrel(palette::yellow)).at(3.5, roofHeight - 0.08, 0.6).subject(4820);
    // Rolled by 165 degrees, the boat lies nearly keel up. Its origin then ends up high, hence the
    // 0.72 above the roof.
    car.add(clinkerBoat(palette::blue)).scale(0.9).roll(165).turn(86).at(-1.6, roofHeight + 0.72, 0);
    return car;
}

/// Timber and more drums.
Model rightBoxcar() {
    Model car;
    car.add(wagon(0x2f5a86)).subject(4823);
    car.add(barrel(palette::orange)).at(-1.6, 0, 2.7).subject(4826);
    // At a scale of 0.85 this drum is about 0.75 high, which is the height at which `rightDoorway`
    // puts the rabbit.
    car.add(barrel(palette::green)).scale(0.85).turn(40).at(-0.35, floorHeight, 0.9).subject(4827);
    car.add(crayfishPot()).turn(-15).at(-0.5, 0, 2.2);
    car.add(barrel(palette::red)).at(2.1, 0, 2.3).subject(4828);
    car.add(brokenTimber(1.7, 2)).at(0.8, 0, 2.9).subject(4829);
    for (int plank = 0; plank < 5; ++plank) {
        // Lengths repeat over three planks, 1.9, 1.77 and 1.64, and the roll goes from -5 to 3
        // degrees, so the row looks stacked by hand. The five share one subject.
        car.add(box({0.17, 1.9 - 0.13 * (plank % 3), 0.035},
                    material::wood(palette::driftwood.lighter(0.1 * (plank % 2)))))
            .tilt(-10)
            .roll(plank * 2 - 5)
            .at(0.3 + plank * 0.18, floorHeight, 0.5 + plank * 0.04)
            .subject(4830);
    }
    car.add(crate()).turn(8).at(-0.7, floorHeight, -0.5);
    car.add(crate({0.6, 0.5, 0.5})).turn(-12).at(-0.65, floorHeight + 0.6, -0.5);
    car.add(crayfishPot()).at(0.2, floorHeight, -0.6);

    car.add(stormLantern(palette::red, 0)).at(-0.95, floorHeight, 1);
    car.add(leaningSheets(5)).scale(0.75).at(-2.9, roofHeight - 0.1, 0.7).subject(4821);
    car.add(crate({1.5, 0.9, 0.8})).at(-2.9, roofHeight - 0.05, -0.1);
    car.add(scrapHeap(2.2, 1, 9)).at(-0.8, roofHeight - 0.1, 0.1).subject(4822);
    car.add(tireStack(4, 1)).at(1.4, roofHeight - 0.03, 0.2);
    return car;
}

/// It has stood at "stop" ever since.
Model signalMast() {
    constexpr double height = 7;
    // The arm is built around its pivot at the origin and then raised to 6.3 on the mast, so a
    // roll on the arm alone would swing it about the pivot.
    Model arm = box({1.5, 0.28, 0.04}, material::paint(palette::red)).at(0.5, -0.14, 0);
    // Larger than the arm by 0.01 in height and depth and centred on it, so the white band stands
    // out by 0.005 and does not share a surface with the red.
    arm.add(box({0.2, 0.29, 0.05}, material::paint(palette::white))).at(0.95, -0.145, 0);
    arm.add(fitting::roundLamp(0.15, palette::red)).at(-0.4, 0, 0);
    arm.add(fitting::roundLamp(0.15, palette::green)).at(-0.36, -0.36, 0);
    Model mast = fitting::lattice(height, 0.7, 0.35, 11, 0.04, material::paint(palette::white, 0.35));
    mast.add(cone(0.25, 0, 0.5, material::paint(palette::red))).at(0, height, 0);
    mast.add(arm).at(0, height - 0.7, 0.25);
    return mast;
}

void siding(Stage& stage) {
    // Built once and kept for the four views; a call only places them.
    static const Model left = leftBoxcar(), right = rightBoxcar();
    stage.add(left, leftPlace());
    stage.add(right, rightPlace());
    stage.add(signalMast()).at(0, 0, -0.2).subject(4819);
    // The outer end is given in the wagon's frame and turned into a place on the stage, so the
    // string stays fixed to the wagon. Both strings meet at a height of 5.4 by the mast.
    stage.add(stringLights({0, 5.4, 0}, leftPlace().point({-3.8, 3.3, 1.3}), 0.5));
    stage.add(stringLights({0, 5.4, 0}, rightPlace().point({3.8, 3.3, 1.3}), 0.5));
    stage.add(reedBed(8)).at(0.3, 0, 0.9);
}

void addSandGun(Stage& stage) {
    const Model gun = itemModel(Item::sandGun).sized(0.85).grounded();
    // The extra 0.43 is the height of the three pallets. `point` carries over the position alone,
    // so the turn of 10 is measured on the stage and not from the wagon's own 20.
    stage.add(gun).turn(10).at(leftPlace().point(palletPlace + Vec3{0, 0.43, 0.1})).subject(4808);
}

/// Both wagons, with the signal between them.
void boxcars(Stage& stage) {
    stage.camera({0, 1.9, 13.2}, {0, 2.45, 0}, 70);
    stage.sun(-20, 33);
    siding(stage);
    // These props are placed by points in the picture, so they depend on the camera above: moving
    // it moves them over the ground.
    stage.put(puddle(3, 4), {660, 610});
    stage.put(cableDrum(1).turn(50), {1090, 665});
    stage.put(plankStack(2).turn(-28), {930, 620});
    stage.put(reedBed(9), {70, 730});
    stage.put(ropeCoil(palette::sky), {390, 680});
    stage.put(crayfishPot().turn(30), {230, 670});
    dressYard(stage, yard);
    if (stage.shows(8476))
        addSandGun(stage);
}

/// The left wagon, with the sand gun on its pallet.
void leftDoorway(Stage& stage) {
    // Eye and target are both in the wagon's frame, which keeps the view square to the doorway
    // however the wagon is turned.
    stage.camera(leftPlace().point({0.3, 1.35, 6.6}), leftPlace().point({0, 0.9, 1.3}), 64);
    stage.sun(-35, 36);
    siding(stage);
    // Reserves the sand gun's place before the yard is dressed, whether or not the gun is there,
    // so that no weeds or litter cover it when it appears.
    stage.keepClear(stage.link(4808));
    dressYard(stage, yard);
    if (stage.shows(8474))
        addSandGun(stage);
}

/// The right wagon. A rabbit has made its home in the drum in the doorway.
void rightDoorway(Stage& stage) {
    stage.camera(rightPlace().point({-0.9, 1.75, 7}), rightPlace().point({0.15, 1.05, 1.3}), 64);
    stage.sun(35, 28);
    siding(stage);
    // Placed on top of the drum in the wagon's frame first, and then moved with the wagon by the
    // second argument.
    stage.add(runawayRabbit(RabbitPose::Peeking).scale(1.4).at(-0.35, floorHeight + 0.75, 1), rightPlace())
        .subject(4825);
    dressYard(stage, yard);
}

/// The scrap on the roofs, against the sky.
void roofs(Stage& stage) {
    // Looks upwards, from 2.3 to 4.5, so the loads on the roofs stand against the sky. Accordingly
    // the distance is dressed here and not the yard.
    stage.camera({0.4, 2.3, 7}, {0, 4.5, -0.5}, 70);
    stage.sun(-40, 26);
    siding(stage);
    dressDistance(stage, yard);
}

const Stages stages{{1589, boxcars}, {1588, leftDoorway}, {1590, rightDoorway}, {1591, roofs}};

} // namespace
} // namespace painter
