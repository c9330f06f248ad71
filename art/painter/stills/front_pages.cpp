/*
 * Composes the two background pictures: each function fills a Stage with camera and light, then
 * the car, figures and props, and finally the yard around them. The camera is set first because
 * `landing` places things by picture position, which has meaning only for a given view. The table
 * at the end ties each function to its output name.
 */
#include "items/items.h"
#include "landmarks/crusher.h"
#include "landmarks/tower.h"
#include "props/barrel.h"
#include "props/birds.h"
#include "props/house_lamps.h"
#include "props/overhead.h"
#include "props/scrap.h"
#include "props/wreck.h"
#include "stages/crusher_clearing.h"
#include "stills/film.h"

// The pictures behind the first two screens.
namespace painter::film {
namespace {

/// The yard at sundown, with the coupe waiting in it. The maker's logo and the small print lie over its dark foot.
void splash(Stage& stage) {
    stage.camera({0, 1.2, 7.4}, {0, 1.85, 0}, 62);
    evening(stage, -62, 17);
    stage.light().dusk = 1;
    stage.light().skySeed = 7;
    stage.light().vignette = 0.4;
    stage.effects().darkFoot = 210;
    stage.add(projectCar(carAt(CarStage::Wreck))).turn(-52).at(1.6, 0, 0.6);
    // Sinks the feet 0.04 into the roof, so that no gap shows under them.
    stage.add(runawayRabbit(RabbitPose::Standing, -20)).scale(1.2).at(1.4, car::roofTop.y - 0.04, 0.8);
    stage.add(clearing::crane(42, 3)).turn(-75).at(10.5, 0, -17);
    stage.add(partsTower()).at(-17, 0, -64);
    stage.add(wreckStack(4, 2)).turn(60).at(-7, 0, -6);
    stage.add(barrel(palette::red)).at(4.1, 0, 1.6);
    stage.add(stormLantern(palette::teal, 0.5)).at(4.1, 0.88, 1.6);
    stage.add(lampPost(4.5, Bulbs::Lit)).turn(60).at(-5.7, 0, -3);
    // Starts at the lamp post's x and z, 0.3 below its 4.5 top, so moving the post means moving
    // this end too.
    stage.add(stringLights({-5.7, 4.2, -3}, {7, 4.4, -2}, 0.9));
    stage.add(wheelingCrows(7, 5, 2)).at(-8, 17, -30);
    // A copy, so the changed clearing and boundary don't reach other users of the shared yard.
    Yard around = clearing::yard;
    around.clearing = 20;
    around.boundary = 42;
    dressYard(stage, around);
}

/// Wren and the finished coupe, low and to the right, where neither the title nor the text hides them.
void landing(Stage& stage) {
    stage.camera({0, 1.45, 8}, {0, 1.6, 0}, 58);
    evening(stage, -55, 19);
    stage.light().skySeed = 3;
    stage.put(projectCar(carAt(CarStage::Finished), {.lights = true}).turn(52), {590, 632});
    // Pose and wrench both use this point, so hand and tool move together.
    constexpr Vec3 grip{-0.33, 1.25, 0.22};
    Model mechanic = wren(pose::brandishing(grip), Mood::Pleased);
    mechanic.add(itemModel(Item::wrench).sized(0.42).centred()).roll(12).at(grip + Vec3{-0.02, 0.1, 0});
    stage.put(mechanic.turn(-24), {1115, 830});
    stage.put(barrel(palette::red), {1265, 640});
    stage.put(runawayRabbit(RabbitPose::Sitting, -20).turn(-20), {1245, 468}, on::level(0.88));

    // Picks the magnet's place from the picture: the spot at (600, 50), 27 deep, becomes a point
    // in the scene.
    const Vec3 roof = stage.point({600, 50}, on::depth(27));
    stage.add(underTheCrane(anyWreck(3).turn(70).at(0, -1.45, 0), roof, -80));
    stage.add(partsTower()).at(-33, 0, -76);
    stage.add(carCrusher()).turn(20).at(-6, 0, -11);
    stage.add(wreckStack(5, 1)).turn(70).at(8, 0, -9);
    stage.add(tireStack(4, 2)).at(-3.3, 0, 1.5);
    // Both ends lie outside the picture, one left of it and one above, so neither shows where it
    // is tied.
    stage.add(bunting(stage.point({-20, 10}, on::depth(7)), stage.point({430, -20}, on::depth(8)), 0.35));
    stage.add(wheelingCrows(6, 3, 1)).at(-9, 14, -32);
    Yard around = clearing::yard;
    around.clearing = 20;
    around.boundary = 40;
    dressYard(stage, around);
}

const Stills stills{{"quarnelflexibles/splash.background.jpg", splash},
                    {"quarnelflexibles/landing.background.jpg", landing}};

} // namespace
} // namespace painter::film
