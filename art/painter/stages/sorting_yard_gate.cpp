/*
 * Builds four views around the gate between the sorting yard and the paint yard and enters them by
 * number in the table at the end. Three of them set the camera first and then place things by
 * image position, because stage.point and stage.metres work out places as that camera sees them.
 * Fixed scenery comes next, and what depends on the story follows behind stage.shows or
 * painting::carShown. Some models share an origin and have to move together: the chrome kit with
 * its pallets, and the dumped lamp post with the dumpster.
 */
#include "stages/sorting_yard.h"

#include "items/items.h"
#include "landmarks/fittings.h"
#include "people/rabbit.h"
#include "props/barrel.h"
#include "props/crockery.h"
#include "props/electronics.h"
#include "props/fences.h"
#include "props/ground.h"
#include "props/house_lamps.h"
#include "props/plants.h"
#include "props/rabbitry.h"
#include "props/scrap.h"
#include "props/sheds.h"
#include "props/signs.h"
#include "props/stores.h"
#include "props/workshop.h"
#include "props/wreck.h"
#include "stages/glimpse.h"
#include "stages/paint_yard.h"

// The gate to the paint yard, and what lies on either side of it.
namespace painter {
namespace {

using namespace sorting;

// Height of the pallets' upper face above the ground. polishingPallet sets its things down at this
// height and chromeKitOnPallet measures from it, so a change to the size of the pallet stack must
// be matched here.
constexpr double palletsTop = 0.28;

/// An airliner's main leg on its four wheels, which stand along x: 2.1 long and 3 high.
Model landingGear() {
    // The wheels stand at x = -0.56 and x = 0.56 and reach 0.47 further, which makes the gear 2 *
    // (0.56 + 0.47) = 2.06 long.
    constexpr double radius = 0.47, axle = 0.56;
    const Material white = material::paint(palette::white, 0.16).sized(0.6);
    const Model wheel = fitting::wheel(radius, 0.3, palette::silver, 0.004).turn(-90);
    // The leg is built upright with its foot at the origin, so the heights below are measured from
    // the axle and not from the ground.
    Model leg = rod({0, 0, 0}, {0, 0.9, 0}, 0.075, material::chrome());
    leg.add(cylinder(0.125, 1.6, white)).at(0, 0.75, 0);
    // The rings sit at 0.75, 1.37 and 1.99, all on the white cylinder, which runs from 0.75 to
    // 2.35.
    leg.addRow(cylinder(0.145, 0.09, material::paint(palette::red, 0.15)).at(0, 0.75, 0), 3, {0, 0.62, 0});
    leg.add(rod({-0.45, 2.35, 0}, {0.45, 2.35, 0}, 0.09, white));
    leg.add(bentTube({{0.08, 0.2, 0}, {0.42, 0.55, 0}, {0.1, 0.9, 0}}, 0.04, 0.02, white));
    leg.add(fitting::ram({-0.42, 2.3, 0}, {-0.12, 1, 0}, 0.055, 0.8, white));
    leg.add(tube({{0.3, 2.5, 0.1}, {0.1, 1.9, 0.15}, {0.04, 1, 0.17}, {0.2, 0.4, 0.2}, {0.4, 0.1, 0.15}}, 0.014,
                 material::rubber()));
    leg.add(box({0.55, 1.1, 0.03}, material::paint(palette::sky, 0.2))).at(0.36, 1.15, -0.14);
    leg.addPair(fitting::roundLamp(0.085).at(0.13, 1.08, 0.19));
    Model gear;
    // The lean comes before the lift. With the foot still at the origin, roll and tilt leave it in
    // place, and the move then sets it down at axle height, one wheel radius up. Leaning after the
    // move would swing the foot off the beam.
    gear.add(leg).roll(9).tilt(-8).at(0, radius, 0);
    gear.add(beam({-axle, radius, 0}, {axle, radius, 0}, 0.2, 0.18, white));
    for (const double x : {-axle, axle}) {
        gear.add(rod({x, radius, -0.3}, {x, radius, 0.3}, 0.06, material::steel()));
        gear.add(wheel).at(x, radius, 0.3);
        // The half turn lets one wheel model serve both sides, with its outer face away from the
        // leg on each.
        gear.add(wheel).turn(180).at(x, radius, -0.3);
    }
    // A yellow chock. The tyre reaches x = 1.03 only at axle height, so there is room for the
    // wedge under its curve at x = 1.02.
    gear.add(prism(3, 0.14, 0.3, material::paint(palette::yellow))).tilt(90).at(1.02, 0.07, 0.16);
    return gear.anchored();
}

/// The two shacks that flank the gate.
Model gateShack(Colour colour) {
    // The seed is fixed, so both shacks have the same shape and differ only in colour and in the
    // turn that the caller gives them.
    return shed({.size = {2.8, 2.5, 2.6}, .colour = colour, .front = {{0.4, {0.9, 0.8}, 1.1}}, .seed = 6}).anchored();
}

/// Lying on its back, 0.26 across.
Model hubcap(const Material& finish, Colour badge) {
    Model cap = ellipsoid({0.11, 0.04, 0.11}, finish).at(0, 0.01, 0);
    // The rim sets the width: 2 * (0.118 + 0.012) = 0.26.
    cap.add(torus(0.118, 0.012, finish)).at(0, 0.012, 0);
    cap.add(cylinder(0.035, 0.012, material::lacquer(badge), 0.004)).at(0, 0.044, 0);
    cap.addRing(ellipsoid({0.008, 0.008, 0.022}, material::matte(palette::charcoal)).at(0, 0.036, 0.078), 10);
    return cap;
}

/// An open tin of polish beside its lid.
Model polishTin() {
    const Material tin = material::paint(palette::teal, 0.05).sized(0.2);
    Model polish = pipe(0.06, 0.055, 0.04, tin);
    polish.add(cylinder(0.055, 0.03, material::matte(0xf0b8b0)));
    polish.add(cylinder(0.063, 0.012, tin)).at(0.07, 0, 0.11);
    // The star lies at 0.013, just above the lid's upper face at 0.012, so that the two surfaces
    // do not coincide.
    polish.add(extrusion(star(4, 0.045, 0.012), 0.002, material::matte(palette::cream)))
        .tilt(-90)
        .at(0.07, 0.013, 0.11);
    return polish;
}

/// Two pallets on which Odo polishes hubcaps: the rusty ones wait at the left, the bright ones dry at the right.
Model polishingPallet() {
    const Model rusty = hubcap(material::steel(0.55).sized(0.25), palette::maroon);
    const Model bright = hubcap(material::chrome(), palette::red);
    // Everything in this model is measured from the pallets' upper face, as the whole of it is
    // raised by palletsTop further down.
    Model top = box({0.7, 0.16, 0.12}, material::wood(palette::driftwood)).at(-0.1, 0, -0.22);
    // The cloth runs from 0.002 to 0.008 in height, which is why the things that rest on it are
    // placed at 0.008.
    top.add(box({1.3, 0.006, 0.74}, material::plaid(palette::navy, palette::sky))).turn(-4).at(0, 0.002, -0.02);
    top.add(bright).at(0.02, 0.008, 0.08);
    top.add(oilTin(palette::blue)).turn(-20).at(0.66, 0, -0.33);
    top.add(bright).tilt(50).turn(-15).at(0.6, 0.1, -0.17);
    top.add(crumpled(box({0.2, 0.03, 0.24}, material::cloth(palette::yellow)), 0.02, 0.08))
        .turn(25)
        .at(0.58, 0.01, 0.1);
    top.add(polishTin()).at(0.33, 0.008, 0.36);
    top.add(coffeeMug(palette::white)).at(0.57, 0.008, 0.33);
    // Three rusty caps in a slipping pile: each lies 0.028 higher than the last, at 0.008, 0.036
    // and 0.064, and a little to the side.
    top.addRow(rusty.at(-0.5, 0.008, 0.42), 3, {0.012, 0.028, -0.008});
    top.add(rusty).at(-0.16, 0.008, 0.44);

    Model corner = palletStack(2, 3).scale(1.2, 1, 1.2);
    corner.add(top).at(0, palletsTop, 0);
    // From here on heights are measured from the ground again, for what stands around the pallets.
    corner.add(groundPatch(GroundKind::Grass, 2.6, 2)).at(0, 0, -0.4);
    corner.add(tableRadio()).turn(-12).at(0.42, 0, -0.85);
    corner.add(bottleCrates(1, 2)).turn(10).at(-0.35, 0, -0.95);
    corner.add(spareWheel(palette::cream)).tilt(-62).turn(25).at(-0.95, 0.04, 0.35);
    corner.add(bucket()).at(1, 0, -0.3);
    corner.add(bright).tilt(70).turn(-30).at(1, 0.24, -0.3);
    corner.add(canSpill(0.5, 6, 3)).at(1, 0, 0.4);
    corner.add(wildFlowers(2)).at(-0.85, 0, -0.5);
    corner.add(fern(1)).scale(0.6).at(-1.15, 0, -0.8);
    corner.add(dockWeed(2)).at(0.95, 0, -0.8);
    corner.add(grassTuft(3)).at(0.85, 0, 0.1);
    return corner.anchored();
}

Model chromeKitOnPallet() {
    // The position is in polishingPallet's own coordinates, so the kit must be added at the same
    // point as the pallets, and with the same turn if they are ever given one. Its origin ends up
    // at 0.28 + 0.11 = 0.39.
    return itemModel(Item::kitChrome).tilt(22).at(-0.1, palletsTop + 0.11, 0.02);
}

/// What the gate shows of the paint yard from across the sorting yard.
void paintYardFromAfar(Stage& stage, Vec3 work, Vec3 skip) {
    // All but the dumpster hangs on the one point work, so moving that moves the work area as a
    // whole.
    stage.add(groundPatch(GroundKind::Gravel, 13, 1)).at(work);
    stage.add(painting::groundSpray(8, 1)).at(work + Vec3{0, 0, 2});
    stage.add(painting::trestles()).at(work);
    stage.add(painting::container()).scale(0.7).at(work + Vec3{1.6, 0, -1.2});
    // gateSide adds the dumped lamp post at this same point and scale; change them together, or
    // the post no longer fits the dumpster.
    stage.add(painting::dumpster()).scale(0.6).at(skip);
}

/// The paint yard's sign on its post, halfway to the gate. From under the roof it stands before the middle of the car,
/// whose stages show only at its ends; the gate's close-up is taken from beyond it.
void paintYardSign(Stage& stage) {
    constexpr double depth = 4.31, scale = 0.92;
    // Turns an offset in the image into metres at the sign's own distance: column 794 is 154 to
    // the right of column 640, and the sign stands at z = 8 - 4.31 = 3.69. The answer depends on
    // the camera, which the caller must have set before.
    const double across = stage.metres(794 - 640, {0, 1.7, 8 - depth});
    stage.add(waySign(WayTo::PaintYard).scale(scale)).at(across, 0, 8 - depth);
    // 9241, 9253 and 9267 are excused here and also stand in gateSide's table for the car: they
    // still choose its state, though the sign covers their place in the view.
    for (const story::PictureId hidden : {9241, 9246, 9247, 9248, 9249, 9250, 9251, 9253, 9254, 9255, 9257,
                                          9258, 9263, 9264, 9267, 9268, 9272, 9273, 9274, 9276, 9279}) {
        stage.excuse(hidden, "It lies behind the paint yard's sign");
    }
}

/// The gate from under the storage bay's roof, between the landing gear and the pallets.
void gateSide(Stage& stage) {
    stage.cameraWithHorizon(335);
    stage.sun(38, 34);
    stage.put(gate(0), {790, 520});
    stage.put(fence(FenceKind::ChainLink, 1.3, 2.2), {505, 520});
    stage.put(gateShack(bottleGreen).turn(10), {300, 505});
    stage.put(gateShack(palette::red).turn(-15), {1195, 492});
    stage.put(landingGear().turn(40).scale(0.92), {425, 585});
    // Kept in a variable because the chrome kit is added at the same point further down.
    const Vec3 pallets = stage.point({1065, 612});
    stage.add(polishingPallet()).at(pallets);
    stage.add(tinRoof({7, 3}, palette::silver, 6).shadowless()).tilt(6).at(-2, 3.05, 2.6);
    stage.add(box({0.13, 3, 0.13}, material::paint(palette::red, 0.35))).at(-2.85, 0, 1.6);
    stage.add(pendantLamp(0.25, palette::red, 0)).at(-0.2, 3, 2.4);
    stage.put(baleWall(1, 2, 4).turn(20), {40, 660});
    stage.put(bottleCrates(2, 1).turn(30), {240, 690});
    stage.put(canSpill(1.3, 10, 11), {640, 680});
    paintYardSign(stage);
    const Vec3 work = stage.point({769, 447});
    const Vec3 skip = stage.point({497, 447});
    paintYardFromAfar(stage, work, skip);
    // The region spans the foot of the gate at {790, 520} and both points beyond it, {769, 447}
    // and {497, 447}. It is declared before dressYard, as in the other stages that set one.
    stage.keepClear(Region{490, 1000, 280, 520});
    // A copy of the paint yard's settings, so the changes stay within this view. It takes the
    // sorting yard's ground, since that is where the viewer stands.
    Yard beyond = painting::yard;
    beyond.ground = yard.ground;
    beyond.clearing = 24;
    beyond.boundary = 34;
    dressYard(stage, beyond);

    if (stage.shows(9238))
        stage.add(chromeKitOnPallet()).at(pallets);
    if (stage.shows(9237))
        stage.fit(itemModel(Item::winchCompleted).shadowless(), stage.patch(9237), on::depth(19.4));
    // The same scale and point as the dumpster in paintYardFromAfar, so that the post lies in it.
    if (stage.shows(9239))
        stage.add(withinPatches(stage, painting::dumpedLampPost().scale(0.6).at(skip), {9239}));
    if (stage.shows(9240))
        stage.fit(painting::dumpedTorch().shadowless(), stage.patch(9240), on::depth(16.2));
    // carShown may return nothing, and then the trestles stay empty. throughTheGate treats that
    // case differently and falls back on a stripped car.
    if (const auto car = painting::carShown(stage, {{9241, Flag::phaseReadyForPaint},
                                                    {9253, Flag::sandedCar},
                                                    {9267, Flag::paintedCar},
                                                    {9280, Flag::phaseMidGame},
                                                    {9281, Flag::installedRotors},
                                                    {9282, Flag::installedTires}}))
        stage.add(painting::raisedCar(*car).shadowless()).scale(0.97).at(work + Vec3{0, 0.05, 0});
}

/// The chrome kit, laid out for polishing.
void chromePallet(Stage& stage) {
    // The pallets stand at the origin here, so the camera is given in their own coordinates: it
    // aims at a height of 0.3, just above palletsTop.
    stage.camera({0.05, 1.5, 1.5}, {0, 0.3, -0.05}, 60, -3);
    stage.sun(-50, 42);
    stage.add(polishingPallet());
    dressGround(stage, yard);
    // The subject is attached to the kit, so it exists only while the kit is drawn.
    if (stage.shows(9209))
        stage.add(chromeKitOnPallet()).subject(5118);
}

/// The landing gear, with a rabbit between its wheels.
void landingGearCorner(Stage& stage) {
    stage.cameraWithHorizon(215, 1.15, 8, 66);
    stage.sun(35, 30);
    stage.put(landingGear().turn(14), {470, 600});
    stage.put(gateShack(bottleGreen).turn(-6), {700, 385});
    stage.put(fence(FenceKind::Tin, 6, 1.9, 2, palette::red).turn(8), {60, 385});
    stage.put(gate(0).turn(-10), {1150, 365});
    stage.put(painting::container(), {1250, 290});
    // The crate and the rabbit share this point. It lies lower in the image than the landing gear,
    // and so nearer to the viewer.
    const Vec3 step = stage.point({475, 650});
    stage.add(crate({0.3, 0.16, 0.34})).at(step);
    // The crate is 0.16 high, so at 0.17 the rabbit sits on top of it.
    stage.add(runawayRabbit(RabbitPose::Sitting, 25)).turn(-15).scale(0.85).at(step + Vec3{0, 0.17, 0}).subject(5122);
    stage.put(steelToolbox(palette::red).turn(-25), {1010, 620});
    stage.put(oilCan(), {1140, 660});
    stage.put(trafficCone(), {1000, 450});
    dressYard(stage, yard);
}

/// The two spots before the car that follow its smaller jobs stay empty: the work area's own view, which sees the same
/// ground, cannot follow those steps.
void leaveSpotsEmpty(Stage& stage) {
    // The numbers come in pairs, each just below one that throughTheGate uses to pick a later
    // state of the car: 9224, 9227 and 9230.
    for (const story::PictureId spot : {9222, 9223, 9225, 9226, 9228, 9229}) {
        stage.excuse(spot, "The work area's own view cannot follow this step, so nothing lies ready for it");
    }
}

/// The gate up close. Behind it are the dumpster, the work area and the passage to the hutches.
void throughTheGate(Stage& stage) {
    stage.cameraWithHorizon(300, 1.9, 8, 66);
    stage.sun(-25, 38);
    // The gate and the fences on both sides are placed from this one point, so they stay in line
    // when it moves.
    const Vec3 foot = stage.point({560, 735});
    stage.add(gate(0)).at(foot).subject(5157);
    stage.excuse(13461, "It shows the same torch as 9212, which nothing hides here");
    for (const double side : {-1, 1}) {
        stage.add(fence(FenceKind::ChainLink, 3.2, 2.2)).at(foot + Vec3{side * 3.6, 0, 0});
    }
    stage.put(gateShack(palette::red).turn(-20), {1460, 560});
    const Vec3 work = stage.point({590, 480});
    const Vec3 skip = stage.point({90, 470});
    stage.add(painting::workArea()).at(work);
    // The lamp post and the torch below repeat this turn, scale and point, which keeps them lying
    // in the dumpster.
    stage.add(painting::dumpster()).turn(25).scale(0.8).at(skip);
    stage.put(rabbitHutch({.colour = palette::white, .width = 1.8}), {1090, 400});
    stage.put(painting::sprayScreen({2.15, 2}, 3).turn(-20), {-60, 410});
    stage.keepClear(Region{0, 1150, 250, 600});
    dressYard(stage, painting::yard);

    if (stage.shows(9210))
        stage.put(itemModel(Item::chassisComplete).shadowless().turn(35).scale(0.7), {1090, 440});
    stage.excuse(9211, "The turbo intakes are staked in the garden's greenhouse, which the gate does not see");
    if (stage.shows(9213))
        stage.add(painting::dumpedLampPost().shadowless()).turn(25).scale(0.8).at(skip);
    if (stage.shows(9212))
        stage.add(painting::dumpedTorch().shadowless()).turn(25).scale(0.8).at(skip);
    if (stage.shows(9214))
        stage.add(painting::winchOnContainer().shadowless()).at(work);
    // Called before the early return below, so the excuses are given whether or not a car is
    // drawn.
    leaveSpotsEmpty(stage);
    // With 9234 the work area is shown without a car. Whatever must appear in that case too has to
    // be added above this line.
    if (stage.shows(9234))
        return;
    const auto car = painting::carShown(stage, {{9216, Flag::sandedCar},
                                                {9218, Flag::paintedCar},
                                                {9219, Flag::paintedDetails},
                                                {9220, Flag::phaseMidGame},
                                                {9224, Flag::installedChassis},
                                                {9227, Flag::installedRotors},
                                                {9230, Flag::installedTires}});
    // With no matching step the car is shown stripped, so past the return above there is always
    // one in the work area.
    const GameState shown = car.value_or(carAt(CarStage::Stripped));
    stage.add(painting::carInWork(shown)).at(work);
    // Decided by the state of the car that is drawn, not by a picture number, so the fallback car
    // is judged by the same test.
    if (shown.get(Flag::phaseMidGame))
        stage.add(painting::underCarWork()).at(work);
}

// The view functions are local to this source file, so this table is what makes them reachable
// from outside. A new view needs an entry here.
const Stages stages{{1679, gateSide}, {1676, chromePallet}, {1678, landingGearCorner}, {1677, throughTheGate}};

} // namespace
} // namespace painter
