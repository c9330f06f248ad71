/*
 * Assembles rabbits from a coat and a carriage. carriageOf() turns a pose into places for body,
 * paws, tail and head, and rabbit() puts the furry parts there and turns the head. The two public
 * functions differ in the coat they choose. The runaway's kerchief is placed from the same
 * carriage as its head, so the two stay together when a pose is changed.
 */
#include "people/rabbit.h"

#include "model/kit.h"

namespace painter {
namespace {

struct Coat {
    Colour fur;
    /// Muzzle, paws and tail.
    Colour trim;
    bool lopEared = false;
};

/// How a pose carries the body and the head.
struct Carriage {
    // Holds both sides, unlike `paws`: it is melted into one blob and not mirrored.
    std::vector<Lump> body;
    /// The right-hand paws; the others are their mirror images.
    std::vector<Lump> paws;
    Vec3 tail, head;
    // In degrees. A pose that leaves them out gets a level head, as Hopping does, or ears 8
    // degrees back.
    double headRoll = 0, earsBack = 8;
};

constexpr Colour rosy = 0xf2a0a8;

// A touch of glow keeps a rabbit readable in the dark corners that it likes.
Material pelt(Colour colour) {
    return material::fur(colour).sized(0.5).inked(1).glowing(0.1);
}

Carriage carriageOf(RabbitPose pose) {
    switch (pose) {
    case RabbitPose::Peeking:
        // The second paw lump is centred beyond z = 0, over the edge, while body, tail and head
        // are centred behind it.
        return {
            .body = {{{0, -0.03, -0.1}, 0.07}},
            .paws = {{{0.055, -0.005, -0.07}, 0.022, {0.058, 0.016, -0.005}, 0.022}, {{0.058, 0.004, 0.012}, 0.023}},
            .tail = {0, -0.04, -0.13},
            .head = {0, 0.085, -0.06},
            .headRoll = -12};
    case RabbitPose::Standing:
        return {.body = {{{0, 0.12, -0.02}, 0.1, {0, 0.27, 0}, 0.06},
                         {{0.065, 0.08, -0.01}, 0.062},
                         {{-0.065, 0.08, -0.01}, 0.062}},
                .paws = {{{0.07, 0.02, 0}, 0.02, {0.082, 0.024, 0.1}, 0.027},
                         {{0.06, 0.235, 0.04}, 0.022, {0.036, 0.2, 0.105}, 0.02}},
                .tail = {0, 0.06, -0.135},
                .head = {0, 0.37, 0.015},
                .headRoll = -6};
    case RabbitPose::Lying:
        return {.body = {{{0, 0.08, -0.12}, 0.085, {0, 0.07, 0.05}, 0.07},
                         {{0.06, 0.06, -0.13}, 0.06},
                         {{-0.06, 0.06, -0.13}, 0.06}},
                .paws = {{{0.045, 0.022, 0.08}, 0.021, {0.042, 0.022, 0.21}, 0.023},
                         {{0.09, 0.022, -0.16}, 0.021, {0.11, 0.025, -0.26}, 0.026}},
                .tail = {0, 0.11, -0.215},
                .head = {0, 0.15, 0.12},
                .headRoll = 7,
                .earsBack = 48};
    case RabbitPose::Hopping:
        // The haunches end at (0.06, 0.09, -0.19), just where the hind paws begin; move the two
        // together or the leg comes apart.
        return {.body = {{{0, 0.17, -0.1}, 0.085, {0, 0.22, 0.07}, 0.066},
                         {{0.05, 0.15, -0.12}, 0.058, {0.06, 0.09, -0.19}, 0.028},
                         {{-0.05, 0.15, -0.12}, 0.058, {-0.06, 0.09, -0.19}, 0.028}},
                .paws = {{{0.045, 0.18, 0.1}, 0.022, {0.04, 0.14, 0.21}, 0.021},
                         {{0.06, 0.09, -0.19}, 0.022, {0.065, 0.026, -0.28}, 0.026}},
                .tail = {0, 0.22, -0.19},
                .head = {0, 0.31, 0.14},
                .earsBack = 55};
    // Leaves the switch for the return below.
    case RabbitPose::Sitting: break;
    }
    return {.body = {{{0, 0.1, -0.05}, 0.1, {0, 0.155, 0.03}, 0.066},
                     {{0.068, 0.068, -0.04}, 0.064},
                     {{-0.068, 0.068, -0.04}, 0.064}},
            .paws = {{{0.036, 0.11, 0.065}, 0.024, {0.032, 0.024, 0.085}, 0.02},
                     {{0.032, 0.019, 0.098}, Vec3{0.023, 0.019, 0.03}},
                     {{0.088, 0.02, -0.02}, 0.02, {0.102, 0.023, 0.06}, 0.025}},
            .tail = {0, 0.06, -0.165},
            .head = {0, 0.26, 0.05},
            .headRoll = 8};
}

/// Stands on its root, and folds forward above the middle by `droop` degrees.
Model ear(const Coat& coat, double droop) {
    Model ear;
    ear.add(blob({{{0, 0, 0}, 0.017, {0, 0.06, 0}, 0.017}, {{0, 0.105, 0}, Vec3{0.035, 0.09, 0.017}}}, 0.02,
                 pelt(coat.fur), 36));
    ear.add(ellipsoid({0.022, 0.068, 0.009}, material::matte(rosy).inked(0.2).glowing(0.15))).at(0, 0.105, 0.0115);
    const auto fold = [droop](Vec3 point) {
        constexpr Vec3 crease{0, 0.11, 0};
        // The turn grows with height: none up to 0.085, all of it from 0.15, and half at 0.1175,
        // where a droop of 75 gives 37.5. It is made about the crease, so the tip folds over there
        // and does not swing round the root.
        return crease +
               Transform::rotation({1, 0, -0.7}, droop * smoothstep(0.085, 0.15, point.y)).point(point - crease);
    };
    return droop == 0 ? ear : deformed(ear, fold, 0.01);
}

Model eye() {
    Model eye;
    eye.add(ellipsoid({0.0165, 0.0205, 0.011}, material::matte(0x23150f).glossy(0.5).inked(0)));
    const Material glint = material::matte(palette::white).glowing(1).inked(0);
    eye.add(sphere(0.0056, glint)).at(-0.004, 0.008, 0.007);
    eye.add(sphere(0.0026, glint)).at(0.006, -0.008, 0.008);
    return eye;
}

Model muzzle(const Coat& coat) {
    Model muzzle;
    muzzle.addPair(ellipsoid({0.021, 0.016, 0.017}, pelt(coat.trim).inked(0.6)).at(0.015, -0.026, 0.074));
    muzzle
        .add(blob({{{-0.006, 0, 0}, 0.006, {0.006, 0, 0}, 0.006}, {{0, -0.006, 0.002}, 0.005}}, 0.006,
                  material::matte(0xe5707f).inked(0.3), 12))
        .at(0, -0.009, 0.087);
    muzzle.add(ellipsoid({0.014, 0.011, 0.008}, material::matte(0x8a3a42).inked(0))).at(0, -0.043, 0.068);
    muzzle.addPair(
        box({0.0075, 0.013, 0.003}, material::matte(palette::white).glowing(0.4).inked(0.3)).at(0.004, -0.05, 0.079));
    for (const double rise : {-0.014, 0.0, 0.014}) {
        // The whiskers start at one point and fan out: a rise of 0.014 ends at a height of -0.007,
        // and one of -0.014 at -0.049.
        muzzle.addPair(
            tube({{0.03, -0.026, 0.082}, {0.07, -0.022 + rise * 0.6, 0.084}, {0.108, -0.028 + rise * 1.5, 0.076}},
                 0.0005, material::matte(palette::grey).inked(0)));
    }
    return muzzle;
}

Model head(const Coat& coat, double earsBack) {
    Model head = muzzle(coat);
    head.add(blob({{{0, 0.006, 0}, Vec3{0.07, 0.072, 0.072}},
                   {{0.038, -0.026, 0.012}, 0.045},
                   {{-0.038, -0.026, 0.012}, 0.045},
                   {{0, -0.016, 0.045}, 0.034}},
                  0.025, pelt(coat.fur), 40));
    // Two plain copies, not a mirrored pair, so the glints sit on the same side in both eyes, as
    // if from one lamp.
    head.add(eye()).turn(30).at(0.036, 0.013, 0.06);
    head.add(eye()).turn(-30).at(-0.036, 0.013, 0.06);
    Canvas blush(10, 10, 32);
    head.addPair(decal(blush.spray({5, 5}, 5, rosy.opacity(0.8)), 0.045, 0.015).turn(40).at(0.06, -0.022, 0.05));
    if (coat.lopEared) {
        // Hanging ears ignore `earsBack`, so they look the same in each pose.
        head.addPair(ear(coat, 0).turn(-70).roll(-158).scale(0.85).at(0.052, 0.06, -0.01));
        return head;
    }
    head.add(ear(coat, 0)).turn(-15).roll(11).tilt(-earsBack).at(-0.03, 0.058, -0.012);
    // Only this ear flops, and only while the ears are up: at the usual 8 it folds by 75, while
    // lying (48) and hopping (55) leave it straight.
    head.add(ear(coat, earsBack < 20 ? 75 : 0)).turn(15).roll(-15).tilt(-earsBack).at(0.03, 0.058, -0.012);
    return head;
}

/// Centred on the neck.
Model neckerchief() {
    const Material red = material::matte(0xe0231a).glowing(0.18);
    Canvas dots(100, 70, 128);
    for (const Vec2 dot : Outline{{24, 14}, {50, 20}, {76, 14}, {38, 36}, {62, 36}, {50, 54}}) {
        dots.disc(dot, 4, palette::white);
    }
    Model cloth;
    cloth.add(torus(0.06, 0.018, red));
    cloth.add(extrusion(rounded({{-0.058, 0}, {0, -0.08}, {0.058, 0}}, 0.008), 0.01, red.printed(dots)))
        .tilt(-32)
        .at(0, 0.004, 0.062);
    cloth.add(sphere(0.016, red)).at(0.076, 0.002, 0);
    // Each end of the knot is pushed 0.034 along the direction that its roll gives it. Reaching
    // 0.032 to either side of its middle, it therefore starts at the knot: -70 puts that middle at
    // about (0.112, 0.012).
    for (const double angle : {-70.0, -122.0}) {
        cloth.add(ellipsoid({0.014, 0.032, 0.006}, red))
            .roll(angle)
            .at(Vec3{0.08, 0, 0} + Vec3{-sine(angle), cosine(angle), 0} * 0.034);
    }
    return cloth;
}

Model rabbit(const Coat& coat, const Carriage& carriage, double glance) {
    Model rabbit;
    rabbit.add(blob(carriage.body, 0.03, pelt(coat.fur), 36));
    rabbit.addPair(blob(carriage.paws, 0.012, pelt(coat.fur.mixed(coat.trim, 0.6)), 48));
    rabbit.add(crumpled(sphere(0.038, pelt(coat.trim)), 0.006, 0.025)).at(carriage.tail);
    // Roll and tilt come before the glance, so the head stays cocked the same way wherever it
    // looks. The place comes last, or the turns would swing the head round the rabbit's origin.
    rabbit.add(head(coat, carriage.earsBack)).roll(carriage.headRoll).tilt(-6).turn(glance).at(carriage.head);
    return rabbit;
}

const Models models{
    {"rabbit/sitting", [] { return runawayRabbit(RabbitPose::Sitting, 15); }, {25, 10}},
    {"rabbit/peeking", [] { return runawayRabbit(RabbitPose::Peeking); }, {10, 10}},
    {"rabbit/standing", [] { return runawayRabbit(RabbitPose::Standing); }, {15, 10}},
    {"rabbit/lying", [] { return runawayRabbit(RabbitPose::Lying, 40); }, {55, 15}},
    {"rabbit/hopping", [] { return runawayRabbit(RabbitPose::Hopping, 30); }, {70, 10}},
    {"rabbit/hutch-brown", [] { return hutchRabbit(0); }},
    {"rabbit/hutch-grey", [] { return hutchRabbit(1, RabbitPose::Lying); }},
    {"rabbit/hutch-sandy", [] { return hutchRabbit(2, RabbitPose::Standing); }},
};

} // namespace

Model runawayRabbit(RabbitPose pose, double glance) {
    // Built on the first call and shared by later ones, as it depends on neither pose nor glance.
    static const Model kerchief = neckerchief();
    const Carriage carriage = carriageOf(pose);
    Model runaway = rabbit({0xfbf8f2, 0xffffff}, carriage, glance);
    // Turns half as far as the head: at a glance of 30 the cloth turns 15, between head and chest.
    runaway.add(kerchief).tilt(10).turn(glance / 2).at(carriage.head + Vec3{0, -0.072, -0.008});
    return runaway;
}

Model hutchRabbit(int seed, RabbitPose pose, double glance) {
    constexpr std::array<Colour, 4> furs{0x8a5c38, 0x7d7f86, 0xb5824a, 0x57504e};
    // The cast keeps the index in range for negative seeds as well: -1 becomes a huge number and
    // picks the last coat.
    const Colour fur = furs[static_cast<unsigned>(seed) % furs.size()];
    // Coats repeat every 4 seeds and hanging ears every 3, so seed 4 is brown like seed 0, but
    // lop-eared. A negative seed has no remainder of 1, so its ears stand up.
    return rabbit({fur, fur.mixed(palette::cream, 0.6), seed % 3 == 1}, carriageOf(pose), glance);
}

} // namespace painter
