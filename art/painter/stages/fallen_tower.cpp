/*
 * Makes the props that the heath views share and grows heather and boulders over the ground.
 * `dress` picks points in the picture, drops them onto the ground and plants where there is room,
 * so a view has to place its scenery and reserve its empty spots before calling it.
 */
#include "stages/fallen_tower.h"

#include "landmarks/fittings.h"
#include "props/leaves.h"
#include "props/plants.h"
#include "props/stores.h"
#include "props/variants.h"
#include "settings/site.h"

namespace painter::heath {
namespace {

Model makeHeather(int seed) {
    Random random(seed);
    Leaves stems;
    Leaves bells;
    for (int sprig = 0; sprig < 260; ++sprig) {
        const Vec3 foot = random.inDisc(0.22);
        // Sprigs lean outwards the further they stand from the middle: at the rim, 0.22 out, by
        // about 38 degrees.
        const Vec3 way = normalised(foot * 3.5 + Vec3{0, 1, 0});
        const Vec3 tip = foot + way * random.range(0.18, 0.33);
        const Vec3 side = around(0.013, random.angle());
        stems.add(foot, tip, side, way);
        bells.add(mix(foot, tip, 0.65), tip + way * 0.05, side, way);
    }
    Model clump = stems.madeOf(material::foliage(0x5b6b34));
    // The divisor is 4.0 so that the share of pink keeps its fraction: seed 1 gives 0.25, where
    // whole numbers would give 0.
    clump.add(bells.madeOf(material::foliage(Colour(0xa85cae).mixed(palette::pink, seed / 4.0))));
    return clump;
}

} // namespace

Model heather(int seed) {
    static const auto clumps = variants<4>(makeHeather);
    return clumps(seed);
}

void dress(Stage& stage, const Yard& plan) {
    constexpr int attempts = 520;
    const Site site(stage);
    Model growth;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        // A fresh seed for each attempt means that a skipped one does not shift those after it.
        // The ranges do not overlap between stages: 1581 uses 822120 to 822639, and 1582 starts at
        // 822640.
        Random random(stage.id() * attempts + attempt);
        const auto point = site.under({random.range(-40, 1320), random.range(200, 780)}, plan.boundary);
        // Points are spread evenly over the picture, which would crowd the foreground. Weighting
        // by the ground area under a pixel evens out the growth: 0.0002 gives a chance of 0.5. The
        // empty point has to be tested first, as the second half reads it.
        if (!point || !random.chance(site.pixelArea(*point) * 2500)) {
            continue;
        }
        const double size = random.range(0.7, 1.2) + stage.camera().depthOf(*point) * 0.03;
        // One attempt in twelve tries for a boulder. If there is no room, it goes on to the test
        // for heather.
        if (attempt % 12 == 0 && site.hasRoom(*point, 0.35 * size, 0.3 * size)) {
            growth.add(boulder(0.6, attempt)).scale(size).at(*point);
        } else if (noise(*point * 0.4) > -0.05 && site.hasRoom(*point, 0.35 * size, 0.35 * size)) {
            growth.add(heather(attempt)).scale(size).turn(random.angle()).at(*point);
        }
    }
    // The growth is gathered apart and joins the stage after the yard is dressed, so the plants do
    // not take room from one another in the loop.
    dressYard(stage, plan);
    stage.add(growth);
    stage.ground(material::earth(0x9f8d58, 0x7c8039));
}

Model sandbags(int across, int courses) {
    static const Model bag = crumpled(box({0.56, 0.19, 0.34}, material::cloth(0xb9a274).dirty(0.5), 0.09), 0.02, 0.2);
    Random random(across);
    Model wall;
    for (int course = 0; course < courses; ++course) {
        // Each course has one bag fewer and is centred again, so the joints are staggered. With
        // `across` 4 and `courses` 3 the rows hold 4, 3 and 2 bags, the lowest starting at x
        // -0.795 and the next at -0.53. A course at or beyond `across` adds nothing.
        const int count = across - course;
        for (int index = 0; index < count; ++index) {
            wall.add(bag).turn(random.spread(10)).at(0.53 * (index - (count - 1) / 2.0), 0.16 * course, 0);
        }
    }
    return wall;
}

Model girder(double length) {
    const Material rusty = material::paint(palette::red, 0.55).sized(0.6);
    Model steel = box({length, 0.28, 0.03}, rusty);
    steel.addRow(box({length, 0.025, 0.2}, rusty), 2, {0, 0.27, 0});
    // The rivets are measured back from the ends. At a length of 1.1 a row runs from 0.05 to 0.45;
    // below a length of 1 it would start beyond the middle.
    steel.addPair(fitting::rivets({length / 2 - 0.5, 0.15, 0.015}, {length / 2 - 0.1, 0.15, 0.015}, 4, rusty, 0.02));
    return steel;
}

Model surplusCrates() {
    Model stack = crate({1, 0.48, 0.55}, Lid::On, palette::olive).at(-0.35, 0, 0);
    // The two lower crates share a height of 0.48, and the third stands on them at that height,
    // which brings the top to 0.88.
    stack.add(crate({0.6, 0.48, 0.55}, Lid::On, palette::olive.lighter(0.15))).turn(-12).at(0.52, 0, 0.05);
    stack.add(crate({0.9, 0.4, 0.5}, Lid::On, palette::timber)).turn(9).at(-0.1, 0.48, 0);
    stack.add(jerryCan(palette::olive)).turn(15).at(-0.4, 0, 0.45);
    return stack;
}

} // namespace painter::heath
