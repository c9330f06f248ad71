/*
 * Builds nine frames from three cut scenes that follow the car as it is taken apart and put
 * together again. `crusherClearing` and `paintYard` set up the two places that recur, while the
 * journey and the lift have surroundings of their own. The car's condition comes from a `CarStage`
 * or from the `Flag` that was reached last, so these calls decide how far the work has got. Small
 * things made here, such as the tin and the note, are built around their own origin and then put
 * into a posed hand.
 */
#include "items/items.h"
#include "landmarks/crusher.h"
#include "landmarks/lifting.h"
#include "props/barrel.h"
#include "props/crockery.h"
#include "props/scrap.h"
#include "props/signs.h"
#include "props/stores.h"
#include "props/workshop.h"
#include "props/wreck.h"
#include "settings/trail.h"
#include "stages/corner.h"
#include "stages/crusher_clearing.h"
#include "stages/paint_yard.h"
#include "stages/sorting_yard.h"
#include "stills/film.h"

// Cut scenes 2, 3 and 6: from the crane to the lift, the paint yard and the stands.
namespace painter::film {
namespace {

// The background of the first three frames, so a change here shows in all of them. It sets neither
// camera nor sun, which stay with the caller.
void crusherClearing(Stage& stage) {
    stage.add(clearing::crane(50, 2)).turn(-60).at(6, 0, -11);
    stage.add(carCrusher()).turn(20).at(-7, 0, -11);
    stage.add(tireStack(4, 2)).at(-4.2, 0, -2.5);
    stage.add(barrel(palette::red)).at(4.4, 0, -2);
    Yard around = clearing::yard;
    around.clearing = 18;
    around.boundary = 34;
    dressYard(stage, around);
}

/// Wren, thoroughly pleased with an empty shell.
void gutted(Stage& stage) {
    stage.camera({0.2, 1.5, 5.8}, {0, 0.8, 0}, 56);
    stage.sun(-40, 28);
    stage.add(projectCar(carAt(CarStage::Gutted), {.hood = 55, .workLight = true})).turn(-32).at(1.2, 0, -0.6);
    Pose proud = pose::handsOnHips();
    proud.right = {{-0.34, 1.16, 0.24}, Grip::ThumbUp, {1, 0, 0}};
    stage.add(wren(proud, Mood::Delighted)).turn(22).at(-0.85, 0, 2.7);
    // The engine is taken from the wreck, an earlier stage than the car beside it, since it now
    // lies outside that car. `grounded` is needed because a part on its own would otherwise keep
    // its height in the car.
    stage.add(carPart(carAt(CarStage::Wreck), CarPart::Engine).grounded()).turn(50).at(-2.6, 0, 0.2);
    stage.add(steelToolbox(palette::red)).turn(-20).at(1.7, 0, 1.9);
    crusherClearing(stage);
    stage.effects().sharpTo = 9;
}

/// Open, 0.13 across.
Model peppermintTin() {
    const Material enamel = material::lacquer(palette::teal);
    // The wall is 0.03 high and the steel inside it reaches only 0.015, so the tin looks hollow
    // with something to lie on.
    Model tin = pipe(0.065, 0.003, 0.03, enamel);
    tin.add(cylinder(0.064, 0.015, material::steel(0)));

    Canvas swirl(20, 20, 96);
    swirl.disc({10, 10}, 10, palette::white).polygon(star(5, 10, 2.5, {10, 10}), palette::red);
    Model lid = cylinder(0.066, 0.006, enamel);
    lid.add(panel(swirl, 0.06)).tilt(-90).at(0, 0.007, 0);
    // The place follows from the tilt. At 55 degrees the lid's near edge drops 0.054 and comes
    // forward 0.038 from its centre, which puts it at about y = 0.024 and z = -0.062, right at the
    // back rim. Another angle needs another place, or the lid comes off its hinge.
    tin.add(lid).tilt(55).at(0, 0.078, -0.1);
    Model mint = cylinder(0.019, 0.012, material::plastic(palette::white).dirty(0), 0.004);
    mint.add(panel(swirl, 0.025)).tilt(-90).at(0, 0.0125, 0);
    // Six mints at a radius of 0.04 have centres 0.04 apart. They are 0.038 across, so they nearly
    // touch without overlapping. The seventh lies on top in the middle, slightly askew.
    tin.addRing(mint.at(0, 0.02, 0.04), 6);
    tin.add(mint).tilt(15).at(0, 0.028, 0);
    return tin;
}

Model odosNote() {
    Canvas note(100, 76);
    note.fill(palette::cream).line({{0, 38}, {100, 38}}, 0.6, palette::tan);
    for (const int row : {16, 34}) {
        Outline scrawl;
        for (int step = 0; step < 90; ++step) {
            // Handwriting made of loops. The angle grows by 42 a step, so a loop takes about eight
            // and a half steps, while the pen moves 0.84 to the right each time. Noise varies the
            // size of the loops, and because the row goes into it, the two lines don't look alike.
            const double swing = 3.5 + 2.5 * noise({step * 0.2, row, 0.5});
            scrawl.push_back(Vec2{12 + step * 0.84, row} + polar(swing, step * 42) * 0.8);
        }
        note.line(scrawl, 1.3, palette::navy);
    }
    return panel(note.text("O.", {72, 58}, 19, palette::navy, {.face = Face::Slanted}), 0.2);
}

/// What was in the glovebox.
void peppermints(Stage& stage) {
    stage.camera({0.1, 1.48, 3.85}, {0, 1.28, 2}, 50);
    stage.sun(-35, 28);
    Pose reading{.glance = 16, .nod = 8, .cock = -8};
    // An open hand with its palm up, on which the tin is set. The other is a fist that holds the
    // note by its lower edge.
    reading.right = {{-0.22, 1.12, 0.3}, Grip::Open, {0, 1, 0}};
    reading.left = {{0.33, 1.2, 0.24}, Grip::Fist, {-1, 0, 0}};
    Model finder = wren(reading, Mood::Puzzled);
    finder.add(peppermintTin()).scale(1.2).tilt(28).at(reading.right.at + Vec3{0, 0.04, 0.02});
    finder.add(odosNote()).roll(-8).turn(-12).at(reading.left.at + Vec3{0.03, 0.1, 0.02});
    stage.add(finder).at(-0.1, 0, 2);
    stage.add(projectCar(carAt(CarStage::Gutted), {.passengerDoor = 55})).turn(65).at(0.6, 0, -0.9);
    crusherClearing(stage);
    // The point lies at head height where Wren stands, so it has to follow if she is moved.
    favour(stage, {0, 1.4, 2});
}

/// The forks take the weight.
void forksUnder(Stage& stage) {
    stage.camera({-1.2, 0.6, 6.9}, {0.3, 0.9, 0}, 58, -3);
    stage.sun(-35, 28);
    stage.add(forkliftCarrying(CarStage::Gutted, 0.42, Mood::Determined)).turn(-98).at(1.6, 0, 0.8);
    // Given a grey of its own, so that it reads as smoke and not as the usual dust.
    plume(stage, {2.8, 1.4, 0.6}, {3.8, 2.6, 0}, 0.6, 0x77747a);
    crusherClearing(stage);
    stage.effects().sharpTo = 11;
}

/// Across the yard, past a cone that has already been hit. It serves two journeys, so it shows the end of neither.
void underWay(Stage& stage) {
    stage.camera({7.4, 2.5, 2.6}, {0, 0.95, 0.8}, 58, 3);
    evening(stage, -25, 26);
    stage.add(forkliftCarrying(CarStage::Gutted, 0.45, Mood::Pleased)).named(Effects::followed);
    // Rolled over and 0.35 above the ground, so it is caught in mid-air. It is followed like the
    // forklift and the rabbit, and therefore stays sharp.
    stage.add(trafficCone()).roll(60).turn(40).at(1.7, 0.35, -1.6).named(Effects::followed);
    stage.add(hutchRabbit(1, RabbitPose::Hopping)).scale(1.3).turn(10).at(0.4, 0.25, 4.2).named(Effects::followed);
    stage.add(sorting::baleWall(3, 3, 1)).turn(80).at(-5, 0, -4);
    stage.add(scrapHeap(7, 3.2, 2)).at(-7, 0, 3);
    layTrail(stage, {{0, 0, -25}, {0, 0, 0}, {0, 0, 20}}, 4);
    dressYard(stage, {.accent = palette::red, .seed = 2});
    wheelDust(stage, {0, 0, 0.5}, 0.8);
    // The car has wheels on the first journey and none on the second.
    for (const double z : {1.1, 3.3}) {
        // One cloud in front of each axle, on the camera's side. They cover the places where
        // wheels would or wouldn't be.
        plume(stage, {2.6, 0.4, z}, {1.4, 0.35, z - 0.4}, 0.75);
    }
    travel(stage, 0.004);
}

/// Nothing left to take off.
void bareShell(Stage& stage) {
    stage.camera({-2.6, 0.9, 6.6}, {0, 1.55, 0.9}, 60);
    stage.sun(25, 24);
    stage.add(sorting::liftBay());
    stage.add(sorting::onLift(projectCar(carAt(CarStage::Stripped), {.pitLight = true})));
    Pose steadying = pose::handsOnHips();
    steadying.nod = -12;
    steadying.left = {{0.19, 0.88, 0.04}, Grip::Fist};
    steadying.right = {{-0.34, 1.64, -0.1}, Grip::Pointing};
    stage.add(wren(steadying, Mood::Pleased)).turn(-35).at(1.5, 0, 1.55);
    stage.add(tireStack(4, 1)).at(-2.9, 0, 2.2);
    // Taken from the gutted stage, because the car on the lift is already past it and no longer
    // has this part.
    stage.add(carPart(carAt(CarStage::Gutted), CarPart::Chassis).grounded()).turn(100).at(0.6, 0, 3.6);
    Yard around = sorting::yard;
    around.clearing = 22;
    dressYard(stage, around);
}

// The caller passes the car in, since the four frames set here differ in how far the work has got.
// Like `crusherClearing`, it leaves camera and sun alone.
void paintYard(Stage& stage, const Model& car) {
    corner::setUp(stage, painting::workArea());
    stage.add(car);
    dressYard(stage, painting::yard);
}

/// Open and brimming, with a drip down its side: 0.2 across.
Model tinOfGreen() {
    const Material green = material::lacquer(0x17793f);
    Model tin = pipe(0.1, 0.005, 0.2, material::steel(0));
    // The label is 0.002 wider than the tin, so it covers the steel without sharing its surface.
    // The paint inside ends at 0.195, just below the rim at 0.2.
    tin.add(cylinder(0.102, 0.11, material::matte(palette::cream), 0)).at(0, 0.03, 0);
    tin.add(cylinder(0.097, 0.195, green));
    tin.add(ellipsoid({0.045, 0.045, 0.012}, green)).at(0, 0.085, 0.097);
    for (const double drip : {-50, -22, 35}) {
        // The angle also sets the length, so no two runs are equal: they start at 0.198 and end at
        // about 0.098 for -50, 0.122 for -22 and 0.169 for 35.
        tin.add(capsule(around(0.1, drip, 0.198), around(0.1, drip, 0.14 + drip / 1200), 0.009, green));
    }
    return tin;
}

/// Wren has picked her colour.
void herOwnColour(Stage& stage) {
    stage.camera({1.2, 1.55, 5.6}, {0.2, 1.05, 0}, 58);
    stage.sun(-30, 32);
    Pose showing = pose::handsOnHips();
    showing.right = {{-0.36, 1.12, 0.24}, Grip::Open, {0, 1, 0}};
    showing.cock = 8;
    Model chooser = wren(showing, Mood::Pleased);
    // Stands on the open right hand and leans a little, as something this full would in one hand.
    chooser.add(tinOfGreen()).tilt(10).at(showing.right.at + Vec3{0, 0.02, 0});
    stage.add(chooser).turn(-8).at(1.5, 0, 3.4);
    paintYard(stage, painting::carInWork(carAt(CarStage::Stripped)));
    favour(stage, {1, 1.4, 2.6});
}

/// The paint has dried.
void onABucket(Stage& stage) {
    stage.camera({-1.6, 1.15, 6}, {-0.1, 0.68, 0}, 56);
    evening(stage, 40, 22);
    // The seat height is that of the upturned bucket, which is turned by 180 and raised by the
    // same 0.34. The two must change together.
    Pose smitten = pose::sitting(0.34);
    smitten.lean = 22;
    // Nearly undoes the lean of 22, so that she bends forward and still looks straight ahead.
    smitten.nod = -24;
    smitten.glance = 25;
    smitten.right = {{-0.09, 0.86, 0.3}, Grip::Fist};
    smitten.left = {{0.12, 0.86, 0.26}, Grip::Fist};
    Model admirer = wren(smitten, Mood::Fond);
    admirer.add(bucket()).scale(1.2).roll(180).at(0, 0.34, 0);
    stage.add(admirer).turn(-112).at(0.6, 0, 3);
    paintYard(stage, painting::carInWork(carAfter(Flag::paintedDetails)));
    stage.effects().sharpTo = 8;
}

/// Wren sets the last stand.
void ontoTheStands(Stage& stage) {
    stage.camera({4.2, 0.8, 4}, {0.3, 0.72, 0.4}, 56, -3);
    stage.sun(30, 26);
    Pose cranking = pose::kneeling();
    cranking.glance = -50;
    stage.add(wren(cranking, Mood::Determined)).turn(125).at(0.25, 0, 1.3);
    paintYard(stage, painting::carInWork(carAfter(Flag::phaseMidGame), {.pitLight = true}, 0.8));
    stage.effects().sharpTo = 8;
}

/// The photos are gone, and the only witness is no help.
void missingPhotos(Stage& stage) {
    stage.camera({0.1, 1.45, 6.1}, {0, 1.1, 3.5}, 54);
    stage.sun(-30, 30);
    stage.add(workbench(1.8, 2)).at(0.55, 0, 3.6);
    // The top of the bench is at 0.9, where rabbit, camera and mug stand. With a width of 1.8
    // around x = 0.55 it reaches from -0.35 to 1.45, which leaves Wren, at -0.65, beside it.
    stage.add(hutchRabbit(1, RabbitPose::Sitting, 25)).scale(1.15).turn(-25).at(0.72, 0.9, 3.65);
    stage.add(itemModel(Item::camera).sized(0.22)).turn(15).at(0.28, 0.9, 3.6);
    stage.add(coffeeMug()).at(1.1, 0.9, 3.8);
    Pose suspicious = pose::pondering();
    suspicious.lean = 8;
    suspicious.nod = 4;
    stage.add(wren(suspicious, Mood::Puzzled)).turn(48).at(-0.65, 0, 3.9);
    paintYard(stage, painting::carInWork(carAfter(Flag::phaseMidGame)));
    favour(stage, {0, 1.3, 3.6});
}

// The numbers are those of the cut scene and of the frame in it. A function takes part only
// through its entry here.
const Stills stills{cutScene("2_1", gutted),    cutScene("2_2", peppermints),   cutScene("2_3", forksUnder),
                    cutScene("2_4", underWay),  cutScene("3_1", bareShell),     cutScene("3_2", herOwnColour),
                    cutScene("6_1", onABucket), cutScene("6_2", ontoTheStands), cutScene("6_3", missingPhotos)};

} // namespace
} // namespace painter::film
