/*
 * Makes golf gear and lawn ornaments out of simple solids, with canvases for the printed parts.
 * The club is the shared piece: the bag holds seven of them and the chair stands on four, each
 * caller scaling and turning its own. Clubs are built upside down, grip at y = 0, which suits the
 * bag directly but makes the chair flip them.
 */
#include "props/golf.h"

#include "props/seating.h"

namespace painter {

Model golfBall(Colour colour) {
    Canvas dimples(240, 120);
    for (int row = 1; row < 10; ++row) {
        // The canvas wraps around the ball, so a row near a pole covers a smaller circle and gets
        // fewer dimples: six in row 1 against about twenty at the middle. The width of 70 / count
        // makes up for the squeeze there, so that they still look round.
        const int count = static_cast<int>(20 * sine(row * 18));
        for (int index = 0; index < count; ++index)
            dimples.oval({(index + 0.5) * 240 / count, row * 12}, {70.0 / count, 3.5}, colour.darker(0.2));
    }
    return sphere(0.025, material::plastic(colour).dirty(0).printed(dimples)).at(0, 0.025, 0);
}

Model golfClub(int seed) {
    Model club = cylinder(0.007, 1.1, material::chrome());
    club.add(cylinder(0.013, 0.25, material::rubber()));
    // Every third seed gives a wooden head, the others an iron blade. Seeds 0 to 6 in the bag give
    // three woods and four irons, and the chair relies on 0 being a wood.
    if (seed % 3 == 0) {
        club.add(ellipsoid({0.065, 0.035, 0.045}, material::wood(palette::brown).glossy(0.5)))
            .roll(20)
            .at(0.04, 1.12, 0);
    } else {
        const Outline blade = rounded({{-0.01, -0.015}, {0.1, -0.02}, {0.11, 0.05}, {-0.01, 0.015}}, 0.012);
        club.add(extrusion(blade, 0.014, material::steel(0.1))).roll(12).at(0, 1.1, 0);
    }
    return club;
}

Model golfBag() {
    const Material tartan = material::plaid(palette::red, palette::navy).sized(0.6);
    const Material leather = material::leather(palette::cream);
    Model bag = pipe(0.15, 0.012, 0.84, tartan);
    bag.add(cylinder(0.158, 0.12, leather, 0.02));
    bag.add(pipe(0.162, 0.025, 0.08, leather)).at(0, 0.79, 0);
    // A black core up to 0.7 makes the inside look dark and deep, and hides the shafts below that
    // height.
    bag.add(cylinder(0.14, 0.7, material::matte(palette::black)));
    bag.add(box({0.2, 0.28, 0.12}, leather, 0.04)).at(0, 0.17, 0.14);
    bag.add(box({0.15, 0.15, 0.08}, material::leather(palette::tan), 0.03)).at(0, 0.54, 0.14);
    bag.add(rod({-0.07, 0.39, 0.2}, {0.07, 0.39, 0.2}, 0.005, material::metal(palette::brass)));
    bag.add(tube({{0.15, 0.8, 0}, {0.28, 0.66, 0.04}, {0.28, 0.4, 0.04}, {0.15, 0.25, 0}}, 0.016, material::leather()));
    // The order matters: each club leans 5 degrees first and is then turned by its multiple of 51,
    // so the seven fan out evenly. They start at the middle and have moved only about 0.07
    // sideways at the mouth, well within the bag.
    for (int index = 0; index < 7; ++index)
        bag.add(golfClub(index)).scale(0.92 + 0.04 * (index % 4)).roll(-5).turn(index * 51).at(0, 0.03, 0);
    return bag;
}

Model golfHole(int number) {
    Canvas flag(100, 70);
    flag.polygon({{0, 0}, {100, 35}, {0, 70}}, palette::yellow)
        .text(std::to_string(number), {28, 35}, 26, palette::red);
    Model hole = cylinder(0.07, 0.004, material::matte(palette::black), 0);
    hole.add(torus(0.07, 0.006, material::plastic(palette::white))).at(0, 0.004, 0);
    hole.add(cylinder(0.01, 1.3, material::plastic(palette::white)));
    // Half of the flag's width of 0.36 puts its straight edge on the pole.
    hole.add(panel(flag, 0.36)).at(0.18, 1.16, 0);
    return hole;
}

Model golfChair() {
    constexpr double stilts = 0.255;
    Model chair = lawnChair(palette::pink).scale(1.3).at(0, stilts, 0);
    chair.add(box({0.64, 0.05, 0.52}, material::turf(palette::green).sized(0.3), 0.02))
        .at(0, golfSeatHeight - 0.05, 0.03);
    for (const double z : {0.39, -0.46}) {
        // Clubs are thickened by 1.6, then squashed in height alone. A wood about 1.16 long
        // becomes 1.16 * 1.6 * 0.255 / 1.8 = 0.263, so, flipped and hung from 0.265, its head
        // comes down to the ground. Changing `stilts` keeps this fit approximately.
        chair.addPair(golfClub(0).scale(1.6).scale(1, stilts / 1.8, 1).roll(180).at(0.35, stilts + 0.01, z));
        chair.add(rod({-0.35, 0.12, z}, {0.35, 0.12, z}, 0.012, material::chrome()));
    }
    chair.addPair(rod({0.35, 0.12, 0.39}, {0.35, 0.12, -0.46}, 0.012, material::chrome()));
    chair.add(box({0.7, 0.025, 0.16}, material::wood())).at(0, stilts + 0.02, 0.42);
    return chair;
}

Model lawnFlamingo() {
    const Material pink = material::plastic(0xf2769a);
    Model bird = ellipsoid({0.18, 0.1, 0.085}, pink).roll(-10).at(0, 0.48, 0);
    bird.add(cone(0.06, 0.005, 0.14, pink)).roll(75).at(-0.13, 0.5, 0);
    bird.add(taperedTube({{0.12, 0.48, 0}, {0.21, 0.57, 0}, {0.14, 0.72, 0}, {0.19, 0.82, 0}}, 0.035, 0.02, pink));
    bird.add(sphere(0.038, pink)).at(0.21, 0.82, 0);
    bird.add(taperedTube({{0.23, 0.82, 0}, {0.28, 0.8, 0}, {0.295, 0.75, 0}}, 0.02, 0.005,
                         material::plastic(palette::black)));
    // The second leg is offset in both x and z, like a stride. Both end inside the body, whose
    // underside is near 0.38.
    bird.addRow(cylinder(0.006, 0.42, material::iron()).at(-0.02, 0, -0.02), 2, {0.05, 0, 0.04});
    return bird;
}

Model gardenGnome() {
    // A pointer to the function, so default arguments don't apply and each call must pass its
    // colour.
    const auto glaze = material::plastic;
    Model gnome = ellipsoid({0.09, 0.11, 0.08}, glaze(palette::blue)).at(0, 0.13, 0);
    gnome.addPair(ellipsoid({0.04, 0.03, 0.06}, glaze(palette::brown)).at(0.045, 0.03, 0.03));
    gnome.addPair(capsule({0.08, 0.19, 0}, {0.1, 0.12, 0.04}, 0.024, glaze(palette::blue)));
    gnome.add(sphere(0.058, glaze(palette::skin))).at(0, 0.265, 0.005);
    gnome.add(sphere(0.017, glaze(palette::pink))).at(0, 0.262, 0.064);
    gnome.addPair(sphere(0.007, glaze(palette::black)).at(0.023, 0.28, 0.056));
    // Tilted by 160 degrees, the cone points down and a little forwards, as a beard over the
    // chest.
    gnome.add(cone(0.055, 0.008, 0.12, glaze(palette::white))).tilt(160).at(0, 0.25, 0.04);
    gnome.add(cone(0.062, 0.004, 0.17, glaze(palette::red))).tilt(-10).at(0, 0.292, 0);
    return gnome;
}

namespace {
// These functions take no parameters and can stand in the table without lambdas.
const Models models{
    {"golf/bag", golfBag}, {"golf/chair", golfChair}, {"golf/flamingo", lawnFlamingo}, {"golf/gnome", gardenGnome}};
} // namespace
} // namespace painter
