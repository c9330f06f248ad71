/*
 * Builds the frames of the race, from the push to the line to the lap afterwards. `straight` lays
 * out the track for five of them, with the lights and the crowd as the moment demands, while
 * `nitrous` takes place on the forest road. Cars and people are put together in their own space,
 * then placed along z, where a larger value is further ahead. In the two frames that call
 * `travel`, the cars carry the name `Effects::followed` so that they stay with the camera.
 */
#include "landmarks/fittings.h"
#include "landmarks/rivals.h"
#include "landmarks/start_gantry.h"
#include "props/ground.h"
#include "props/keepsakes.h"
#include "props/overhead.h"
#include "props/rabbitry.h"
#include "props/scrap.h"
#include "props/trees.h"
#include "stages/start_line.h"
#include "stills/film.h"

// The Brakeloom Run. The line is at z = 0 and the race goes toward +z.
namespace painter::film {
namespace {

// Half the width of the track. The gantry spans twice this, 12.6, and the asphalt is 11.6 wide,
// which leaves 0.5 of grass on either side. Rail, bales, crowd and stands are placed from it too,
// so they move when it changes.
constexpr double verge = 6.3;
// Pale smoke belongs to the rivals in `flagDrops`, and the plum one marks the coupe.
constexpr Colour tireSmoke = 0xf1e9e4, plumSmoke = 0xd9a8dc;
constexpr CarPose racing{.lights = true, .workLight = true, .windowsDown = true};

/// The finished coupe with Wren in it.
Model racer(Mood mood, double glance) {
    Model coupe = projectCar(carAt(CarStage::Finished), racing);
    coupe.add(driverLeaningOut(wren, mood, glance));
    return coupe;
}

enum class Crowd { NotYet, There };

/// The straight with its gantry, and the rail along its -x side.
void straight(Stage& stage, StartLights lights, Crowd spectators) {
    stage.add(box({2 * verge - 1, 0.004, 160}, groundMaterial(GroundKind::Asphalt), 0));
    // Declared before `dressGround` scatters its weeds, so that they stay off the track.
    stage.keepClear(Bounds{{-verge, 0, -80}, {verge, 3, 80}});
    stage.add(startGantry(2 * verge, lights));
    Path posts;
    // Nineteen posts, 2.4 apart, from z = -21.6 to 21.6. Adding 9 turns the count into 0 to 18,
    // which gives the bales and tires different seeds.
    for (int post = -9; post <= 9; ++post) {
        const double z = post * 2.4;
        posts.push_back({-verge - 0.6, 0, z});
        // Placed half a gap beyond the post, between it and the next. A negative remainder still
        // counts as true, so bales and tires alternate in the same way on both sides of the line:
        // two bales, then a stack.
        stage.add(post % 3 ? strawBale(post + 9) : tireStack(2, post + 9)).turn(90).at(-verge + 0.1, 0, z + 1.2);
        if (post % 3 == 0) {
            // A mast at every third post. That makes 7.2 between masts, which is the length of the
            // bunting, so a string ends at the next mast's top. Multiplying by (1, 0, 1) drops the
            // top to the ground to give the foot.
            const Vec3 top{-verge - 2.6, 3.3, z};
            stage.add(rod(top * Vec3{1, 0, 1}, top, 0.04, material::paint(palette::white)));
            stage.add(bunting(top, top + Vec3{0, 0, 7.2}, 0.6));
        }
    }
    // Comes after the loop because the rail is one piece through the collected posts.
    stage.add(fitting::railing(posts, material::paint(palette::white, 0.08), 0.85));
    if (spectators == Crowd::There) {
        // The first three groups stand on the -x side and are turned to +x, the last the other way
        // round, so they all look at the track.
        stage.add(crowd(18, 2, 1)).turn(90).at(-verge - 1.1, 0, -10);
        stage.add(crowd(7, 2, 2)).turn(90).at(-verge - 1.1, 0, 4.5);
        stage.add(crowd(8, 1, 3)).turn(90).at(-verge - 3.4, 0, 10);
        stage.add(crowd(16, 2, 4)).turn(-90).at(verge + 1.1, 0, -11);
    }
    stage.add(raceway::grandstand()).turn(90).at(-verge - 6, 0, -6);
    stage.add(raceway::pitTent(palette::blue, 1)).turn(90).at(-verge - 5.5, 0, 3);
    for (const auto team : {raceway::Team::Mudlark, raceway::Team::Frostline, raceway::Team::SaltComet}) {
        // The enum's value sets the place, 2.5 further back per step, so reordering the teams
        // moves their flags.
        stage.add(raceway::teamFlag(team)).turn(70).at(-verge - 3.2, 0, -12 - 2.5 * static_cast<int>(team));
    }
    // A fixed seed gives the same forest each time. The numbers are drawn in sequence, so one draw
    // more or less inside the loop changes the trees that follow. Sides alternate by index, and no
    // trunk comes closer than 16 to the middle.
    Random random(3);
    for (int index = 0; index < 170; ++index) {
        const Vec3 foot{(index % 2 ? 1 : -1) * random.range(16, 32), 0, random.spread(75)};
        stage.add(forestTree(random.range(8, 13), index)).at(foot);
    }
    dressGround(stage, {.ground = GroundKind::Grass, .weeds = 0.5, .litter = 0, .wear = 0, .dappled = false});
}

/// With a dry tank, it takes both of them.
void rollingToTheLine(Stage& stage) {
    stage.camera({4.4, 1.3, -13.6}, {-0.4, 1.1, -7.6}, 62);
    stage.sun(-15, 28);
    constexpr Vec3 coupe{0, 0, -7.5};
    stage.add(projectCar(carAt(CarStage::Running))).at(coupe);
    // A pusher's space has the back of the pushed thing at z = 0, so placing it at the car's tail
    // puts the hands on the bodywork.
    stage.add(pusher(wren, Mood::Pleased, 0.9, 65)).at(coupe + Vec3{0.55, 0, car::tail.z});
    stage.add(pusher(odo, Mood::PutOut, 0.9, 60)).at(coupe + Vec3{-0.55, 0, car::tail.z - 0.03});
    stage.add(hutchRabbit(1, RabbitPose::Standing, 70)).at(coupe + car::roofTop);
    stage.add(saltComet()).at(-3.8, 0, -3.3);
    straight(stage, StartLights::Red, Crowd::NotYet);
}

void flagDrops(Stage& stage) {
    stage.camera({3.9, 1.25, 9.5}, {0, 1.5, 0}, 72, -4);
    stage.sun(25, 30);
    // At z = 1.2 the coupe is just behind the rivals, who are at 3, 5 and 1.5.
    stage.add(racer(Mood::Determined, 15)).tilt(-3).at(2, 0.08, 1.2);
    wheelDust(stage, {2, 0, 1.2}, 1.3, plumSmoke);
    // The type is taken from the first pair, which is why it alone is spelled out and the others
    // can be plain braces.
    for (const auto& [rival, place] :
         {std::pair{saltComet(), Vec3{-0.2, 0, 3}}, {frostline(), {-2.4, 0, 5}}, {mudlark(), {-4, 0, 1.5}}}) {
        stage.add(rival).at(place);
        wheelDust(stage, place, 1, tireSmoke);
    }
    constexpr Vec3 grip{-0.42, 1.3, 0.15};
    Model starter = spectator(6, pose::brandishing(grip), Mood::Delighted);
    // Lowering the flag by 0.3 in a model of its own brings the gripped part of the pole to the
    // origin. Mirror, roll and scale then work about the hand.
    starter.add(Model(chequeredFlag().at(0, -0.3, 0))).scale(0.85).mirror().roll(30).at(grip);
    stage.add(starter).turn(-5).at(4.9, 0, 4.2);
    straight(stage, StartLights::Green, Crowd::There);
}

/// The nitrous switch.
void nitrous(Stage& stage) {
    stage.camera({5.8, 1.35, 3}, {0, 0.7, -0.6}, 66, 6);
    evening(stage, -15, 28);
    Model coupe = racer(Mood::Delighted, 50);
    for (const double side : {-1, 1}) {
        // Multiplying x by -1 or 1 gives the tip on either side. The flame swells from 0.04 to
        // 0.15 in the first 0.5 behind it, then narrows to 0.01 at 2 behind. The y offsets are
        // negative and subtracted, so it also rises, by 0.2 at its end.
        const Vec3 tip = car::exhaustTip * Vec3{side, 1, 1};
        coupe.add(blob({{tip, 0.04, tip - Vec3{0, -0.03, 0.5}, 0.15},
                        {tip - Vec3{0, -0.03, 0.5}, 0.15, tip - Vec3{0, -0.2, 2}, 0.01}},
                       0.05, material::glow(0x4fb4ff, 2).inked(0)));
        coupe.add(lamp({.colour = 0x4fb4ff, .strength = 1, .halo = 0.6})).at(tip - Vec3{0, 0, 0.6});
    }
    stage.add(coupe).tilt(-3.5).at(0.6, 0.1, 0.3).named(Effects::followed);
    stage.add(saltComet()).at(-1.6, 0, -6.2).named(Effects::followed);
    stage.add(frostline()).at(-2.8, 0, -16).named(Effects::followed);
    forestRoad(stage, 9);
    wheelDust(stage, {0, 0, -3}, 0.7);
    travel(stage, 0.07);
}

/// By the length of a grill.
void photoFinish(Stage& stage) {
    stage.camera({5.2, 2.1, 2.9}, {-0.6, 0.65, -1.1}, 64, -4);
    evening(stage, -10, 28);
    // The two cars' origins are 0.95 apart. What shows at the line also depends on how far each
    // nose reaches ahead of its origin, so judge a change by the noses.
    stage.add(racer(Mood::Delighted, 40)).at(0.9, 0, -1.7).named(Effects::followed);
    stage.add(saltComet()).at(-2, 0, -2.65).named(Effects::followed);
    constexpr Vec3 grip{-0.36, 1.5, 0.15};
    Model judge = spectator(6, pose::brandishing(grip), Mood::Delighted);
    judge.add(Model(chequeredFlag().at(0, -0.3, 0))).roll(-25).at(grip + Vec3{0, 0, 0.1});
    stage.add(judge).turn(75).at(-4.9, 0, 1).named(Effects::followed);
    stage.add(confetti({3, 1.2, 4}, 500)).at(-1, 2.2, -1);
    straight(stage, StartLights::Off, Crowd::There);
    wheelDust(stage, {0.9, 0, -1.7}, 1, plumSmoke);
    // Much weaker than the 0.07 of `nitrous`, so the crowd and the gantry can still be made out.
    travel(stage, 0.008);
}

/// Gran at the rail with every photo, and the man who mailed them.
void proof(Stage& stage) {
    // Just behind the rail: x is -7.25 and the rail runs at -6.9. The z of 10.8 falls midway
    // between the posts at 9.6 and 12, so none stands in front of her. Camera, Odo and confetti
    // are placed from here.
    constexpr Vec3 spot{-verge - 0.95, 0, 10.8};
    stage.camera(spot + Vec3{2.35, 1.42, -0.2}, spot + Vec3{0, 1.24, -0.42}, 52);
    evening(stage, -30, 20);
    constexpr Vec3 bundle{0, 1.03, 0.3};
    Pose knowing = pose::holding(bundle, 0.14);
    knowing.glance = 14;
    knowing.cock = -6;
    Model lady = gran(knowing, Mood::Fond);
    for (int print = 0; print < 6; ++print) {
        // Raises the print by its own width, so the roll turns it about a point below its centre
        // and the prints open like a hand of cards. The angles go from 55 down to -55 in steps of
        // 22. Each print is 0.003 in front of the one before, which keeps them from cutting into
        // each other.
        lady.add(Model(snapshot(print).at(0, 0.11, 0)))
            .scale(1.1)
            .roll(55 - 22 * print)
            .at(bundle + Vec3{0, -0.03, 0.02 + 0.003 * print});
    }
    stage.add(lady).turn(92).at(spot);
    Pose sheepish{.glance = 14, .nod = 10, .cock = 10};
    sheepish.left = {{0.2, 1.45, -0.06}, Grip::Relaxed, {-1, 0, 0}};
    stage.add(odo(sheepish, Mood::Puzzled)).turn(82).at(spot + Vec3{-0.1, 0, -0.8});
    stage.add(confetti({1.5, 1, 2.5}, 150)).at(spot + Vec3{-2, 1.8, 0});
    straight(stage, StartLights::Off, Crowd::There);
    favour(stage, spot + Vec3{0, 1.4, 0});
}

/// Gran has the keys, and Odo got in second.
void lapOfHonour(Stage& stage) {
    constexpr Vec3 coupe{0, 0, 7};
    stage.camera(coupe + Vec3{1.15, 1.4, 3.2}, coupe + Vec3{0.6, 1.02, -0.2}, 54, 2);
    evening(stage, 35, 14);
    stage.light().dusk = 1;
    Model ride = projectCar(carAt(CarStage::Finished), racing,
                            {CarPart::Windows, CarPart::Gps, CarPart::Tablet, CarPart::Gauges});
    ride.add(driver(gran, Mood::Delighted, 6));
    ride.add(passenger(odo, Mood::Fond, 18));
    // A faint light without a halo, inside the cabin, to lift the two faces out of the dusk.
    ride.add(lamp({.strength = 0.15, .halo = 0})).at(0, 1.1, 0.5);
    stage.add(ride).at(coupe);
    Pose farewell = pose::waving();
    farewell.left = {{0.24, 1, 0.24}, Grip::Fist, {-1, 0, 0}};
    Model winner = wren(farewell, Mood::Delighted);
    // Hangs from the posed left hand, while the right one keeps the wave that the pose came with.
    winner.add(trophyCup(1)).scale(1.3).at(farewell.left.at + Vec3{0, -0.14, 0.02});
    stage.add(winner).turn(-22).at(coupe + Vec3{1.7, 0, -0.5});
    stage.add(confetti({4, 1.3, 2}, 260)).at(coupe + Vec3{0, 2, -3.5});
    straight(stage, StartLights::Green, Crowd::There);
    stage.effects().sharpTo = 6;
}

const Stills stills{cutScene("9_4", rollingToTheLine), cutScene("10_1", flagDrops), cutScene("10_2", nitrous),
                    cutScene("10_3", photoFinish),     cutScene("10_4", proof),     cutScene("10_5", lapOfHonour)};

} // namespace
} // namespace painter::film
