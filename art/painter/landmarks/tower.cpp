/*
 * Builds a six-storey lattice tower, standing or fallen, from one set of part builders. Each
 * storey is made at the origin as one face repeated four times. The standing tower stacks the
 * storeys under the platform, while the wreckage crumples the same storeys, lays them along -x and
 * ends with the platform on its side. Both share the footings, the width curve and the band
 * paints, so a change to these shows in both.
 */
#include "landmarks/tower.h"

#include "items/items.h"
#include "landmarks/fittings.h"
#include "people/moth.h"
#include "props/barrel.h"
#include "props/tire.h"
#include "staging/story_things.h"

namespace painter {
namespace {

using namespace fitting;

constexpr int storeys = 6;
constexpr double storeyHeight = towerPlatformHeight / storeys;
constexpr double footSpread = 3;
constexpr double platformReach = 2.7;

// Narrows the tower along a curve from 3 at the ground to 1.25 at the platform, quickly at first:
// about 2.58 at 4 up and 1.87 at 12. `height` must not pass `towerPlatformHeight`, as a negative
// base to the power of 1.5 gives NaN.
double halfWidth(double height) {
    return mix(1.25, footSpread, std::pow(1 - height / towerPlatformHeight, 1.5));
}

Material bandPaint(int storey) {
    return material::paint(storey % 2 == 0 ? palette::red : palette::cream, 0.22);
}

/// Stands on the origin.
Model towerStorey(int storey) {
    const Material paint = bandPaint(storey);
    const double low = halfWidth(storey * storeyHeight);
    const double high = halfWidth((storey + 1) * storeyHeight);
    // Where the two diagonals meet: they split the storey's height in the ratio low : high. The
    // lowest storey, with 3 and about 2.58, has its crossing at y = 2.15 and z = 2.78.
    const Vec3 crossing{0, storeyHeight * low / (low + high), 2 * low * high / (low + high)};
    Model face;
    // One leg is enough, because the ring of four faces brings the other three.
    face.add(beam({low, 0, low}, {high, storeyHeight, high}, 0.24, 0.24, paint));
    face.add(beam({-high, storeyHeight, high}, {high, storeyHeight, high}, 0.14, 0.18, paint));
    face.addPair(beam({low, 0, low}, {-high, storeyHeight, high}, 0.08, 0.12, paint));
    Model gusset;
    gusset.add(extrusion(rectangle({0.5, 0.5}, 0.05), 0.16, paint));
    gusset.addRing(sphere(0.035, material::steel(0.4)).at(0.15, 0.15, 0.08), 4, {0, 0, 1});
    face.add(gusset).roll(45).at(crossing);
    face.addPair(gusset.at(high - 0.15, storeyHeight - 0.12, high + 0.05));
    Model frame;
    frame.addRing(face, 4);
    return frame;
}

Model footings() {
    Model foot;
    foot.add(box({1.1, 0.45, 1.1}, material::concrete(), 0.05));
    foot.add(box({0.6, 0.5, 0.6}, material::iron(0.5)));
    foot.addRing(prism(6, 0.04, 0.58, material::steel(0.5)).at(0.23, 0, 0.23), 4);
    Model feet;
    feet.addRing(foot.at(footSpread, 0, footSpread), 4);
    return feet;
}

Model platform() {
    constexpr double edge = platformReach - 0.08;
    const Material yellow = material::paint(palette::yellow, 0.2);
    Model side;
    side.add(beam({-platformReach, -0.1, platformReach}, {platformReach, -0.1, platformReach}, 0.1, 0.34,
                  material::hazard(0.15).sized(2.5)));
    side.add(railing({{-edge, 0, edge}, {edge, 0, edge}}, yellow));
    side.add(beam({1.3, -2, 1.3}, {edge, -0.2, edge}, 0.12, 0.12, bandPaint(0)));
    side.add(beam({1.9, 0, 1.9}, {1.9, 3, 1.9}, 0.13, 0.13, bandPaint(1)));
    side.add(roundLamp(0.26)).tilt(35).turn(45).at(edge, 1.3, edge);
    // Four triangles lean inward to one peak: 2.77 at 64.4 degrees reaches 2.5 across, to the
    // middle, and 1.2 up, to 4.15. The mast starts just below that, at 4.1.
    side.add(extrusion({{-2.5, 0}, {2.5, 0}, {0, 2.77}}, 0.04, material::corrugated(palette::red, 0.25)))
        .tilt(-64.4)
        .at(0, 2.95, 2.5);
    Model deck;
    deck.add(block({-platformReach, -0.1, -platformReach}, {platformReach, 0, platformReach}, material::planks()));
    deck.addRing(side, 4);
    deck.add(rod({0, 4.1, 0}, {0, 6, 0}, 0.04, material::steel()));
    deck.add(sphere(0.16, material::glow(0xff4a2a))).at(0, 6, 0);
    return deck;
}

/// Larger than life, so that they can be made out from the ground.
Model stowedParts() {
    using story::Item;
    Model hoard;
    hoard.add(box({1.6, 1.1, 1.4}, material::planks())).at(-0.1, 0, 0.9);
    hoard.add(itemModel(Item::nos).sized(1.5)).at(-0.1, 1.1, 1.2);
    hoard.addRow(tire().scale(1.5).at(1.55, 0, 1.2), 6, {0.02, 0.31, -0.02});
    hoard.add(barrel(palette::blue)).scale(1.3).at(-1.6, 0, 2);
    hoard.add(itemModel(Item::battery).sized(0.75)).at(-1.6, 1.14, 2);
    hoard.add(box({1.3, 1.7, 1.2}, material::planks(palette::driftwood))).turn(15).at(-1.3, 0, -0.9);
    hoard.add(barrel(palette::yellow)).scale(1.3).at(1.5, 0, -1);
    hoard.add(itemModel(Item::oilCooler).sized(1)).turn(60).at(1.5, 1.14, -1);
    hoard.add(lamp({.strength = 3, .halo = 0})).at(0, 2.7, 1.6);
    return hoard;
}

/// A storey lying with its head to the left, from x = 0.
Model buckled(int storey, int seed) {
    return crumpled(towerStorey(storey), 0.3, 2.4, seed).roll(90).scale(1, 0.8, 1.05);
}

Model makeWreckage() {
    Model wreckage = footings();
    // The fixed seed gives the same wreckage on each build. All draws below share one sequence, so
    // adding or moving one changes what comes after it.
    Random random(5);
    for (const int corner : {45, 135, 225, 315}) {
        // A radius of 3 times the root of 2 at 45 degrees is the corner (3, 3), the middle of a
        // footing; 0.4 up starts the stump inside the block.
        const Vec3 foot = around(footSpread * std::sqrt(2), corner, 0.4);
        wreckage.add(
            beam(foot, foot + Vec3{-random.range(0.3, 1), random.range(0.7, 1.6), 0}, 0.24, 0.24, bandPaint(0)));
    }
    for (int storey = 0; storey < storeys; ++storey) {
        const Model piece = buckled(storey, storey).tilt(random.spread(14)).turn(random.spread(9));
        // Storeys 4 long lie 3.8 apart, so neighbours overlap a little; the last starts at x =
        // -23.6 and reaches the top at -27.
        wreckage.add(piece.grounded()).at(-4.6 - storey * 3.8, -0.3, storey % 3 * 0.3);
    }
    for (int index = 0; index < 26; ++index) {
        const Vec3 start{-random.range(2, 28), 0.06, random.spread(4.2)};
        const Vec3 reach = around(2.4, random.angle());
        const Material material = index % 3 == 0 ? material::wood() : bandPaint(index);
        wreckage.add(beam(start, start + reach + Vec3{0, random.range(0, 0.6), 0}, 0.16, 0.08, material));
    }
    wreckage.add(fallenTowerTop()).at(-27, 0, 0).named("top");
    return wreckage.anchored();
}

// `partsTower` needs a lambda because default arguments are not part of a function's type;
// `fallenTower` and `towerSign` take none and go in directly.
const Models models{
    {"landmarks/tower", [] { return partsTower(); }, {.round = 20, .above = 3}},
    {"landmarks/tower-top",
     [] {
         Model top = platform();
         top.add(stowedParts());
         return top;
     },
     {.round = 15, .above = 3}},
    {"landmarks/tower-fallen", fallenTower, {.round = -25, .above = 12}},
    {"landmarks/tower-sign", towerSign},
};

} // namespace

Model towerSign() {
    Canvas face(220, 150, 512);
    face.box({0, 0}, {220, 150}, palette::cream, 14).frame({9, 9}, {202, 132}, 6, palette::red, 10);
    face.draw(mothDrawing(), {30, 17}, {160, 117});
    Model sign;
    sign.add(extrusion(rectangle({2.2, 1.5}, 0.14), 0.04, material::paint(palette::cream, 0.08).printed(face)));
    sign.addPair(rivets({1.03, -0.6, 0.02}, {1.03, 0.6, 0.02}, 3, material::steel(0.4), 0.025));
    return sign.at(0, 0.75, 0);
}

Model partsTower(double lean) {
    static const Model standing = [] {
        Model shaft;
        for (int storey = 0; storey < storeys; ++storey) {
            shaft.add(towerStorey(storey)).at(0, storey * storeyHeight, 0);
        }
        Model top = platform();
        top.add(stowedParts());
        top.add(towerSign()).at(0, -1.8, platformReach);
        shaft.add(top).at(0, towerPlatformHeight, 0).named("top");
        // Shifts the left feet onto x = 0, so that the roll by `lean` pivots on them; the later
        // move by -footSpread undoes the shift. The footings are added outside the rolled part and
        // stay level.
        return Model(shaft.at(footSpread, 0, 0)).anchored();
    }();
    Model tower = footings();
    tower.add(standing).roll(lean).at(-footSpread, 0, 0);
    return depicting(things::tower, "standing", tower);
}

Model fallenTower() {
    static const Model model = depicting(things::tower, "fallen", makeWreckage());
    return model;
}

Model fallenTowerTop() {
    // Grounded after the turns, since these change which point is lowest, then sunk by 0.6 into
    // the ground.
    static const Model model = depicting(things::tower, "fallen",
                                         crumpled(platform(), 0.14, 2, 3).roll(72).turn(20).grounded().at(0, -0.6, 0));
    return model;
}

Model towerWreckage(int seed) {
    // An even seed takes storey 3, in cream, and a positive odd one storey 4, in red; the stretch
    // makes a length of 4 into 5.6.
    return depicting(things::tower, "fallen", buckled(3 + seed % 2, seed).scale(1.4, 1, 1).grounded().at(0, -0.15, 0));
}

} // namespace painter
