/*
 * Builds a rabbit hutch and the straw, feed and carrots that go with it, by adding simple solids
 * to a Model and moving them into place. The hutch is put together with its floor at y = 0: first
 * the shell, then the door, straw and bowl, and at the end the whole is lifted onto its legs.
 * Scattered things take their places from a seeded Random, so the same arguments give the same
 * layout. Some costly parts are static constants, shared between calls.
 */
#include "props/rabbitry.h"

#include "model/kit.h"

namespace painter {
namespace {

constexpr double hutchDepth = 0.65, hutchHeight = 0.64;

/// Centred, along x.
const Model& stalk() {
    static const Model stalk = beam({-0.07, 0, 0}, {0.07, 0, 0}, 0.005, 0.004, material::matte(0xe9c868).inked(0.15));
    return stalk;
}

// The number of pellets grows with the area: 292 for the sack's radius of 0.18 and 40 for the
// bowl's 0.066. The seed is fixed, so two heaps of one radius are alike.
Model pellets(double radius) {
    const Model pellet = capsule({-0.008, 0, 0}, {0.008, 0, 0}, 0.006, material::matte(0x8f8a42).inked(0.4));
    Random random(3);
    Model heap = ellipsoid({radius, radius * 0.25, radius}, material::matte(0x5d5a2a));
    for (int count = 0; count < radius * radius * 9000; ++count) {
        // Stopping at 0.95 of the radius keeps the number under the root positive. The height is
        // that of the ellipsoid at this spot, so the pellets lie half sunk in its skin.
        Vec3 place = random.inDisc(radius * 0.95);
        place.y = 0.25 * std::sqrt(radius * radius - dot(place, place));
        heap.add(pellet).turn(random.angle()).at(place);
    }
    return heap;
}

/// Hinged at x = 0, and reaching to -x.
Model wireDoor(double width, const Material& frame) {
    const Vec2 size{width, hutchHeight - 0.06};
    const Vec2 middle{-width / 2, hutchHeight / 2};
    const Material wire = material::steel(0).inked(0);
    Model door = extrusion(rectangle(size, 0, middle), {rectangle(size - Vec2{0.09, 0.09}, 0, middle)}, 0.028, frame);
    // The cast rounds down, so the last wire stops short of the far side of the frame. The default
    // hutch has a door 0.873 wide: 0.803 / 0.055 gives 14 wires, the last at x = -0.785.
    door.addRow(rod({-0.07, 0.05, 0}, {-0.07, size.y, 0}, 0.0016, wire), static_cast<int>((width - 0.07) / 0.055),
                {-0.055, 0, 0});
    door.addRow(rod({-width + 0.02, 0.12, 0}, {-0.02, 0.12, 0}, 0.0016, wire), 9, {0, 0.055, 0});
    door.addRow(box({0.09, 0.03, 0.008}, material::iron(0.4)).at(-0.03, 0.12, 0.016), 2, {0, 0.37, 0});
    door.add(box({0.09, 0.026, 0.018}, material::wood())).roll(20).at(-width, 0.3, 0.024);
    Model bottle = capsule({0, 0.06, 0}, {0, 0.17, 0}, 0.032, material::plastic(0xa9d6e8));
    bottle.add(cylinder(0.02, 0.03, material::plastic(palette::red))).at(0, 0.01, 0);
    bottle.add(rod({0, 0.02, 0}, {0, -0.04, -0.08}, 0.005, material::chrome()));
    door.add(bottle).at(-0.11, 0.27, 0.045);
    return door;
}

Model hutchShell(const HutchPlan& plan, double partition) {
    const Material boards = material::planks(plan.colour).sized(0.7);
    const Material trim = material::paintedWood(palette::cream, 0.25);
    const double half = plan.width / 2;
    const double front = hutchDepth / 2;
    Model shell = block({-half, -0.04, -front}, {half, 0, front}, material::wood());
    shell.add(block({-half, 0, -front}, {half, hutchHeight, 0.02 - front}, material::planks().glowing(0.08)));
    shell.add(block({half - 0.02, 0, -front}, {half, hutchHeight, front}, boards));
    shell.add(block({-half, 0, -front}, {partition, hutchHeight, front}, boards));
    for (const double x : {-half, partition, half}) {
        // The posts at both ends reach the ground and are the legs; the one at the partition stops
        // at the underside of the floor. The exact comparison works because x is a plain copy of
        // partition.
        const double foot = x == partition ? -0.04 : -plan.floor;
        shell.addRow(block({x - 0.028, foot, -0.028}, {x + 0.028, hutchHeight + 0.02, 0.028}, trim).at(0, 0, -front), 2,
                     {0, 0, hutchDepth});
    }
    shell.addRow(block({-half, -0.045, front - 0.02}, {half, 0.025, front + 0.02}, trim), 2,
                 {0, hutchHeight + 0.01, 0});
    const Outline heart =
        curved(symmetric({{0, -0.06}, {0.045, -0.01}, {0.055, 0.03}, {0.028, 0.05}, {0, 0.025}}), Ends::Closed);
    shell.add(extrusion(heart, 0.004, material::matte(0x1d130d), 0)).at((partition - half) / 2, 0.42, front);
    shell.add(box({plan.width + 0.2, 0.025, hutchDepth + 0.2}, material::corrugated(palette::silver, 0.45)))
        .tilt(-5)
        .at(0, hutchHeight + 0.03, 0.01);
    return shell;
}

const Models models{
    {"rabbitry/rabbitHutch", [] { return rabbitHutch(); }, {20, 12}},
    {"rabbitry/rabbitHutch-open",
     [] {
         return rabbitHutch({palette::teal, 1.2, 0.3, HutchDoor::Open});
     },
     {-15, 12}},
    {"rabbitry/strawBale", [] { return strawBale(); }},
    {"rabbitry/feedSack", [] { return feedSack(); }},
    {"rabbitry/carrotHeap", [] { return carrotHeap(); }},
};

} // namespace

Model rabbitHutch(const HutchPlan& plan) {
    // The run takes two thirds of the width. At 1.4 the partition is at x = -0.233 and the run is
    // 0.933 long, with its middle at width / 6 = 0.233, where the straw goes.
    const double partition = -plan.width / 6;
    const double run = plan.width / 2 - partition;
    Model hutch = hutchShell(plan, partition);
    // The hinge is 0.03 in from the right end and the door 0.06 narrower than the run, so when
    // shut it stops 0.03 short of the partition. Turning before moving makes it swing about its
    // hinge.
    hutch.add(wireDoor(run - 0.06, material::paintedWood(palette::cream, 0.25)))
        .turn(plan.door == HutchDoor::Open ? 115 : 0)
        .at(plan.width / 2 - 0.03, 0, hutchDepth / 2 + 0.03);
    hutch.add(box({run - 0.04, 0.015, hutchDepth - 0.06}, material::straw())).at(plan.width / 6, 0, 0);
    hutch.add(strawLitter({run - 0.15, hutchDepth - 0.1})).at(plan.width / 6, 0.015, 0.02);
    hutch.add(feedBowl()).at(partition + 0.14, 0.015, 0.17);
    return hutch.at(0, plan.floor, 0);
}

Model strawBale(int seed) {
    constexpr Vec3 size{0.9, 0.38, 0.46};
    // Crumpled once and then copied, so the seed changes the loose stalks but not the block.
    static const Model block = crumpled(box(size, material::straw(), 0.05), 0.012, 0.12);
    Model bale = block;
    bale.addPair(tube(atDepth(rectangle({size.z + 0.006, size.y + 0.006}, 0.05, {0, size.y / 2}), 0), 0.007,
                      material::cloth(0xb5451f), Ends::Closed)
                     .turn(90)
                     .at(0.22, 0, 0));
    Random random(seed);
    for (int count = 0; count < 320; ++count) {
        const Vec3 ray = random.within({1, 1, 1});
        // Dividing by the largest coordinate pushes the point out to the skin of a cube from -1 to
        // 1: (0.5, -0.2, 0.1) becomes (1, -0.4, 0.2). Scaled to the bale it ends just under the
        // surface, and stalks near the ends poke out.
        const Vec3 onSkin = ray / std::max({std::abs(ray.x), std::abs(ray.y), std::abs(ray.z)});
        const Vec2 askew{random.spread(22), random.spread(22)};
        bale.add(stalk()).roll(askew.x).turn(askew.y).at(onSkin * size * Vec3{0.46, 0.49, 0.49} +
                                                         Vec3{0, size.y / 2, 0});
    }
    return bale;
}

Model strawLitter(Vec2 patch, int seed) {
    Random random(seed);
    Model litter;
    for (int count = 0; count < patch.x * patch.y * 450; ++count) {
        const Vec2 askew{random.spread(14), random.angle()};
        // A disc stretched to the patch covers an ellipse, so the corners stay bare.
        litter.add(stalk()).roll(askew.x).turn(askew.y).at(random.inDisc(0.5) * Vec3{patch.x, 0, patch.y} +
                                                           Vec3{0, 0.01, 0});
    }
    return litter;
}

Model feedSack(Colour print) {
    const Material burlap = material::cloth(0xc4a26c).sized(2).dirty(0.3);
    // Built on the first call and reused for sacks of any print, so nothing here may depend on the
    // argument. The colour goes on the decal, which is made anew each time.
    static const Model body =
        crumpled(lathe(curved({{0, 0}, {0.19, 0.01}, {0.235, 0.14}, {0.22, 0.36}, {0.19, 0.55}}), burlap), 0.014, 0.16);
    Canvas stamp(100, 110, 192);
    stamp.ring({50, 46}, 42, 4, print)
        .oval({44, 60}, {20, 15}, print)
        .disc({64, 47}, 10, print)
        .disc({23, 62}, 6, print);
    stamp.oval({58, 28}, {4, 14}, print, -15)
        .oval({67, 27}, {4, 14}, print, 10)
        .text("25", {50, 101}, 15, print)
        .weather(0.12);
    Model sack = body;
    sack.add(crumpled(torus(0.195, 0.032, burlap), 0.01, 0.09)).at(0, 0.55, 0);
    static const Model feed = pellets(0.18);
    sack.add(feed).at(0, 0.53, 0);
    sack.add(decal(stamp, 0.27, 0.1)).at(0, 0.28, 0.22);
    // Flattened last, so that rim, feed and print stay fitted to the body: the print moves from z
    // = 0.22 to 0.176.
    return sack.scale(1, 1, 0.8);
}

Model feedBowl(Colour colour) {
    Model bowl = lathe({{0.088, 0}, {0.078, 0.055}, {0.068, 0.055}, {0.065, 0.02}}, material::plastic(colour));
    bowl.add(pellets(0.066)).at(0, 0.04, 0);
    return bowl;
}

Model carrot() {
    const Material root = material::matte(0xf0741c).glossy(0.2);
    Model carrot = taperedTube({{0.02, 0.022, 0}, {-0.07, 0.018, 0.004}, {-0.17, 0.006, -0.004}}, 0.022, 0.004, root);
    carrot.add(sphere(0.0215, root)).at(0.02, 0.022, 0);
    for (const double fan : {-1, 0, 1}) {
        const Vec3 tip{0.16 - 0.02 * std::abs(fan), 0.04, fan * 0.04};
        carrot.add(rod({0.035, 0.022, 0}, tip, 0.003, material::foliage(0x5da03c)));
        carrot.add(extrusion(star(7, 0.024, 0.011), 0.003, material::foliage(0x4c9438), 0))
            .scale(1.6, 1, 1)
            .tilt(70 + 20 * fan)
            .at(tip);
    }
    return carrot;
}

Model carrotHeap(int carrots, int seed) {
    static const Model one = carrot();
    Random random(seed);
    Model heap;
    for (int count = 0; count < carrots; ++count) {
        const int layer = count / 4;
        const double angle = random.spread(20) + layer * 30;
        // Four carrots to a layer, centred on z = 0 and closer together higher up: the outer ones
        // are at 0.0825 in the bottom layer and 0.069 in the next. Nine carrots make layers of 4,
        // 4 and 1.
        heap.add(one).turn(angle).at(random.spread(0.05), layer * 0.032, (count % 4 - 1.5) * 0.055 / (1 + 0.2 * layer));
    }
    return heap;
}

} // namespace painter
