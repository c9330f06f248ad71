/*
 * Builds the seven frames of the first cut scene, one function to a frame, listed in the table at
 * the end. A function sets the camera and sun, poses its figures and hangs what they hold on them
 * in their own space, then places the result in the scene. Frames that share a place share its
 * setup: `village` surrounds the podium and the poster, and `atOdosChair` serves the last two. In
 * `granAtSpeed`, parts named `Effects::followed` stay with the camera when `travel` streaks the
 * rest.
 */
#include "items/items.h"
#include "landmarks/crusher.h"
#include "landmarks/fittings.h"
#include "landmarks/start_gantry.h"
#include "landmarks/tower.h"
#include "landmarks/trucks.h"
#include "props/barrel.h"
#include "props/birds.h"
#include "props/crockery.h"
#include "props/house_lamps.h"
#include "props/keepsakes.h"
#include "props/overhead.h"
#include "props/rabbitry.h"
#include "props/scrap.h"
#include "props/sheds.h"
#include "props/signs.h"
#include "props/stores.h"
#include "props/wall_hangings.h"
#include "props/wreck.h"
#include "stages/courtyard.h"
#include "stages/crusher_clearing.h"
#include "stills/film.h"

// The first cut scene: Gran's racing days, the search for her car, and Odo's deal.
namespace painter::film {
namespace {

const Yard village{.ground = GroundKind::Grass,
                   .backlot = Backlot::Greenery,
                   .fence = FenceKind::Planks,
                   .clearing = 20,
                   .litter = 0,
                   .wear = 0,
                   .dappled = false};

/// Gran flat out over a crest, shedding a hubcap.
void granAtSpeed(Stage& stage) {
    stage.camera({3.5, 1.25, 3.7}, {0.2, 0.85, 0.45}, 58, -7);
    stage.sun(-25, 26);
    Model racer = coupeInItsPrime({.lights = true, .workLight = true, .windowsDown = true});
    // Added before the car is tilted and lifted, so Gran goes along with it.
    racer.add(driverLeaningOut(youngGran, Mood::Delighted, 30));
    stage.add(racer).tilt(-4).at(0, 0.2, 0).named(Effects::followed);
    // The hubcap is followed as well, or it would streak away with the road. The blue car behind
    // is not, and does.
    stage.add(ellipsoid({0.2, 0.04, 0.2}, material::chrome()))
        .aim({1, 0.5, 0.4})
        .at(1.5, 1.35, -1.7)
        .named(Effects::followed);
    stage.add(visitorsCar(BodyType::Sedan, palette::blue)).at(-1, 0, -11);
    forestRoad(stage, 7);
    wheelDust(stage, {0, 0.1, 0}, 1.1);
    travel(stage, 0.05);
    stage.effects().fade = 0.85;
}

Model podiumStep(const std::string& placing, double height) {
    Model step = box({1.1, height, 0.9}, material::paintedWood(palette::white, 0.1));
    step.add(box({1.14, 0.04, 0.94}, material::paintedWood(palette::red, 0.1))).at(0, height - 0.035, 0);
    step.add(decal(Canvas(40, 40).text(placing, {20, 20}, 32, palette::maroon), 0.34)).at(0, height - 0.22, 0.45);
    return step;
}

/// Gran with the cup, and Odo one step down, as ever.
void podium(Stage& stage) {
    stage.camera({0.3, 1.5, 5.2}, {0, 1.5, 0}, 58, 2);
    stage.sun(-30, 32);
    stage.add(podiumStep("1", 1));
    stage.add(podiumStep("2", 0.8)).at(-1.12, 0, 0);
    stage.add(podiumStep("3", 0.68)).at(1.12, 0, 0);

    Pose triumph = pose::cheering();
    triumph.right.at = {-0.44, 1.45, 0.12};
    Model winner = youngGran(triumph, Mood::Delighted);
    // Follows the hand, so a change to the pose carries the cup along. Subtracting the offset puts
    // it at (-0.41, 1.25, 0.12): a little inward and 0.2 below the hand.
    winner.add(trophyCup(1)).scale(1.7).roll(10).at(triumph.right.at - Vec3{-0.03, 0.2, 0});
    stage.add(winner).at(0, 1, 0);

    Pose sulk = pose::holding({0, 0.95, 0.28}, 0.12);
    sulk.glance = 28;
    sulk.nod = -8;
    Model second = youngOdo(sulk);
    second.add(trophyCup(2)).scale(0.8).at(0, 0.86, 0.32);
    // The heights 1, 0.8 and 0.68 given to the three figures repeat those of their steps and must
    // change with them.
    stage.add(second).turn(8).at(-1.15, 0.8, 0);
    stage.add(spectator(4, pose::waving())).turn(-12).at(1.2, 0.68, 0);

    stage.add(coupeInItsPrime()).turn(-50).at(4, 0, -2.4);
    stage.add(crowd(5, 2, 1)).turn(15).at(-4.4, 0, -2.6);
    stage.add(crowd(14, 2, 2)).at(0, 0, -6.5);
    stage.add(startGantry(12, StartLights::Off)).at(0, 0, -9);
    stage.add(bunting({-5, 3.7, -1.5}, {5, 3.7, -1.5}, 0.45));
    stage.add(confetti({3.5, 1.5, 1.2}, 420)).at(0, 2, 0);
    dressYard(stage, village);
    stage.effects().sharpTo = 8;
    stage.effects().fade = 0.85;
}

/// This year's poster, pinned over those of other years.
void poster(Stage& stage) {
    stage.camera({0.75, 1.45, 2.5}, {0.2, 1.42, 0}, 56);
    evening(stage, 35, 22);
    stage.add(shedWall({3.4, 3}, Cladding::Boards, palette::teal.faded(0.2))).at(-0.8, 0, -0.06);
    // The three posters overlap, so their z rises from 0 to 0.008 to 0.02. At equal depth they
    // would cut into each other, and this year's has to be in front.
    stage.add(racePoster(0.5, 12)).roll(6).at(-0.72, 1.72, 0);
    stage.add(racePoster(0.46, 9)).roll(-5).at(-0.98, 1.3, 0.008);
    stage.add(racePoster(0.7)).roll(-1.5).at(0, 1.63, 0.02);
    stage.add(bunting({-2, 2.32, 0.15}, {-0.3, 2.35, 0.15}, 0.1));
    stage.add(bunting({0.9, 2.3, 0}, {3, 3, -7}, 0.4));
    stage.add(stormLantern(palette::red, 0.05)).at(0.66, 1.7, 0.16);
    // The bracket for the lantern: it comes out of the wall 0.4 above the lantern's origin and
    // reaches past it, to z = 0.22 against 0.16.
    stage.add(rod({0.66, 2.09, -0.05}, {0.66, 2.1, 0.22}, 0.008, material::iron()));
    stage.add(barrel(palette::yellow)).at(0.85, 0, 0.35);
    stage.add(houseplant()).at(0.8, 0.88, 0.35);
    dressYard(stage, village);
    stage.effects().sharpTo = 4.2;
}

/// The coupe's tail, going away on a hook.
void towedAway(Stage& stage) {
    stage.camera({3.9, 1.9, -12.8}, {-0.2, 0.7, -3.5}, 56);
    evening(stage, 60, 34);
    stage.add(towTruck(1.1));
    // The inner model moves the rear axle to the origin, so the tilt turns the car about that
    // axle. Raising it by the tire's radius then leaves the back wheels on the ground while the
    // nose goes up. Tilting the car about its own origin would lift the wheels or sink them.
    stage.add(Model(coupeInItsPrime().at(0, -car::tireRadius, -car::rearHub.z))).tilt(-11).at(0, car::tireRadius, -6.8);
    stage.add(warningSign(Warning::Arrow)).turn(170).at(-3.2, 0, -3);
    forestRoad(stage, 5);
    plume(stage, {-0.8, 0.1, -1.8}, {-2, 0.6, -6}, 0.9);

    stage.light().haze = 2.2;
    stage.effects().fade = 0.6;
}

/// Wren finds the car, one switch away from the jaws.
void overTheCrusher(Stage& stage) {
    stage.camera({0, 0.9, 15}, {0, 3.5, 0}, 66);
    evening(stage, -55, 24);
    stage.add(carCrusher()).turn(12).at(0.3, 0, -1.2);
    // Brings the top of the roof to the origin before turning, because `underTheCrane` holds a
    // load by its origin. The car can then swing to any angle and still touch the magnet.
    const Model coupe = Model(projectCar(carAt(CarStage::Wreck)).at(-car::roofTop)).tilt(7).roll(8).turn(-68);
    stage.add(underTheCrane(coupe, {0.4, 7.3, 1.8}, -55));
    Pose aghast{.lean = -6, .nod = -22};
    aghast.right = {{-0.2, 1.5, -0.04}, Grip::Open, {1, 0, 0}};
    aghast.left = {{0.2, 1.5, -0.04}, Grip::Open, {-1, 0, 0}};
    // Figures face +z, toward this camera. The turn of 140 points her back into the picture, at
    // the car, and the pose tips her head up to it.
    stage.add(wren(aghast, Mood::Startled)).turn(140).at(-1.6, 0, 10.9);
    stage.add(partsTower()).at(-27, 0, -50);
    stage.add(wreckStack(6, 1)).turn(60).at(-8, 0, -1);
    stage.add(cubedCar(palette::red, 1)).turn(20).at(3.4, 0, 7);
    stage.add(cubedCar(palette::teal, 2)).turn(-10).at(4.6, 0, 6.6);
    // Lies across the other two, midway between them at x = 4 and z = 6.8. A cube is 0.88 high, so
    // this one starts at 0.88 and the crow stands at 1.76.
    stage.add(cubedCar(palette::yellow, 3)).turn(35).at(4, 0.88, 6.8);
    stage.add(perchedCrow()).turn(-60).at(3.8, 1.76, 7);
    stage.add(wheelingCrows(6, 3, 1)).at(-8, 13, -12);
    Yard around = clearing::yard;
    around.clearing = 24;
    around.boundary = 42;
    dressYard(stage, around);
}

/// Odo in his armchair before the bus, and Wren. Camera and Wren are placed as he sits: he faces +z.
void atOdosChair(Stage& stage, Vec3 eye, Vec3 target, Mood mood, const Model& visitor) {
    // Where the chair stands in the yard, and which way it faces. Eye, target and visitor are
    // given in the chair's space and go through this transform, so the whole group can be moved
    // here.
    const Transform spot = grounds::site({5.7, 0, -0.3}, 90);
    grounds::lookAt(stage, spot, eye, target, 52);
    evening(stage, 30, 24);
    Model corner = odoInArmchair(mood);
    corner.add(crate({0.45, 0.62, 0.45})).turn(15).at(0.85, 0, 0.1);
    // Sits on the crate, whose height of 0.62 is repeated here. The rabbit lies down when Odo
    // sleeps, as in `theCamera`, and sits up otherwise.
    corner.add(hutchRabbit(2, mood == Mood::Asleep ? RabbitPose::Lying : RabbitPose::Sitting, -20))
        .turn(-30)
        .at(0.85, 0.62, 0.1);
    corner.add(coffeeMug(palette::white)).at(-0.42, 0.64, 0.3);
    stage.add(corner, spot);
    stage.add(visitor, spot);
    grounds::build(stage, 30);
    // `favour` wants a point in the scene, so the place of Odo's face is converted from the
    // chair's space first.
    favour(stage, spot.point({0, 1.1, -0.2}));
}

void oneEyeOpen(Stage& stage) {
    Pose asking = pose::handsOnHips();
    asking.nod = 10;
    asking.glance = -15;
    asking.left = {{0.2, 1, 0.38}, Grip::Open, {0, 1, 0}};
    // At x = -1, a turn of 100 makes her face +x, toward Odo at the origin.
    atOdosChair(stage, {0.35, 1.25, 2.8}, {-0.12, 1.06, 0}, Mood::OneEyeOpen,
                wren(asking, Mood::Puzzled).turn(100).at(-1, 0, 0.25));
}

void theCamera(Stage& stage) {
    // Hands and camera are both placed from this point, which keeps the camera between her hands.
    constexpr Vec3 held{0, 1.1, 0.3};
    Pose ready = pose::holding(held, 0.24);
    ready.cock = 7;
    Model photographer = wren(ready, Mood::Determined);
    photographer.add(itemModel(Item::camera).sized(0.26).centred()).at(held + Vec3{0, 0.02, 0.04});
    atOdosChair(stage, {-0.75, 1.35, 3.4}, {-0.45, 1.08, 0}, Mood::Asleep, photographer.turn(14).at(-1.05, 0, 1.35));
}

// The scene functions are private to this file and named nowhere else but here, so a new one needs
// an entry to be drawn.
const Stills stills{cutScene("1_1", granAtSpeed), cutScene("1_2", podium),         cutScene("1_3", poster),
                    cutScene("1_4", towedAway),   cutScene("1_5", overTheCrusher), cutScene("1_6", oneEyeOpen),
                    cutScene("1_7", theCamera)};

} // namespace
} // namespace painter::film
