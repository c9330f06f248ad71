/*
 * Builds an old cabin cruiser on timber blocks, and a lifebuoy that it also carries. The shape of
 * the hull comes from one function, `hullPoint`, which is sampled for the planks, deck, transom,
 * stem, ribs and rails, so a change there moves them all together. It gives the +x side only; the
 * other side is a mirror image with a hole cut in it. The hold, the cabin and the blocks are
 * modelled separately and joined in `makeCruiser`, whose result is kept after the first call.
 */
#include "landmarks/boats.h"

#include "landmarks/fittings.h"

namespace painter {
namespace {

using namespace fitting;

constexpr double deckHeight = 2;
constexpr Vec3 breach{-1.1, 1.3, 1};

/// A point on the +x side of the hull: `along` from stern to bow, `up` from keel to gunwale.
Vec3 hullPoint(double along, double up) {
    // `bow` stays 0 over the first 45% of the length and rises to 1 at the stem, where it brings
    // the width to 0. At the keel `up` is 0 and so is x, which lets the mirrored halves meet. The
    // stern's gunwale is at (1.23, 2.15, -3.8), and the stem rakes from z = 3.2 at the keel to 4.2
    // at the top.
    const double bow = saturate((along - 0.45) / 0.55);
    const double width = 1.4 * (1 - std::pow(bow, 2.4)) * mix(0.88, 1, smoothstep(0, 0.4, along));
    return {width * std::pow(up, mix(0.28, 0.8, bow)), mix(0.5 + 0.2 * bow * bow, 2.15 + 0.4 * bow * bow, up),
            mix(-3.8, 3.2 + up, along)};
}

Path hullLine(double up) {
    Path line;
    // Gives 21 points, so index 12 is 60% along and 20 is the bow. `makeCruiser` picks the posts
    // of its railing by these indices, so keep the number of steps in line with it.
    for (int step = 0; step <= 20; ++step) {
        line.push_back(hullPoint(step / 20.0, up));
    }
    return line;
}

Model planking() {
    constexpr int strakes = 10;
    Model side;
    for (int strake = 0; strake < strakes; ++strake) {
        const Colour colour = strake < 3 ? palette::maroon : strake == 8 ? palette::teal : palette::white;
        const auto plank = [strake](double u, double v) {
            // Each plank covers a tenth of the height. Its lower edge stands out by 0.025 and its
            // upper edge by nothing, so it overlaps the plank below like clapboard.
            return hullPoint(u, (strake + v) / strakes) + Vec3{0.025 * (1 - v), 0, 0};
        };
        side.add(surface(plank, 24, 3, material::paintedWood(colour, 0.25)));
    }
    return side;
}

Model hull() {
    const Material timber = material::wood();
    const Model side = planking();
    // Below zero inside the hole, which is 0.66 high and about 1.24 long at mid height, shrinking
    // above and below. The noise depends only on the strip of 0.165 a point is in, the height of
    // one plank amidships ((2.15 - 0.5) / 10), so boards break at different lengths but each has a
    // straight end.
    const auto splinters = [](Vec3 point) {
        const double ragged = 0.22 * noise({0, std::floor(point.y / 0.165) * 3.7, 0.5});
        return std::max(std::abs(point.z - breach.z) - 0.62 - ragged + std::abs(point.y - breach.y) * 0.4,
                        std::abs(point.y - breach.y) - 0.33);
    };
    Model shell;
    shell.add(side);
    // Cut first and mirrored afterwards, so the hole ends up on the -x side. `splinters` reads
    // only y and z, which the mirror leaves alone.
    shell.add(carved(side, splinters, 0.06)).mirror();
    shell.addPair(tube(hullLine(1), 0.05, timber));
    Outline transom;
    Outline deck;
    Path stem;
    for (int step = 0; step <= 20; ++step) {
        const Vec3 edge = hullPoint(0, step / 20.0);
        const Vec3 rim = hullPoint(step / 20.0, 0.8);
        transom.emplace_back(edge.x, edge.y);
        deck.emplace_back(rim.x, rim.z);
        stem.push_back(hullPoint(1, step / 20.0));
    }
    shell.add(extrusion(symmetric(transom), 0.05, material::planks())).at(0, 0, -3.8);
    // The outline holds x and z; the tilt lays it flat with its second coordinate along z. It is
    // taken at 0.8 of the height, where the hull amidships is a little narrower than at the deck's
    // level, so the edge stays inside the planking.
    shell.add(extrusion(symmetric(deck), 0.04, material::planks(palette::driftwood))).tilt(90).at(0, deckHeight, 0);
    shell.add(tube(stem, 0.05, timber));
    shell.add(beam({0, 0.5, -3.4}, {0, 0.55, 3}, 0.12, 0.2, timber));
    shell.add(decal(Canvas(160, 30).text("MARIGOLD", {80, 15}, 18, palette::navy, {.face = Face::Serif}), 1.3, 0.3))
        .turn(-72)
        .at(-1, 1.86, 2.3);
    return shell;
}

Model hold() {
    Model inside;
    const Outline floor = symmetric({{0, -0.3}, {0.9, -0.3}, {0.68, 0.7}, {0.36, 1.7}, {0, 2.2}});
    inside.add(extrusion(floor, 0.04, material::planks())).tilt(90).at(0, 0.93, 0);
    inside.add(block({-0.85, 0.95, -0.3}, {0.85, deckHeight, -0.25}, material::planks(palette::brown)));
    // These ribs stand on the +x side, the far wall as seen through the hole, and only along the
    // stretch it shows. They are drawn in by 0.05 to lie inside the planks.
    for (const double along : {0.5, 0.57, 0.64, 0.71}) {
        Path rib;
        for (const double up : {0.1, 0.25, 0.5, 0.8}) {
            rib.push_back(hullPoint(along, up) - Vec3{0.05, 0, 0});
        }
        inside.add(tube(rib, 0.04, material::wood()));
    }
    inside.add(helix(0.17, 0.14, 4, 0.02, material::straw(palette::tan))).at(0.4, 0.96, 0.2);
    inside.add(lamp({.strength = 0.4, .halo = 0})).at(-0.5, 1.75, 1);
    return inside;
}

/// Stands on the middle of its floor.
Model cabin() {
    const Material white = material::paintedWood(palette::cream, 0.25);
    const Material brass = material::metal(palette::brass);
    const Outline end = opening({-1, 0}, {1, 1.75}, 0);
    Model room;
    room.addPair(wall(opening({-1.25, 0}, {1.25, 1.75}, 0),
                      {opening({-1.05, 0.95}, {-0.1, 1.55}), opening({0.05, 0.95}, {1.1, 1.55})}, white)
                     .turn(-90)
                     .at(1, 0, 0));
    room.add(wall(end, {opening({-0.9, 1}, {-0.04, 1.6}), opening({0.04, 1}, {0.9, 1.6})}, white)).at(0, 0, 1.25);
    room.add(wall(end, {}, white, {opening({-0.55, 0.05}, {0.3, 1.65})})).at(0, 0, -1.25);
    room.add(box({2.3, 0.12, 3.1}, material::paintedWood(palette::teal), 0.05)).at(0, 1.73, -0.05);
    room.add(block({-0.97, 0, 0.62}, {0.97, 0.8, 1.2}, material::planks(palette::brown)));
    room.add(block({-0.97, 0.8, 0.55}, {0.97, 0.85, 1.22}, material::wood()));
    Model helm;
    helm.add(torus(0.2, 0.02, material::wood(palette::brown)));
    // The spokes reach 0.29, past the rim's 0.2, and so form the handles. The wheel is made flat
    // and tilted up to face along z.
    helm.addRing(capsule({}, {0, 0, 0.29}, 0.013, material::wood()), 8);
    helm.add(sphere(0.045, brass));
    room.add(helm).tilt(90).at(0.62, 0.85, 0.5);
    room.addRow(gauge(0.05, 0.2).turn(180).at(-0.2, 0.92, 1.215), 4, {0.15, 0, 0});
    room.add(lever(0.16, palette::red)).at(-0.8, 0.85, 0.9);
    room.addPair(ringBuoy().scale(0.8).turn(90).at(1.08, 0.55, -0.55));
    room.add(rod({0, 1.8, 0.3}, {0, 2.7, 0.15}, 0.025, material::wood()));
    room.add(facet({{0, 2.68, 0.15}, {0, 2.42, 0.19}, {0.08, 2.48, -0.35}}, material::cloth(palette::red)));
    room.add(roundLamp(0.12)).at(0.5, 1.98, 1.2);
    room.add(lamp({.strength = 0.4, .halo = 0})).at(0, 1.55, 0);
    return room;
}

Model cribbing() {
    const Material timber = material::wood(palette::driftwood);
    Model blocks;
    for (const double place : {-2.7, -0.4, 1.9}) {
        blocks.addPair(box({0.22, 0.22, 0.9}, timber).at(0.45, 0, place));
        // Two layers of 0.22 bring the stack to 0.44, just below the hull's lowest point at 0.5;
        // the keel beam fills the difference.
        blocks.addRow(box({1.5, 0.22, 0.24}, timber).at(0, 0.22, place - 0.25), 2, {0, 0, 0.5});
    }
    blocks.addPair(beam({1.9, 0, -2.6}, {1.15, 1.3, -2.6}, 0.1, 0.1, timber));
    blocks.addPair(beam({1.95, 0, -0.6}, {1.18, 1.3, -0.6}, 0.1, 0.1, timber));
    return blocks;
}

Model makeCruiser() {
    Model boat = hull();
    boat.add(hold()).named("hold");
    boat.add(cabin()).at(0, deckHeight, -0.95).named("cabin");
    boat.add(cribbing());
    boat.add(box({1.4, 0.55, 1.7}, material::paintedWood(palette::cream), 0.12)).at(0, deckHeight, 1.1);
    boat.add(onBothSides(roundLamp(0.09, palette::sky.darker(0.4)), {0.71, 2.36, 1.1}));
    const Path gunwale = hullLine(1);
    boat.addPair(railing({gunwale[12], gunwale[15], gunwale[18], gunwale[20]}, material::steel(0.3), 0.45));
    boat.addPair(capsule({1.42, 1.45, -1.6}, {1.44, 1.8, -1.6}, 0.1, material::plastic(palette::orange)));
    boat.addPair(rod({1.44, 1.8, -1.6}, {1.42, 2.2, -1.6}, 0.012, material::straw()));
    Model screw;
    screw.addRing(ellipsoid({0.09, 0.015, 0.15}, material::metal(palette::brass)).roll(30).at(0, 0, 0.14), 3);
    boat.add(screw).tilt(90).at(0, 0.45, -3.7);
    boat.add(sidePlate(opening({-4.3, 0.2}, {-3.85, 0.95}, 0.12), 0.04, material::rust()));
    return boat.anchored();
}

const Models models{{"landmarks/cruiser", cabinCruiser, {.round = -70, .above = 10}}};

} // namespace

Model cabinCruiser() {
    // Built on the first call only, since carving and sampling the hull is much work; later calls
    // return a copy.
    static const Model model = makeCruiser();
    return model;
}

Model ringBuoy() {
    Model flat;
    flat.add(torus(0.27, 0.07, material::plastic(palette::red).dirty(0.3)));
    // Four short bands, 4 mm thicker than the ring so that they cover it.
    flat.addRing(torus(0.27, 0.074, material::cloth(palette::white), 32), 4);
    flat.add(torus(0.355, 0.009, material::straw(palette::tan)));
    return flat.tilt(90);
}

} // namespace painter
