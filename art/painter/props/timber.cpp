/*
 * Builds decks, stairs, ladders, boards and heaps of debris from boxes, beams and extruded
 * outlines. The deck, stairs and railing work out a whole number of bays or steps from the
 * requested size and spread them evenly to fill it. The irregular pieces draw colours, places and
 * tilts from a Random that helpers take by reference, so the order of the draws decides the
 * result, and adding one changes what follows for the same seed.
 */
#include "props/timber.h"

namespace painter {
namespace {

Material weathered(Colour colour, Random& random) {
    const Colour tone = colour.mixed(palette::timber, random.range(0, 0.5));
    return material::wood(tone.darker(random.range(0, 0.25)));
}

Model splintered(double length, Random& random) {
    Outline board{{-length / 2, 0.08}, {-length / 2, -0.08}};
    for (int tooth = 0; tooth < 6; ++tooth) {
        // Six teeth climb the right end from y -0.08 to 0.08. The odd ones sit 0.14 further back,
        // so the end lies up to 0.26 short of the full length, and a board must be clearly longer
        // than that.
        board.push_back({length / 2 - random.range(0, 0.12) - tooth % 2 * 0.14, tooth * 0.032 - 0.08});
    }
    const Material wood =
        random.chance(0.25) ? material::paintedWood(palette::red) : weathered(palette::driftwood, random);
    // Listing 0.025 twice makes two boards to one beam on average.
    return extrusion(board, random.pick({0.025, 0.025, 0.1}), wood, 0).tilt(90);
}

/// A place in a low heap: higher towards the middle.
Vec3 inHeap(double width, Random& random) {
    const Vec3 spot = random.inDisc(width * 0.4);
    // The greatest height falls off in a straight line, like a cone: at width 2.5 it is 0.6 in the
    // middle and 0 at a distance of 1.
    return spot + Vec3{0, (width * 0.4 - length(spot)) * random.range(0, 0.6), 0};
}

const Models models{
    {"timber/deck", [] { return plankDeck(); }},   {"timber/stairs", [] { return woodenStairs(); }},
    {"timber/ladder", [] { return ladder(); }},    {"timber/railing", [] { return woodenRailing(3); }},
    {"timber/stack", [] { return plankStack(); }}, {"timber/broken", [] { return brokenTimber(); }},
    {"timber/rubble", [] { return rubble(); }},    {"timber/cable drum", [] { return cableDrum(); }},
};

} // namespace

Model plankDeck(Vec3 size, Colour colour, int seed) {
    Random random(seed);
    const int boards = std::max(1, static_cast<int>(size.z / 0.17));
    const int bays = static_cast<int>(std::ceil(size.x / 1.6));
    // The nails and the trestles share first and bay, which keeps the nails over the joists. A
    // deck 4 long has 3 bays of 1.233, with trestles from -1.85 to 1.85.
    const Vec3 bay{(size.x - 0.3) / bays, 0, 0};
    const double first = 0.15 - size.x / 2;
    Model nails;
    nails.addRow(prism(6, 0.007, 0.002, material::iron(0.6)).at(first, size.y, 0), bays + 1, bay);
    Model deck;
    for (int board = 0; board < boards; ++board) {
        const double z = size.z * ((board + 0.5) / boards - 0.5);
        deck.add(box({size.x, 0.04, size.z / boards - 0.012}, weathered(colour, random), 0.004))
            .at(random.spread(0.03), size.y - 0.04, z);
        deck.addRow(nails.at(0, 0, z - 0.04), 2, {0, 0, 0.08});
    }
    const Material frame = material::wood(colour.darker(0.3));
    Model trestle = box({0.08, 0.15, size.z - 0.04}, frame).at(0, size.y - 0.19, 0);
    // The minimum of 0.01 keeps a post's height positive on a very low deck.
    trestle.addRing(box({0.13, std::max(0.01, size.y - 0.05), 0.13}, frame).at(0, 0, size.z / 2 - 0.12), 2);
    if (size.y > 1) {
        trestle.add(beam({0.08, 0.2, 0.12 - size.z / 2}, {0.08, size.y - 0.25, size.z / 2 - 0.12}, 0.04, 0.1, frame));
    }
    deck.addRow(trestle.at(first, 0, 0), bays + 1, bay);
    return deck;
}

Model woodenStairs(double height, double width, Colour colour) {
    const Material wood = material::wood(colour);
    const int steps = std::max(1, static_cast<int>(std::lround(height / 0.19)));
    const Vec3 climb{0, height, -1.4 * height};
    const Vec3 side{width / 2, 0, 0};
    Model stairs;
    // Tread tops fall on whole rises, the last one level with height: 1.2 gives 6 steps of 0.2,
    // and each goes back by 0.28, the depth of a tread.
    stairs.addRow(box({width, 0.04, 0.28}, wood).at(0, height / steps - 0.04, -0.14), steps, climb / steps);
    stairs.addPair(beam(side, side + climb - Vec3{0, 0.08, 0}, 0.05, 0.22, wood));
    if (height >= 1) {
        const Vec3 hand = side + Vec3{0, 1, 0};
        stairs.addRow(box({0.07, 1, 0.07}, wood).at(side), 3, climb / 2);
        stairs.add(beam(hand, hand + climb, 0.09, 0.05, wood));
    }
    return stairs;
}

Model ladder(double height, const Material& material) {
    Model ladder;
    ladder.addPair(box({0.04, height, 0.07}, material).at(0.21, 0, 0));
    // Rounding down leaves at least 0.1 free above the top rung: 2.6 gives 8 rungs, the last at
    // 2.4.
    ladder.addRow(rod({-0.235, 0.3, 0}, {0.235, 0.3, 0}, 0.017, material), static_cast<int>((height - 0.1) / 0.3),
                  {0, 0.3, 0});
    return ladder;
}

Model woodenRailing(double length, Colour colour) {
    const Material wood = material::wood(colour);
    // Needs a length above zero, since with no bays the spacing below would divide by zero.
    const int bays = static_cast<int>(std::ceil(length / 1.4));
    Model railing = box({length + 0.14, 0.04, 0.12}, wood).at(0, 0.96, 0);
    railing.addRow(box({0.08, 0.96, 0.08}, wood).at(-length / 2, 0, 0), bays + 1, {length / bays, 0, 0});
    railing.addRow(box({length, 0.09, 0.025}, wood).at(0, 0.25, 0.05), 2, {0, 0.34, 0});
    return railing;
}

Model plankStack(int seed) {
    Random random(seed);
    Model stack;
    for (int layer = 0; layer < 5; ++layer) {
        stack.addPair(box({0.06, 0.04, 0.85}, material::wood()).at(0.8, layer * 0.09, 0));
        // Integer division gives 0 for the first four layers and 1 for the fifth, so the top layer
        // lacks a board.
        for (int board = layer / 4; board < 4; ++board) {
            stack.add(box({2.4, 0.05, 0.17}, weathered(palette::driftwood, random), 0))
                .turn(random.spread(1.5))
                .at(random.spread(0.14), layer * 0.09 + 0.04, board * 0.19 - 0.29);
        }
    }
    return stack;
}

Model brokenTimber(double width, int seed) {
    Random random(seed);
    Model jumble;
    for (int index = 0; index < 6 + width * width * 4; ++index) {
        const Vec3 spot = inHeap(width, random);
        // The roll grows with height: 6 degrees either way on the ground, up to 36 from a height
        // of a third.
        jumble.add(splintered(random.range(0.6, std::min(2.2, width * 0.7)), random))
            .tilt(random.spread(30))
            .roll(random.spread(6 + std::min(30.0, spot.y * 90)))
            .turn(random.angle())
            .at(spot + Vec3{0, 0.03, 0});
    }
    return jumble;
}

Model rubble(double width, int seed) {
    static const std::array lumps{
        rock({0.5, 0.25, 0.4}, 1), rock({0.25, 0.2, 0.3}, 2), box({0.22, 0.07, 0.11}, material::concrete(0xa85438)),
        box({0.22, 0.07, 0.11}, material::concrete(0x8f4530)), box({0.45, 0.09, 0.35}, material::concrete())};
    Random random(seed);
    Model heap = rock({width * 0.75, width * 0.17, width * 0.75}, seed, material::gravel());
    for (int index = 0; index < 8 + width * width * 16; ++index) {
        heap.add(random.pick(lumps)).tilt(random.spread(35)).turn(random.angle()).at(inHeap(width, random));
    }
    heap.addRing(tube({{0.1, 0, 0}, {0.15, width * 0.22, 0.1}, {0.4, width * 0.32, 0.2}}, 0.008, material::rust()), 3);
    return heap;
}

Model cableDrum(double diameter, Colour cable) {
    Model cheek = extrusion(circle(0.5), {circle(0.045)}, 0.05, material::planks(palette::tan));
    cheek.add(pipe(0.11, 0.065, 0.01, material::iron(0.5))).tilt(90).at(0, 0, 0.025);
    cheek.addRing(prism(6, 0.02, 0.02, material::iron(0.5)).tilt(90).at(0, 0.24, 0.025), 6, {0, 0, 1});
    Model drum;
    drum.addRing(cheek.at(0, 0, 0.275), 2);
    drum.addRow(torus(0.33, 0.026, material::rubber(cable)).tilt(90).at(0, 0, -0.225), 10, {0, 0, 0.05});
    // The drum is made 1 across around the origin, so it must be scaled before it is lifted by
    // half the diameter.
    return drum.scale(diameter).at(0, diameter / 2, 0);
}

} // namespace painter
