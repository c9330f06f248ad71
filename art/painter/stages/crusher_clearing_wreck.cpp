/*
 * Builds a sedan standing on bricks with one front wheel missing, and shows it from three cameras.
 * The wreck and the mirrors beside it are exported, while the views stay private and are reached
 * through the table at the end. A view sets its camera and sun, calls `wreckCorner` for the shared
 * scenery, dresses the yard, and then adds the items that `stage.shows` lets through. The three
 * share one wreck, so a prop moved here moves in all of them.
 */
#include "stages/crusher_clearing_wreck.h"

#include "items/items.h"
#include "people/rabbit.h"
#include "props/barrel.h"
#include "props/crockery.h"
#include "props/electronics.h"
#include "props/ground.h"
#include "props/keepsakes.h"
#include "props/plants.h"
#include "props/scrap.h"
#include "props/signs.h"
#include "props/stores.h"
#include "props/workshop.h"
#include "props/wreck.h"
#include "stages/corner.h"
#include "stages/crusher_clearing.h"

namespace painter {
namespace {

using clearing::yard;
using namespace corner;

// Places along z, 2.7 apart. The bare hub, the oil stain and the glow in the wheel well use
// `frontAxle` too, so they follow when it changes.
constexpr double frontAxle = 1.42, rearAxle = -1.28;

/// What a missing wheel leaves on show, on the x axis: disc, studs, caliper and spring.
Model bareHub() {
    Model disc = cylinder(0.16, 0.025, material::steel(0.45));
    disc.add(cylinder(0.075, 0.06, material::rust()));
    disc.add(cylinder(0.028, 0.095, material::steel(0.2)));
    disc.addRing(cylinder(0.008, 0.1, material::steel()).at(0, 0, 0.054), 5);
    disc.add(box({0.14, 0.07, 0.08}, material::paint(palette::mustard, 0.4), 0.02)).at(0, -0.015, 0.14);
    // The disc is built flat and rolled onto the x axis in one go. The spring and its rod are
    // added after the roll, so they stay upright; added before it, they would lie over with the
    // disc.
    Model hub = disc.roll(-90);
    hub.add(helix(0.06, 0.3, 6, 0.01, material::paint(palette::red, 0.35))).at(-0.06, 0.14, 0);
    hub.add(cylinder(0.022, 0.44, material::steel())).at(-0.06, 0, 0);
    return hub;
}

Model birdsNest() {
    Random random(3);
    Model nest = cylinder(0.06, 0.02, material::straw());
    for (int twig = 0; twig < 40; ++twig) {
        const double angle = random.angle();
        // A twig joins two points near the rim that are 65 degrees apart, so it passes about 0.065
        // from the centre. That leaves a hollow for the eggs, which reach out to 0.043.
        const Vec3 from = around(0.075, angle, random.range(0.005, 0.045));
        nest.add(rod(from, around(0.08, angle + 65, random.range(0.005, 0.05)), 0.004, material::wood(palette::tan)));
    }
    nest.addRing(ellipsoid({0.019, 0.026, 0.019}, material::matte(palette::sky.lighter())).at(0, 0.045, 0.024), 3);
    return nest;
}

Model sedan() {
    const Model body =
        wreck({.colour = 0x4f9fb8, .rust = 0.3, .wheels = WreckWheels::None, .driversDoor = 72, .hood = 32});
    // The lift of 0.22 applies to the body alone. What is added to `car` from here on is measured
    // from the ground, even the things inside.
    Model car = clearing::upholstered(body, 0xd8c9a0).at(0, 0.22, 0);
    car.addPair(spareWheel().turn(90).at(0.77, 0, rearAxle));
    car.add(spareWheel()).turn(-90).at(-0.77, 0, frontAxle);
    car.add(bareHub()).at(0.735, 0.37, frontAxle);
    // Three courses 0.085 thick, set 0.088 apart, so the pile ends at 0.261.
    car.addRow(box({0.3, 0.085, 0.22}, material::bricks()).at(0.68, 0, 0.86), 3, {0, 0.088, 0});
    car.add(houseplant(Houseplant::Trailing, 1)).scale(0.55).at(-0.45, 0.95, 0.76);
    car.add(cassetteStack(3, 4)).turn(30).at(-0.05, 0.95, 0.75);
    car.add(stickers(0.28, 6)).turn(180).at(-0.4, 0.8, 0.64);
    car.add(coffeeMug(palette::yellow)).at(0, 0.45, 0.2);
    car.add(fern(1)).scale(0.5).at(-0.42, 0.33, 0.55);
    car.add(wildFlowers(1)).scale(0.7).at(-0.22, 0.33, 0.62);
    car.add(wildFlowers(3)).scale(0.8).at(-0.62, 0.33, 0.42);
    car.add(grassTuft(2)).scale(0.6).at(0.2, 0.33, 0.55);
    car.add(birdsNest()).at(-0.22, 0.95, 0.7);
    car.add(glassBottle().roll(90).turn(30).grounded()).at(0.3, 0.335, 0.42);
    return car;
}

void wreckCorner(Stage& stage) {
    setUp(stage, clearing::wreckOnBlocks());
    stage.add(wreckStack(4, 2)).turn(6).at(-3.3, 0, 2.6);
}

/// The wreck from ahead of its open door, which hides the seats and what lies on them, with the crane's ladder behind.
void wreckAndLadder(Stage& stage) {
    stage.camera({5.3, 1.55, 2.1}, {0, 1.05, -0.45}, 64);
    stage.sun(-32, 30);
    wreckCorner(stage);
    // The crane and the wrench are both placed from here, so the wrench stays with the crane. It
    // ends up at (-1.58, 2.68, -2.9).
    constexpr Vec3 cranePlace{-3.6, 0, -3.7};
    stage.add(clearing::crane()).at(cranePlace);
    stage.subject(4912, "ladder");
    stage.put(tireStack(2, 5), {1190, 700});
    stage.put(junkMuffler().turn(70), {820, 665});
    dressYard(stage, yard);
    if (stage.shows(8361))
        stage.add(itemModel(Item::wrench).sized(0.5).roll(-25).turn(90).centred())
            .at(cranePlace + Vec3{2.02, 2.68, 0.8});
    if (stage.shows(8363))
        stage.add(clearing::mirrorsByTheWheelWell());
}

/// Its front seats, with the brake lines coiled on the passenger's.
void wreckSeats(Stage& stage) {
    // The eye is inside the car, so the places of the seats and the things on them are tied
    // closely to this camera.
    stage.camera({0.42, 1.24, -0.32}, {-0.17, 0.76, 0.38}, 78);
    stage.sun(-70, 28);
    wreckCorner(stage);
    stage.glow({0.1, 1.25, 0.1}, 0.3);
    stage.glow({-0.1, 0.65, 0.35}, 0.06);

    stage.subject(4901, "gear lever");
    stage.subject(4903, "passenger's seat");
    dressYard(stage, yard);
    if (stage.shows(8359))
        stage.add(itemModel(Item::brakeLinesRed).sized(0.4).tilt(22).turn(112).grounded())
            .at(-0.42, 0.585, 0.02)
            .subject(4899);
}

/// Its empty wheel well.
void wheelWell(Stage& stage) {
    stage.camera({2.5, 0.66, 1.72}, {0.8, 0.29, 1.4}, 60);
    stage.sun(-25, 24);
    wreckCorner(stage);
    // Sits between the bricks at z 0.86 and the bare hub at 1.42, so that neither covers it.
    stage.add(runawayRabbit(RabbitPose::Sitting, 25)).scale(0.85).turn(50).at(0.7, 0, 1.13).subject(4905);
    stage.glow({1, 0.5, frontAxle}, 0.05);
    dressYard(stage, yard);
    if (stage.shows(8360))
        stage.add(clearing::mirrorsByTheWheelWell()).subject(4906);
}

const Stages stages{{1559, wreckAndLadder}, {1558, wreckSeats}, {1560, wheelWell}};

} // namespace

Model clearing::wreckOnBlocks() {
    Model place;
    place.add(sedan());
    place.add(oilStain(1.2, 5)).at(0.9, 0, frontAxle);
    // This board is 0.05 thick and carries the mirrors, which repeat its x and z.
    place.add(box({0.34, 0.05, 0.62}, material::wood())).turn(6).at(1.08, 0, 1.62);
    place.add(steelToolbox(palette::red)).turn(65).at(1.15, 0, 2.25);
    place.add(spareWheel().tilt(-90).grounded()).at(2, 0, 2.35);
    place.add(barrel(palette::yellow)).at(0.5, 0, 3);
    place.add(oddsAndEnds(4)).turn(70).at(0.5, 0.88, 3);
    place.add(oilTin()).turn(100).at(1.1, 0, 0.72);
    place.add(wildFlowers(2)).at(1, 0, -0.6);
    return place;
}

// The height of 0.05 is the top of the board in `wreckOnBlocks`. If the board moves or changes
// thickness, these numbers have to change with it, or the mirrors float or sink.
Model clearing::mirrorsByTheWheelWell() {
    return itemModel(Item::mirrorsGreen).sized(0.5).turn(90).grounded().at(1.08, 0.05, 1.62);
}

} // namespace painter
