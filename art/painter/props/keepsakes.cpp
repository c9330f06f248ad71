/*
 * Builds instruments, trophies and potted plants. The guitar and the banjo put different bodies
 * behind one shared neck, and both must bring their front close to the z = 0.05 it expects. The
 * plants grow from an origin at soil level, mostly out of one leaf shape gathered into balls.
 * `houseplant` makes the pot, passes a single seeded generator down through the plant builders,
 * and scales the result last, so the order of the random draws determines what a seed looks like.
 */
#include "props/keepsakes.h"

#include "model/kit.h"

namespace painter {
namespace {

// Rim, soil and plant are all placed from this height, so changing it moves them together.
constexpr double potHeight = 0.17;

/// Fingerboard, head and strings, from a bridge at this height up to y = 1, on a body whose face is at z = 0.05.
Model frettedNeck(double bridge, double heel, int strings) {
    const Material dark = material::wood(0x3d2617);
    Model neck = block({-0.025, heel, 0.025}, {0.025, 0.86, 0.058}, dark);
    neck.add(block({-0.036, 0.85, 0.02}, {0.036, 1, 0.045}, material::wood(palette::brown), 0.008));
    // Frets start 0.02 above the heel. The count keeps the last one at 0.825 or lower, clear of
    // the head that begins at 0.85.
    neck.addRow(box({0.05, 0.003, 0.003}, material::chrome().inked(0), 0).at(0, heel + 0.02, 0.058),
                static_cast<int>((0.84 - heel) / 0.035), {0, 0.035, 0});
    // Pegs come in mirrored pairs, so an even number of strings gets one each: 6 strings make 3
    // rows, at 0.885, 0.925 and 0.965.
    for (int peg = 0; peg < strings / 2; ++peg) {
        neck.addPair(
            ellipsoid({0.016, 0.011, 0.005}, material::plastic(palette::cream)).at(0.05, 0.885 + peg * 0.04, 0.032));
    }
    neck.add(box({0.12, 0.024, 0.016}, dark)).at(0, bridge - 0.012, 0.055);
    // Spreads the strings from x = -0.019 to 0.019: six are 0.0076 apart. There must be at least
    // two, as one would divide by zero.
    const double gap = 0.038 / (strings - 1);
    neck.addRow(rod({-0.019, bridge, 0.064}, {-0.019, 0.9, 0.062}, 0.0009, material::matte(palette::cream).inked(0)),
                strings, {gap, 0, 0});
    return neck;
}

/// Grows from the origin along +y, and arches toward +z.
Model blade(double reach, double width, double arch, Colour colour) {
    const auto shape = [=](double u, double v) {
        // The sine stays positive because `v` is squeezed into 0.03 to 0.995, which leaves a
        // narrow foot and a nearly pointed tip.
        const double across = (u - 0.5) * width * std::pow(sine(180 * mix(0.03, 0.995, v)), 0.7);
        // The arch grows with the square of the distance, and the height shrinks to make up for
        // it: with `arch` 0.4 the tip is 0.84 of `reach` high and 0.4 of it forward. The last term
        // drops both edges behind the midrib, folding the leaf.
        return Vec3{across, reach * v * (1 - 0.4 * arch * v * v), reach * arch * v * v - std::abs(across) * 0.4};
    };
    return surface(shape, 2, 8, material::plastic(colour).glossy(0.3).inked(0.6));
}

/// Leaves that point away from the middle of a ball.
Model leafBall(Random& random, double radius, int leaves, double leafSize) {
    const std::array kinds{blade(leafSize, leafSize * 0.7, 0.4, 0x3f8a3c),
                           blade(leafSize, leafSize * 0.7, 0.3, 0x63a53f)};
    Model ball;
    for (int leaf = 0; leaf < leaves; ++leaf) {
        // Degrees from straight up, so leaves cover the top and sides and a little below the
        // middle, but not the underside.
        const double tip = random.range(10, 115);
        const double angle = random.angle();
        const double out = radius * random.range(0.3, 1);
        // The same `angle` turns the leaf and places its foot, which makes it point outward. It
        // leans by 0.8 of its position angle, so a leaf at 100 degrees tilts 80 and looks slightly
        // lifted. The draws above have a statement each, which fixes their order for a given seed.
        ball.add(random.pick(kinds)).tilt(tip * 0.8).turn(angle).at(around(out * sine(tip), angle, out * cosine(tip)));
    }
    return ball;
}

Model geranium(Random& random) {
    Model plant = leafBall(random, 0.11, 70, 0.08).at(0, 0.07, 0);
    // The colour is picked once, so the flowers of one plant match.
    const Model floret = sphere(0.016, material::matte(random.pick({palette::red, palette::pink})).inked(0.4));
    for (int stalk = 0; stalk < 6; ++stalk) {
        const Vec3 head = around(0.1, stalk * 62, random.range(0.2, 0.32));
        plant.add(rod({}, head, 0.003, material::foliage(palette::grass)));
        for (int flower = 0; flower < 12; ++flower) {
            plant.add(floret).at(head + random.within({0.026, 0.018, 0.026}));
        }
    }
    return plant;
}

Model spikyPlant(Random& random) {
    Model plant;
    for (int leaf = 0; leaf < 22; ++leaf) {
        const double reach = random.range(0.28, 0.45);
        // 137.5 degrees is the golden angle, which keeps successive leaves from lining up. The
        // arch rises from 0 to 0.81, so the first leaves stand upright and the later ones bend
        // outward.
        plant.add(blade(reach, 0.045, leaf / 26.0, leaf % 3 ? 0x3f8a4c : 0x8fb548)).turn(leaf * 137.5);
    }
    return plant;
}

Model cactus(Random& random) {
    const Material hide = material::corrugated(0x4f9455, 0).sized(0.25).dirty(0).glossy(0.1);
    Model plant = capsule({}, {0, 0.26, 0}, 0.045, hide);
    // The arms are built one by one rather than mirrored, because each draws its own height.
    for (const double side : {-1, 1}) {
        const double y = random.range(0.06, 0.14);
        plant.add(
            taperedTube({{0, y, 0}, {side * 0.085, y + 0.015, 0}, {side * 0.1, y + 0.11, 0}}, 0.025, 0.027, hide));
        // Rounds off the end of the arm's tube, whose radius there is 0.027.
        plant.add(sphere(0.0265, hide)).at(side * 0.1, y + 0.11, 0);
    }
    // The capsule's top is at 0.26 + 0.045 = 0.305, where the flower is set.
    plant.add(extrusion(star(7, 0.03, 0.014), 0.012, material::matte(palette::pink))).tilt(-60).at(0, 0.305, 0.012);
    return plant;
}

Model trailingPlant(Random& random) {
    Model plant = leafBall(random, 0.07, 36, 0.07).at(0, 0.03, 0);
    for (int vine = 0; vine < 7; ++vine) {
        const double angle = vine * 51;
        // Goes out past the pot's rim before it drops. The end is up to 0.48 below the soil, about
        // 0.31 below the foot of the pot, so the plant needs a shelf or a call to `grounded`.
        const Path course = curvedPath({{},
                                        around(0.12, angle, 0.03),
                                        around(0.16, angle, -0.12),
                                        around(0.15, angle + 12, -random.range(0.25, 0.48))},
                                       Ends::Open, 4);
        plant.add(tube(course, 0.003, material::foliage(palette::grass)));
        for (const Vec3 node : course) {
            plant.add(leafBall(random, 0.005, 2, 0.055)).at(node);
        }
    }
    return plant;
}

Model littleTree(Random& random) {
    Model plant;
    for (const Vec3 crown : Path{{0, 0.47, 0}, {-0.11, 0.35, 0.04}, {0.11, 0.33, -0.03}}) {
        // The three branches share their first two points, so their lower parts merge into one
        // trunk.
        plant.add(taperedTube({{}, {0.01, 0.18, 0}, crown}, 0.014, 0.006, material::bark()));
        plant.add(leafBall(random, 0.09, 90, 0.06)).at(crown);
    }
    return plant;
}

Model greenery(Houseplant kind, Random& random) {
    switch (kind) {
    case Houseplant::Spiky: return spikyPlant(random);
    case Houseplant::Cactus: return cactus(random);
    case Houseplant::Trailing: return trailingPlant(random);
    case Houseplant::Tree: return littleTree(random);
    // The geranium is returned after the switch, so a value outside the enum also yields a plant
    // and no path ends without a return.
    case Houseplant::Geranium: break;
    }
    return geranium(random);
}

const Models models{
    {"home/guitar", [] { return guitar(); }},
    {"home/banjo", [] { return banjo(); }},
    {"home/trophyCup", [] { return trophyCup(1); }},
    {"home/houseplant",
     [] {
         Model row;
         // The count must match the number of `Houseplant` kinds, since the index is cast to one.
         for (int kind = 0; kind < 5; ++kind) {
             row.add(houseplant(static_cast<Houseplant>(kind)).grounded()).at(kind * 0.45, 0, 0);
         }
         // The catalogue entry shows all kinds side by side, 0.45 apart.
         return row;
     },
     {5, 12}},
};

} // namespace

Model guitar(Colour colour) {
    // Half an outline, from the tail up the right side to the neck; `symmetric` supplies the other
    // half.
    const Outline body = curved(
        symmetric(
            {{0, 0}, {0.13, 0.025}, {0.19, 0.13}, {0.165, 0.235}, {0.118, 0.31}, {0.14, 0.4}, {0.1, 0.475}, {0, 0.49}}),
        Ends::Closed);
    // One canvas unit is a centimetre of the body, which is 0.38 by 0.49, so the drawing fits the
    // outline. The hole, 15 from the top, lands at y = 0.34, between the bridge at 0.15 and the
    // heel at 0.385.
    Canvas face(38, 49);
    face.fill(colour.darker(0.55)).spray({19, 34}, 26, colour).spray({19, 34}, 20, colour).spray({19, 14}, 17, colour);
    face.oval({24.5, 20}, {4, 6}, palette::maroon, 25)
        .ring({19, 15}, 5.4, 0.8, palette::cream)
        .disc({19, 15}, 4.4, 0x150c08);
    Model guitar = frettedNeck(0.15, 0.385, 6);
    guitar.add(extrusion(body, 0.09, material::wood(0x5e2f1a).glossy(0.5)));
    // The face is centred at 0.047 and 0.006 thick, so its front is exactly at the z = 0.05 that
    // the neck is built for.
    guitar.add(extrusion(body, 0.006, material::plastic(colour).printed(face))).at(0, 0, 0.047);
    return guitar;
}

Model banjo() {
    // The drum is built lying flat, its axis along y, and is tipped to face +z when it joins the
    // neck.
    Model pot = cylinder(0.155, 0.07, material::wood(palette::brown));
    pot.add(cylinder(0.145, 0.074, material::matte(palette::cream).dirty(0.4)));
    pot.add(torus(0.15, 0.008, material::chrome())).at(0, 0.072, 0);
    pot.addRing(rod({0, 0.01, 0.16}, {0, 0.076, 0.158}, 0.005, material::chrome()), 18);
    // The neck is lowered before the drum is added, so the drum does not move with it. The top
    // drops to 0.95.
    Model banjo = frettedNeck(0.16, 0.35, 4).at(0, -0.05, 0);
    // The hooks reach 0.16 + 0.005 from the axis, so at a height of 0.165 the drum just touches
    // the ground.
    banjo.add(pot).tilt(90).at(0, 0.165, -0.026);
    return banjo;
}

Model trophyCup(int placing) {
    // Any placing other than 1 or 2 takes the last colour, zero and negative numbers included.
    const Material metal = material::metal(placing == 1   ? 0xf2bf3a
                                           : placing == 2 ? 0xd5d9dd
                                                          : palette::copper)
                               .glowing(0.08);
    Canvas plaque(80, 40, 96);
    plaque.fill(metal.colour).text(std::to_string(placing), {40, 20}, 28, palette::black);
    Model trophy = box({0.13, 0.075, 0.13}, material::wood(0x40261a));
    trophy.add(panel(plaque, 0.09)).at(0, 0.038, 0.066);
    // One profile runs up the outside to the rim at 0.355 and back down the inside to the axis,
    // which leaves the bowl hollow.
    trophy.add(lathe(curved({{0.052, 0.075},
                             {0.016, 0.1},
                             {0.012, 0.14},
                             {0.024, 0.155},
                             {0.016, 0.172},
                             {0.062, 0.215},
                             {0.078, 0.3},
                             {0.09, 0.355},
                             {0.09, 0.355},
                             {0.07, 0.3},
                             {0, 0.21}}),
                     metal));
    trophy.addPair(tube({{0.078, 0.32, 0}, {0.125, 0.335, 0}, {0.135, 0.28, 0}, {0.06, 0.215, 0}}, 0.007, metal));
    return trophy;
}

Model houseplant(Houseplant kind, int seed) {
    // The generator is local, so the same kind and seed give the same plant.
    Random random(seed);
    const Material clay = material::concrete(0xc0643a).sized(0.3);
    Model potted = cone(0.07, 0.1, potHeight - 0.02, clay);
    potted.add(pipe(0.112, 0.014, 0.04, clay)).at(0, potHeight - 0.03, 0);
    potted.add(cylinder(0.099, 0.02, material::matte(palette::soil))).at(0, potHeight - 0.025, 0);
    // 0.165 is also the top of the soil disc, so stems start right at its surface.
    potted.add(greenery(kind, random)).at(0, potHeight - 0.005, 0);
    // Scaling comes last and takes in the pot, which is why the tree's pot is twice as wide too.
    return potted.scale(kind == Houseplant::Tree ? 2 : 1);
}

} // namespace painter
