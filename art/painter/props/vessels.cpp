/*
 * Builds bottles, tins, cans and other vessels, a strapped bale of bottles and a carton of scrap.
 * Many round vessels are lathed from outlines of radius against height, while the jerry can and
 * the jug are extruded from a side view. Valves, labels and handles are added at positions that
 * follow from those shapes, so a changed outline means moving its fittings too.
 */
#include "props/scrap.h"
#include "props/stores.h"
#include "props/variants.h"

namespace painter {
namespace {

Model valve() {
    const Material brass = material::metal(palette::brass);
    Model valve = cylinder(0.018, 0.09, brass);
    valve.add(rod({0, 0.045, 0}, {0.05, 0.045, 0}, 0.012, brass));
    valve.add(extrusion(cog(8, 0.038, 0.03), 0.014, material::plastic(palette::red), 0)).tilt(90).at(0, 0.095, 0);
    return valve;
}

// Top and height are on a canvas 100 high whose y runs downwards. The diamond keeps 1 clear of
// both edges of the band: banded(30, 14) paints 30 to 44, with the diamond from 31 to 43.
Canvas banded(double top, double height) {
    Canvas wrap(200, 100, 256);
    wrap.box({0, top}, {200, height}, palette::cream);
    const double middle = top + height / 2;
    return wrap.polygon({{100, top + 1}, {112, middle}, {100, top + height - 1}, {88, middle}}, palette::red);
}

Model makeBale(int seed) {
    using namespace palette;
    constexpr Vec3 half{0.58, 0.41, 0.43};
    Random random(seed);
    Model bale = box(half * 2, material::plastic(slate), 0.05);
    for (int index = 0; index < 620; ++index) {
        Vec3 spot = random.within({1, 1, 1});
        // Dividing by the largest component pushes the point onto the surface of a cube: (0.5,
        // -0.2, 0.1) becomes (1, -0.4, 0.2), on the +x face.
        spot = spot / std::max({std::abs(spot.x), std::abs(spot.y), std::abs(spot.z)});
        const Colour colour = random.pick({white, white, sky, sky, mint, green, cream, blue, orange, red, yellow});
        const Outline squashed{{0, -0.09}, {0.05, -0.08}, {0.05, 0.04}, {0.015, 0.08}, {0.015, 0.11}, {0, 0.11}};
        const auto bottle = [&](double u, double v) {
            // Five rows give v in steps of 0.2, one for each of the six points. Rounding guards
            // against a product just under a whole number, and the 5 must match the outline.
            const Vec2 point = squashed[std::lround(v * 5)];
            return around(point.x, u * 360, point.y);
        };
        // Swapping x and z aims a bottle along its face instead of out of it: at spot (1, 0, 0)
        // the direction is (0, 0, 1) before the random part. The factor 0.96 sinks it slightly
        // into the core.
        bale.add(surface(bottle, 5, 5, material::plastic(colour).dirty(0.3).inked(0.5)))
            .aim(Vec3{std::abs(spot.z), 0, std::abs(spot.x)} + random.within({0.4, 0.4, 0.4}))
            .at(spot * half * 0.96 + Vec3{0, half.y, 0});
    }
    // A loop 0.01 thick, whose opening of 0.93 by 0.88 clears the core's 0.86 by 0.82.
    const Model strap =
        extrusion(rectangle({0.95, 0.9}, 0.09), {rectangle({0.93, 0.88}, 0.08)}, 0.025, material::plastic(charcoal), 0);
    bale.addRow(strap.turn(90).at(-0.36, half.y, 0), 3, {0.36, 0, 0});
    return bale;
}

const Models models{
    {"stores/gas cylinder", [] { return gasCylinder(); }}, {"stores/propane", [] { return propaneBottle(); }},
    {"stores/oil can", [] { return oilCan(); }},           {"stores/bucket", [] { return bucket(); }},
    {"stores/jerry can", [] { return jerryCan(); }},       {"stores/bottles", [] { return bottleClutter(); }},
    {"stores/bale", [] { return plasticBale(); }},         {"stores/odds and ends", [] { return oddsAndEnds(); }},
};

} // namespace

Model gasCylinder(Colour colour) {
    Model bottle = cylinder(0.115, 1.1, material::paint(colour).printed(banded(30, 14)));
    // The shoulder starts 0.01 below the top of the body at the same radius of 0.115, so the two
    // overlap.
    bottle.add(
        lathe(joined({arc({0, 1.09}, 0.115, 0, 70, 6), {{0.035, 1.25}, {0, 1.25}}}), material::paint(palette::cream)));
    bottle.add(valve()).at(0, 1.25, 0);
    return bottle;
}

Model propaneBottle(Colour colour) {
    const Material paint = material::paint(colour);
    Model bottle = cylinder(0.16, 0.45, paint.printed(banded(46, 12)), 0.09).at(0, 0.03, 0);
    bottle.add(pipe(0.12, 0.006, 0.06, paint));
    // Swept through 250 degrees, the collar leaves a gap of 110 for reaching the valve.
    bottle.add(lathe({{0.09, 0.47}, {0.1, 0.6}, {0.092, 0.6}}, paint, 250)).turn(180);
    bottle.add(valve()).at(0, 0.47, 0);
    return bottle;
}

Model oilTin(Colour colour) {
    Canvas label(70, 100, 160);
    label.box({0, 70}, {70, 22}, palette::navy).text("20-50", {35, 81}, 12, palette::cream);
    label.disc({35, 36}, 25, palette::cream).disc({35, 43}, 11, palette::black);
    label.polygon({{35, 16}, {45, 38}, {25, 38}}, palette::black);
    Model tin = box({0.18, 0.25, 0.1}, material::paint(colour, 0.2), 0.012);
    tin.add(panel(label, 0.16, material::paint(colour, 0.2))).at(0, 0.125, 0.0505);
    tin.add(cylinder(0.02, 0.025, material::steel())).at(0.055, 0.25, 0);
    tin.add(torus(0.035, 0.005, material::steel(), 180)).tilt(-90).at(-0.025, 0.25, 0);
    return tin;
}

Model oilCan(Colour colour) {
    const Material brass = material::metal(palette::brass);
    Model can = lathe({{0, 0}, {0.058, 0}, {0.052, 0.1}, {0.022, 0.13}, {0, 0.13}}, material::paint(colour, 0.2));
    can.add(cylinder(0.024, 0.025, brass)).at(0, 0.128, 0);
    can.add(taperedTube({{0, 0.14, 0}, {0.05, 0.2, 0}, {0.15, 0.25, 0}, {0.19, 0.24, 0}}, 0.008, 0.003, brass));
    can.add(tube({{-0.02, 0.135, 0}, {-0.09, 0.13, 0}, {-0.1, 0.07, 0}, {-0.055, 0.03, 0}}, 0.006, material::steel()));
    can.add(beam({0, 0.16, 0}, {-0.08, 0.175, 0}, 0.016, 0.004, brass));
    return can;
}

Model bucket(const Material& material) {
    // The bottom sits 0.01 above the edge the bucket stands on. The wall widens from 0.11 to 0.15,
    // so at y 0.2 its radius is about 0.139, which is where the hoop below gets its size.
    Model bucket = lathe({{0, 0.01}, {0.11, 0.01}, {0.11, 0}, {0.15, 0.28}}, material);
    bucket.add(torus(0.15, 0.007, material)).at(0, 0.28, 0);
    bucket.add(torus(0.139, 0.004, material)).at(0, 0.2, 0);
    // The parameter does not hide the namespace here, since lookup before :: skips variables.
    bucket.add(torus(0.16, 0.004, material::steel(0.4), 180)).tilt(28).at(0, 0.255, 0);
    bucket.addPair(box({0.012, 0.04, 0.03}, material).at(0.152, 0.235, 0));
    return bucket;
}

Model jerryCan(Colour colour) {
    const Material paint = material::paint(colour, 0.22);
    const Outline side{{-0.17, 0}, {0.17, 0}, {0.17, 0.36}, {0.08, 0.41}, {-0.1, 0.4}, {-0.12, 0.46}, {-0.17, 0.46}};
    Model can = extrusion(rounded(side, 0.025), 0.16, paint, 0.018);
    const Material pressed = paint.coloured(colour.darker(0.2));
    // At 0.17 the bars stand 0.005 out of either face of the 0.16 body. The mirrored pair crosses
    // at y 0.19, the middle of the box below, which is 0.174 deep so that it covers the crossing.
    can.addPair(beam({-0.11, 0.06, 0}, {0.11, 0.32, 0}, 0.17, 0.022, pressed));
    can.add(box({0.09, 0.1, 0.174}, paint)).at(0, 0.14, 0);
    can.addRow(bentTube({{-0.13, 0.45, -0.045}, {0.04, 0.46, -0.045}, {0.07, 0.4, -0.045}}, 0.009, 0.03, paint), 3,
               {0, 0, 0.045});
    can.add(cylinder(0.03, 0.06, material::steel(0.3))).roll(-30).at(0.115, 0.375, 0);
    return can;
}

Model glassBottle(Colour colour) {
    const Outline profile{{0, 0}, {0.037, 0}, {0.037, 0.17}, {0.013, 0.22}, {0.013, 0.28}, {0, 0.28}};
    Model bottle = lathe(rounded(profile, 0.015, Ends::Open), material::plastic(colour).glossy(0.9));
    bottle.add(cylinder(0.038, 0.08, material::matte(palette::cream).printed(banded(25, 50)), 0)).at(0, 0.055, 0);
    return bottle;
}

Model plasticJug(Colour colour) {
    const Outline side{{-0.09, 0}, {0.09, 0}, {0.09, 0.22}, {0.06, 0.27}, {-0.09, 0.26}};
    Model jug = extrusion(rounded(side, 0.025), {rectangle({0.085, 0.03}, 0.014, {-0.02, 0.22})}, 0.1,
                          material::plastic(colour).dirty(0.35), 0.01);
    jug.add(cylinder(0.022, 0.035, material::plastic(palette::red))).at(0.055, 0.26, 0);
    jug.add(box({0.12, 0.1, 0.102}, material::matte(palette::blue), 0)).at(0, 0.05, 0);
    return jug;
}

Model bottleClutter(double width, int seed) {
    static const std::array things{glassBottle(),         glassBottle(0x6b3a14),     plasticJug(),        oilTin(),
                                   glassBottle(0x7fb0b0), plasticJug(palette::lime), oilTin(palette::red)};
    Random random(seed);
    Model clutter;
    const int count = 3 + static_cast<int>(width * width * 10);
    for (int index = 0; index < count; ++index) {
        const bool fallen = random.chance(0.25);
        // The square root and the steps of 137.5 degrees spread things evenly over the disc: with
        // 11 of them at width 0.9 the distances run from 0.07 to 0.44. A fallen one is lifted by
        // 0.04, about a bottle's radius, to lie on the ground.
        clutter.add(random.pick(things))
            .tilt(fallen ? 90 : 0)
            .turn(random.angle())
            .at(around(width / 2 * std::sqrt((index + 0.3) / count), index * 137.5, fallen ? 0.04 : 0));
    }
    return clutter;
}

Model plasticBale(int seed) {
    static const auto bales = variants<2>(makeBale);
    return bales(seed);
}

Model oddsAndEnds(int seed) {
    const Material card = material::matte(palette::tan).dirty(0.4);
    const auto wall = [&](double width) {
        Model side = box({width, 0.3, 0.006}, card, 0);
        // Tilting by 125 degrees folds the flap outwards past level, since the walls are placed
        // with +z facing out.
        side.add(box({width - 0.01, 0.15, 0.006}, card, 0)).tilt(125).at(0, 0.3, 0);
        return side;
    };
    Model carton = box({0.54, 0.2, 0.39}, material::matte(palette::soil));
    carton.addRing(wall(0.55).at(0, 0, 0.2), 2);
    carton.addRing(wall(0.4).turn(90).at(0.275, 0, 0), 2);
    carton.add(box({0.16, 0.09, 0.002}, material::matte(palette::cream), 0)).at(0.1, 0.06, 0.204);
    Random random(seed);
    for (int index = 0; index < 13; ++index) {
        // Giving the thing a seed of its own keeps the draws inside smallScrap from shifting the
        // ones here.
        const Model thing = smallScrap(random.seed());
        carton.add(thing.sized(random.range(0.17, 0.28)))
            .tilt(random.range(10, 70))
            .turn(random.angle())
            .at(random.within({0.16, 0.04, 0.08}) + Vec3{0, 0.27, 0});
    }
    return carton;
}

} // namespace painter
