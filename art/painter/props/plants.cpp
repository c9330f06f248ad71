/*
 * Grows plants and stones from seeded random numbers. The builders gather leaves into one shape
 * for each material, so thousands of blades become a single part. The public functions keep a
 * static table with a small, fixed number of variants and look up their seed in it, so many plants
 * in a scene can share few shapes. One picks a random weed and varies its turn and size to hide
 * the repeats.
 */
#include "props/plants.h"

#include "props/leaves.h"
#include "props/variants.h"

namespace painter {
namespace {

constexpr Vec3 upward{0, 1, 0};
constexpr std::array<Colour, 5> grasses{0x6f9a35, 0x86a23c, 0x5a8a34, 0xb5a552, 0x7d9a38};

Material leafy(Colour colour) {
    return material::foliage(colour).inked(0.12);
}

Model blades(int count, double radius, double height, Colour colour, int seed) {
    Random random(seed);
    Leaves leaves;
    for (int blade = 0; blade < count; ++blade) {
        const Vec3 foot = random.inDisc(radius);
        const double heading = random.angle();
        // Blades get shorter away from the middle, down to half at the rim, which rounds the top
        // of the clump. For a height of 0.33 the tallest is 0.363 in the centre and about 0.18 at
        // the rim. `radius` is a divisor and must not be zero.
        const double tall = height * random.range(0.45, 1.1) * (1 - 0.5 * length(foot) / radius);
        // A random lean plus an outward one that grows with the distance from the centre, so the
        // clump spreads.
        const Vec3 bend = around(tall * random.range(0.1, 0.5), heading) + foot * (0.3 * tall / radius);
        const Vec3 knee = foot + upward * (tall * 0.7) + bend * 0.4;
        const Vec3 side = around(0.0035 + tall * 0.008, heading + 90);
        const Vec3 facing = upward + around(0.7, heading);
        // Each blade is two leaves, to bend at the knee. The first overshoots the knee and the
        // second starts before it, so the joint shows no gap. Starting below the ground hides the
        // pointed root and brings the wide part of the leaf near the soil.
        leaves.add(foot - upward * (tall * 0.3), mix(foot, knee, 1.2), side, facing);
        leaves.add(mix(foot, knee, 0.85), foot + upward * tall + bend * 1.3, side * 0.7, facing);
    }
    return leaves.madeOf(leafy(colour));
}

Model makeFlowers(int seed) {
    // Indexed directly by the seed, so the seed must be 0 to 4. The `variants<5>` in `wildFlowers`
    // has to match this length.
    constexpr std::array<Colour, 5> colours{palette::white, 0xf5c81e, 0xdd3522, 0x5578d8, 0xd560a8};
    Random random(seed);
    Model plant = blades(40, 0.1, 0.24, grasses[2], seed);
    Leaves petals;
    Leaves stems;
    const Model heart = rock({0.016, 0.012, 0.016}, 1, material::matte(seed == 2 ? palette::black : palette::yellow));
    for (int flower = 0; flower < 11; ++flower) {
        const Vec3 head = random.inDisc(0.2) + upward * random.range(0.22, 0.45);
        const Vec3 facing = normalised(upward + random.within({0.9, 0, 0.9}));
        // Two thin blades crossed at right angles, since a single flat one would vanish when seen
        // edge on. They start at 0.3 of the head's offset, so the stems fan out from the middle.
        for (const Vec3 side : {Vec3{0.004, 0, 0}, {0, 0, 0.004}}) {
            stems.add(head * Vec3{0.3, 0, 0.3}, head, side, upward);
        }
        for (int petal = 0; petal < 8; ++petal) {
            const Vec3 way = Transform::rotation(facing, petal * 45).direction(perpendicular(facing));
            petals.add(head, head + way * 0.034 + facing * 0.008, cross(way, facing) * 0.011, facing);
        }
        plant.add(heart).at(head);
    }
    plant.add(stems.madeOf(leafy(grasses[2])));
    plant.add(petals.madeOf(material::matte(colours[seed]).inked(0.1)));
    return plant;
}

Model makeFern(int seed) {
    Random random(seed);
    Leaves leaves;
    for (int frond = 0; frond < 13; ++frond) {
        // Steps of 137 degrees, close to the golden angle, spread the fronds without lining them
        // up.
        const Vec3 out = around(1, frond * 137);
        const Vec3 side = cross(out, upward);
        const double reach = random.range(0.35, 0.65);
        for (double along = 0.15; along < 1; along += 0.05) {
            // The frond rises until two thirds of the way, where the sine reaches 90 degrees, then
            // droops. Longer fronds arch lower: a reach of 0.35 peaks near 0.62 and one of 0.65
            // near 0.38.
            const Vec3 spine = out * (reach * along) + upward * ((0.9 - reach * 0.8) * sine(along * 135));
            for (const double hand : {-1.0, 1.0}) {
                leaves.add(spine, spine + (side * hand + out * 0.3 - upward * 0.2) * (0.13 * sine(30 + along * 145)),
                           out * 0.016, upward + out * 0.4);
            }
        }
    }
    return leaves.madeOf(leafy(0x4f8a35));
}

Model makeDock(int seed) {
    Random random(seed);
    Leaves leaves;
    for (int leaf = 0; leaf < 16; ++leaf) {
        const Vec3 out = around(1, leaf * 137);
        const double rise = random.range(0.03, 0.2);
        // Steeper leaves are shorter: a rise of 0.03 reaches out 0.25, and one of 0.2 only 0.15.
        leaves.add({}, out * (0.27 - rise * 0.6) + upward * rise, cross(out, upward) * 0.035, upward - out * rise * 4);
    }
    return leaves.madeOf(material::foliage(0x4a7c36));
}

Model makeReeds(int seed) {
    Random random(seed);
    Model clump = blades(70, 0.22, 1.2, grasses[1], seed);
    for (int rush = 0; rush < 5; ++rush) {
        const Vec3 top = random.inDisc(0.3) + upward * random.range(1, 1.3);
        clump.add(rod({}, top, 0.005, leafy(grasses[3])));
        // The head covers 0.84 to 0.96 of the stem, which leaves a bare tip above it.
        clump.add(capsule(top * 0.84, top * 0.96, 0.016, material::fur(palette::brown)));
    }
    return clump;
}

const Models models{
    {"plant/grass tuft", [] { return grassTuft(); }},
    {"plant/grass patch", [] { return grassPatch(); }},
    {"plant/flowers", [] { return wildFlowers(); }},
    {"plant/dock", [] { return dockWeed(); }},
    {"plant/fern", [] { return fern(); }},
    {"plant/reeds", [] { return reeds(); }},
    {"plant/boulder", [] { return boulder(); }},
};

} // namespace

Model grassTuft(int seed) {
    // The index serves as both colour and seed. Taking the count from `grasses` keeps it inside
    // the array when colours are added.
    static const auto tufts =
        variants<grasses.size()>([](int index) { return blades(80, 0.1, 0.33, grasses[index], index); });
    return tufts(seed);
}

Model grassPatch(int seed) {
    static const auto patches =
        variants<grasses.size()>([](int index) { return blades(1100, 0.7, 0.19, grasses[index], index); });
    return patches(seed);
}

Model wildFlowers(int seed) {
    static const auto kinds = variants<5>(makeFlowers);
    return kinds(seed);
}

Model dockWeed(int seed) {
    static const auto kinds = variants<2>(makeDock);
    return kinds(seed);
}

Model fern(int seed) {
    static const auto kinds = variants<3>(makeFern);
    return kinds(seed);
}

Model reeds(int seed) {
    static const auto kinds = variants<2>(makeReeds);
    return kinds(seed);
}

Model anyWeed(int seed) {
    Random random(seed);
    // Grass is listed five times in seven to make it the most common. The same seed drives the
    // choice, the plant and its placing, so a weed can be repeated exactly.
    const auto plant = random.pick({grassTuft, grassTuft, grassTuft, grassTuft, grassTuft, wildFlowers, dockWeed});
    return plant(seed).turn(random.angle()).scale(random.range(0.65, 1.2));
}

Model boulder(double width, int seed) {
    static const auto shapes = variants<6>([](int index) {
        return rock({1, 0.62, 0.8}, index, material::concrete(Colour(0x8f8a80).mixed(palette::sand, index * 0.12)));
    });
    Model stone = shapes(seed);
    // Larger stones get a turf cap, which is the same shape, slightly smaller and shifted up. It
    // must use the same seed to follow the stone. Its offsets are for a stone of width 1, as the
    // scaling comes last.
    if (width >= 0.5) {
        stone.add(shapes(seed).madeOf(material::turf(0x5f7a30))).scale(0.8).roll(8).at(0.03, 0.115, -0.03);
    }
    // Taking the remainder first gives the same angle as seed * 47 but keeps the product small, so
    // a large seed can't overflow.
    return stone.scale(width).turn(seed % 360 * 47);
}

} // namespace painter
