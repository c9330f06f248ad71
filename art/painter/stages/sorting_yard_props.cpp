/*
 * Makes the sorting yard's shared props: the gate, and the bales, sheets, crates and cans that
 * fill its views. Piles draw their variety from a Random started with the caller's seed, so the
 * same arguments give the same pile. An added or reordered draw changes everything drawn after it.
 */
#include "stages/sorting_yard.h"

#include "props/fences.h"
#include "props/scrap.h"
#include "props/signs.h"
#include "props/stores.h"
#include "props/variants.h"

namespace painter::sorting {
namespace {

Model bottleCrate(Colour colour, Colour glass) {
    const Material plastic = material::plastic(colour).dirty(0.4);
    const auto side = [&](double width) {
        // The second outline is the handhold, cut 0.09 narrower than the side.
        return extrusion(rectangle({width, 0.28}, 0.01, {0, 0.14}), {rectangle({width - 0.09, 0.12}, 0.02, {0, 0.17})},
                         0.018, plastic);
    };
    Model crate = box({0.54, 0.02, 0.38}, plastic);
    crate.addRing(side(0.56).at(0, 0, 0.19), 2);
    crate.addRing(side(0.4).turn(90).at(0.27, 0, 0), 2);
    const Model bottle = glassBottle(glass).scale(0.9);
    // Three rows of six bottles, from x = -0.21 to 0.21, standing on the 0.02 thick base.
    for (const double z : {-0.12, 0.0, 0.12}) {
        crate.addRow(bottle.at(-0.21, 0.02, z), 6, {0.084, 0, 0});
    }
    return crate;
}

} // namespace

Model gate(double open) {
    // A board is wired through the mesh of the left leaf, low enough to leave the view through the gate clear: the
    // paint yard's on the sorting yard's side, and the sorting yard's on the back.
    Model boards;
    boards.add(wayBoard(WayTo::PaintYard)).roll(-2).at(1.4, 0.9, 0.06);
    boards.add(wayBoard(WayTo::SortingYard)).turn(180).roll(3).at(1.38, 0.88, -0.14);
    Model gate = yardGate(FenceKind::ChainLink, 3.6, open, palette::red, Fastening::Latch);
    // The boards are placed from the left hinge, half the gate's width of 3.6 from its middle.
    // Turning them before the move to -1.8 swings them about that hinge along with the leaf.
    gate.add(boards).turn(-open).at(-1.8, 0, 0);
    return depicting(things::paintYardGate, open > 0 ? "open" : "shut on its latch", gate.anchored());
}

Model baleWall(int across, int courses, int seed) {
    Random random(seed);
    Model wall;
    for (int course = 0; course < courses; ++course) {
        // Whole-number division drops one bale every second course: 2 across and 4 high gives 2,
        // 2, 1, 1.
        const int bales = std::max(1, across - course / 2);
        for (int index = 0; index < bales; ++index) {
            const Model bale = plasticBale(random.seed());
            // Centres each course: three bales stand at -1.25, 0 and 1.25, two at -0.625 and
            // 0.625, over the joints.
            wall.add(bale).turn(random.spread(6)).at((index - (bales - 1) / 2.0) * 1.25, course * 0.85, 0);
        }
    }
    return wall;
}

Model sheetRow(int sheets, int seed) {
    Random random(seed);
    Model row;
    for (int index = 0; index < sheets; ++index) {
        const bool inFront = index % 2 == 1;
        // Every second sheet stands in front and is 0.35 shorter, so the one behind shows above
        // it.
        const Vec2 size{0.88, random.range(1.3, 1.7) - (inFront ? 0.35 : 0)};
        const Colour colour = random.pick({palette::silver, palette::cream, palette::sky, palette::mustard});
        const Model sheet = tinSheet(size, colour, random.range(0.4, 0.6));
        row.add(sheet).roll(random.spread(3)).tilt(-9).at(index * 0.62, 0, inFront ? 0.52 : 0.34);
    }
    return row;
}

Model bottleCrates(int crates, int seed) {
    constexpr std::array<Colour, 4> colours{palette::red, palette::yellow, bottleGreen, palette::cream};
    // Built once and kept for later calls, so the lambda must copy colours, which ends with this
    // call. The 4 must match the array's length.
    static const auto takes =
        variants<4>([=](int take) { return bottleCrate(colours[take], take % 2 ? 0x2f6b35 : 0x8a4a1c); });
    Random random(seed);
    Model stack;
    for (int index = 0; index < crates; ++index) {
        stack.add(takes(seed + index)).turn(random.spread(5)).at(0, index * 0.28, 0);
    }
    return stack;
}

Model tinCan(int seed) {
    static const auto takes = variants<12>([](int take) {
        const Colour colour = Random(take).colour();
        Canvas label(90, 40, 96);
        label.box({0, 4}, {90, 32}, colour).oval({45, 20}, {13, 10}, palette::cream).disc({45, 20}, 5, colour.darker());
        label.box({0, 17}, {24, 6}, palette::cream).box({66, 17}, {24, 6}, palette::cream);
        Model can = cylinder(0.045, 0.13, material::paint(palette::silver, 0.1).sized(0.2).printed(label));
        can.addRow(torus(0.044, 0.004, material::steel()), 2, {0, 0.13, 0});
        return can;
    });
    return takes(seed);
}

Model canSpill(double width, int cans, int seed) {
    Random random(seed);
    Model spill;
    for (int index = 0; index < cans; ++index) {
        const Vec3 place = random.inDisc(width / 2);
        const Model can = tinCan(random.seed());
        if (random.chance(0.25)) {
            spill.add(can).at(place);
        } else {
            // A lying can is raised by its radius, 0.045, to rest on the ground.
            spill.add(can.centred()).roll(90).turn(random.angle()).at(place + Vec3{0, 0.045, 0});
        }
    }
    return spill;
}

} // namespace painter::sorting
