/*
 * Builds fences and gates in tin, planks or chain link. cladding makes the facing for a given
 * length and height; fence adds posts and rails behind it, while yardGate mounts it in a pair of
 * framed leaves. A fence is centred on the origin along x with its face to +z, which is what lets
 * fenceBetween turn it and move it to a midpoint. cladding seeds one Random for the tin and plank
 * makers, so a seed repeats the same sheets or boards.
 */
#include "props/fences.h"

#include "props/scrap.h"
#include "props/variants.h"

namespace painter {
namespace {

Model tinCladding(double length, double height, Colour accent, Random& random) {
    using namespace palette;
    static const auto sheets = variants<3>([](int index) { return tinSheet({1, 2.3 + index * 0.01}); });
    // At least one sheet, each about 0.9 wide: a length of 6 gives 7 sheets at a pitch of 0.857.
    const int count = std::max(1, static_cast<int>(std::lround(length / 0.9)));
    const double pitch = length / count;
    Model cladding;
    for (int index = 0; index < count; ++index) {
        const Colour colour = random.pick({accent, accent, accent, silver, silver, cream, red, mustard, sky});
        const Material paint = material::paint(colour.faded(0.28), random.pick({0.3, 0.4, 0.62})).inked(0.5);
        // Sheets are 8% wider than their pitch and alternate between depths 0.03 and 0.06, so
        // neighbours overlap instead of lying in one plane.
        cladding.add(sheets(index).madeOf(paint))
            .scale(pitch * 1.08, height / 2.3 * random.range(0.93, 1.06), 1)
            .roll(random.spread(1.3))
            .at((index + 0.5) * pitch - length / 2, 0, 0.03 + index % 2 * 0.03);
    }
    return cladding;
}

Model plankCladding(double length, double height, Colour accent, Random& random) {
    const Outline pointed{{-0.08, 0}, {0.08, 0}, {0.08, height - 0.08}, {0, height}, {-0.08, height - 0.08}};
    const std::array boards{extrusion(pointed, 0.025, material::wood(palette::driftwood), 0),
                            extrusion(pointed, 0.025, material::wood(0x8a6a48), 0),
                            extrusion(pointed, 0.025, material::wood(0x74624e), 0),
                            extrusion(pointed, 0.025, material::paintedWood(accent.faded(), 0.4), 0)};
    Model cladding;
    // Boards are 0.16 wide at a pitch of 0.175, which leaves gaps of 0.015. Sinking some by up to
    // 0.14 makes the tops uneven.
    for (double x = 0.09 - length / 2; x < length / 2; x += 0.175) {
        cladding.add(random.pick(boards)).roll(random.spread(1)).at(x, random.range(-0.14, 0.03), 0.02);
    }
    return cladding;
}

Model cladding(FenceKind kind, double length, double height, Colour accent, int seed) {
    Random random(seed);
    switch (kind) {
    case FenceKind::Tin: return tinCladding(length, height, accent, random);
    case FenceKind::Planks: return plankCladding(length, height, accent, random);
    case FenceKind::ChainLink: break;
    }
    return facet(atDepth(rectangle({length, height - 0.1}, 0, {0, height / 2}), 0),
                 material::wireMesh(palette::slate).sized(1.8));
}

const Models models{
    {"fence/tin", [] { return fence(FenceKind::Tin, 6); }},
    {"fence/planks", [] { return fence(FenceKind::Planks, 5, 1.8); }},
    {"fence/chain link", [] { return fence(FenceKind::ChainLink, 5); }},
    {"fence/gate", [] { return yardGate(FenceKind::Tin); }},
    {"fence/latched gate", [] { return yardGate(FenceKind::ChainLink, 3.6, 0, palette::red, Fastening::Latch); }},
};

} // namespace

Model fence(FenceKind kind, double length, double height, int seed, Colour accent) {
    // There is one more post than bays, to close both ends: a length of 6 gives 2 bays and 3
    // posts, 3 apart.
    const int bays = std::max(1, static_cast<int>(std::lround(length / 2.6)));
    const double half = length / 2;
    Model fence;
    fence.add(cladding(kind, length, height, accent, seed));
    if (kind == FenceKind::ChainLink) {
        const Material steel = material::galvanised(0.3);
        const Model post = bentTube({{0, 0, 0}, {0, height, 0}, {0, height + 0.3, 0.2}}, 0.032, 0.05, steel);
        fence.addRow(post.at(-half, 0, -0.03), bays + 1, {length / bays, 0, 0});
        fence.addRow(rod({-half, 0.08, 0}, {half, 0.08, 0}, 0.018, steel), 2, {0, height - 0.13, 0});
        // The wires climb 0.09 for each 0.06 forward, the slope of the post's bent arm (0.3 by
        // 0.2), so they lie along it.
        fence.addRow(rod({-half, height + 0.1, 0.04}, {half, height + 0.1, 0.04}, 0.005, material::rust()), 3,
                     {0, 0.09, 0.06});
    } else {
        const Material wood = material::wood(0x6a543e);
        fence.addRow(box({0.13, height + 0.2, 0.13}, wood).at(-half, 0, -0.11), bays + 1, {length / bays, 0, 0});
        fence.addRow(box({length, 0.1, 0.045}, wood).at(0, height * 0.2, -0.03), 2, {0, height * 0.55, 0});
    }
    return fence;
}

Model fenceBetween(FenceKind kind, Vec3 from, Vec3 to, double height, int seed, Colour accent) {
    const Vec3 run = to - from;
    // A positive turn carries +x towards -z, hence the minus. A run straight along +z turns by -90
    // and the face then looks to -x; swapping the ends reverses it. If the two heights differ, the
    // fence stays level at their mean.
    return fence(kind, length(run), height, seed, accent)
        .turn(std::atan2(-run.z, run.x) * 180 / pi)
        .at((from + to) / 2);
}

Model yardGate(FenceKind kind, double width, double open, Colour colour, Fastening fastening) {
    const Material frame = material::paint(colour, 0.35);
    const double leafWidth = width / 2 - 0.03;
    Model leaf;
    leaf.add(cladding(kind, leafWidth - 0.1, 1.95, colour, 4)).at(leafWidth / 2, 0.15, -0.1);
    leaf.add(bentTube(atDepth(rectangle({leafWidth - 0.06, 2}, 0, {leafWidth / 2, 1.12}), 0), 0.032, 0.12, frame,
                      Ends::Closed));
    leaf.add(rod({0.05, 0.16, 0}, {leafWidth - 0.05, 2.08, 0}, 0.022, frame));
    leaf.add(rod({0.03, 1.1, 0}, {leafWidth, 1.1, 0}, 0.022, frame));
    Model gate;
    // The leaf is built with its hinge at x = 0, so it must turn before it moves out to -width /
    // 2. The pair mirrors it for the right side.
    gate.addPair(leaf.turn(-open).at(-width / 2, 0, 0));
    gate.addPair(box({0.2, 2.5, 0.2}, material::hazard(0.35)).at(width / 2 + 0.1, 0, 0));
    // The fastenings span the closed gap, so an open gate has none.
    if (open != 0)
        return gate;
    if (fastening == Fastening::Chain) {
        // The rings lie nearly flat round both end uprights, which stand 0.06 either side of the
        // centre.
        gate.addRow(torus(0.1, 0.012, material::steel(0.4)).roll(12).at(0, 1.16, 0), 2, {0, 0.04, 0});
        gate.add(box({0.08, 0.09, 0.03}, material::metal(palette::brass))).at(0, 1.06, 0.11);
        return gate;
    }
    // A flat bar pivoted on the left leaf drops into a hook on the right one, and a rod holds that leaf to the
    // ground. Either lifts by hand.
    const Material steel = material::galvanised(0.35);
    gate.add(box({0.08, 0.09, 0.025}, steel)).at(-0.24, 1.055, 0.045);
    gate.add(box({0.44, 0.05, 0.016}, steel)).roll(-3).at(-0.03, 1.085, 0.065);
    gate.add(sphere(0.026, material::plastic(palette::black))).at(0.17, 1.1, 0.08);
    // The hook comes forward to z = 0.09 and up to 1.15, so the bar, at z = 0.065 and about 1.08
    // to 1.13 high here, rests behind its upright.
    gate.add(bentTube({{0.13, 1.03, 0.03}, {0.13, 1.03, 0.09}, {0.13, 1.15, 0.09}}, 0.011, 0.012, steel));
    gate.add(rod({0.3, 0.02, 0.05}, {0.3, 0.8, 0.05}, 0.013, steel));
    gate.add(bentTube({{0.3, 0.8, 0.05}, {0.3, 0.86, 0.05}, {0.4, 0.86, 0.05}}, 0.011, 0.02, steel));
    gate.addRow(box({0.05, 0.04, 0.04}, steel).at(0.3, 0.25, 0.03), 2, {0, 0.45, 0});
    return gate;
}

} // namespace painter
