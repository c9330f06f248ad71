/*
 * Lays out three stages and enters them by number in the table at the end. gateSide and atTheGate
 * set the camera, sun and subjects, then hand over to gateInFence, which lays the trail, puts up
 * the gate from gateway and ends by dressing the yard. ferrySide builds its own shore and dresses
 * a wider yard. Some subjects are tied to models by a name that is given before the model is
 * added, and calls to shows decide which of the movable props a picture gets.
 */
#include "car/project_car.h"
#include "landmarks/boats.h"
#include "landmarks/catapult.h"
#include "landmarks/crane.h"
#include "landmarks/ferry.h"
#include "landmarks/fittings.h"
#include "props/barrel.h"
#include "props/birds.h"
#include "props/machinery.h"
#include "props/overhead.h"
#include "props/plants.h"
#include "props/scrap.h"
#include "props/signs.h"
#include "props/stores.h"
#include "props/timber.h"
#include "props/wreck.h"
#include "settings/trail.h"
#include "stages/scrap_pile.h"

// The ways out of the scrap pile: to the crusher clearing, and down to the ferry.
namespace painter::pile {
namespace {

/// The gate stands open under a truss that Odo has hung with hubcaps.
Model gateway() {
    const Material red = material::paint(palette::red, 0.3);
    Model gate = yardGate(FenceKind::ChainLink, 3.6, 58);
    gate.addPair(cylinder(0.06, 3.5, red).at(1.9, 0, 0));
    // The lattice is built upright, so the roll lays it along x. Being 4.2 long and starting at
    // -2.1, it ends at 2.1 and overhangs the posts at 1.9 by 0.2 on both sides.
    gate.add(fitting::lattice(4.2, 0.3, 0.3, 9, 0.025, red)).roll(-90).at(-2.1, 3.35, 0);
    gate.add(scrapGear(0.42)).tilt(90).at(0, 3.45, 0.2);
    for (const double along : {-1.4, -0.8, 0.8, 1.4}) {
        gate.add(spareWheel(std::abs(along) > 1 ? palette::yellow : palette::sky)).scale(0.65).at(along, 3.14, 0.22);
    }
    gate.add(perchedCrow()).scale(1.2).turn(-70).at(1.85, 3.52, 0);
    // The crusher clearing's board is nailed to the left post, where the way goes through.
    gate.add(wayBoard(WayTo::CrusherClearing)).scale(1.15).roll(-3).at(-1.9, 1.85, 0.09);
    return gate;
}

/// The gate on the origin in its fence, and the crusher clearing beyond.
void gateInFence(Stage& stage) {
    layTrail(stage, {{1.2, 0, 13}, {0.7, 0, 7}, {0, 0, 0}, {0.4, 0, -7}, {-2, 0, -16}}, 2.7);
    stage.add(gateway()).named("gate");
    // Both runs are 11 long about their middles, so 7.5 either way takes them from 2 to 13, with
    // the inner ends just outside the posts at 1.9. A wider gate needs them moved out.
    stage.add(fence(FenceKind::Tin, 11, 2.3, 2, palette::rust)).at(-7.5, 0, 0);
    stage.add(fence(FenceKind::Tin, 11, 2.3, 5, palette::orange)).at(7.5, 0, 0);
    stage.add(graffiti(2.2, 5)).at(-4.3, 1.25, 0.05);
    stage.add(warningBoard(Warning::FallingLoad)).roll(5).at(2.8, 1.65, 0.12);
    stage.add(lampPost(4.6)).at(7.6, 0, 0.3);
    Model junk = junkWasher(palette::cream).turn(-20);
    junk.add(looseDoor(palette::sky)).tilt(-14).at(0.9, 0, -0.5);
    junk.add(propaneBottle()).at(-0.55, 0, 0.2);
    junk.add(spilledScrap(1.4, 4)).at(0.6, 0, 0.5);
    // Washer, door, bottle and spill are joined in one model first, so that a single name covers
    // the lot when atTheGate makes it a subject.
    stage.add(junk).at(3.3, 0, 1).named("junk");
    stage.add(crawlerCrane({.boom = 44, .cable = 2.6})).turn(75).at(1.2, 0, -19).named("crane");
    stage.add(wreckStack(5, 2)).turn(35).at(-3.8, 0, -9);
    stage.add(cubedCar(palette::blue, 1)).turn(20).at(2.4, 0, -6);
    Yard plan = yard;
    plan.backlot = Backlot::Wrecks;
    plan.clearing = 22;
    plan.boundary = 40;
    dress(stage, plan);
}

/// The gate across the yard, past the catapult's back end.
void gateSide(Stage& stage) {
    stage.cameraWithHorizon(385, 1.7, 15);
    stage.sun(35, 38);
    // gateInFence adds the model later, so this string has to match the one given to named there.
    stage.subject(4644, "gate");
    stage.add(tirePile(1.7, 0.6, 2)).at(-2.65, 0, 9.3).subject(4645);
    stage.add(scrapSkip(palette::orange, 2)).turn(-55).at(5.9, 0, 5.6);
    stage.add(trafficCone()).at(2.5, 0, 9);
    // Cleared before gateInFence, because that ends with dress. The catapult added further down
    // stands at x -5.4, z 8.4, inside this box.
    stage.keepClear(Bounds{{-8, 0, 2.6}, {-2.4, 3, 10}});
    stage.keepClear(Region{800, 1060, 470, 600});
    gateInFence(stage);
    stage.add(catapult(stage.state())).turn(-25).at(-5.4, 0, 8.4);
    if (stage.shows(8850) || stage.shows(8853))
        stage.excuse(things::catapult, "The counterweight hangs from the far end of the arm, beyond the left edge");
    if (stage.shows(8837)) {
        stage.add(rubble(1.9, 3)).at(2.7, 0, 4.4);
        stage.add(brokenTimber(1.7, 2)).at(2.8, 0.15, 4.3);
    }
}

/// At the gate, with the crane's boom over the fence.
void atTheGate(Stage& stage) {
    stage.camera({-0.7, 1.45, 8}, {0.25, 1.95, 0}, 62);
    stage.sun(-45, 30);
    stage.subject(4637, "gate");
    stage.subject(4639, "junk");
    stage.add(barrel(palette::blue)).at(-3.3, 0, 1.7);
    stage.add(palletStack(3, 2)).turn(20).at(-4.3, 0, 1.1);
    gateInFence(stage);
}

/// The ferry on the dry lake bed, from the old shore.
void ferrySide(Stage& stage) {
    stage.cameraWithHorizon(335, 3.3, 8);
    stage.sun(24, 32);
    // Kept as a placed part so that the car can be given in the ferry's own frame below: 8.5 along
    // the deck, whatever the ferry's turn and place.
    const Part ferry = carFerry().turn(-17).at(2.6, 0, -25);
    stage.add(groundPatch(GroundKind::LakeBed, 44, 2)).at(1, 0, -27);
    layTrail(stage, {{0.4, 0, 0}, {-0.6, 0, -4}, {-1.8, 0, -6.5}, {-2.4, 0, -8.5}}, 2.6);
    stage.add(ferry).subject(4652);
    stage.add(fenceBetween(FenceKind::Tin, {-10, 0, -6}, {-7.6, 0, -17}, 2.2, 3, palette::rust));
    stage.add(scrapHeap(8, 4.6, 7)).at(12.3, 0, -9);
    const Part dynamo = generator().turn(-25).at(4.85, 0, -3.6);
    stage.add(dynamo);
    Model mooring = cylinder(0.14, 1.5, material::wood(palette::driftwood));
    mooring.add(ringBuoy()).at(0, 0.95, 0.2);
    mooring.add(perchedCrow()).scale(1.2).turn(60).at(0, 1.5, 0);
    stage.add(mooring).roll(4).at(-3.4, 0, -3.2);
    stage.add(cableDrum(1.3, palette::tan)).turn(40).at(-5.2, 0, -3.6);
    const Vec3 sign{-1.6, 0, -4.4};
    // facing depends on the camera, so that has to be set first. The board turns towards the
    // viewer from its own spot, then 10 degrees further.
    stage.add(waySign(WayTo::Ferry)).scale(1.1).turn(stage.facing(sign) + 10).at(sign);
    stage.add(pipeStack(2.4, palette::blue)).turn(-50).at(2.9, 0, -5);
    // These areas are in picture units, left, right, top and bottom, and so they shift on the
    // ground if the camera changes.
    stage.scatter({reeds(0), reeds(1), reeds(2)}, {.count = 16, .area = {200, 280, 510, 560}});
    stage.scatter({reeds(0), reeds(1), reeds(2)}, {.count = 14, .area = {780, 1000, 470, 510}});
    Yard plan = yard;
    plan.clearing = 30;
    plan.boundary = 52;
    plan.trees = 12;
    dress(stage, plan);
    if (!stage.shows(8819))
        stage.add(dynamo.holding(coolerOnGenerator()));
    if (!stage.shows(8827))
        stage.add(ferry.holding(projectCar(carAt(CarStage::Rolling)).turn(50).at(0, ferryDeckHeight, 8.5)));
}

const Stages stages{{1624, gateSide}, {1623, atTheGate}, {1622, ferrySide}};

} // namespace
} // namespace painter::pile
