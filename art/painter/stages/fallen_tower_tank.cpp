/*
 * Shows an army tank on the heath in two views and a tire pile in two more. `tankOnTheHeath` and
 * `setUpTirePile` put up the shared scenery, and the views add trails, signs and cameras. The
 * blower and the radiator are placed on the stage apart from what they land on, so they have to
 * repeat its turn and place. The tire pile is exported because a view of the distant tower uses it
 * too.
 */
#include "items/items.h"
#include "landmarks/fittings.h"
#include "landmarks/surplus.h"
#include "landmarks/train.h"
#include "people/rabbit.h"
#include "props/barrel.h"
#include "props/birds.h"
#include "props/overhead.h"
#include "props/plants.h"
#include "props/scrap.h"
#include "props/signs.h"
#include "props/stores.h"
#include "props/trees.h"
#include "settings/trail.h"
#include "stages/fallen_tower.h"
#include "stages/train_entrance.h"

// The tank by the road to the visitors' gate, and the tire pile by the path to the train.
namespace painter::heath {
namespace {

// The tank is turned by this, and `blower` uses it again to find its spot on the turret.
constexpr double tankHeading = -60;
constexpr double traverse = 16;

Model pylon() {
    const Material steel = material::galvanised(0.35);
    Model mast = fitting::lattice(11.5, 2.6, 0.5, 8, 0.06, steel);
    for (const double height : {8.2, 10.0}) {
        // The higher arm is the shorter one: 2.54 at a height of 8.2, and 2 at 10.
        const double reach = 5 - height * 0.3;
        mast.addPair(fitting::lattice(reach, 0.5, 0.08, 3, 0.035, steel).roll(-90).at(0, height, 0));
        Model insulator;
        // Four cones 0.11 apart make a string 0.42 tall. Placed 0.45 below the arm, it ends just
        // under it.
        insulator.addRow(cone(0.12, 0.04, 0.09, material::plastic(palette::teal)), 4, {0, 0.11, 0});
        // The wire starts at the foot of the insulator and runs 45 back along -z, sagging on the
        // way, so that it leads out of the view.
        insulator.add(tube(sagging({}, {0, 1, -45}, 2.5), 0.018, material::rubber()));
        mast.addPair(insulator.at(reach, height - 0.45, 0));
    }
    return mast;
}

/// The way up onto the hull, for those who keep the turret's flowers watered.
Model gangplanks() {
    Model planks;
    for (int index = 0; index < 3; ++index) {
        const double along = 0.27 * index;
        // The middle plank has its foot 0.12 further out, and the tops step down from 1.9 to 1.7.
        // The feet are spread 1.2 times as wide as the tops, so the planks fan out and do not look
        // like one ramp.
        planks.add(beam({2.35 + index % 2 * 0.12, 0, along * 1.2}, {1.45, 1.9 - 0.1 * index, along}, 0.23, 0.04,
                        material::wood(palette::driftwood.lighter(0.08 * index))));
    }
    return planks;
}

void tankOnTheHeath(Stage& stage) {
    Model tank = armyTank(traverse);
    // The planks, flowers and sandbags join the tank before it is turned, so their places are in
    // the tank's frame and they swing round with it.
    tank.add(gangplanks()).at(0, 0, -0.9).named("planks");
    tank.add(wildFlowers(2)).at(-0.55, 1.62, 1.55);
    tank.add(heather(1)).at(1.3, 1.2, 1.9);
    tank.add(sandbags(3, 2)).at(0, 1.62, -2.2);
    stage.add(tank).turn(tankHeading).named("tank");
    stage.add(pylon()).turn(8).at(-1.8, 0, -16);
    stage.add(surplusCrates()).turn(30).at(-5.2, 0, 1.5);
    stage.add(sandbags(6, 3)).turn(8).at(-1.4, 0, 5.4);
    dress(stage);
}

Model blower() {
    // Starts from the tank's centre and goes 0.45 out along its heading, at the height of the
    // turret's top. The tank stands at the origin; if it moved, this would have to move as well.
    return itemModel(Item::engineBlower).scale(2.1).turn(8).at(around(0.45, tankHeading, tankTurretTop.y));
}

/// The tank under its pylon, and the road that leaves for the visitors' gate.
void tankAndRoad(Stage& stage) {
    stage.camera({2.1, 1.9, 14.5}, {2.1, 2.5, 0}, 60);
    stage.sun(22, 32);
    layTrail(stage, {{3, 0, 10}, {4.3, 0, 4}, {5.9, 0, -3}, {6.6, 0, -12}, {10, 0, -23}, {12, 0, -45}}, 2.9);
    // Stands across the trail, close to its point at (10, 0, -23).
    stage.add(yardGate(FenceKind::Planks, 4, 80, palette::mint)).at(9.9, 0, -22.3);
    stage.add(waySign(WayTo::VisitorsGate, -1)).turn(-20).at(6.6, 0, 1);
    stage.add(roadBarrier()).turn(-65).at(6.7, 0, 5.2);
    stage.add(junkFridge(palette::white)).turn(-40).at(10, 0, -7);
    stage.add(junkWasher(palette::mint)).turn(-25).at(10.6, 0, -6.4);
    stage.add(birch(9, 1)).at(11.5, 0, -3);

    tankOnTheHeath(stage);
    if (stage.shows(8441))
        stage.add(blower());
}

/// Along the gun to the turret.
void turret(Stage& stage) {
    // The camera circles the tank at 7.5, 26.5 degrees round from `tankHeading`. A change to the
    // heading needs the same change here to keep the gun in line.
    stage.camera(around(7.5, -33.5, 3.1), {0, 2.05, 0}, 44);
    stage.sun(40, 28);
    stage.subject(3545, "planks");
    stage.subject(3546, "gun");
    stage.light().exposure = 1.08;
    tankOnTheHeath(stage);
    if (stage.shows(8440))
        stage.add(blower()).subject(3544);
}

/// The path to the train, past the tire pile.
void trainSide(Stage& stage) {
    // The pile and the radiator share this place, and both are turned by 22. If one of them
    // changes alone, the radiator comes down beside the tires.
    constexpr Vec3 pile{-3.1, 0, -2.5};
    stage.cameraWithHorizon(365, 1.9, 8, 62);
    stage.sun(30, 34);
    layTrail(stage, {{0.4, 0, 5}, {1.3, 0, 0}, {2.5, 0, -6}, {2.2, 0, -13}, {3.5, 0, -21}}, 2);
    setUpTirePile(stage, pile, 22);
    stage.add(bush(1.9, 2)).at(-6.3, 0, -1.9);
    // The path meets the track at the crossing, with the locomotive parked to its right, as the crossing sees it.
    stage.add(yardTrain()).turn(78).at(-7, 0, -30.5);
    stage.add(sidings::signalPost()).turn(-20).at(0.7, 0, -20.5);
    stage.put(waySign(WayTo::Train, 0).scale(1.2).turn(-15), {672, 585});
    stage.add(shippingContainer(palette::orange)).turn(-25).at(10.5, 0, -12);
    stage.add(lampPost(4.6)).turn(-80).at(4.2, 0, -7);
    stage.add(surplusCrates()).turn(-30).at(4, 0, 0.2);
    stage.add(girder(3)).turn(-55).at(3.2, 0, 1.4);
    // The height is the top of the crates just added, 0.48 and 0.4.
    stage.add(perchedCrow()).turn(-70).at(3.9, 0.88, 0.2);
    // A copy, because the yard is shared by the other views and constant. The wider boundary also
    // lets `dress` plant out to 44 in place of 36.
    Yard plan = yard;
    plan.boundary = 44;
    dress(stage, plan);
    if (stage.shows(8443))
        stage.add(landedRadiator()).turn(22).at(pile);
}

/// The tire pile, with a rabbit on the lookout behind a barrel.
void atTheTires(Stage& stage) {
    stage.camera({0.15, 1.55, 5.4}, {0.15, 0.8, 0}, 60);
    stage.sun(-35, 32);
    // At the origin and without a turn, which is why the radiator below needs no placing.
    setUpTirePile(stage);
    // Stands 0.27 behind the right barrel and slightly to its side, so the barrel hides part of
    // it.
    stage.add(runawayRabbit(RabbitPose::Peeking, -10)).scale(1.35).turn(-20).at(2.2, 0.88, 0.45).subject(3588);
    stage.add(bush(1.9, 2)).at(-3.2, 0, -0.6);
    stage.add(birch(5.5, 4)).at(-3.9, 0, -1.8);
    stage.subject(3589, "tires");
    stage.keepClear(Region{300, 900, 480, 640});
    stage.subject(3590, "left barrel");
    stage.subject(3591, "right barrel");
    stage.subject(3840, "far barrel");
    dress(stage);
    if (stage.shows(8442))
        stage.add(landedRadiator()).subject(3587);
}

const Stages stages{{1582, tankAndRoad}, {1583, turret}, {1584, trainSide}, {1585, atTheTires}};

} // namespace

void setUpTirePile(Stage& stage, Vec3 place, double turn) {
    // Things are first placed within the pile, then the whole is turned about the pile's origin
    // and moved. The return type has to be written out: a deduced one would drop the reference,
    // and the name would go to a copy instead of the part on the stage.
    const auto put = [&](const Model& thing) -> Part& { return stage.add(thing).turn(turn).at(place); };
    put(tirePile(2.9, 1.45, 3).at(-0.15, 0, 0)).named("tires");
    put(barrel(palette::red).at(-1.75, 0, 0.9)).named("left barrel");
    put(barrel(palette::cream, 0.35).at(2.1, 0, 0.72)).named("right barrel");
    put(palletStack(3, 1).at(1.55, 0, -0.8));
    // Stands on the three pallets of the stack before it, which are 0.42 high together.
    put(barrel(palette::olive).at(1.5, 0.42, -0.8)).named("far barrel");
    put(shippingContainer(palette::blue, 0, 0, 4.4).turn(90).at(1.9, 0, -3.3));
    put(leaningSheets(1).scale(1.3).at(-1.5, 0, -1.9));
    put(fence(FenceKind::Planks, 2.6, 2.1, 2).at(-1.6, 0, -2.6));
}

// Placed in the frame of the tire pile. A caller gives it the same turn and place as it gave to
// `setUpTirePile`.
Model landedRadiator() {
    return itemModel(Item::radiator).scale(1.45).tilt(-24).roll(-9).at(0.1, 0.42, 1.3);
}

} // namespace painter::heath
