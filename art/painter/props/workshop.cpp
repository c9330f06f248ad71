/*
 * Builds workshop furniture and the small goods that fill it out of simple solids in nested
 * models. Larger pieces call smaller ones: the fitted bench takes the plain bench and the
 * pegboard, and both benches and the shelving fill their surfaces through one routine that lays
 * out rows of parts. Heights are plain numbers repeated between these methods, so a bench top
 * moved in one place leaves the things standing on it behind. Random choices come from generators
 * seeded by the caller, except for the shared stock of goods, which has a fixed seed. The order of
 * draws therefore decides what a seed looks like.
 */
#include "props/workshop.h"

#include "model/kit.h"
#include "props/crockery.h"

namespace painter {
namespace {

// The tools of the pegboard hang from the origin.

Model hungSpanner(double reach) {
    const Material steel = material::steel().coloured(0xc9ced2);
    const double head = 0.012 + reach * 0.06;
    Model spanner = extrusion(rectangle({head * 0.8, reach - 2 * head}, 0, {0, -reach / 2}), 0.007, steel);
    spanner.add(extrusion(circle(head), {circle(head * 0.55, {}, 6)}, 0.01, steel)).at(0, -head / 2, 0);
    // The arc covers 300 degrees and leaves its gap at the bottom. The two added points lead the
    // outline back up to the centre, which cuts the open jaw.
    spanner.add(extrusion(joined({arc({}, head * 1.1, -60, 240), {{-head * 0.5, 0}, {head * 0.5, 0}}}), 0.01, steel))
        .at(0, head / 2 - reach, 0);
    return spanner;
}

Model hungHammer() {
    Model hammer = capsule({}, {0, -0.29, 0}, 0.014, material::wood());
    hammer.add(extrusion({{-0.065, -0.03}, {-0.02, 0.018}, {0.06, 0.018}, {0.06, -0.018}, {-0.02, -0.014}}, 0.032,
                         material::iron()));
    return hammer;
}

Model hungScrewdriver(Colour colour) {
    Model driver = capsule({}, {0, -0.075, 0}, 0.015, material::plastic(colour));
    driver.add(rod({}, {0, -0.22, 0}, 0.004, material::chrome()));
    return driver;
}

Model hungPliers(Colour colour) {
    // The jaw lies left of the centre line and its grip swings over to the right. Mirroring this
    // half makes the two cross just below y = -0.06, as pliers do at their pivot.
    Model half = taperedTube({{-0.012, -0.06, 0}, {-0.004, 0, 0}}, 0.012, 0.004, material::iron());
    half.add(tube({{-0.008, -0.06, 0}, {0.024, -0.11, 0}, {0.028, -0.2, 0}}, 0.008, material::plastic(colour)));
    Model pliers;
    pliers.addPair(half);
    return pliers;
}

Model hungSaw() {
    Outline blade{{0.04, -0.1}, {0.04, -0.36}};
    for (int tooth = 0; tooth <= 26; ++tooth) {
        // Walks up the cutting edge from the tip to the handle, with odd points pushed out 0.008
        // as teeth: x goes -0.005, -0.0148, -0.0086. The steady 0.0018 widens the blade upwards.
        // Point 26 ends at y = -0.1, level with the first point, so the outline closes square.
        blade.emplace_back(-0.005 - tooth * 0.0018 - tooth % 2 * 0.008, -0.36 + tooth * 0.01);
    }
    Model saw = extrusion(blade, 0.003, material::steel(0.25), 0);
    saw.add(extrusion(rectangle({0.1, 0.12}, 0.03), {rectangle({0.055, 0.04}, 0.015, {0, 0.015})}, 0.02,
                      material::wood(0x9a4a26)))
        .at(-0.005, -0.05, 0);
    return saw;
}

Model anyHungTool(Random& random) {
    // Drawn before the tool is chosen, even for a hammer or saw that has no use for it, so the
    // choice of tool does not change how many draws are made here.
    const Colour colour = random.pick({palette::red, palette::yellow, palette::blue});
    switch (random.below(6)) {
    case 0: return hungHammer();
    case 1: return hungSaw();
    case 2:
    case 3: return hungPliers(colour);
    default: return hungScrewdriver(colour);
    }
}

Canvas partsLabel(Random& random, Colour colour) {
    Canvas label(100, 50, 128);
    label.fill(palette::cream).box({0, 0}, {100, 8}, colour);
    label.polygon(circle(15, {22, 29}, 6), palette::charcoal).disc({22, 29}, 7, palette::cream);
    // Doubling keeps the sizes even: a draw of 5 prints M10.
    return label.text("M" + std::to_string(2 * random.between(2, 9)), {68, 29}, 20, palette::charcoal, {.width = 52});
}

Model paintTin(Random& random) {
    const Colour colour = random.colour();
    const double radius = random.range(0.05, 0.08);
    const double height = random.range(0.11, 0.19);
    Model tin = cylinder(radius, height, material::steel(0.25));
    // The paint covers 0.14 to 0.86 of the height and leaves bare steel at both ends. The label is
    // 0.001 further out than the paint, so the two surfaces do not coincide.
    tin.add(pipe(radius + 0.001, 0.002, height * 0.72, material::paint(colour, 0.15))).at(0, height * 0.14, 0);
    tin.add(
        lathe({{radius + 0.002, height * 0.35}, {radius + 0.002, height * 0.65}}, material::matte(palette::cream), 80));
    tin.add(torus(radius - 0.003, 0.004, material::steel())).at(0, height, 0);
    return tin;
}

Model partsCarton(Random& random) {
    // Values in braces are evaluated left to right, so the width is always drawn before the
    // height.
    const Vec3 size{random.range(0.13, 0.22), random.range(0.08, 0.12), 0.2};
    const Colour colour = random.colour();
    Model carton = box(size, material::matte(palette::tan).dirty(0.3), 0.003);
    carton.add(box({size.x + 0.006, 0.022, size.z + 0.006}, material::matte(colour).dirty(0.3), 0.002))
        .at(0, size.y - 0.02, 0);
    carton.add(panel(partsLabel(random, colour), 0.09)).at(0, size.y * 0.4, 0.101);
    // A copy, so that the carton put on top is a single one. It rests at 0.002 above the box
    // because the coloured band ends there.
    Model pile = carton;
    if (random.chance(0.5)) {
        pile.add(carton).turn(random.spread(9)).at(0, size.y + 0.002, 0);
    }
    return pile;
}

Model boltBin(Random& random) {
    const Material plastic = material::plastic(random.pick({palette::red, palette::yellow, palette::blue})).dirty(0.3);
    Model bin = box({0.16, 0.06, 0.21}, plastic);
    // The outline is drawn in side view and turned, which sends its +x end to the back. The high
    // edge then meets the back wall, and the edge cut down to 0.065 faces the front.
    bin.addPair(extrusion({{-0.105, 0}, {0.105, 0}, {0.105, 0.12}, {-0.05, 0.12}, {-0.105, 0.065}}, 0.006, plastic)
                    .turn(90)
                    .at(0.08, 0, 0));
    bin.add(box({0.16, 0.12, 0.006}, plastic)).at(0, 0, -0.103);
    Model bolt = prism(6, 0.014, 0.01, material::steel(0.2));
    bolt.add(cylinder(0.007, 0.05, material::steel(0.2)));
    // The base is solid up to 0.06, so a dozen bolts scattered about y = 0.078 are enough to make
    // the bin look full.
    for (int count = 0; count < 12; ++count) {
        const Vec3 direction = random.within({1, 0.4, 1});
        bin.add(bolt).aim(direction).at(Vec3{0, 0.078, 0.015} + random.within({0.035, 0.01, 0.055}));
    }
    return bin;
}

const Models models{
    {"workshop/fittedWorkbench", [] { return fittedWorkbench(); }, {20, 15}},
    {"workshop/benchVise", [] { return benchVise(); }, {55, 20}},
    {"workshop/rollingToolChest", [] { return rollingToolChest(); }},
    {"workshop/steelToolbox", [] { return steelToolbox(); }},
    {"workshop/pumpOilCan", [] { return pumpOilCan(); }},
    {"workshop/partsShelving", [] { return partsShelving(); }, {20, 12}},
};

} // namespace

Model benchVise(Colour colour) {
    const Material cast = material::paint(colour, 0.25);
    const Model jaw =
        extrusion(rounded({{0, 0.05}, {0.08, 0.05}, {0.075, 0.13}, {0.03, 0.19}, {0, 0.19}}, 0.015), 0.11, cast);
    Model vise = cylinder(0.085, 0.03, cast);
    vise.add(box({0.09, 0.09, 0.16}, cast, 0.015)).at(0, 0.025, -0.03);
    // Both jaws use one outline whose flat face is at x = 0. Opposite turns set these faces
    // towards each other at z = 0.03 and z = 0.085, a gap of 0.055.
    vise.add(jaw).turn(90).at(0, 0, 0.03);
    vise.add(jaw).turn(-90).at(0, 0, 0.085);
    // The steel plates sit across the jaw faces, at z = 0.034 and 0.034 + 0.047 = 0.081. They have
    // to move with the jaws.
    vise.addRow(box({0.125, 0.028, 0.012}, material::steel()).at(0, 0.165, 0.034), 2, {0, 0, 0.047});
    vise.add(rod({0, 0.08, -0.14}, {0, 0.08, 0.2}, 0.018, material::steel()));
    Model handle = rod({0, -0.12, 0}, {0, 0.07, 0}, 0.006, material::chrome());
    // The second ball is 0.19 above the first, at y = 0.07, the other end of the rod. The rod is
    // off centre, as if it had slid through the screw.
    handle.addRow(sphere(0.012, material::chrome()).at(0, -0.12, 0), 2, {0, 0.19, 0});
    vise.add(handle).roll(60).at(0, 0.08, 0.188);
    return vise;
}

Model workbench(double width, int seed) {
    const Material frame = material::paintedWood(palette::teal.darker(0.15), 0.4);
    // The top is 0.07 thick and starts at 0.83, so its surface is at 0.9. The vise and the things
    // on the fitted bench use that height directly, and the legs are 0.83 long to meet its
    // underside.
    Model bench = box({width, 0.07, 0.7}, material::planks().dirty(0.55)).at(0, 0.83, 0);
    Model trestle = box({0.06, 0.08, 0.56}, frame).at(0, 0.12, 0);
    trestle.addRow(box({0.09, 0.83, 0.09}, frame).at(0, 0, -0.27), 2, {0, 0, 0.54});
    trestle.addRow(sphere(0.013, material::steel(0.3)).at(0, 0.16, 0.315), 2, {0, 0.6, 0});
    bench.addPair(trestle.at(width / 2 - 0.12, 0, 0));
    bench.add(box({width - 0.24, 0.15, 0.56}, frame)).at(0, 0.68, 0);
    bench.add(box({width - 0.2, 0.03, 0.56}, material::planks(palette::driftwood))).at(0, 0.2, 0);
    Model drawer = box({0.42, 0.11, 0.03}, material::wood());
    drawer.add(torus(0.04, 0.006, material::steel(), 180)).at(0, 0.055, 0.015);
    // The drawer centres scale with the bench but the fronts stay 0.42 wide. The two keep apart
    // while `width` * 0.16 exceeds 0.21, so from a width of about 1.32.
    bench.addPair(drawer.at(width * 0.16, 0.7, 0.285));
    // Taking 0.45 off the width keeps the goods between the legs. They stand at 0.23, the top of
    // the shelf.
    bench.add(smallPartsRow(width - 0.45, seed)).at(0, 0.23, 0.12);
    bench.add(benchVise()).at(0.25 - width / 2, 0.9, 0.24);
    return bench;
}

Model toolPegboard(double width, int seed) {
    // The print uses 100 units to one unit of board, so the holes are 0.05 apart.
    Canvas holes(width * 100, 80, 768);
    holes.fill(0xb08a58);
    for (double x = 4; x < width * 100; x += 5) {
        for (double y = 5; y < 80; y += 5) {
            holes.disc({x, y}, 0.55, palette::soil);
        }
    }
    Model board = extrusion(rectangle({width, 0.8}), 0.012, material::matte(palette::tan).dirty(0.35).printed(holes))
                      .at(0, 0, 0.01);
    board
        .add(extrusion(rectangle({width + 0.04, 0.84}), {rectangle({width - 0.02, 0.78})}, 0.03,
                       material::wood(palette::brown)))
        .at(0, 0, 0.015);
    Random random(seed);
    // One row of mixed tools just below the middle, 0.14 apart: ten of them at the default width.
    for (double x = 0.13 - width / 2; x < width / 2 - 0.08; x += 0.14) {
        const double askew = random.spread(5);
        board.add(anyHungTool(random)).roll(askew).at(x, 0.01, 0.035);
    }
    // Leaves 0.4 of the width free, chiefly for the coil at the right. The default 1.6 gives 13
    // spanners. A width below 0.49 gives none, and the loop with its division does not run.
    const int spanners = static_cast<int>((width - 0.4) / 0.09);
    for (int spanner = 0; spanner < spanners; ++spanner) {
        // A failed chance leaves an empty place and does not close the row up.
        if (random.chance(0.88)) {
            // The factor 1.0 forces a floating-point division; with integers each share would be 0
            // and the spanners would be the same length. They shrink from 0.27 towards 0.12.
            board.add(hungSpanner(mix(0.27, 0.12, 1.0 * spanner / spanners)))
                .at(0.1 - width / 2 + spanner * 0.09, 0.34, 0.028);
        }
    }
    board.add(helix(0.09, 0.035, 4, 0.007, material::rubber(palette::orange)))
        .tilt(90)
        .at(width / 2 - 0.17, 0.23, 0.025);
    return board;
}

Model fittedWorkbench(double width, int seed) {
    Model bench = workbench(width, seed);
    bench.addPair(box({0.06, 1.85, 0.04}, material::wood(palette::brown)).at(width / 2 - 0.2, 0, -0.37));
    // With its frame the board is 0.84 high, so centred at 1.43 it ends at 1.85, level with the
    // posts. Its back touches their front faces at z = -0.35.
    bench.add(toolPegboard(width - 0.1, seed)).at(0, 1.43, -0.35);
    // `seed` + 1 keeps this row from repeating the one on the shelf below.
    bench.add(smallPartsRow(width * 0.4, seed + 1)).scale(0.75).at(width * 0.3, 0.9, -0.22);
    bench.add(pumpOilCan()).at(-width * 0.15, 0.9, -0.16);
    bench.add(coffeeMug(palette::white)).at(0.02, 0.9, -0.1);
    return bench;
}

Model rollingToolChest(Colour colour) {
    const Material paint = material::paint(colour, 0.2);
    Model chest = box({0.72, 0.86, 0.44}, paint.coloured(colour.darker(0.2)), 0.012).at(0, 0.12, 0);
    chest.add(box({0.68, 0.015, 0.4}, material::rubber())).at(0, 0.98, 0);
    // Drawers stack upwards with gaps of 0.01 and end at 0.95, below the cabinet top at 0.98. A
    // change to the heights has to fit that space.
    double y = 0.15;
    for (const double height : {0.22, 0.16, 0.13, 0.09, 0.08, 0.07}) {
        // The open drawer is picked out by its height. The exact comparison works because both
        // sides come from the same literal, so the two 0.09s must be changed together.
        const double pulled = height == 0.09 ? 0.16 : 0;
        chest.add(box({0.66, height, 0.2}, paint, 0.006)).at(0, y, 0.135 + pulled);
        chest.add(box({0.56, 0.018, 0.022}, material::chrome())).at(0, y + height - 0.035, 0.243 + pulled);
        if (pulled > 0) {
            chest.add(box({0.63, 0.002, 0.17}, material::rubber(), 0)).at(0, y + height, 0.295);
            // Tilted flat, the spanners point forwards from z = 0.23 and lie on the mat that
            // covers the drawer.
            chest.addRow(hungSpanner(0.14).tilt(-90).at(-0.24, y + height + 0.006, 0.23), 7, {0.08, 0, 0});
        }
        y += height + 0.01;
    }
    // The wheel centre is as high as its radius, 0.048, so it touches the floor. The bracket spans
    // 0.045 to 0.12, where the cabinet begins.
    Model castor = cylinder(0.048, 0.035, material::rubber()).roll(90).at(0.018, 0.048, 0);
    castor.add(box({0.05, 0.075, 0.045}, material::steel())).at(0, 0.045, 0);
    for (const double z : {-0.16, 0.16}) {
        chest.addPair(castor.at(0.29, 0, z));
    }
    chest.add(bentTube({{0.36, 0.88, -0.15}, {0.43, 0.88, -0.15}, {0.43, 0.88, 0.15}, {0.36, 0.88, 0.15}}, 0.011, 0.03,
                       material::chrome()));
    return chest;
}

Model steelToolbox(Colour colour) {
    const Material paint = material::paint(colour, 0.3);
    Model toolbox = box({0.47, 0.14, 0.2}, paint, 0.006);
    // The lid is a cross-section extruded 0.48 and turned to run along x. It sinks 0.002 into the
    // box so that no gap shows, and the latches bridge the joint.
    toolbox
        .add(extrusion({{-0.105, 0}, {0.105, 0}, {0.105, 0.025}, {0.06, 0.065}, {-0.06, 0.065}, {-0.105, 0.025}}, 0.48,
                       paint))
        .turn(90)
        .at(0, 0.138, 0);
    toolbox.add(bentTube({{-0.08, 0.2, 0}, {-0.08, 0.24, 0}, {0.08, 0.24, 0}, {0.08, 0.2, 0}}, 0.008, 0.02,
                         material::chrome()));
    toolbox.addPair(box({0.032, 0.06, 0.012}, material::chrome()).at(0.14, 0.1, 0.106));
    return toolbox;
}

Model pumpOilCan(Colour colour) {
    const Material brass = material::metal(palette::brass);
    Model can =
        lathe({{0, 0}, {0.052, 0}, {0.05, 0.095}, {0.022, 0.12}, {0, 0.12}}, material::paint(colour, 0.15, 0.5));
    can.add(cylinder(0.022, 0.025, brass)).at(0, 0.118, 0);
    can.add(taperedTube({{0, 0.14, 0}, {-0.03, 0.2, 0}, {-0.13, 0.26, 0}}, 0.007, 0.003, brass));
    can.add(tube({{0.02, 0.125, 0}, {0.085, 0.115, 0}, {0.09, 0.05, 0}, {0.05, 0.025, 0}}, 0.006, material::steel()));
    can.add(beam({0, 0.145, 0}, {0.07, 0.16, 0}, 0.014, 0.004, material::steel()));
    return can;
}

Model smallPartsRow(double width, int seed) {
    // The 27 goods are built once, from a fixed seed, and copied into rows. A row's own seed
    // affects only which goods it takes, their gaps and their turns.
    static const auto stock = [] {
        Random random(11);
        std::vector<Model> goods;
        for (int batch = 0; batch < 8; ++batch) {
            // The braces fix the order of these calls, which share one generator. Swapping them
            // would change the goods in every row.
            goods.insert(goods.end(), {paintTin(random), partsCarton(random), boltBin(random)});
        }
        goods.insert(goods.end(),
                     {preserveJar(palette::grey), preserveJar(palette::brass), preserveJar(palette::rust)});
        return goods;
    }();
    Random random(seed);
    Model row;
    // Fills from the left until a thing does not fit, so some space may stay free at the right,
    // and a width too small for the first pick gives an empty row. From x = -0.3, a room of 0.2
    // puts the thing at -0.2 and the next room starts at -0.1.
    for (double x = -width / 2;;) {
        const Model& thing = random.pick(stock);
        const double room = thing.bounds().size().x + random.range(0.01, 0.04);
        if (x + room > width / 2) {
            return row;
        }
        row.add(thing).turn(random.spread(7)).at(x + room / 2, 0, 0);
        x += room;
    }
}

Model partsShelving(double width, int shelves, int seed, Colour colour) {
    constexpr double pitch = 0.42;
    const Material paint = material::paint(colour, 0.35);
    // The posts end 0.12 above the top shelf: five shelves give posts of 1.9 and a last shelf at
    // 1.78.
    const double height = shelves * pitch - 0.2;
    Model rack;
    for (const double z : {-0.19, 0.19}) {
        rack.addPair(box({0.035, height, 0.035}, paint).at(width / 2, 0, z));
    }
    rack.addPair(beam({-width / 2, 0.1, -0.2}, {width / 2, height - 0.1, -0.2}, 0.005, 0.025, paint));
    for (int shelf = 0; shelf < shelves; ++shelf) {
        const double y = 0.1 + shelf * pitch;
        rack.add(box({width, 0.035, 0.4}, paint)).at(0, y - 0.035, 0);
        rack.addPair(sphere(0.009, material::steel()).at(width / 2, y - 0.018, 0.208));
        // Multiplying by 16 gives neighbouring seeds separate rows for up to 16 shelves: seed 1
        // uses 16 to 20 for its five.
        rack.add(smallPartsRow(width - 0.05, seed * 16 + shelf)).at(0, y, 0.07);
    }
    return rack;
}

} // namespace painter
