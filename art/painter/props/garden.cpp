/*
 * Grows plants from stems, fruit and batches of leaves, and builds garden tools from tubes, lathed
 * shapes and lofts. Leaves are gathered in a `Leaves` object and become part of a model only
 * through `madeOf`, which gives the whole batch one material. Tomatoes and beans, the plants with
 * the most leaves, come from sets of variants held in function statics; the others are put
 * together on each call. The three long tools start from one handle, whose grip is at a fixed
 * height, and hang their own heads below it.
 */
#include "props/garden.h"

#include "model/kit.h"
#include "props/leaves.h"
#include "props/variants.h"

namespace painter {
namespace {

constexpr Colour leafGreen = 0x4f9440, stemGreen = 0x6b9c3e, cane = 0xc9ae6a;

/// A stalk with pairs of leaflets along it.
void addFrond(Leaves& leaves, Vec3 base, Vec3 tip, double leaflet) {
    const Vec3 along = normalised(tip - base);
    // The reference direction is a little off vertical, because a cross product with a truly
    // vertical frond would be zero and have no direction. `base` and `tip` must differ for the
    // same reason.
    const Vec3 across = normalised(cross(along, {0.01, 1, 0}));
    const Vec3 facing = along + Vec3{0, 1, 0};
    // The stalk itself is a leaf, only very narrow, so it needs no tube and shares the batch.
    leaves.add(base, tip, across * 0.004, facing);
    leaves.add(tip, tip + (along - Vec3{0, 0.5, 0}) * leaflet, across * leaflet * 0.3, facing);
    // Three pairs and the one at the tip make seven leaflets. Side leaflets reach outwards, a
    // little forwards and down, and each is turned to its own side so that the two of a pair don't
    // lie in one plane.
    for (const double share : {0.4, 0.65, 0.9}) {
        for (const double side : {-1.0, 1.0}) {
            const Vec3 foot = mix(base, tip, share);
            const Vec3 reach = (across * side + along * 0.4 - Vec3{0, 0.55, 0}) * leaflet * 0.85;
            leaves.add(foot, foot + reach, along * leaflet * 0.27, facing + across * side);
        }
    }
}

Model tomato(Colour colour) {
    Model fruit = ellipsoid({0.042, 0.036, 0.042}, material::plastic(colour));
    fruit.add(extrusion(star(5, 0.024, 0.007), 0.004, material::matte(leafGreen), 0)).tilt(90).at(0, 0.036, 0);
    return fruit;
}

Model growTomato(int seed) {
    Random random(seed);
    Model plant = rod({}, {0, 1.35, 0}, 0.009, material::wood(cane));
    Path stem;
    for (int joint = 0; joint < 9; ++joint) {
        // The stem winds about the cane in steps of 110 degrees. Its radius of 0.014 at the foot,
        // on a circle of 0.025, clears the cane's 0.009.
        stem.push_back(around(0.025, joint * 110, joint * 0.15));
    }
    plant.add(taperedTube(stem, 0.014, 0.006, material::matte(stemGreen)));
    // Two batches, since each can have only one material: even fronds are dark green and odd ones
    // light.
    std::array<Leaves, 2> leaves;
    for (int frond = 0; frond < 46; ++frond) {
        const Vec3 base{0, 0.16 + frond * 0.023, 0};
        // Higher fronds are shorter. The last, number 45, loses 0.09 and still reaches at least
        // 0.07, so none turns inside out. `reach.y` is the rise or droop of the tip.
        const Vec2 reach{random.range(0.16, 0.3) - frond * 0.002, random.range(-0.06, 0.12)};
        // 137.5 degrees is the golden angle, which keeps successive fronds from lining up above
        // one another.
        addFrond(leaves[frond % 2], base, base + around(reach.x, frond * 137.5, reach.y), 0.095);
    }
    plant.add(leaves[0].madeOf(material::matte(leafGreen).inked(0.4)));
    plant.add(leaves[1].madeOf(material::matte(0x72ad45).inked(0.4)));
    for (int truss = 0; truss < 7; ++truss) {
        const Vec3 hang = around(0.19, truss * 97 + seed * 40, 0.3 + truss * 0.11);
        // The stalk leaves the axis 0.12 above the point where the fruit hangs, so it slopes down
        // as if under the weight.
        plant.add(rod({0, hang.y + 0.12, 0}, hang, 0.004, material::matte(stemGreen)));
        for (int fruit = 0; fruit < 3; ++fruit) {
            // Red is listed twice to come up more often than orange or green.
            plant.add(tomato(random.pick<Colour>({0xd8351f, 0xd8351f, 0xee7a1c, 0xa9c24a})))
                .at(hang + around(0.042, fruit * 120, -0.025 * fruit));
        }
    }
    return plant;
}

Model growBeans(int seed) {
    Random random(seed);
    Model wigwam;
    // Each cane leans past the axis, to -0.05 at the top, so the six cross at about 1.56 and splay
    // a little above.
    wigwam.addRing(rod({0, 0, 0.42}, {0, 1.75, -0.05}, 0.009, material::wood(cane)), 6);
    Leaves leaves;
    for (int leaf = 0; leaf < 420; ++leaf) {
        const Vec2 place{random.range(0.1, 1.55), random.angle()};
        // The radius shrinks with height to follow the canes: 0.404 at 0.1 and 0.027 at 1.55.
        // Raising the range of heights beyond 1.65 would make it negative and throw leaves to the
        // far side.
        const Vec3 base = around(0.43 - place.x * 0.26, place.y, place.x), out = around(1, place.y);
        leaves.add(base, base + out * 0.08 + Vec3{0, -0.1, 0} + random.within({0.05, 0.04, 0.05}),
                   around(0.05, place.y + 90), out + random.within({0.6, 0.8, 0.6}));
        // Every ninth leaf has a flower, 47 in all, set slightly further out than the leaf so that
        // it isn't hidden.
        if (leaf % 9 == 0) {
            wigwam.add(sphere(0.016, material::matte(0xf0482a).inked(0))).at(base + out * 0.09);
        }
    }
    wigwam.add(leaves.madeOf(material::matte(0x4c9a46).inked(0.4)));
    return wigwam;
}

/// An ash handle from the head of a tool up to its grip.
Model handle(double from) {
    // The red collar runs from 0.03 below `from` to 0.14 above and covers the joint with the head,
    // so a head should end close to `from`. The ring at 1.35 overlaps the end of the shaft.
    Model handle = rod({0, from, 0}, {0, 1.3, 0}, 0.018, material::wood(0xd0a562));
    handle.add(rod({0, from - 0.03, 0}, {0, from + 0.14, 0}, 0.022, material::paint(palette::red, 0.05)));
    handle.add(torus(0.055, 0.013, material::paint(palette::red, 0.05))).tilt(90).at(0, 1.35, 0);
    return handle;
}

const Models models{
    {"garden/tomatoPlant", [] { return tomatoPlant(); }}, {"garden/beanWigwam", [] { return beanWigwam(); }},
    {"garden/sunflower", [] { return sunflower(); }},     {"garden/cabbage", [] { return cabbage(); }},
    {"garden/wateringCan", [] { return wateringCan(); }}, {"garden/wheelbarrow", [] { return wheelbarrow(); }},
};

} // namespace

// The static keeps the set between calls; the seed only chooses among four plants, so two seeds
// may give the same one.
Model tomatoPlant(int seed) {
    static const auto plants = variants<4>(growTomato);
    return plants(seed);
}

Model beanWigwam(int seed) {
    static const auto wigwams = variants<2>(growBeans);
    return wigwams(seed);
}

Model sunflower(double height, int seed) {
    Random random(seed);
    const Vec3 top{random.spread(0.12), height, 0.08};
    // The stem bows back by 0.03 before it comes forward to the head, which gives the neck its
    // bend.
    Model plant = taperedTube({{}, {top.x * 0.3, height * 0.6, -0.03}, top}, 0.02, 0.012, material::matte(stemGreen));
    Leaves leaves;
    for (int leaf = 0; leaf < 11; ++leaf) {
        // Half of the sideways lean, spread over the leaves, keeps their feet near the curved
        // stem. `top.x` is a double and comes first, so the division by 22 isn't cut to whole
        // numbers.
        const Vec3 base{top.x * leaf / 22, height * (0.22 + leaf * 0.062), 0};
        leaves.add(base, base + around(0.3, leaf * 137.5, -0.13), around(0.09, leaf * 137.5 + 90),
                   around(1, leaf * 137.5, 1));
    }
    plant.add(leaves.madeOf(material::matte(leafGreen).inked(0.5)));
    Model head = ellipsoid({0.085, 0.085, 0.035}, material::fur(0x4a2c16));
    // The petals stand around z, as the flower faces forwards. They start 0.065 from the middle,
    // under the rim of the 0.085 disc, which leaves no gap.
    head.addRing(ellipsoid({0.022, 0.06, 0.005}, material::matte(0xf8c21c).inked(0.4)).at(0, 0.125, 0), 17, {0, 0, 1});
    plant.add(head).tilt(8).turn(random.spread(30)).at(top + Vec3{0, 0, 0.03});
    return plant;
}

Model cabbage(Colour colour) {
    // The leaf is crumpled once and kept; each call only recolours it, so its green is never seen.
    // The inner five are tilted steeply around the heart, while the outer seven are darker and lie
    // flatter.
    static const Model leaf = crumpled(ellipsoid({0.09, 0.012, 0.11}, material::matte(palette::green)), 0.012, 0.06);
    Model head = sphere(0.09, material::matte(colour.lighter(0.3))).at(0, 0.1, 0);
    head.addRing(leaf.recoloured(colour).tilt(-62).at(0, 0.09, 0.09), 5);
    head.addRing(leaf.recoloured(colour.darker(0.2)).tilt(-22).at(0, 0.05, 0.14), 7);
    return head;
}

Model growingCarrot(int seed) {
    Leaves leaves;
    for (int frond = 0; frond < 6; ++frond) {
        // The remainder gives tips at 0.17, 0.2 and 0.23 in turn. The seed changes nothing but the
        // angle of the tuft.
        addFrond(leaves, {0, 0.03, 0}, around(0.08, seed * 50 + frond * 60, 0.17 + frond % 3 * 0.03), 0.04);
    }
    // The root is centred on the ground, so its lower half is buried.
    Model plant = ellipsoid({0.025, 0.04, 0.025}, material::matte(0xf0741c));
    plant.add(leaves.madeOf(material::matte(0x6cb843).inked(0.2)));
    return plant;
}

Model raisedBed(Vec3 size) {
    const Material boards = material::paintedWood(palette::cream, 0.5), soil = material::gravel(0x4a3524).sized(0.6);
    // The soil ends 0.01 inside the inner faces of the boards, which hides its sides. Boards and
    // posts are centred on the edge of `size` and stick out: a bed of 2 by 1 measures 2.07 by 1.07
    // over its posts.
    Model bed = box(size - Vec3{0.02, 0, 0.02}, soil);
    bed.addPair(box({0.04, size.y + 0.04, size.z}, boards).at(size.x / 2, 0, 0));
    bed.addRow(box({size.x, size.y + 0.04, 0.04}, boards).at(0, 0, -size.z / 2), 2, {0, 0, size.z});
    for (const double end : {-0.5, 0.5}) {
        bed.addPair(box({0.07, size.y + 0.09, 0.07}, material::wood()).at(size.x / 2, 0, end * size.z));
    }
    return bed;
}

Model flowerPot() {
    // The profile climbs the outside, crosses the rim and returns down the inside to a floor at
    // 0.02, so the pot is hollow with real thickness.
    return lathe({{0, 0}, {0.08, 0}, {0.11, 0.16}, {0.122, 0.16}, {0.124, 0.2}, {0.106, 0.2}, {0.07, 0.02}, {0, 0.02}},
                 material::matte(0xc8663a).dirty(0.4));
}

Model wateringCan(Colour colour) {
    const Material tin = material::paint(colour, 0.12);
    Model can = cylinder(0.11, 0.25, tin);
    can.addRow(torus(0.11, 0.006, tin).at(0, 0.04, 0), 2, {0, 0.17, 0});
    can.add(taperedTube({{-0.09, 0.05, 0}, {-0.22, 0.17, 0}, {-0.33, 0.29, 0}}, 0.024, 0.012, tin));
    can.add(cone(0.012, 0.045, 0.05, material::metal(palette::brass))).roll(50).at(-0.32, 0.28, 0);
    can.add(tube({{-0.06, 0.25, 0}, {0.02, 0.35, 0}, {0.17, 0.28, 0}, {0.11, 0.07, 0}}, 0.009, tin));
    return can;
}

Model pitchfork() {
    Model fork = handle(0.38);
    // Two pairs at these offsets make four tines 0.07 apart, all starting together inside the
    // collar.
    for (const double x : {0.035, 0.105}) {
        fork.addPair(taperedTube({{0, 0.37, 0}, {x, 0.32, 0}, {x, 0.16, -0.015}, {x, 0, 0.02}}, 0.011, 0.004,
                                 material::steel(0)));
    }
    return fork;
}

Model gardenRake() {
    Model rake = handle(0.1);
    rake.add(box({0.38, 0.025, 0.015}, material::steel(0))).at(0, 0.07, 0);
    rake.addRow(rod({-0.18, 0.08, 0}, {-0.18, 0, 0.03}, 0.006, material::steel(0)), 10, {0.04, 0, 0});
    return rake;
}

Model gardenSpade() {
    Model spade = handle(0.3);
    spade.add(extrusion(rounded(symmetric({{0, 0}, {0.1, 0.08}, {0.1, 0.3}}), 0.02), 0.008, material::steel(0)));
    return spade;
}

Model wheelbarrow(Colour colour) {
    const auto rim = [](Vec2 size, double y) { return atHeight(rectangle(size, 0.14), y); };
    const Material tub = material::paint(colour, 0.2), frame = material::paint(palette::red, 0.15);
    Model barrow = loft({rim({0.55, 0.4}, 0.34), rim({0.98, 0.64}, 0.6)}, tub);
    barrow.add(tube(rim({0.98, 0.64}, 0.61), 0.018, tub, Ends::Closed));
    barrow.add(ellipsoid({0.45, 0.05, 0.29}, material::gravel(0x4a3524).sized(0.5))).at(0, 0.6, 0);
    for (const double side : {-1.0, 1.0}) {
        // The rails run from the axle to the grips. They start 0.07 either side of the middle,
        // just enough to clear a tyre that is 0.05 wide to each side.
        barrow.add(bentTube({{-0.55, 0.2, side * 0.07}, {0.3, 0.34, side * 0.24}, {0.9, 0.6, side * 0.28}}, 0.017, 0.1,
                            frame));
        barrow.add(
            bentTube({{0.05, 0.3, side * 0.2}, {0.3, 0, side * 0.26}, {0.38, 0.37, side * 0.245}}, 0.014, 0.05, frame));
        // Both ends lie on the line of the rail: at x = 0.8 it has climbed five sixths of the way
        // from 0.34 to 0.6, which is 0.557. Work them out again if the rail moves.
        barrow.add(capsule({0.8, 0.557, side * 0.273}, {0.92, 0.61, side * 0.281}, 0.024, material::rubber()));
    }
    // Ring and tyre radius add up to 0.2, the height of the axle, so the wheel touches the ground.
    barrow.add(torus(0.15, 0.05, material::rubber())).tilt(90).at(-0.55, 0.2, 0);
    barrow.add(ellipsoid({0.12, 0.12, 0.035}, material::paint(palette::yellow))).at(-0.55, 0.2, 0);
    return barrow;
}

} // namespace painter
