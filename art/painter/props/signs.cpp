/*
 * Paints pictograms, stickers and graffiti on canvases, turns them into decals and lays those on
 * boards, posts and walls; a traffic cone and a barrier are modelled directly. A board's enum
 * value is cast to an index, which picks its ground colour and its drawing. The finished boards
 * are kept in function-local statics, and the post signs put a board from there on a post. The
 * number given to `variants` and the loops over the boards have to follow the length of the enums,
 * and the enums' order decides which index means which board.
 */
#include "props/signs.h"

#include "props/variants.h"

namespace painter {
namespace {

using namespace palette;

// The corners are given for a bolt reaching from -1 to 1 in height, with y running down as on the
// canvas. At centre (50, 50) and size 38, the first corner lands on (59.5, 12) and the lowest on
// (40.5, 88).
Outline bolt(Vec2 centre, double size) {
    Outline points{{0.25, -1}, {-0.5, 0.15}, {-0.05, 0.15}, {-0.25, 1}, {0.5, -0.2}, {0.05, -0.2}};
    for (Vec2& point : points) {
        point = centre + point * size;
    }
    return points;
}

// Nothing here fills the background, so the planks' own paint serves for it. `ground` must be that
// same colour, because eyes and noses are painted with it to look like holes.
void drawPictogram(Canvas& board, Warning warning, Colour ground) {
    switch (warning) {
    case Warning::Danger:
        board.line({{50, 15}, {87, 82}, {14, 84}}, 7, red, Ends::Closed);
        board.line({{50, 40}, {51, 61}}, 8, black).disc({51, 72}, 4.5, black);
        break;
    case Warning::Skull:
        board.line({{22, 62}, {79, 86}}, 7, black).line({{78, 61}, {23, 87}}, 7, black);
        board.disc({50, 36}, 22, black).box({38, 48}, {24, 18}, black, 4);
        board.disc({41, 37}, 6, ground).disc({59, 37}, 6, ground).polygon({{50, 44}, {54, 52}, {46, 52}}, ground);
        break;
    case Warning::Lightning: board.polygon(bolt({50, 50}, 38), black); break;
    case Warning::Fire:
        board.polygon(curved({{54, 12}, {54, 12}, {74, 60}, {50, 86}, {26, 64}, {35, 36}, {44, 48}}, Ends::Closed),
                      red);
        board.oval({50, 69}, {10, 15}, yellow);
        break;
    case Warning::NoEntry: board.disc({50, 50}, 36, red).line({{27, 51}, {73, 49}}, 13, white); break;
    case Warning::FallingLoad:
        board.line({{50, 8}, {50, 24}}, 3, black).line({{30, 42}, {50, 24}, {72, 36}}, 3, black);
        board.polygon({{26, 42}, {74, 34}, {77, 52}, {29, 60}}, black).disc({50, 68}, 5, red);
        board.line({{38, 68}, {50, 77}, {62, 68}}, 4, red).line({{42, 91}, {50, 78}, {58, 91}}, 4, red);
        break;
    case Warning::Rabbit:
        board.oval({45, 66}, {23, 17}, black).disc({68, 49}, 11, black).disc({21, 66}, 6, black);
        board.oval({60, 28}, {4.5, 15}, black, -15).oval({71, 27}, {4.5, 15}, black, 8).disc({72, 47}, 2, ground);
        break;
    case Warning::Arrow: board.line({{16, 52}, {80, 49}}, 11, red).line({{58, 26}, {84, 49}, {60, 75}}, 11, red); break;
    }
}

// The drawings in drawWayPictogram have fixed colours chosen against these: white on navy for the
// ferry, brass on maroon for the auction. A new ground may need a new drawing. The switch has no
// default, so that compilers can warn about an area left out.
Colour groundOf(WayTo area) {
    switch (area) {
    case WayTo::CrusherClearing: return yellow;
    case WayTo::SortingYard: return silver;
    case WayTo::PaintYard: return white;
    case WayTo::HutchYard: return straw;
    case WayTo::ScrapPile: return rust;
    case WayTo::Ferry: return navy;
    case WayTo::AuctionCorner: return maroon;
    case WayTo::Train: return blue;
    case WayTo::FallenTower: return olive;
    case WayTo::VisitorsGate: return mint;
    case WayTo::Courtyard: return pink;
    case WayTo::Bus: return maroon.lighter(0.1);
    case WayTo::Trailer: return green;
    case WayTo::ParkingLot: return pine;
    case WayTo::StartLine: return red;
    }
    return cream;
}

// Each pictogram fills a board of 100 x 100 with a margin of about 12, and reads from across a yard.
void drawWayPictogram(Canvas& board, WayTo area) {
    switch (area) {
    case WayTo::CrusherClearing:
        board.box({34, 36}, {32, 34}, red.darker(0.15), 2).line({{34, 48}, {66, 48}}, 2.5, black);
        board.line({{34, 60}, {66, 60}}, 2.5, black).line({{48, 36}, {48, 70}}, 2.5, black);
        // The two jaws mirror each other about x = 50. The inner edges are at 31 and 69 and the
        // teeth point 6 inwards, to 37 and 63, so they bite 3 into the block between 34 and 66.
        // They are drawn after the block for that reason.
        for (const double side : {-1.0, 1.0}) {
            const double outer = 50 + side * 40;
            const double inner = 50 + side * 19;
            board.polygon({{outer, 22}, {inner, 30}, {inner, 76}, {outer, 84}}, blue);
            for (int tooth = 0; tooth < 4; ++tooth) {
                const double y = 34 + tooth * 11;
                board.polygon({{inner, y}, {inner - side * 6, y + 4}, {inner, y + 8}}, blue.darker(0.2));
            }
        }
        board.line({{14, 90}, {86, 90}}, 4, black);
        break;
    case WayTo::SortingYard:
        // The bins start at x 14, 39 and 64. Each lid is 2 wider on both sides, so the last one
        // ends at 88, inside the margin.
        for (int bin = 0; bin < 3; ++bin) {
            const double x = 14 + bin * 25;
            const Colour colour = std::array{red, green, grey}[bin];
            board.polygon({{x, 40}, {x + 22, 40}, {x + 19, 86}, {x + 3, 86}}, colour);
            board.box({x - 2, 33}, {26, 6}, colour.darker(0.25), 1.5);
        }
        board.line({{24, 22}, {50, 12}, {76, 22}}, 5, black).line({{68, 14}, {76, 22}, {66, 27}}, 5, black);
        break;
    case WayTo::PaintYard:
        board.box({22, 40}, {30, 48}, pink.darker(0.35), 5).box({30, 28}, {14, 12}, black, 2);
        board.box({34, 20}, {6, 8}, black);
        board.disc({62, 30}, 9, teal).disc({74, 22}, 8, purple).disc({76, 38}, 8, teal).disc({86, 29}, 6, purple);
        board.disc({70, 48}, 5, purple).disc({86, 46}, 4, teal);
        break;
    case WayTo::HutchYard:
        // The same rabbit as on the warning board, shape for shape. Its eye is straw because
        // groundOf gives this area that colour; the two have to change together.
        board.oval({45, 66}, {23, 17}, black).disc({68, 49}, 11, black).disc({21, 66}, 6, black);
        board.oval({60, 28}, {4.5, 15}, black, -15).oval({71, 27}, {4.5, 15}, black, 8).disc({72, 47}, 2, straw);
        break;
    case WayTo::ScrapPile:
        board.polygon({{16, 86}, {84, 86}, {70, 70}, {30, 70}}, black).line({{50, 72}, {40, 50}}, 5, black);
        board.line({{22, 80}, {74, 22}}, 7, black).oval({76, 18}, {13, 9}, sky, -40);
        board.disc({40, 50}, 6, cream);
        break;
    case WayTo::Ferry:
        board.ring({50, 22}, 8, 5, white).line({{50, 30}, {50, 84}}, 7, white).line({{32, 42}, {68, 42}}, 6, white);
        board.line({{18, 60}, {24, 76}, {50, 86}, {76, 76}, {82, 60}}, 7, white);
        board.polygon({{12, 62}, {24, 56}, {26, 68}}, white).polygon({{88, 62}, {76, 56}, {74, 68}}, white);
        break;
    case WayTo::AuctionCorner:
        board.box({22, 20}, {40, 20}, brass, 4).line({{42, 40}, {74, 78}}, 7, brass);
        board.box({20, 80}, {46, 9}, brass.darker(0.2), 2);
        break;
    case WayTo::Train:
        board.box({14, 42}, {54, 30}, green, 3).box({56, 26}, {28, 46}, green.darker(0.15), 3);
        board.box({62, 32}, {16, 12}, cream, 2).box({20, 28}, {8, 14}, black);
        for (const double x : {26.0, 48.0, 72.0}) {
            board.disc({x, 78}, 9, black).disc({x, 78}, 3, silver);
        }
        board.line({{8, 89}, {92, 89}}, 3, black);
        break;
    case WayTo::FallenTower:
        board.line({{8, 86}, {92, 86}}, 4, black).polygon({{10, 86}, {22, 70}, {28, 86}}, black);
        // Each stripe starts one step of (12, -8.5) after the last, so the tower climbs to the
        // right. The offsets that depend on `stripe` make it taper: the lower end of a stripe
        // rises 8.5 at the first and 6.5 at the sixth.
        for (int stripe = 0; stripe < 6; ++stripe) {
            const Vec2 from = Vec2{20, 78} + Vec2{12, -8.5} * stripe;
            board.polygon({from, from + Vec2{12, -8.5}, from + Vec2{8.5 - stripe * 0.5, -17 + stripe * 0.4},
                           from + Vec2{-3.5 + stripe * 0.1, -8.5 + stripe * 0.4}},
                          stripe % 2 == 0 ? red : white);
        }
        board.line({{88, 27}, {94, 14}}, 3, black).disc({94, 12}, 4, red);
        break;
    case WayTo::VisitorsGate:
        board.line({{16, 88}, {16, 16}}, 9, black).line({{84, 88}, {84, 16}}, 9, black);
        board.line({{12, 18}, {50, 8}, {88, 18}}, 6, black);
        board.line({{22, 28}, {42, 40}, {42, 84}, {22, 84}}, 6, black, Ends::Closed)
            .line({{22, 56}, {42, 62}}, 4, black);
        // The right leaf is the left one with x replaced by 100 - x, so a change to one belongs in
        // the other.
        board.line({{78, 28}, {58, 40}, {58, 84}, {78, 84}}, 6, black, Ends::Closed)
            .line({{78, 56}, {58, 62}}, 4, black);
        break;
    case WayTo::Courtyard:
        board.box({16, 56}, {46, 30}, teal.darker(0.25), 2)
            .polygon(curved({{12, 56}, {39, 22}, {66, 56}}), teal.darker(0.25));
        board.disc({39, 18}, 4, brass).box({32, 68}, {14, 18}, black, 6);
        board.line({{76, 86}, {76, 40}}, 4, teal.darker(0.25))
            .line({{88, 86}, {88, 40}}, 4, teal.darker(0.25))
            .box({70, 20}, {24, 22}, teal.darker(0.25), 4);
        break;
    case WayTo::Bus:
        board.box({10, 30}, {80, 44}, orange, 8).box({16, 36}, {60, 16}, cream, 2).box({78, 36}, {8, 26}, cream, 2);
        board.disc({28, 76}, 9, black).disc({72, 76}, 9, black);
        break;
    case WayTo::Trailer:
        board.box({12, 30}, {66, 44}, cream, 14).box({22, 40}, {22, 16}, teal, 3).box({54, 40}, {14, 28}, mustard, 2);
        board.disc({42, 78}, 9, black).line({{78, 68}, {92, 72}}, 4, black);
        break;
    case WayTo::ParkingLot: board.text("P", {50, 52}, 74, white, {.face = Face::Bold}); break;
    case WayTo::StartLine:
        board.line({{20, 90}, {20, 12}}, 5, black);
        // Four columns and three rows. Adding the row number shifts the pattern by one in each
        // row: square 0 is white and square 4, right below it, gives 4 + 1 and is black. Without
        // it the columns would come out in plain stripes.
        for (int square = 0; square < 12; ++square) {
            board.box({23 + square % 4 * 15.0, 14 + square / 4 * 13.0}, {15, 13},
                      (square + square / 4) % 2 ? black : white);
        }
        break;
    }
}

Canvas stickerSheet(int seed) {
    Random random(seed);
    Canvas sheet(100, 100, 512);
    for (int index = 0; index < 34; ++index) {
        // Turning by 137.5 degrees each time spreads the stickers without visible rows, and the
        // square root keeps them equally dense. They go from the rim inwards, from a radius of 38
        // down to about 6.5, so later ones overlap towards the middle. The largest reaches 11.5
        // from its spot, which still fits the canvas.
        const Vec2 spot = Vec2{50, 50} + polar(38 * std::sqrt(1 - index / 34.0), index * 137.5 + seed);
        const Colour colour = random.pick({red, yellow, sky, lime, pink, orange, black, teal});
        const double angle = random.spread(25);
        // Three kinds take turns: discs, ovals with a word, and cards with a number. Among the
        // discs, even indexes get a star and odd ones a bolt, so index 0 has a star and index 3 a
        // bolt.
        if (index % 3 == 0) {
            sheet.disc(spot, 8.5, white).disc(spot, 7.5, colour);
            sheet.polygon(index % 2 == 0 ? star(5, 6, 2.6, spot) : bolt(spot, 6), cream);
        } else if (index % 3 == 1) {
            sheet.oval(spot, {11.5, 7}, white, angle).oval(spot, {10.5, 6}, colour, angle);
            sheet.text(random.pick({"VOLTO", "ZORVA", "KRANK", "OKTRA"}), spot, 5, white,
                       {.angle = angle, .width = 17});
        } else {
            sheet.box(spot - Vec2{7, 6}, {14, 12}, cream, 2);
            sheet.text(std::to_string(random.between(2, 99)), spot, 7, colour.darker(0.15), {.face = Face::Slanted});
        }
    }
    return sheet.weather(0.06, seed);
}

Canvas sprayedPiece(int seed) {
    Random random(seed);
    // The seed indexes the array directly, so it must not be negative. `graffiti` passes 0 to 7,
    // which uses each word twice, with colours drawn anew.
    const std::string tag = std::array{"VROOM", "ZUMO", "KRAXL", "MOXO"}[seed % 4];
    const Colour fill = random.pick({pink, yellow, lime, orange});
    const Colour cloud = random.pick({purple, blue, teal});
    Canvas wall(200, 100, 640);
    // The cloud comes first because the letters have to lie on top of it. Its puffs run from x 32
    // to 169.5, and a drip falls from the middle of each.
    for (int puff = 0; puff < 12; ++puff) {
        const Vec2 spot{32 + puff * 12.5, 50 + random.spread(12)};
        wall.spray(spot, 32, cloud).disc(spot, 20, cloud);
        wall.line({spot, spot + Vec2{0, random.range(20, 38)}}, 1.4, cloud);
    }
    for (std::size_t index = 0; index < tag.size(); ++index) {
        // Centres the word on x = 100 whatever its length: five letters run from 34 to 166, four
        // from 50.5 to 149.5. Dividing by 2.0 turns the sum into floating point; in unsigned
        // integers the letters left of the middle would wrap round to huge numbers.
        const Vec2 spot{100 + (index - (tag.size() - 1) / 2.0) * 33, 50 + random.spread(6)};
        const double angle = random.spread(14);
        const std::string letter(1, tag[index]);
        // The black copy, moved by 3 each way, is the letter's shadow and has to be painted before
        // the letter.
        wall.text(letter, spot + Vec2{3, 3}, 33, black, {.angle = angle, .edge = 4});
        wall.text(letter, spot, 33, index % 2 == 0 ? fill : fill.lighter(0.4), {.angle = angle, .edge = 3});
    }
    wall.polygon(star(4, 11, 2.5, {176, 24}), white).polygon(star(4, 7, 2, {24, 72}), white);
    return wall.line({{34, 24}, {30, 8}, {39, 15}, {44, 5}, {49, 15}, {57, 8}, {54, 22}}, 2.2, yellow)
        .weather(0.08, seed);
}

Model allWayBoards() {
    Model boards;
    for (int index = 0; index < 15; ++index) {
        // `index / 5` is a whole division and happens before the 0.8 is applied, so the rows are
        // at 1.8, 1.0 and 0.2. Boards 0.7 wide at steps of 0.8 leave a gap of 0.1.
        boards.add(wayBoard(static_cast<WayTo>(index))).at(index % 5 * 0.8, 1.8 - index / 5 * 0.8, 0);
    }
    return boards;
}

Model allWarnings() {
    Model boards;
    for (int index = 0; index < 8; ++index) {
        boards.add(warningBoard(static_cast<Warning>(index))).at(index % 4 * 0.8, 1.2 - index / 4 * 0.8, 0);
    }
    return boards;
}

Model sprayedWall() {
    Model wall = box({2.4, 1.3, 0.1}, material::concrete());
    // The decal sits on the wall's front face, since the wall is 0.1 thick and centred on z = 0.
    wall.add(graffiti()).at(0, 0.65, 0.05);
    return wall;
}

// Builders without parameters are named directly. Those with default arguments need a lambda,
// because a function pointer doesn't carry defaults.
const Models models{
    {"sign/warnings", allWarnings, {10, 5}},
    {"sign/post", [] { return warningSign(); }},
    {"sign/ways", allWayBoards, {10, 5}},
    {"sign/way", [] { return waySign(WayTo::PaintYard, 1); }},
    {"sign/stickers", [] { return stickerSign(); }},
    {"sign/graffiti", sprayedWall},
    {"sign/cone", trafficCone},
    {"sign/barrier", roadBarrier},
};

} // namespace

Model warningBoard(Warning warning) {
    static const auto boards = variants<8>([](int index) {
        // Indexes 1, 2, 5 and 6 are yellow and the others cream, so in the two rows of four in
        // allWarnings the outer boards are cream and the inner ones yellow.
        const Colour ground = index % 4 == 1 || index % 4 == 2 ? yellow : cream;
        Canvas picture(100, 100);
        drawPictogram(picture, static_cast<Warning>(index), ground);
        Model board;
        // Four planks 0.17 high at steps of 0.175 leave cracks of 0.005 and fill the board from
        // -0.35 to 0.345.
        board.addRow(box({0.7, 0.17, 0.025}, material::paintedWood(ground, 0.14)).at(0, -0.35, 0), 4, {0, 0.175, 0});
        board.addPair(box({0.06, 0.66, 0.02}, material::wood()).at(0.24, -0.33, -0.022));
        // The decal reaches 0.02 before and behind its place, so from -0.008 to 0.032. That covers
        // the planks' front at 0.0125 but stops short of the battens, which start at -0.012.
        board.add(decal(picture.weather(0.06, index), 0.68, 0.02)).at(0, 0, 0.012);
        return board;
    });
    return boards(static_cast<int>(warning));
}

Model wayBoard(WayTo area) {
    static const auto boards = variants<15>([](int index) {
        const auto to = static_cast<WayTo>(index);
        const Colour ground = groundOf(to);
        Canvas picture(100, 100);
        // The fill and the frame have to come first, as the pictogram is drawn over them. Unlike
        // the warnings, this picture covers the planks with its own ground.
        picture.fill(ground).frame({3, 3}, {94, 94}, 3, ground.lighter(0.35), 6);
        drawWayPictogram(picture, to);
        Model board;
        board.addRow(box({0.7, 0.17, 0.025}, material::paintedWood(ground, 0.14)).at(0, -0.35, 0), 4, {0, 0.175, 0});
        board.addPair(box({0.06, 0.66, 0.02}, material::wood()).at(0.24, -0.33, -0.022));
        // Adding 20 keeps the wear different from that of the warning boards, which use 0 to 7.
        board.add(decal(picture.weather(0.035, index + 20), 0.68, 0.02)).at(0, 0, 0.012);
        return board;
    });
    return boards(static_cast<int>(area));
}

Model waySign(WayTo area, int turn) {
    Model sign = box({0.08, 2.1, 0.07}, material::wood(driftwood)).at(0, 0, -0.06);
    // The board is rolled about its own middle and then moved up. The last roll tips the whole
    // sign about the foot of its post, so the board ends at -1 degree and the arrow's plank at 4.
    sign.add(wayBoard(area)).roll(-3).at(0, 1.6, 0);
    if (turn != 0) {
        // Drawn each way round: a mirrored decal would still point right.
        const auto across = [&](double x) { return turn < 0 ? 100 - x : x; };
        // With `turn` at -1 the shaft runs from x 86 to 20 and the tip is at 16; with 1 they are
        // at 14, 80 and 84.
        Canvas arrow(100, 40);
        arrow.fill(cream)
            .line({{across(14), 20}, {across(80), 20}}, 11, red)
            .line({{across(60), 5}, {across(84), 20}, {across(60), 35}}, 11, red);
        Model plank = box({0.6, 0.22, 0.025}, material::paintedWood(cream, 0.14));
        plank.add(decal(arrow.weather(0.03, static_cast<int>(area)), 0.58, 0.02)).at(0, 0.11, 0.014);
        // The plank is shifted towards the side it points to. `turn` is a factor here, so values
        // beyond -1 and 1 push it further off the post.
        sign.add(plank).roll(2).at(0.05 * turn, 1.04, 0);
    }
    return sign.roll(2);
}

Model warningSign(Warning warning) {
    Model sign = box({0.08, 1.9, 0.07}, material::wood(driftwood)).at(0, 0, -0.06);
    sign.add(warningBoard(warning)).roll(-5).at(0, 1.45, 0);
    return sign.roll(2);
}

Model stickerSign(int seed) {
    Model sign = cylinder(0.03, 2.2, material::galvanised(0.3)).at(0, 0, -0.04);
    // The circle has 8 sides, so rolling it by 22.5 degrees, half of one side's 45, turns a flat
    // side up instead of a corner. Across the flats it measures 0.74.
    sign.add(extrusion(circle(0.4, {}, 8), 0.012, material::paint(red, 0.15))).roll(22.5).at(0, 1.8, 0);
    sign.add(stickers(0.7, seed)).at(0, 1.8, 0.01);
    return sign;
}

Model stickers(double width, int seed) {
    // The painted canvases are kept, not the decals, because the width can differ from call to
    // call.
    static const auto sheets = variants<3>(stickerSheet);
    return decal(sheets(seed), width);
}

Model graffiti(double width, int seed) {
    static const auto pieces = variants<8>([](int index) { return decal(sprayedPiece(index), 1, 0.15); });
    // The kept decal is 1 wide and is scaled only in x and y, so its reach in z stays 0.15 at any
    // width.
    return pieces(seed).scale(width, width, 1);
}

Model trafficCone() {
    const Material plastic = material::plastic(0xf06a1c).dirty(0.4);
    Model marker = box({0.36, 0.03, 0.36}, plastic);
    marker.add(cone(0.135, 0.025, 0.58, plastic)).at(0, 0.02, 0);
    // The white band is a slightly wider cone around the body. At its lower edge, y 0.3, the
    // body's radius is 0.082 against 0.084; at the upper edge, y 0.43, it is 0.057 against 0.06.
    // If the body changes shape, these radii must follow or the band sinks into it.
    marker.add(cone(0.084, 0.06, 0.13, plastic.coloured(white))).at(0, 0.3, 0);
    return marker;
}

Model roadBarrier() {
    Model barrier = box({1.8, 0.22, 0.03}, material::hazard(0.2, white, red)).at(0, 0.74, 0.05);
    Model trestle;
    // The ring of 2 makes a pair of legs with feet at z 0.32 and -0.32 that meet at y 1. At the
    // crossbar's height of 0.3 they are 0.45 apart, which its length of 0.46 just spans.
    trestle.addRing(beam({0, 0, 0.32}, {0, 1, 0}, 0.06, 0.04, material::paintedWood(white)), 2);
    trestle.add(box({0.03, 0.06, 0.46}, material::paintedWood(white))).at(0, 0.3, 0);
    barrier.addPair(trestle.at(0.7, 0, 0));
    return barrier;
}

} // namespace painter
