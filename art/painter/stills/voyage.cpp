/*
 * Builds ten stills and lists them by name at the end. Each scene sets its camera, then its light,
 * and then adds models; passengers and loads are added to the car or the room first, so that one
 * later turn or tilt carries them all. Two helpers, besideTheFerry and onTheTrain, put in the
 * surroundings that several scenes share. Where a scene stands on a deck or a bus floor, an added
 * offset or aboard::onDeck lifts its places to that height.
 */
#include "items/items.h"
#include "landmarks/bikes.h"
#include "landmarks/ferry.h"
#include "landmarks/lifting.h"
#include "landmarks/palace.h"
#include "landmarks/train.h"
#include "props/barrel.h"
#include "props/harbour.h"
#include "props/overhead.h"
#include "props/rabbitry.h"
#include "props/scrap.h"
#include "props/seating.h"
#include "props/stores.h"
#include "props/workshop.h"
#include "settings/trail.h"
#include "stages/bus_home.h"
#include "stages/corner.h"
#include "stages/ferry.h"
#include "stages/paint_yard.h"
#include "stages/train.h"
#include "stills/film.h"

// Cut scenes 7 and 8, and most of 9: on her own wheels to the ferry, onto the train, and the first start.
namespace painter::film {
namespace {

/// On her own wheels. It is shown before the haul and after it, so it could be anywhere.
void ownWheels(Stage& stage) {
    stage.camera({4.5, 0.7, 4.4}, {0, 0.58, 0.5}, 52, -3);
    evening(stage, -25, 20);
    stage.add(projectCar(carAt(CarStage::Rolling)));
    stage.add(wren(pose::handsOnHips(), Mood::Pleased)).turn(50).at(-1.35, 0, 1.6);
    stage.add(steelToolbox(palette::red)).turn(30).at(1.8, 0, -1.4);
    dressYard(stage, {.ground = GroundKind::Gravel, .accent = palette::navy, .weeds = 0.6, .seed = 3});
    stage.effects().sharpTo = 8;
}

/// The eleventh test of the light bars.
void lightBars(Stage& stage) {
    constexpr Colour cyan = 0x4fe0ff;
    stage.camera({-2.2, 0.85, 6.2}, {0.35, 0.6, 0}, 58);
    evening(stage, 150, 5);
    // These come after evening, so that they stand whatever values it puts in the same fields.
    stage.light().dusk = 1;
    stage.light().sunStrength = 0.25;
    stage.light().fill = 0.55;
    stage.light().exposure = 0.85;
    corner::setUp(stage, painting::workArea());
    stage.add(projectCar(carAt(CarStage::Rolling), {.lights = true})).turn(-90).at(0, 0, 0.3);
    for (const double along : {-0.7, 0.0, 0.7}) {
        stage.add(lamp({.colour = cyan, .strength = 1.3, .halo = 0.3})).at(along, 0.15, 1.3);
    }
    stage.glow({0.3, 0.3, 3}, 1.2, cyan);
    stage.add(wren(pose::cheering(), Mood::Delighted)).turn(-50).at(1.75, 0, 2.1);
    stage.add(hutchRabbit(1, RabbitPose::Standing)).turn(130).at(-1.7, 0, 2.7);
    dressYard(stage, painting::yard);
}

void besideTheFerry(Stage& stage, double clearing) {
    stage.add(carFerry());
    stage.add(clinkerBoat()).roll(12).turn(50).at(9.5, 0, 13);
    stage.add(markerBuoy()).roll(-14).at(7.5, 0, 17);
    stage.add(fishingSmack()).turn(30).at(-13, 0, 6);
    for (int bed = 0; bed < 7; ++bed) {
        // Odd beds stand half a unit further out, which keeps the row from being straight. The
        // seven run from z 10 down to -7.4.
        stage.add(lakeBed::reedBed(bed)).at(6 + 0.5 * (bed % 2), 0, 10 - bed * 2.9);
    }
    Yard around = lakeBed::yard;
    around.clearing = clearing;
    // The boundary keeps 14 beyond the clearing whatever the caller asks: 54 for theFerry's 40,
    // and 48 for bodyDone's 34.
    around.boundary = clearing + 14;
    around.trees = 13;
    around.dappled = false;
    dressYard(stage, around);
}

/// The only level floor at Torquemoor.
void theFerry(Stage& stage) {
    stage.camera({16, 4.2, 28}, {0, 2.4, 6}, 56);
    evening(stage, 40, 20);
    stage.put(stockAnchor().roll(20).turn(30), {1120, 640});

    besideTheFerry(stage, 40);
}

/// Wren leaning into a rope over her shoulder, with the car behind her, and two passengers on its roof.
Model haulage() {
    constexpr Vec3 hauler{0.3, 0, 3.9};
    Pose straining{.hips = {0, 0.7, 0}, .lean = 32, .glance = 25, .nod = -22};
    straining.right = {{-0.1, 1, 0.42}, Grip::Fist};
    straining.left = {{0.02, 0.9, 0.44}, Grip::Fist};
    straining.rightFoot = {-0.1, 0.08, 0.22};
    straining.leftFoot = {0.1, 0.12, -0.42};
    Model team = projectCar(carAt(CarStage::Rolling));
    team.add(wren(straining, Mood::Determined)).at(hauler);
    // The rope runs from the car's nose over her shoulder and through both hands. The hands come
    // from the pose, so it follows a changed grip, but only hauler is added to them: if Wren were
    // turned here as well, the rope would miss her.
    team.add(bentTube(
        {{0, 0.42, 2.25}, hauler + Vec3{-0.14, 1.12, 0.18}, hauler + straining.right.at, hauler + straining.left.at},
        0.018, 0.05, material::cloth(palette::straw)));
    team.add(hutchRabbit(1, RabbitPose::Standing, 40)).at(0.2, car::roofTop.y - 0.02, -0.05);
    team.add(hutchRabbit(2, RabbitPose::Lying, 50)).at(0.3, car::roofTop.y - 0.04, -0.6);
    return team;
}

void withAnEscort(Stage& stage) {
    stage.camera({5.2, 1.2, 5.8}, {0, 0.6, 1.9}, 58);
    evening(stage, -20, 24);
    stage.add(haulage());
    int seed = 2;
    // Height picks the pose: a rabbit at 0.1 is caught in mid-hop, and one at 0 sits. Seeds run
    // from 3 to 7, as the two on the roof have 1 and 2.
    for (const Vec3 place : {Vec3{1.5, 0.1, 3}, {1.6, 0, 1.7}, {1.5, 0.12, 0.3}, {1.7, 0, -1}, {0.6, 0.08, 4.9}}) {
        stage.add(hutchRabbit(++seed, place.y > 0 ? RabbitPose::Hopping : RabbitPose::Sitting, 30)).at(place);
    }
    layTrail(stage, {{0, 0, -25}, {0, 0, 0}, {0, 0, 20}}, 4.5);
    dressYard(stage, {.backlot = Backlot::Scrap, .seed = 4});
    wheelDust(stage, {}, 0.4);
    stage.effects().sharpTo = 9;
}

void upTheRamp(Stage& stage) {
    constexpr double slope = 15;
    stage.camera({-4.2, 2.2, 22}, {0, 1.25, 14.4}, 56);
    evening(stage, -20, 24);
    Model climbing = projectCar(carAt(CarStage::Rolling));
    climbing.add(hutchRabbit(1, RabbitPose::Standing, -30)).at(0, car::roofTop.y - 0.02, -0.1);
    // A negative tilt lifts the front, and the half turn then points it towards the ferry. The
    // rabbit is already part of the car, so it leans by the same 15 degrees.
    stage.add(climbing).tilt(-slope).turn(180).at(0, 0.98, 14.4);
    stage.add(pusher(wren, Mood::Determined, 0.95, 40)).turn(180).at(-0.45, 0.16, 16.85);
    besideTheFerry(stage, 38);
}

/// A hundred miles an hour, standing still.
void bodyDone(Stage& stage) {
    // Added to the places of the camera, the car, Wren and her things, so they rise and fall
    // together with the deck's height. The string lights have fixed places of their own.
    constexpr Vec3 deck{0, ferryDeckHeight, 0};
    stage.camera(deck + Vec3{3.2, 0.7, 6.2}, deck + Vec3{0, 0.65, 1.7}, 58, -6);
    evening(stage, 20, 27);
    stage.add(projectCar(carAt(CarStage::Dressed))).at(deck + Vec3{0, 0, 1});
    stage.add(wren(pose::handsOnHips(), Mood::Delighted)).turn(45).at(deck + Vec3{-1.75, 0, 3.2});
    stage.add(rollingToolChest()).turn(-20).at(deck + Vec3{2.2, 0, -2.4});
    stage.add(ropeCoil()).at(deck + Vec3{2.2, 0, 0.6});
    stage.add(stringLights({-4.5, 5.6, 4}, {4, 5.4, -6}, 0.6));
    besideTheFerry(stage, 34);
    stage.effects().sharpTo = 8;
}

void onTheTrain(Stage& stage) {
    aboard::addTrain(stage);
    aboard::addEngineCorner(stage);
    dressYard(stage, aboard::yard);
}

/// The coupe comes down onto the flatcar in its slings.
void allAboard(Stage& stage) {
    constexpr Vec3 hook{0, 5, 6.5}, slung{0, 2.3, 6.5};
    stage.camera({4.6, 2.9, -1.2}, {0, 3, 7}, 60);
    evening(stage, -30, 24);
    stage.add(aboard::dressedCar()).tilt(-3).at(slung);
    for (int corner = 0; corner < 4; ++corner) {
        // Corners 0 and 1 are at the front, 2 and 3 at the back, and the odd ones are on the
        // positive side of x. Corner 2 is (-0.99, 0.2, -0.78).
        const Vec3 sill{corner % 2 ? 0.99 : -0.99, 0.2, corner < 2 ? 0.85 : -0.78};
        // Each sling rises 0.8 straight up before it turns in to the hook, which keeps it beside
        // the body instead of cutting through it.
        stage.add(bentTube({slung + sill, slung + sill + Vec3{0, 0.8, 0}, hook}, 0.025, 0.1,
                           material::cloth(palette::orange)));
    }
    stage.add(rod(hook, hook + Vec3{0, 2, 0}, 0.03, material::iron()));
    stage.add(wren(pose::waving(), Mood::Pleased)).turn(110).at(aboard::onDeck(-0.9, 2.4));
    onTheTrain(stage);
}

/// Odo leaves his hammock.
void airHorn(Stage& stage) {
    constexpr Vec3 floor{0, busFloorHeight, 0};
    stage.camera(floor + Vec3{-0.45, 1.25, 1.15}, floor + Vec3{0.1, 1.15, 3.2}, 78, 6);
    stage.indoors();
    stage.light().sun = normalised({0.8, 0.42, -0.3});
    stage.add(oldBus());
    // The room is built on a floor at height 0 and lifted as a whole at the end. The camera and
    // the glow are not part of it, and add the floor themselves.
    Model room = home::trimmings();
    room.add(home::cockpit());
    room.add(hammock()).turn(-90).at(0.72, 0.1, 2.6);
    // Odo is first lowered by 0.8 inside a model of his own, so the tilt and the turn swing him
    // about a point 0.8 above his feet and not about the feet.
    room.add(Model(odo(pose::startled(), Mood::Startled).at(0, -0.8, 0))).tilt(-28).turn(205).at(0.55, 1.12, 2.9);
    constexpr Vec3 grip{-0.1, 1.15, 0.42};
    Model waker = wren(pose::brandishing(grip), Mood::Delighted);
    // Horn and hand share grip, so moving that one point moves both.
    waker.add(itemModel(Item::airHorn).centred()).scale(1.5).turn(-40).at(grip + Vec3{0.04, 0.08, 0.04});
    room.add(waker).turn(145).at(-0.78, 0, 3.1);
    room.add(glassBottle()).roll(50).at(1, 1.55, 2.3);
    stage.add(room).at(floor);
    stage.glow(floor + Vec3{-0.1, 1.6, 1.6}, 1);
    stage.ground(material::turf());
    dressDistance(stage, {.backlot = Backlot::Nothing, .fence = FenceKind::Planks, .boundary = 15, .trees = 8});
}

/// Odo and the car that he followed home six times.
void odoRemembers(Stage& stage) {
    stage.camera(aboard::onDeck(1.25, 4.2, 1.35), aboard::onDeck(-0.6, 1.6, 0.95), 52);
    evening(stage, -10, 30);
    stage.add(projectCar(carAt(CarStage::Running))).at(aboard::carPlace());
    Pose tender{.lean = 30, .glance = -20, .nod = -8, .cock = 8};
    // With a turn of 85 the reach of about 0.5 points across the deck, towards the car: from x
    // -0.98 the right hand comes to about -0.48.
    tender.right = {{-0.22, 0.93, 0.52}, Grip::Open, {0, -1, 0}};
    tender.left = {{0.12, 0.95, 0.5}, Grip::Open, {0, -1, 0}};
    stage.add(odo(tender, Mood::Fond)).turn(85).at(aboard::onDeck(-0.98, 2));
    stage.add(wren(pose::holding({0, 0.85, 0.18}, 0.08), Mood::Fond)).turn(60).at(aboard::onDeck(-2.7, 1.7));
    onTheTrain(stage);
    favour(stage, aboard::onDeck(-0.7, 2, 1.3));
}

/// She roars, and the rabbits stand up.
void firstStart(Stage& stage) {
    stage.camera(aboard::onDeck(1.3, 5.6, 1.2), aboard::onDeck(-0.45, 1.6, 0.6), 58, 4);
    evening(stage, -15, 30);
    Model roaring = projectCar(carAt(CarStage::Running), {.lights = true, .workLight = true, .windowsDown = true});
    // The driver goes in before the car is rolled, so she leans with it.
    roaring.add(driverLeaningOut(wren, Mood::Delighted, 0));
    stage.add(roaring).roll(-1.5).at(aboard::carPlace());
    int seed = 0;
    // Here x runs across the deck and y along it, not up.
    for (const Vec2 foot : {Vec2{-1.05, 2.3}, {-1.45, 1.7}, {-1.95, 2.1}, {-2.35, 1.4}, {-1.5, 2.7}}) {
        stage.add(hutchRabbit(++seed, RabbitPose::Standing, -15)).turn(50).at(aboard::onDeck(foot.x, foot.y));
    }
    stage.add(odo(pose::cheering(), Mood::Delighted)).turn(35).at(aboard::onDeck(-2, -0.1));
    plume(stage, aboard::onDeck(-0.4, -2.1, 0.35), aboard::onDeck(-2.4, -3, 1.5), 1.1, 0xd9cfe0);
    onTheTrain(stage);
}

const Stills stills{cutScene("7_1", ownWheels),    cutScene("7_2", lightBars), cutScene("7_3", theFerry),
                    cutScene("7_4", withAnEscort), cutScene("7_5", upTheRamp), cutScene("8_1", bodyDone),
                    cutScene("8_2", allAboard),    cutScene("9_1", airHorn),   cutScene("9_2", odoRemembers),
                    cutScene("9_3", firstStart)};

} // namespace
} // namespace painter::film
