/*
 * Holds the shared pieces from which cutscene stills are staged: the still itself, light, dust and
 * motion, posed figures, and larger rigs and settings. Functions that take a `Stage` change it
 * directly, and several read its camera, so the camera must be set before they are called.
 * Functions that return a `Model` leave the placing to the caller. Random details come from fixed
 * or derived seeds, so the same calls in the same order give the same picture.
 */
#include "stills/film.h"

#include "landmarks/crane.h"
#include "landmarks/lifting.h"
#include "props/plants.h"
#include "props/trees.h"
#include "settings/trail.h"
#include "stages/crusher_clearing.h"

namespace painter::film {
namespace {

/// The cast have large heads, and the coupe has a low roof.
constexpr double seatedScale = 0.9;
// The origin of each seated figure goes here or is offset from here; `passenger` mirrors it to the
// other side.
constexpr Vec3 seatCushion = car::seat + Vec3{0, -0.03, 0.08};

} // namespace

// The frame must begin with digits, since `std::stoi` throws otherwise, and does so when the still
// is staged, not here. The last character's code goes into the seed, so "12a" gives 120 + 97 = 217
// and "12b" 218. The sky and vignette are set before `set` runs, which may therefore override
// them.
Still cutScene(const std::string& frame, void (*set)(Stage&)) {
    return {"gamescenes/CUTSCENE_" + frame + ".jpg", [=](Stage& stage) {
                stage.light().skySeed = std::stoi(frame) * 10 + frame.back();
                stage.light().vignette = 0.32;
                set(stage);
            }};
}

void evening(Stage& stage, double bearing, double elevation) {
    stage.sun(bearing, elevation);
    Lighting& light = stage.light();
    light.dusk = 0.8;
    light.sunColour = 0xffc888;
    light.sunStrength = 1.15;
    light.skyFill = 0xb8bcec;
}

// Lights a face from just above and to the right of the camera. The strength grows with the square
// of the depth to offset the falloff of light with distance: 0.52 at a depth of 2, 2.08 at 4.
// Focus reaches half as far again as the face.
void favour(Stage& stage, Vec3 face) {
    const Camera& camera = stage.camera();
    const double depth = camera.depthOf(face);
    stage.effects().sharpTo = depth * 1.5;
    stage.glow(camera.position() + camera.up() * 0.4 + camera.right() * 0.3, 0.13 * depth * depth, 0xffe9d0);
}

void plume(Stage& stage, Vec3 from, Vec3 to, double radius, Colour colour) {
    constexpr int count = 12;
    // Seeding with the number of puffs so far makes successive plumes differ, but also makes each
    // depend on what was added before it.
    Random random(stage.effects().puffs.size());
    for (int index = 0; index < count; ++index) {
        // The power crowds the puffs near the source: the sixth of twelve is only about a third of
        // the way along. The divisor is a double, as whole-number division would leave every share
        // but the last at 0.
        const double share = std::pow(index / (count - 1.0), 1.4);
        const double size = radius * mix(0.25, 1, share);
        const Vec3 centre = mix(from, to, share) + random.within({0.4, 0.3, 0.4}) * size;
        stage.effects().puffs.push_back({centre, size, colour, mix(0.8, 0.45, share)});
    }
}

// Trails dust from both rear wheels towards -z, so the car must stand unturned. The parameter
// `car` does not hide the namespace, because a name before `::` is never looked up as a variable.
void wheelDust(Stage& stage, Vec3 car, double radius, Colour colour) {
    for (const double side : {-1, 1}) {
        const Vec3 tread = car + Vec3{side * car::rearHub.x, 0.12, car::rearHub.z - 0.4};
        plume(stage, tread, tread + Vec3{side * 0.4, 0.65, -5} * radius, radius, colour);
    }
}

void travel(Stage& stage, double streak) {
    const Camera& camera = stage.camera();
    stage.effects().streak = streak;
    // Projects a point level with the camera and straight along z, so the streaks meet where a
    // road along z vanishes, even if the camera is tilted. The camera must look at least partly
    // along z, or the point coincides with its own position.
    stage.effects().streakTowards = camera.project(camera.position() + Vec3{0, 0, camera.forward().z});
}

Model confetti(Vec3 reach, int count) {
    // The count is the seed, so two showers with equal count and reach are identical.
    Random random(count);
    Model shower;
    for (int index = 0; index < count; ++index) {
        const Material paper = material::matte(random.colour().lighter(0.2)).inked(0).glowing(0.3);
        const Vec3 facing = random.within({1, 1, 1});
        shower.add(box({0.05, 0.002, 0.03}, paper, 0)).aim(facing).at(random.within(reach));
    }
    return shower.shadowless();
}

Model driver(Actor actor, Mood mood, double glance) {
    // The pose is scaled after it is made, so the distance to the wheel is divided by the scale
    // first: 0.45 becomes 0.5 in the pose and 0.45 again at 0.9.
    Pose pose = pose::driving((car::steeringWheel - seatCushion) / seatedScale);
    pose.lean = -3;
    pose.nod = 0;
    pose.glance = glance;
    return actor(pose, mood).scale(seatedScale).at(seatCushion);
}

Model driverLeaningOut(Actor actor, Mood mood, double glance) {
    Pose pose = pose::driving({-0.1, 0.4, 0.36});
    pose.lean = 4;
    pose.nod = -4;
    pose.glance = glance;
    pose.cock = 14;
    pose.left = {{0.42, 0.84, -0.16}, Grip::Fist, {0, 0, 1}};
    return actor(pose, mood).scale(seatedScale).roll(-27).at(seatCushion + Vec3{0.24, 0.1, 0.04});
}

Model passenger(Actor actor, Mood mood, double glance) {
    Pose pose = pose::driving({0, 0.25, 0.3});
    pose.lean = -3;
    pose.nod = 0;
    pose.glance = glance;
    return actor(pose, mood).scale(seatedScale).at(seatCushion * Vec3{-1, 1, 1});
}

Model pusher(Actor actor, Mood mood, double height, double glance) {
    constexpr double reach = 0.62;
    Pose pose{.hips = {0, 0.7, 0}, .lean = 42, .glance = glance, .nod = -32};
    pose.right = {{-0.22, height, reach}, Grip::Open, {0, -0.5, 1}};
    pose.left = {{0.22, height, reach}, Grip::Open, {0, -0.5, 1}};
    pose.rightFoot = {-0.12, 0.08, 0.1};
    pose.leftFoot = {0.12, 0.12, -0.42};
    // Moves the figure back by its reach, so that the model's origin lies below the palms, at the
    // surface being pushed.
    return actor(pose, mood).at(0, 0, -reach);
}

Model forkliftCarrying(CarStage load, double forkHeight, Mood mood) {
    Pose pose = pose::sitting(0.35);
    pose.right = {{-0.15, 0.72, 0.42}, Grip::Fist, {1, 0, 0}};
    pose.left = {{0.15, 0.72, 0.42}, Grip::Fist, {-1, 0, 0}};
    pose.glance = 25;
    Model rig = forkliftTruck(forkHeight);
    rig.add(wren(pose, mood)).at(0, 0.85, -0.3);
    // The car sits across the forks, raised so that its front jack point is at fork height: forks
    // at 0.5 and a jack point at 0.2 lift it by 0.3.
    rig.add(projectCar(carAt(load))).turn(90).at(0, forkHeight - car::frontJackPoint.y, 2.25);
    return rig;
}

Model underTheCrane(const Model& load, Vec3 magnet, double turn) {
    CranePose pose{.boom = 48, .cable = 0};
    // Measured with no cable out, the drop to the wanted height is the cable's length: from 9 to 4
    // takes 5. The magnet must therefore lie below that starting height. `reach` has to be
    // computed afterwards, with the cable set, and turned like the crane, so that subtracting it
    // brings the magnet's face to `magnet`.
    pose.cable = craneMagnetFace(pose).y - magnet.y;
    const Vec3 reach = Transform::rotation({0, 1, 0}, turn).point(craneMagnetFace(pose));
    Model whole = clearing::crane(pose.boom, pose.cable).turn(turn).at(magnet - reach);
    whole.add(load).at(magnet);
    return whole;
}

Model snapshot(int step) {
    constexpr std::array<Colour, 5> paints{palette::orange, palette::rust, palette::silver, 0x17793f, 0x17793f};
    const Outline coupe{{13, 68}, {13, 56}, {38, 53}, {49, 41}, {68, 41}, {87, 55}, {87, 68}};
    Canvas print(100, 120);
    print.fill(palette::white).box({7, 7}, {86, 55}, palette::sky).box({7, 62}, {86, 30}, palette::sand);
    for (int tree = 0; tree < 6; ++tree) {
        // Six trees 14 apart and 16 wide just span the picture from 7 to 93. Their tops vary with
        // the step, so prints differ even where two steps share a paint.
        const double x = 15 + 14 * tree;
        print.polygon({{x - 8, 62}, {x, 20 + (tree * 7 + step * 5) % 18}, {x + 8, 62}}, palette::pine);
    }
    print.polygon(coupe, paints[step % paints.size()]).polygon({{43, 53}, {51, 44}, {66, 44}, {76, 53}}, palette::navy);
    for (const int x : {28, 73}) {
        print.disc({x, 69}, 8, palette::black).disc({x, 69}, 4, palette::cream);
    }
    print.line(curved({{14, 106}, {24, 101}, {32, 108}, {44, 102}, {56, 107}, {70, 103}}), 1.6, palette::navy);
    return panel(print, 0.11, material::matte(palette::white).glowing(0.15));
}

void forestRoad(Stage& stage, double width) {
    layTrail(stage, {{0, 0, -70}, {0, 0, -20}, {0, 0, 20}, {0, 0, 70}}, width);
    Random random(5);
    for (int index = 0; index < 150; ++index) {
        const double side = index % 2 ? 1 : -1;
        const Vec3 foot{side * (width / 2 + random.range(2.5, 16)), 0, random.spread(55)};
        const double height = random.range(7, 13);
        // Keeps trunks away from the lens. The random numbers are drawn before this test, so
        // moving the camera drops or restores trees without reshuffling the others.
        if (length(foot - stage.camera().position()) > 8) {
            stage.add(forestTree(height, index)).at(foot);
        }
        // Reuses the tree's height as a random offset, 0.8 to 1.4 from the road's edge. Every
        // third plant is a boulder, and they are added even where the tree was left out.
        stage.add(index % 3 ? fern(index) : boulder(0.7, index)).at(side * (width / 2 + height / 9), 0, foot.z * 0.6);
    }
    dressGround(stage, {.ground = GroundKind::Grass, .weeds = 1.3, .litter = 0, .wear = 0, .dappled = false});
}

} // namespace painter::film
