/*
 * Builds the models that the views of the start line have in common, from the car and single
 * banners up to the whole far side of the track. Each function returns a new model laid out around
 * its own origin, and the caller turns and places it. The larger ones are put together from the
 * smaller: trackside() takes in the verge, the tire and bale rows, the grandstand and the tents,
 * and startersHut() carries the clock and the sign. Variety comes from loop indexes and seeds, so
 * that the same arguments lead to the same layout.
 */
#include "stages/start_line.h"

#include "landmarks/fittings.h"
#include "landmarks/palace.h"
#include "landmarks/start_gantry.h"
#include "people/moth.h"
#include "props/barrel.h"
#include "props/overhead.h"
#include "props/rabbitry.h"
#include "props/scrap.h"
#include "props/seating.h"
#include "props/sheds.h"
#include "props/stores.h"
#include "props/timber.h"
#include "props/tire.h"
#include "props/wall_hangings.h"
#include "props/workshop.h"

namespace painter::raceway {
namespace {

// Rows that count from 0 therefore begin with red.
Colour redOrWhite(int index) {
    return index % 2 == 0 ? palette::red : palette::white;
}

/// The moth in a ring of bulbs, between two flags, centred on the origin.
Model sponsorSign() {
    constexpr double radius = 1.5;
    Model sign;
    // The red disc reaches 1.76, which leaves a rim of 0.26 around the moth. The bulbs sit in the
    // middle of that rim, at 1.63, and 28 of them make one about every 13 degrees.
    sign.add(extrusion(circle(radius + 0.26, {}, 64), 0.2, material::paint(palette::red, 0.12))).at(0, 0, -0.1);
    sign.add(mothSign(2 * radius));
    sign.addRing(sphere(0.07, material::glow(palette::lamplight, 1.6)).at(0, radius + 0.13, 0.03), 28, {0, 0, 1});
    sign.addPair(chequeredFlag().scale(1.6).roll(-38).at(0.7, -0.5, -0.25));
    return sign;
}

// A round clock whose hands never move. Both are one line bent at the centre: the short end is
// about 23 long and the other 33, and with y running down the face they read about two minutes to
// five.
Model stopClock() {
    Canvas face(100, 100);
    face.disc({50, 50}, 50, palette::red).disc({50, 50}, 43, palette::white);
    for (int hour = 0; hour < 12; ++hour) {
        face.line({Vec2{50, 50} + polar(33, hour * 30), Vec2{50, 50} + polar(40, hour * 30)}, 3, palette::black);
    }
    face.line({{62, 70}, {50, 50}, {42, 18}}, 4, palette::black);
    return extrusion(circle(0.36), 0.08, material::paint(palette::white, 0.03).printed(face));
}

} // namespace

// Swaps the material of any glass with an opacity above 0.2 for a dark lacquer, and leaves clearer
// glass as it is. A view that has to show the cabin must open the windows through the pose.
Model waitingCar(const CarPose& pose) {
    return projectCar(carAt(CarStage::Running), pose).restyled([](const Material& old) {
        return old.pattern == Pattern::Glass && old.opacity > 0.2 ? material::lacquer(0x1b2838) : old;
    });
}

Model teamFlag(Team team) {
    struct Colours {
        const char* name;
        Colour cloth, letters;
    };
    // Indexed by the value of Team, so the rows must keep the order of the enum: Frostline is 1
    // and finds the second row.
    constexpr Colours teams[]{{"MUDLARK", 0x7cc21e, 0x3d1c6b},
                              {"FROSTLINE", 0x1a5fd0, palette::white},
                              {"SALT COMET", 0xd62f1c, palette::white}};
    const Colours& colours = teams[static_cast<int>(team)];
    Canvas cloth(60, 250, 640);
    cloth.fill(colours.cloth).draw(fitting::chequers(6, 2), {0, 230}, {60, 20});
    cloth.text(colours.name, {30, 115}, 32, colours.letters, {.face = Face::Slanted, .angle = -90, .width = 210});
    // The cloth is 0.62 by 2.55, nearly the proportions of the 60 by 250 canvas, so the letters
    // are not stretched. The wave is multiplied by u, which keeps the cloth flat along the pole
    // and lets it swing by up to 0.07 at the free edge.
    const auto billow = [](double u, double v) { return Vec3{u * 0.62, 1 + v * 2.55, 0.07 * u * sine(v * 600)}; };
    Model flag;
    flag.add(bentTube({{0, 0, 0}, {0, 3.57, 0}, {0.64, 3.57, 0}}, 0.018, 0.05, material::steel(0)));
    flag.add(surface(billow, 6, 24, material::cloth(palette::white).printed(cloth)));
    flag.add(tire());
    return flag;
}

// The row is centred on the origin: three stacks stand at -0.66, 0 and 0.66. A sine of the index
// moves each a little out of line, and no stacks give an empty model.
Model tireWall(int stacks) {
    Model wall;
    for (int stack = 0; stack < stacks; ++stack) {
        const Model painted = tire().madeOf(material::rubber(redOrWhite(stack)).dirty(0.35));
        wall.addRow(painted.at(0.66 * (stack - (stacks - 1) / 2.0), 0, 0.04 * sine(stack * 130)), 3, {0.01, 0.21, 0});
    }
    return wall;
}

Model baleRow(int bales) {
    Model row;
    for (int bale = 0; bale < bales; ++bale) {
        const double along = 0.94 * (bale - (bales - 1) / 2.0);
        row.add(strawBale(bale)).turn(6 * sine(bale * 140)).at(along, 0, 0);
        // Bales 1, 5, 9 and so on get a second bale, set back by about half a bale so that it
        // bridges the joint with the one before. A row of three has one flag, a row of ten has
        // three, and a single bale has none.
        if (bale % 4 == 1) {
            row.add(strawBale(bale + 1)).at(along - 0.45, 0.38, 0);
            row.add(chequeredFlag()).roll(-6).at(along - 0.45, 0.5, 0);
        }
    }
    return row;
}

Model grandstand() {
    Model stand;
    for (int tier = 0; tier < 4; ++tier) {
        // Each box starts at the ground and is 0.45 higher than the one in front, from 0.45 to
        // 1.8, so the steps need no frame beneath them. The seat boards lie on top, a little over
        // the front edge.
        stand.add(box({8, 0.45 * (tier + 1), 0.7}, material::planks(palette::driftwood))).at(0, 0, -0.7 * tier);
        stand.add(box({8.1, 0.07, 0.45}, material::paintedWood(redOrWhite(tier))))
            .at(0, 0.45 * (tier + 1), 0.18 - 0.7 * tier);
    }
    stand.add(box({8, 4.5, 0.08}, material::planks(palette::cream))).at(0, 0, -2.5);
    stand.addRow(racePoster(0.9).at(-3, 2.7, -2.44), 4, {2, 0, 0});
    stand.add(awning({8.2, 4.6, 3}, palette::red)).at(0, 0, -2.5);
    stand.add(bunting({-4.1, 3.5, 0.55}, {4.1, 3.5, 0.55}));
    return stand;
}

Model pitTent(Colour colour, int seed) {
    Model tent;
    tent.add(awning({3.6, 2.8, 2.2}, colour, palette::white)).at(0, 0, -1.1);
    tent.add(box({3.6, 2.8, 0.03}, material::cloth(colour))).at(0, 0, -1.12);
    // The seed reaches the bench and the tires, so tents of different seeds need not hold the same
    // clutter.
    tent.add(fittedWorkbench(1.6, seed)).at(-0.8, 0, -0.7);
    tent.add(rollingToolChest(colour)).at(0.55, 0, -0.5);
    tent.add(tireStack(5, seed)).at(1.4, 0, -0.2);
    tent.add(lawnChair(colour)).turn(25).at(-1.2, 0, 0.8);
    tent.add(jerryCan()).at(1, 0, 0.7);
    return tent;
}

// Both canvases are drawn at ten units to the metre, 32 for 3.2 and 24 for 2.4. Change a canvas
// and its decal width together, or the lines no longer fit the car. The two tracks are 16 units,
// or 1.6 metres, apart.
Model gridSlot() {
    Canvas paint(32, 62, 768);
    paint.line({{1, 22}, {1, 61}, {31, 61}, {31, 22}}, 1.3, palette::white);
    paint.draw(fitting::chequers(12, 2), {1, 55}, {30, 5}).weather(0.12);
    Canvas rubber(24, 90);
    for (const double track : {4, 20}) {
        rubber.line(curved({{track, 2}, {track + 1, 30}, {track - 1, 60}, {track + 0.5, 88}}), 2.4,
                    palette::black.opacity(0.55));
    }
    Model slot;
    slot.add(decal(paint, 3.2, 0.02)).tilt(-90);
    slot.add(decal(rubber.weather(0.3), 2.4, 0.02)).tilt(-90).at(0, 0, 2.5);
    return slot;
}

Model verge(double length, double depth) {
    Model strip;
    strip.add(block({-length / 2, 0, -depth}, {length / 2, 0.02, 0}, material::turf(), 0));
    // One stone per metre, and a fraction is rounded up: a length of 2.5 gets three stones. Each
    // is centred on z = 0 and so covers the front edge of the grass.
    for (int stone = 0; stone < length; ++stone) {
        strip.add(box({1, 0.07, 0.4}, material::concrete(redOrWhite(stone)))).at(stone + 0.5 - length / 2, 0, 0);
    }
    return strip;
}

Model startersHut() {
    // Whatever stands on the deck adds this to its height, and the stairs use it for their reach
    // as well: they are set out from the deck's front edge at z = 2.4.
    constexpr double deck = 0.8;
    Model hut;
    hut.add(plankDeck({4.6, deck, 4})).at(0, 0, 0.4);
    hut.add(shed({.size = {3.8, 2.4, 2.6},
                  .colour = palette::cream,
                  .trim = palette::red,
                  .roofColour = palette::red,
                  .front = {{-0.6, {1.9, 1}, 1}, {1.15, {0.8, 2}}}}))
        .at(0, deck, -0.2);
    hut.add(lamp({.strength = 1.2, .halo = 0})).at(-0.4, deck + 1.9, 0);
    hut.add(stopClock()).at(0, deck + 2.62, 1.2);
    hut.add(racePoster(0.6)).turn(-90).at(-1.96, deck + 1.4, 0);
    hut.add(woodenRailing(2.9, palette::white)).at(-0.8, deck, 2.3);
    hut.add(panel(fitting::chequers(12, 3), 2.8)).at(-0.8, deck + 0.5, 2.38);
    hut.add(woodenStairs(deck, 1.1)).at(1.4, 0, 2.4 + 1.4 * deck);
    hut.add(chequeredFlag()).roll(-14).at(2.15, deck + 0.6, 2.2);
    hut.add(rod({2.15, deck, 2.2}, {2.15, deck + 0.8, 2.2}, 0.03, material::steel()));
    hut.addPair(
        cone(0.06, 0.24, 0.45, material::paint(palette::silver, 0.1)).tilt(95).turn(25).at(1.5, deck + 2.4, 1.1));
    hut.add(fitting::lattice(6.6, 0.9, 0.45, 9, 0.045, material::paint(palette::white, 0.15))).at(-1.7, 0, -2.2);
    // The view of the sign asks for this part by its name, so the two strings must stay the same.
    hut.add(sponsorSign()).at(-1.7, 7, -1.7).named("sign");
    return hut.anchored();
}

Model marshalsTrailer() {
    return houseTrailer().restyled([](const Material& old) {
        // Pink means red well above green, and blue above green too. A colour of 0.9, 0.5, 0.7
        // turns red, while white and greys fail the first test and orange fails the second.
        const bool isPink = old.colour.red > old.colour.green + 0.15 && old.colour.blue > old.colour.green;
        return isPink ? old.coloured(palette::red) : old;
    });
}

Model paddockGate() {
    const Material post = material::paintedWood(palette::white);
    Canvas board(120, 26);
    board.draw(fitting::chequers(18, 4), {0, 0}, board.size()).box({44, 0}, {32, 26}, palette::blue);
    board.text("P", {60, 13}, 18, palette::white);
    Model gate;
    gate.addPair(box({0.22, 4.3, 0.22}, post).at(2.4, 0, 0));
    gate.add(box({5.4, 0.16, 0.2}, post)).at(0, 4.3, 0);
    gate.add(panel(board, 4.4)).at(0, 3.85, 0.12);
    gate.addPair(barrel(palette::red, 0.1).at(2.4, 0, 0.6));
    gate.addPair(fence(FenceKind::Planks, 14, 1.8, 2, palette::red).at(9.5, 0, 0));
    // At 30 long and centred on z = -13, the verges run from -28 to 2, just like the gravel. The
    // kerbs, 0.4 wide around x = 2.2, begin where the track ends at 2.
    gate.addPair(verge(30, 20).turn(-90).at(2.2, 0, -13));
    gate.add(block({-2, 0, -28}, {2, 0.01, 2}, material::gravel(0xc4a877), 0));
    return gate;
}

Model trackside() {
    Model side;
    side.add(verge(120, 60));
    // Eighteen stacks reach from about -16.6 to -5.4 and the ten bales from -4.2 to 4.2, measured
    // between centres, so the three rows read as one barrier.
    side.add(tireWall(18)).at(-11, 0, -0.9);
    side.add(baleRow(10)).at(0, 0, -0.9);
    side.add(tireWall(18)).at(11, 0, -0.9);
    side.add(grandstand()).at(0, 0, -4);
    side.add(pitTent(0x7cc21e, 1)).at(-8, 0, -4);
    side.add(pitTent(0x1a5fd0, 2)).at(8, 0, -4);
    side.add(pitTent(0xd62f1c, 3)).at(-13.5, 0, -4.5);
    side.add(parasol()).at(12.5, 0, -3);
    side.addPair(lampPost(5.5).at(5, 0, -2));
    side.addPair(lampPost(5.5).at(16.5, 0, -2));
    side.addPair(bunting({5, 5, -2}, {16.5, 5, -2}, 0.9));
    return side;
}

} // namespace painter::raceway
