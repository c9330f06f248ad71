#include "props/signs.h"

#include "props/variants.h"

namespace painter {
namespace {

using namespace palette;

Outline bolt(Vec2 centre, double size) {
    Outline points{{0.25, -1}, {-0.5, 0.15}, {-0.05, 0.15}, {-0.25, 1}, {0.5, -0.2}, {0.05, -0.2}};
    for (Vec2& point : points) {
        point = centre + point * size;
    }
    return points;
}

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

Canvas stickerSheet(int seed) {
    Random random(seed);
    Canvas sheet(100, 100, 512);
    for (int index = 0; index < 34; ++index) {
        const Vec2 spot = Vec2{50, 50} + polar(38 * std::sqrt(1 - index / 34.0), index * 137.5 + seed);
        const Colour colour = random.pick({red, yellow, sky, lime, pink, orange, black, teal});
        const double angle = random.spread(25);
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
    const std::string tag = std::array{"VROOM", "ZUMO", "KRAXL", "MOXO"}[seed % 4];
    const Colour fill = random.pick({pink, yellow, lime, orange});
    const Colour cloud = random.pick({purple, blue, teal});
    Canvas wall(200, 100, 640);
    for (int puff = 0; puff < 12; ++puff) {
        const Vec2 spot{32 + puff * 12.5, 50 + random.spread(12)};
        wall.spray(spot, 32, cloud).disc(spot, 20, cloud);
        wall.line({spot, spot + Vec2{0, random.range(20, 38)}}, 1.4, cloud);
    }
    for (std::size_t index = 0; index < tag.size(); ++index) {
        const Vec2 spot{100 + (index - (tag.size() - 1) / 2.0) * 33, 50 + random.spread(6)};
        const double angle = random.spread(14);
        const std::string letter(1, tag[index]);
        wall.text(letter, spot + Vec2{3, 3}, 33, black, {.angle = angle, .edge = 4});
        wall.text(letter, spot, 33, index % 2 == 0 ? fill : fill.lighter(0.4), {.angle = angle, .edge = 3});
    }
    wall.polygon(star(4, 11, 2.5, {176, 24}), white).polygon(star(4, 7, 2, {24, 72}), white);
    return wall.line({{34, 24}, {30, 8}, {39, 15}, {44, 5}, {49, 15}, {57, 8}, {54, 22}}, 2.2, yellow)
        .weather(0.08, seed);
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
    wall.add(graffiti()).at(0, 0.65, 0.05);
    return wall;
}

const Models models{
    {"sign/warnings", allWarnings, {10, 5}},
    {"sign/post", [] { return warningSign(); }},
    {"sign/stickers", [] { return stickerSign(); }},
    {"sign/graffiti", sprayedWall},
    {"sign/cone", trafficCone},
    {"sign/barrier", roadBarrier},
};

} // namespace

Model warningBoard(Warning warning) {
    static const auto boards = variants<8>([](int index) {
        const Colour ground = index % 4 == 1 || index % 4 == 2 ? yellow : cream;
        Canvas picture(100, 100);
        drawPictogram(picture, static_cast<Warning>(index), ground);
        Model board;
        board.addRow(box({0.7, 0.17, 0.025}, material::paintedWood(ground, 0.14)).at(0, -0.35, 0), 4, {0, 0.175, 0});
        board.addPair(box({0.06, 0.66, 0.02}, material::wood()).at(0.24, -0.33, -0.022));
        board.add(decal(picture.weather(0.06, index), 0.68, 0.02)).at(0, 0, 0.012);
        return board;
    });
    return boards(static_cast<int>(warning));
}

Model warningSign(Warning warning) {
    Model sign = box({0.08, 1.9, 0.07}, material::wood(driftwood)).at(0, 0, -0.06);
    sign.add(warningBoard(warning)).roll(-5).at(0, 1.45, 0);
    return sign.roll(2);
}

Model stickerSign(int seed) {
    Model sign = cylinder(0.03, 2.2, material::galvanised(0.3)).at(0, 0, -0.04);
    sign.add(extrusion(circle(0.4, {}, 8), 0.012, material::paint(red, 0.15))).roll(22.5).at(0, 1.8, 0);
    sign.add(stickers(0.7, seed)).at(0, 1.8, 0.01);
    return sign;
}

Model stickers(double width, int seed) {
    static const auto sheets = variants<3>(stickerSheet);
    return decal(sheets(seed), width);
}

Model graffiti(double width, int seed) {
    static const auto pieces = variants<8>([](int index) { return decal(sprayedPiece(index), 1, 0.15); });
    return pieces(seed).scale(width, width, 1);
}

Model trafficCone() {
    const Material plastic = material::plastic(0xf06a1c).dirty(0.4);
    Model marker = box({0.36, 0.03, 0.36}, plastic);
    marker.add(cone(0.135, 0.025, 0.58, plastic)).at(0, 0.02, 0);
    marker.add(cone(0.084, 0.06, 0.13, plastic.coloured(white))).at(0, 0.3, 0);
    return marker;
}

Model roadBarrier() {
    Model barrier = box({1.8, 0.22, 0.03}, material::hazard(0.2, white, red)).at(0, 0.74, 0.05);
    Model trestle;
    trestle.addRing(beam({0, 0, 0.32}, {0, 1, 0}, 0.06, 0.04, material::paintedWood(white)), 2);
    trestle.add(box({0.03, 0.06, 0.46}, material::paintedWood(white))).at(0, 0.3, 0);
    barrier.addPair(trestle.at(0.7, 0, 0));
    return barrier;
}

} // namespace painter
