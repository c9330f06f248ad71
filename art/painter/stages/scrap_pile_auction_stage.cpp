/*
 * Builds the auction stage from the tags up. Small builders make the table, lathe, chainsaw,
 * microphone and booth around their own origins, with y = 0 at the surface they stand on.
 * makeStage() sets them out on the boards, lifts the whole group by stageHeight and adds the steps
 * and trimmings, which are measured from the ground instead. auctionStage() does this once and
 * hands out the result. The names given along the way are what views use to link to a single
 * piece, so a renamed piece needs the same change there.
 */
#include "landmarks/fittings.h"
#include "props/barrel.h"
#include "props/crockery.h"
#include "props/electronics.h"
#include "props/house_lamps.h"
#include "props/machinery.h"
#include "props/overhead.h"
#include "props/sheds.h"
#include "props/stores.h"
#include "props/timber.h"
#include "props/wall_hangings.h"
#include "props/workshop.h"
#include "stages/scrap_pile.h"

// The model of the auction stage, with all that stands on it.
namespace painter::pile {
namespace {

/// Hangs from the origin by its string, 0.2 long.
Model lotTag(int number, Colour card = palette::cream) {
    Canvas face(60, 100, 192);
    face.polygon({{18, 0}, {42, 0}, {60, 20}, {60, 100}, {0, 100}, {0, 20}}, card);
    face.ring({30, 15}, 6, 4, palette::maroon)
        .text(std::to_string(number), {30, 52}, 28, palette::maroon, {.width = 50});
    face.line({{10, 84}, {50, 84}}, 2, palette::slate);
    Model tag = rod({0, 0, 0}, {0, -0.08, 0.003}, 0.002, material::cloth(palette::red));
    // The card of 60 by 100 becomes 0.08 wide and 0.133 high. Centred at -0.13 it runs from -0.063
    // to -0.197, which puts its hole, 15 down from the top, at -0.083, where the string ends.
    tag.add(panel(face, 0.08)).at(0, -0.13, 0);
    return tag;
}

// Starts from the flat block that the gavel rests on. The head is 0.14 long and stands on end:
// with its middle at 0.095, its lower face is at 0.025, the top of the block. The handle slopes
// down until its end, 0.017 thick in radius, is 0.017 up and so touches the table.
Model gavel() {
    const Material walnut = material::wood(0x8a4a26).glossy(0.5);
    Model mallet = cylinder(0.09, 0.025, walnut, 0.01);
    Model head = lathe({{0, -0.07},
                        {0.042, -0.07},
                        {0.042, -0.04},
                        {0.032, -0.03},
                        {0.032, 0.03},
                        {0.042, 0.04},
                        {0.042, 0.07},
                        {0, 0.07}},
                       walnut);
    head.add(cylinder(0.035, 0.03, material::metal(palette::brass))).at(0, -0.015, 0);
    mallet.add(head).at(0, 0.095, 0);
    mallet.add(taperedTube({{0, 0.095, 0}, {-0.12, 0.055, 0.05}, {-0.24, 0.017, 0.1}}, 0.01, 0.017, walnut));
    return mallet;
}

Model spareTags() {
    Model gallows = bentTube({{0, 0, 0}, {0, 0.62, 0}, {-0.12, 0.62, 0.2}}, 0.008, 0.05, material::iron(0.4));
    gallows.add(cylinder(0.05, 0.015, material::iron(0.4)));
    gallows.add(rod({-0.12, 0.62, 0.2}, {-0.12, 0.16, 0.2}, 0.002, material::cloth(palette::red)));
    for (int index = 0; index < 5; ++index) {
        // A tag is 0.2 long but the next hangs only 0.095 lower, so they overlap. Each is set
        // 0.004 further back than the one above, which keeps the cards out of a shared plane. The
        // last hangs from 0.22 and ends about 0.02 above the table.
        gallows.add(lotTag(41 + index, index % 2 == 0 ? palette::cream : palette::yellow))
            .roll(index % 2 == 0 ? 18 : -20)
            .at(-0.12, 0.6 - 0.095 * index, 0.215 - 0.004 * index);
    }
    return gallows;
}

Model ledger() {
    Canvas pages(140, 100);
    pages.fill(palette::cream).line({{70, 0}, {70, 100}}, 2, palette::tan);
    for (int row = 14; row < 90; row += 11) {
        // The remainder adds 0 to 25, so no entry can pass 60 and reach the fold at 70. The row at
        // 14 gives 98 % 26 = 20 and ends at 55; each later row ends 1 sooner.
        pages.line({{8, row}, {35 + row * 7 % 26, row}}, 2, palette::slate);
        pages.line({{80, row}, {92, row}}, 2, palette::slate).line({{118, row}, {128, row}}, 2, palette::red);
    }
    Model book = box({0.3, 0.012, 0.22}, material::leather(palette::maroon));
    // Taller than the cover by 0.01 and smaller by 0.01 on each side, so the leather shows as a
    // rim around the pages.
    book.add(box({0.28, 0.022, 0.2}, material::matte(palette::cream).printed(pages)));
    book.add(rod({0.02, 0.027, 0.06}, {0.13, 0.027, -0.04}, 0.005, material::plastic(palette::yellow)));
    return book;
}

Model auctioneersTable() {
    constexpr double top = 0.75;
    const Material steel = material::paint(palette::teal.faded(), 0.5).sized(0.4);
    Model table = block({-0.75, top - 0.05, -0.38}, {0.75, top, 0.38}, steel);
    // The second rail is the first moved by 0.63, from -0.33 to 0.3, so its face is at 0.33, where
    // the rivets go.
    table.addRow(block({-0.66, top - 0.17, -0.33}, {0.66, top - 0.05, -0.3}, steel), 2, {0, 0, 0.63});
    for (const double end : {-0.31, 0.31}) {
        table.addPair(box({0.06, top - 0.05, 0.06}, steel).at(0.66, 0, end));
    }
    table.add(fitting::rivets({-0.6, top - 0.11, 0.33}, {0.6, top - 0.11, 0.33}, 9, steel, 0.012));
    table.add(oddsAndEnds(3)).turn(12).at(-0.2, 0, 0);
    // The things on the table leave the spot near x 0.03, z 0.1 free, as that is where radio()
    // comes down once the table is at its place on the stage.
    table.add(gavel()).at(-0.42, top, 0.2).named("gavel");
    table.add(ledger()).turn(8).at(-0.48, top, -0.16);
    table.add(coffeeMug(palette::maroon)).at(-0.2, top, -0.27);
    table.add(preserveJar(palette::brass)).at(0.12, top, -0.28);
    table.add(cassetteStack(4, 1)).turn(20).at(0.32, top, -0.24);
    table.add(oilCan()).scale(1.15).turn(150).at(0.64, top, 0.26).named("oil can");
    table.add(spareTags()).at(0.55, top, -0.08).named("spare tags");
    // Set at z 0.39, just clear of the table's front edge at 0.38. The numbers run on from here:
    // 20 is on the lathe, 21 on the chainsaw, and 22 to 25 on the waiting lots.
    table.add(lotTag(19)).scale(1.6).roll(6).at(0.12, top + 0.01, 0.39).named("tag");
    return table;
}

Model metalLathe() {
    const Material green = material::paint(palette::green.faded(), 0.25).sized(0.5);
    const Material bright = material::steel();
    Model machine = block({-0.62, 0.62, -0.22}, {0.62, 0.67, 0.22}, material::iron());
    machine.addPair(extrusion({{-0.2, 0}, {0.2, 0}, {0.1, 0.3}, {0.15, 0.64}, {-0.15, 0.64}, {-0.1, 0.3}}, 0.16, green)
                        .turn(90)
                        .at(0.42, 0, 0));
    machine.add(block({-0.58, 0.67, -0.09}, {0.58, 0.8, 0.09}, green));
    machine.add(block({-0.6, 0.7, -0.16}, {-0.28, 1.12, 0.16}, green, 0.05));
    machine.add(fitting::gauge(0.05, 0.3)).at(-0.5, 1.02, 0.16);
    machine.addRow(fitting::lever(0.12, palette::red).tilt(70).at(-0.5, 0.86, 0.16), 2, {0.13, 0, 0});
    // Chuck, bar, tailstock wheel and its shaft share one axis at y 0.97, so they must be raised
    // or lowered together. The bar starts inside the chuck at -0.2 and ends inside the tailstock
    // at 0.35, which hides both its ends.
    machine.add(cylinder(0.12, 0.1, bright)).roll(-90).at(-0.27, 0.97, 0);
    machine.add(rod({-0.2, 0.97, 0}, {0.35, 0.97, 0}, 0.028, material::metal(palette::brass)));
    machine.add(block({0.32, 0.8, -0.07}, {0.52, 1.04, 0.07}, green, 0.04));
    machine.add(block({-0.04, 0.7, -0.12}, {0.18, 0.87, 0.17}, green));
    machine.add(box({0.07, 0.1, 0.07}, bright)).at(0.07, 0.87, 0.08);
    machine.add(rod({-0.3, 0.73, 0.12}, {0.58, 0.73, 0.12}, 0.012, bright));
    Model handwheel = torus(0.07, 0.01, bright);
    handwheel.addRing(rod({0, 0, 0}, {0.07, 0, 0}, 0.007, bright), 3);
    machine.add(handwheel).tilt(90).at(0.07, 0.77, 0.2);
    machine.add(handwheel).roll(90).at(0.54, 0.97, 0);
    machine.add(rod({0.5, 0.97, 0}, {0.56, 0.97, 0}, 0.015, bright));
    machine.add(lotTag(20)).at(0.42, 0.98, 0.1);
    return machine;
}

/// With the bite that it took out of the boards.
Model chainsaw() {
    const Material black = material::plastic(palette::charcoal);
    Model saw = block({-0.3, 0, -0.1}, {0.02, 0.22, 0.1}, material::paint(palette::orange, 0.08), 0.05);
    saw.add(cylinder(0.07, 0.02, material::plastic(palette::cream))).tilt(90).at(-0.15, 0.11, 0.09);
    saw.add(bentTube({{-0.28, 0.19, 0}, {-0.46, 0.15, 0}, {-0.48, 0.02, 0}, {-0.28, 0.02, 0}}, 0.017, 0.04, black));
    saw.add(bentTube({{-0.04, 0.03, 0.12}, {-0.06, 0.32, 0.12}, {-0.06, 0.32, -0.12}, {-0.04, 0.03, -0.12}}, 0.014,
                     0.07, black));
    const Outline bar = rectangle({0.56, 0.09}, 0.044, {0.26, 0.08});
    saw.add(extrusion(bar, 0.012, material::paint(palette::silver, 0.1)));
    // The teeth sit just outside the bar, whose edges are at 0.125 and 0.035. Fifteen of them at
    // 0.033 end at 0.502, about where the bar's nose begins to round off.
    saw.addRow(prism(3, 0.014, 0.006, material::iron()).tilt(90).at(0.04, 0.13, 0), 15, {0.033, 0, 0});
    saw.addRow(prism(3, 0.014, 0.006, material::iron()).tilt(-90).at(0.04, 0.03, 0), 15, {0.033, 0, 0});
    saw.add(lotTag(21)).tilt(-15).at(-0.06, 0.26, 0.14);
    Canvas bite(100, 60);
    // The sawdust is sprayed first, so that the black cut lies over it.
    bite.spray({50, 30}, 30, palette::straw);
    bite.polygon({{12, 30}, {30, 20}, {44, 25}, {62, 17}, {90, 31}, {66, 41}, {52, 35}, {34, 42}}, palette::black);
    saw.add(decal(bite, 0.5, 0.01)).tilt(-90).at(0.3, 0, 0.17);
    return saw;
}

Model microphone() {
    Model stand = cone(0.17, 0.03, 0.06, material::iron());
    stand.add(cylinder(0.012, 1.3, material::chrome()));
    stand.add(cylinder(0.02, 0.06, material::plastic(palette::black))).at(0, 0.75, 0);
    Model head = capsule({0, 0.04, 0}, {0, 0.13, 0}, 0.045, material::iron());
    // The rings have nearly the radius of the head, 0.044 to its 0.045, so about half of each wire
    // stands out as the grille.
    head.addRow(torus(0.044, 0.006, material::chrome()).at(0, 0.03, 0), 6, {0, 0.022, 0});
    stand.add(head).roll(20).at(0, 1.29, 0);
    // Runs down the stand and then along the boards. With the microphone at (-0.85, 1), its end
    // comes to (-1.25, -0.7), beside the front corner of the booth, so moving either one pulls
    // them apart.
    stand.add(tube({{0, 1.28, 0},
                    {0.07, 0.9, 0.03},
                    {-0.03, 0.5, 0.03},
                    {0.15, 0.06, 0},
                    {0.4, 0.012, -0.3},
                    {0.1, 0.012, -0.9},
                    {-0.4, 0.012, -1.7}},
                   0.007, material::rubber()));
    return stand;
}

Model booth() {
    Model hut = shed({.size = {3.2, 2.3, 1.6},
                      .cladding = Cladding::Tin,
                      .colour = palette::maroon.lighter(0.1),
                      .trim = palette::brass,
                      .roof = RoofShape::LeanTo,
                      .front = {{-0.55, {1, 0.7}, 1.25}},
                      .right = {}});
    Canvas board(240, 70);
    board.box({0, 0}, {240, 70}, palette::maroon, 16).frame({5, 5}, {230, 60}, 3, palette::yellow, 12);
    board.text("ODO", {120, 35}, 38, palette::yellow, {.face = Face::Serif});
    board.polygon(star(5, 18, 8, {32, 35}), palette::cream).polygon(star(5, 18, 8, {208, 35}), palette::cream);
    // The drawing's 240 by 70 has nearly the proportions of the 2.1 by 0.62 board, so the
    // lettering is hardly stretched.
    hut.add(extrusion(rectangle({2.1, 0.62}, 0.14), 0.05, material::paintedWood(palette::maroon, 0.1).printed(board)))
        .roll(2)
        .at(0, 3, 1.1);
    // Level with the opening in the front, which starts at 1.25 and is 0.7 high, so its middle is
    // at 1.6. The curtains hang inside, behind the wall at 0.8.
    hut.add(curtains({0.85, 0.7}, palette::yellow)).at(-0.55, 1.6, 0.55);
    hut.add(lamp({.strength = 0.5, .halo = 0})).at(-0.55, 1.9, 0.1);
    hut.add(racePoster(0.5)).roll(-3).at(0.7, 1.45, 0.85);
    // Tags 11 to 16 hang from the wire added below, at the same height of 1. 11 and 14 are mint.
    // The remainder gives rolls of -6, -1, 4, -4, 1 and 6 degrees, uneven but the same each time.
    for (int sold = 0; sold < 6; ++sold) {
        hut.add(lotTag(11 + sold, sold % 3 == 0 ? palette::mint : palette::cream))
            .scale(1.5)
            .roll(sold * 5 % 13 - 6)
            .at(0.25 + 0.2 * sold, 1, 0.87);
    }
    hut.add(rod({0.1, 1, 0.86}, {1.4, 1, 0.86}, 0.008, material::steel()));
    hut.add(stormLantern(palette::red, 0)).at(1.3, 1.35, 0.95);
    hut.add(rod({1.3, 1.75, 0.8}, {1.3, 1.75, 1}, 0.01, material::iron()));
    return hut;
}

Model waitingLots() {
    Model row;
    // Fixes the tag to the lot before the lot joins the row, so the turn and place that the caller
    // chains on carry both. The roll follows from the number: 22 and 25 hang straight, 23 gets 7
    // degrees and 24 gets -7.
    const auto offer = [&](Model lot, int number, Vec3 tag) -> Part& {
        lot.add(lotTag(number)).scale(1.7).roll(number % 3 * 7 - 7).at(tag);
        return row.add(lot).named("lot " + std::to_string(number));
    };
    offer(flywheelEngine(palette::green.faded()).scale(0.8), 22, {-0.1, 0.75, 0.42}).turn(-8).at(1.15, 0, -0.2);
    offer(barrel(palette::blue), 23, {0, 0.86, 0.31}).turn(-15).at(2.45, 0, 0.25);
    offer(oldWinch(palette::rust).scale(0.85), 24, {0, 0.7, 0.42}).turn(-20).at(3.4, 0, 0.05);
    offer(barrel(palette::yellow, 0.4), 25, {0, 0.86, 0.31}).turn(-35).at(4, 0, 1.1);
    row.add(bucket()).at(1.5, 0, 0.75);
    row.add(steelToolbox(palette::red)).turn(-25).at(3.05, 0, 1.05);
    return row;
}

Model trimmings() {
    // Here u runs along the skirt and v from hem to top. The hem swings between 0.08 and 0.32 in
    // four waves, while the folds fade to nothing at v = 1, so the upper edge stays straight under
    // the deck.
    const auto pleats = [](double u, double v) {
        return Vec3{mix(0.9, 4.5, u), mix(0.2 + 0.12 * std::cos(u * 8 * pi), stageHeight - 0.04, v),
                    2.33 + 0.035 * (1 - v) * std::sin(u * 140)};
    };
    Model trim;
    // The pair leaves the middle open from -0.9 to 0.9, for steps that are 1.7 wide.
    trim.addPair(surface(pleats, 180, 2, material::cloth(palette::maroon)));
    trim.addPair(bunting({0.9, stageHeight - 0.03, 2.4}, {4.5, stageHeight - 0.03, 2.4}, 0.12));
    // Posts of 4.1 rise from the ground at z -2.1 and 2.1; the strings above are tied to them at 4
    // or just below.
    trim.addRow(cylinder(0.05, 4.1, material::paintedWood(palette::mustard)).at(4.35, 0, -2.1), 2, {0, 0, 4.2});
    trim.add(bunting({-1.3, 3.3, -0.6}, {4.35, 4, 2.1}, 0.35));
    trim.add(stringLights({4.35, 4, 2.1}, {4.35, 4, -2.1}));
    trim.add(bunting({-1.3, 3.2, -2.1}, {4.35, 3.9, -2.1}, 0.5));
    return trim;
}

Model makeStage() {
    Model boards;
    boards.add(booth()).at(-2.85, 0, -1.4);
    boards.add(auctioneersTable()).at(-1.9, 0, 0.7).named("table");
    boards.add(metalLathe()).turn(14).at(-3.5, 0, 0.15).named("lathe");
    boards.add(chainsaw()).turn(-8).at(-3.17, 0, 0.98).named("chainsaw");
    boards.add(microphone()).at(-0.85, 0, 1).named("microphone");
    boards.add(crate({0.55, 0.4, 0.45})).turn(-15).at(-0.1, 0, -0.05);
    boards.add(waitingLots());
    boards.add(fence(FenceKind::Planks, 4, 1.15, 3, palette::mustard)).at(2.4, 0, -1.5);
    Model whole = plankDeck({9, stageHeight, 4.6}, palette::timber.faded(0.35), 2);
    // One lift for the whole group, so that everything on the boards can be placed as if the deck
    // were at 0.
    whole.add(boards).at(0, stageHeight, 0);
    whole.add(woodenStairs(stageHeight, 1.7, palette::timber)).at(0, 0, 3.56).named("steps");
    whole.add(trimmings());
    return whole.anchored();
}

// Takes the function itself, which the header declares, as its definition only follows below.
const Models models{{"landmarks/auction-stage", auctionStage, {.round = 10, .above = 12}}};

} // namespace

// Built on the first call and kept. Callers receive it by value and give it their own turn and
// place.
Model auctionStage() {
    static const Model model = makeStage();
    return model;
}

} // namespace painter::pile
