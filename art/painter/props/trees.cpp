/*
 * Grows trees and bushes from a seed, and adds a sawn stump and a log. The tree functions other
 * than forestTree hold a variants cache in a static: the seed picks a shape, which is built on
 * first use by makeSpruce, makeBirch, makeBush or crownedTree, and the caller gets it scaled to
 * the requested height. Trees are modelled about ten high, the bush about one. Leaves are gathered
 * first and join the Model once madeOf gives them a material.
 */
#include "props/trees.h"

#include "props/leaves.h"
#include "props/variants.h"

namespace painter {
namespace {

constexpr Vec3 upward{0, 1, 0};
constexpr double modelHeight = 10;

/// A drooping spray of twigs whose tip turns up again.
void addBough(Leaves& needles, Leaves& tips, Vec3 root, double heading, double reach, Random& random) {
    const Vec3 out = around(1, heading);
    const Vec3 side = around(1, heading + 90);
    // The smoothstep edges are reversed: it gives 0 for boughs of 0.9 or more and 1 at 0.1 or
    // less, where the droop turns negative, between -0.3 and -0.08, and the short boughs near the
    // top rise.
    const double droop = random.range(0.4, 0.62) - 0.7 * smoothstep(0.9, 0.1, reach);
    const int twigs = 3 + static_cast<int>(reach * 4);
    for (int twig = 1; twig <= twigs; ++twig) {
        const double along = static_cast<double>(twig) / twigs;
        // The cubic term hardly counts near the trunk and takes 0.2 off the drop at the tip, which
        // bends the end upwards.
        const Vec3 base = root + (out * along * 0.85 - upward * (droop * along - 0.2 * std::pow(along, 3))) * reach;
        const double span = (0.16 + 0.24 * reach) * (1.2 - 0.75 * along);
        for (const double fan : {-1.0, -0.45, 0.0, 0.45, 1.0}) {
            const Vec3 way = normalised(out * 0.75 + side * fan - upward * (0.2 + 0.5 * std::abs(fan)) +
                                        random.within({0.2, 0.25, 0.2}));
            (along > 0.75 ? tips : needles)
                .add(base, base + way * span * 1.2, normalised(cross(way, upward + out * 0.6)) * (0.03 + span * 0.13),
                     out + upward * 0.8 + side * fan * 0.4);
        }
    }
}

Model makeSpruce(int seed) {
    Random random(seed);
    const Colour green = std::array<Colour, 3>{0x2a5836, 0x27543f, 0x3a6232}[seed % 3];
    const double spread = random.range(1.9, 2.6);
    Leaves needles;
    Leaves tips;
    // Whorls crowd towards the top: the step falls from 0.8 at the ground to 0.3 at full height.
    // Stopping below 9.8 also keeps the number raised to the power 0.9 above zero.
    for (double y = random.range(1.3, 2.2); y < 9.8; y += mix(0.8, 0.3, y / modelHeight)) {
        const double reach = (0.15 + spread * std::pow(1 - y / modelHeight, 0.9)) * random.range(0.85, 1.12);
        const double first = random.angle();
        const int boughs = y < 7 ? 8 : 6;
        for (int bough = 0; bough < boughs; ++bough) {
            const Vec3 root{0, y + random.spread(0.14), 0};
            const double heading = first + 360.0 * bough / boughs + random.spread(14);
            addBough(needles, tips, root, heading, reach * random.range(0.75, 1.12), random);
        }
    }
    Model tree = lathe({{0.26, 0}, {0.16, 0.4}, {0.1, 5}, {0.01, 10.2}}, material::bark());
    tree.add(lathe({{0, 2.4}, {0.6, 2.3}, {0.02, 9.6}}, material::foliage(green.darker(0.3))));
    tree.add(needles.madeOf(material::foliage(green).inked(0.2)));
    tree.add(tips.madeOf(material::foliage(green.mixed(0x86a845, 0.3)).inked(0.2)));
    return tree;
}

void addCloud(Leaves& leaves, Vec3 centre, Vec3 radii, int count, double leaf, Random& random) {
    for (int index = 0; index < count; ++index) {
        const Vec3 out = normalised(random.within({1, 1, 1}));
        // Starting between 0.55 and 1 of the radii spends the leaves on the outer shell, where
        // they are seen.
        const Vec3 base = centre + out * radii * random.range(0.55, 1);
        const Vec3 facing = normalised(out + upward * 0.5 + random.within({0.5, 0.5, 0.5}));
        const Vec3 way = normalised(cross(facing, random.within({1, 1, 1})) + out * 0.3);
        leaves.add(base, base + way * leaf, cross(way, facing) * (leaf * 0.3), facing);
    }
}

// Filled in by position, so the order of the fields matters. Limbs must be at least 2, as
// crownedTree divides by one less. With leaves at 0 the tree is bare and its foliage is not used.
// Lengths are those of the ten-high model.
struct Crown {
    Material bark, foliage;
    double girth, lowest, reach;
    int limbs;
    Vec3 cloud;
    int leaves;
};

Model crownedTree(const Crown& crown, int seed) {
    Random random(seed);
    const Vec3 sway = random.within({0.5, 0, 0.5});
    // The sine is 0 at the ground, peaks near y 4 and has changed sign by 9, so the trunk bends in
    // an S but stays rooted at the origin.
    const auto trunk = [&](double y) { return Vec3{0, y, 0} + sway * sine(y * 22); };
    Model tree = taperedTube({trunk(-0.1), trunk(3), trunk(6), trunk(9.6)}, crown.girth, 0.03, crown.bark);
    Leaves leaves;
    for (int limb = 0; limb < crown.limbs; ++limb) {
        const double share = limb / (crown.limbs - 1.0);
        const Vec3 root = trunk(mix(crown.lowest, 9.2, share));
        // Before the random part, the factor falls from 1.05 on the lowest limb to 0.15 on the top
        // one, slowly at first because share is squared.
        const double reach = crown.reach * (1.05 - 0.9 * share * share) * random.range(0.65, 1.1);
        // Steps of 137 degrees, close to the golden angle, keep limbs from lining up above one
        // another.
        const Vec3 end = root + around(reach, limb * 137 + random.spread(25), 0.3 + reach * 0.35);
        tree.add(taperedTube({root, mix(root, end, 0.6) - upward * 0.12, end}, 0.05, 0.012, crown.bark));
        addCloud(leaves, end, crown.cloud * random.range(0.75, 1.15), crown.leaves, 0.24, random);
    }
    if (crown.leaves > 0) {
        tree.add(leaves.madeOf(crown.foliage.inked(0.15)));
    }
    return tree;
}

Model makeBirch(int seed) {
    Random random(seed);
    Canvas marks(40, 400, 512);
    for (int mark = 0; mark < 110; ++mark) {
        marks.oval({random.range(0, 40), random.range(0, 400)}, {random.range(3, 10), random.range(0.4, 1.4)},
                   palette::charcoal);
    }
    // Indexed without a modulo, so it relies on variants passing 0 to 2.
    const Colour leaves = std::array<Colour, 3>{0x6f9a35, 0xb3a52e, 0x86a53a}[seed];
    return crownedTree({material::matte(0xe6e1d2).printed(marks),
                        material::foliage(leaves),
                        0.13,
                        3.2,
                        1.7,
                        22,
                        {0.7, 0.85, 0.7},
                        260},
                       seed);
}

Model makeBush(int seed) {
    Random random(seed);
    const Colour green = std::array<Colour, 4>{0x4c7a30, 0x3b6b38, 0x6d8c30, 0x587f3c}[seed];
    Model shrub;
    Leaves leaves;
    for (int clump = 0; clump < 9; ++clump) {
        // The first six clumps form a ring at 0.42; the last three sit closer in and 0.35 higher
        // to round off the top.
        const Vec3 centre =
            around(clump < 6 ? 0.42 : 0.16, clump * 125, random.range(0.2, 0.4) + (clump < 6 ? 0 : 0.35));
        shrub.add(rock({0.36, 0.36, 0.36}, clump, material::foliage(green.darker(0.45)))).at(centre - upward * 0.17);
        addCloud(leaves, centre, {0.33, 0.3, 0.33}, 330, 0.085, random);
    }
    shrub.add(leaves.madeOf(material::foliage(green).inked(0.2)));
    return shrub;
}

Model sawnEnd(double radius) {
    Canvas rings(100, 100, 192);
    rings.disc({50, 50}, 50, 0xcfa96c);
    for (int ring = 5; ring < 50; ring += 6) {
        rings.ring({50, 50}, ring, 1.3, 0x93693a);
    }
    return panel(rings.line({{50, 50}, {70, 58}, {96, 62}}, 2, palette::soil), 2 * radius);
}

const Models models{
    {"tree/spruce", [] { return spruce(); }, {30, 5}},
    {"tree/scots pine", [] { return scotsPine(); }, {30, 5}},
    {"tree/birch", [] { return birch(); }, {30, 5}},
    {"tree/dead", [] { return deadTree(); }, {30, 5}},
    {"tree/bush", [] { return bush(); }},
    {"tree/stump", stump},
    {"tree/log", [] { return fallenLog(); }},
};

} // namespace

Model spruce(double height, int seed) {
    static const auto shapes = variants<6>(makeSpruce);
    // Taking the modulo before multiplying prevents overflow and leaves the angle the same, as 47
    // times 360 is whole turns. Seeds 1 and 7 share a shape but stand at 47 and 329 degrees.
    return shapes(seed).scale(height / modelHeight).turn(seed % 360 * 47);
}

Model scotsPine(double height, int seed) {
    static const auto shapes = variants<3>([](int index) {
        return crownedTree(
            {material::bark(0x9a5c36), material::foliage(0x35603a), 0.17, 5.2, 1.9, 13, {0.95, 0.36, 0.95}, 480},
            index);
    });
    return shapes(seed).scale(height / modelHeight).turn(seed % 360 * 47);
}

Model birch(double height, int seed) {
    static const auto shapes = variants<3>(makeBirch);
    return shapes(seed).scale(height / modelHeight).turn(seed % 360 * 47);
}

Model deadTree(double height, int seed) {
    static const auto shapes = variants<2>([](int index) {
        return crownedTree({material::bark(palette::driftwood), {}, 0.2, 2.5, 1.7, 20, {}, 0}, index);
    });
    return shapes(seed).scale(height / modelHeight);
}

Model forestTree(double height, int seed) {
    const double kind = Random(seed).unit();
    // The shares are 74, 14 and 12 per cent. The same seed then picks the shape, so a seed and a
    // height give the same tree again.
    return kind < 0.74   ? spruce(height, seed)
           : kind < 0.88 ? scotsPine(height * 1.1, seed)
                         : birch(height * 0.75, seed);
}

Model bush(double height, int seed) {
    static const auto shapes = variants<4>(makeBush);
    return shapes(seed).scale(height).turn(seed % 360 * 47);
}

Model stump() {
    Model stump = lathe({{0.4, 0}, {0.31, 0.12}, {0.28, 0.45}, {0, 0.45}}, material::bark());
    stump.addRing(taperedTube({{0, 0.2, 0.2}, {0.03, 0.06, 0.38}, {-0.04, -0.02, 0.6}}, 0.11, 0.03, material::bark()),
                  5);
    // Raised by 0.003 so that the rings do not coincide with the bark's flat top.
    stump.add(sawnEnd(0.26)).tilt(-90).at(0, 0.453, 0);
    return stump;
}

Model fallenLog(double length) {
    // The axis at 0.19 with a radius of 0.2 beds the log 0.01 into the ground.
    Model log = rod({-length / 2, 0.19, 0}, {length / 2, 0.19, 0}, 0.2, material::bark());
    log.addPair(sawnEnd(0.18).turn(90).at(length / 2 + 0.003, 0.19, 0));
    log.add(taperedTube({{0.3, 0.3, 0}, {0.4, 0.5, 0.05}, {0.55, 0.65, 0.05}}, 0.06, 0.03, material::bark()));
    log.add(rock({length * 0.3, 0.14, 0.3}, 2, material::turf())).at(-length * 0.2, 0.3, 0);
    return log;
}

} // namespace painter
