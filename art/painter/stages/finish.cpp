/*
 * Composes the evening picture at the finish. pastTheLine() sets camera and light, places the car,
 * people and rivals, lets the corner and yard fill in the surroundings, and lays the confetti over
 * it. The confetti uses a fixed seed, so it falls alike each time.
 */
#include "car/project_car.h"
#include "landmarks/rivals.h"
#include "landmarks/start_gantry.h"
#include "people/cast.h"
#include "props/keepsakes.h"
#include "stages/corner.h"
#include "stages/start_line.h"

namespace painter {
namespace {

using namespace raceway;

/// Scraps of coloured paper, in the air and on the ground.
Model confetti() {
    Random random(7);
    Model shower;
    for (int scrap = 0; scrap < 1500; ++scrap) {
        const Colour colour = random.pick({palette::red, palette::yellow, palette::white, palette::sky, palette::pink});
        // Heights are drawn from -7 to 5 and raised to at least 0.004, so roughly seven scraps in
        // twelve lie on the ground, just clear of it.
        const Vec3 place{random.spread(7), std::max(0.004, random.range(-7, 5)), random.range(-6, 4)};
        // Scraps on the ground stay flat. They also draw no angle here, so a change to this limit
        // reshuffles the scraps that follow.
        const double tumble = place.y > 0.01 ? random.angle() : 0;
        shower.add(box({0.06, 0.002, 0.035}, material::matte(colour).inked(0), 0))
            .tilt(tumble)
            .turn(random.angle())
            .at(place);
    }
    return shower.shadowless();
}

/// Evening after the race: the car past the line, Wren with the cup, and Gran and Odo to see it.
void pastTheLine(Stage& stage) {
    stage.camera({0.25, 1.35, 7.4}, {0.25, 1.75, 0}, 64);
    stage.sun(22, 20);
    stage.light().exposure = 1.15;
    stage.light().dusk = 0.7;
    stage.add(projectCar(carAt(CarStage::Finished), {.lights = true})).turn(-38).at(0.2, 0, 0.3);
    stage.add(wren(pose::brandishing({-0.34, 1.42, 0.2}), Mood::Delighted)).turn(18).at(-2.35, 0, 1.6);
    // Worked out by hand from Wren's pose: {-0.34, 0.2} turned by 18 gives about {-0.26, 0.3}, and
    // added to her place {-2.35, 1.6} it gives {-2.61, 1.9}. Move or turn her and the cup must
    // follow.
    stage.add(trophyCup(1)).scale(1.4).at(-2.61, 1.3, 1.9);
    stage.add(gran(pose::waving())).turn(-20).at(2.45, 0, 1.6);
    stage.add(odo(pose::cheering(), Mood::Pleased)).turn(-28).at(3.5, 0, 1.2);
    stage.add(startGantry(12, StartLights::Green)).turn(-8).at(0.5, 0, -8);
    stage.add(mudlark()).turn(-10).at(4, 0, -14);
    stage.add(frostline()).turn(5).at(-3.6, 0, -10.5);
    corner::setUp(stage, trackside(), corner::placed({0, 0, -20}));
    for (int tier = 0; tier < 3; ++tier) {
        stage.add(crowd(7, 1, 3 + tier)).at(0, 0.5 + 0.45 * tier, -24 - 0.7 * tier);
    }
    stage.add(crowd(6, 2, 1)).turn(50).at(-8, 0, -6);
    stage.add(tireWall(9)).turn(50).at(-7.2, 0, -5.2);
    stage.add(crowd(5, 2, 2)).turn(-55).at(9.4, 0, -6);
    Yard far = yard;
    far.boundary = 40;
    dressYard(stage, far);
    stage.add(confetti());
}

const Stages stages{{2392, pastTheLine}};

} // namespace
} // namespace painter
