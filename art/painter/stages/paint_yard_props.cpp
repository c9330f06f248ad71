/*
 * Builds the models of the paint yard from simple solids, printed canvases and ready-made props.
 * Sprayed paint has one source, the clouds of sprayClouds(), which go on upright decals, on the
 * ground and into the cloth of the dust sheet. Smaller props are gathered into container() and
 * workArea(), while the winch, the car and the things dumped at the dumpster are separate models
 * in the same coordinates, so that a stage can add them or leave them out. Scattered details come
 * from seeds or from arithmetic on the loop index, so the same arguments give the same model
 * again. The car's functions build on raisedCar(), and its supports are worked out from the same
 * sill height and jack points.
 */
#include "stages/paint_yard.h"

#include "items/items.h"
#include "landmarks/lifting.h"
#include "props/ground.h"
#include "props/house_lamps.h"
#include "props/machinery.h"
#include "props/plants.h"
#include "props/scrap.h"
#include "props/seating.h"
#include "props/sheds.h"
#include "props/stores.h"
#include "props/timber.h"
#include "props/workshop.h"
#include "props/wreck.h"

namespace painter::painting {
namespace {

// Magenta and cyan stand here twice, so a random pick takes either of them two times in seven and
// the other colours one time in seven. The order matters too: mixingBench() walks through the
// seven entries and testPanels() picks entries 1, 3 and 0.
constexpr std::array<Colour, 7> paints{magenta, cyan, violet, palette::yellow, magenta, cyan, palette::orange};
// The y is the height of the sleepers, which container() makes exactly that tall. The ladder, the
// lights and the test panels have their places written out, so they do not follow if this moves.
constexpr Vec3 containerFoot{-1.4, 0.42, -2.9};
// Measured from the container's foot, so things on the roof stand at 0.42 + 2.6 = 3.02 above the
// ground.
constexpr double containerHeight = 2.6;

// The centres keep 28 from the sides and 26 from the top and bottom of the 200 by 100 sheet, and a
// cloud reaches 26 at most, so that no cloud is cut off in a straight line at the edge. The specks
// take the colour of their cloud but are opaque.
Canvas sprayClouds(int seed) {
    Random random(seed);
    Canvas sheet(200, 100, 640);
    for (int cloud = 0; cloud < 16; ++cloud) {
        const Vec2 centre{random.range(28, 172), random.range(26, 74)};
        const Colour colour = random.pick(paints);
        sheet.spray(centre, random.range(10, 26), colour.opacity(0.85));
        for (int speck = 0; speck < 14; ++speck) {
            const Vec2 offset{random.spread(22), random.spread(22)};
            sheet.disc(centre + offset, random.range(0.2, 0.7), colour);
        }
    }
    return sheet;
}

// Stands on the origin, 0.2 high and 0.095 in radius. Other models rely on these two measures to
// stack the tins and to lay them on their sides.
Model paintTin(Colour colour) {
    Canvas label(120, 40, 128);
    label.box({0, 8}, {120, 26}, palette::cream).disc({60, 21}, 10, colour).box({0, 0}, {120, 5}, colour);
    // The drips start at the top edge, where they merge with the band of the same colour. Their
    // lengths run 8, 15, 22, 12, 19 and so on, between 8 and 23, which looks irregular without a
    // random source.
    for (int drip = 0; drip < 9; ++drip) {
        label.box({drip * 13 + 2, 0}, {4, 8 + drip * 7 % 17}, colour, 2);
    }
    Model tin = cylinder(0.095, 0.2, material::steel(0.05).printed(label));
    tin.add(torus(0.092, 0.007, material::steel())).at(0, 0.2, 0);
    tin.add(cylinder(0.086, 0.004, material::lacquer(colour))).at(0, 0.2, 0);
    // Half a ring makes the wire handle, tipped to one side.
    tin.add(torus(0.102, 0.003, material::steel(), 180)).tilt(35).at(0, 0.17, 0);
    return tin;
}

Model sprayCan(Colour colour) {
    Model can = cylinder(0.033, 0.17, material::paint(palette::white, 0.05));
    can.add(cylinder(0.034, 0.07, material::plastic(colour))).at(0, 0.04, 0);
    can.add(cylinder(0.03, 0.05, material::plastic(colour), 0.01)).at(0, 0.17, 0);
    return can;
}

/// Along z, with its top at `height`.
Model trestle(double height, double length) {
    const Material wood = material::paintedWood(palette::cream, 0.45);
    // A box stands on its base, so the beam is set down by its own thickness of 0.09 to bring its
    // top to `height`.
    Model horse = box({0.12, 0.09, length}, material::paintedWood(cyan, 0.4)).at(0, height - 0.09, 0);
    // The legs stand 0.15 in from the ends: at -0.9 and 0.9 for a length of 2.1. The pair mirrors
    // a leg across x, which gives the splayed A shape.
    for (const double z : {0.15 - length / 2, length / 2 - 0.15}) {
        horse.addPair(beam({0.03, height - 0.06, z}, {0.24, 0, z}, 0.08, 0.05, wood));
        horse.add(box({0.36, 0.07, 0.025}, material::paintedWood(magenta, 0.4))).at(0, height * 0.35, z + 0.04);
    }
    return horse;
}

/// Where the colours are mixed: tins on and under a bench, and a roll of masking paper.
Model mixingBench() {
    Model bench = workbench(1.7, 3);
    bench.add(overspray(1.6, 8, 0.5)).at(0, 0.6, 0.2);
    for (int index = 0; index < 7; ++index) {
        // Four tins stand on the bench top at 0.9 and three on top of them. The integer division
        // index / 4 is the layer: tin 5 is in layer 1, at x = -0.35 + 0.21 + 0.1 = -0.04 and y =
        // 1.105, over the gap between two lower tins. A layer is 0.205, a little more than a tin's
        // height, so that lid and base do not coincide.
        bench.add(paintTin(paints[index]))
            .turn(index * 20)
            .at(-0.35 + index % 4 * 0.21 + index / 4 * 0.1, 0.9 + index / 4 * 0.205, 0);
    }
    bench.add(sprayCan(palette::lime)).at(0.55, 0.9, 0.2);
    bench.add(pipe(0.08, 0.05, 0.7, material::matte(palette::tan))).at(0.72, 0.9, -0.1);
    return bench;
}

/// Doors on which Odo tries his colours, hung from a rail.
Model testPanels() {
    Model rack = rod({-1.9, 1.2, 0}, {1.9, 1.2, 0}, 0.02, material::steel(0.3));
    for (int index = 0; index < 3; ++index) {
        // Cyan, yellow and magenta from left to right, 1.25 apart and rolled by -3, 0 and 3
        // degrees so that they do not hang quite alike.
        rack.add(looseDoor(paints[std::array{1, 3, 0}[index]], 0.03))
            .roll(index * 3 - 3)
            .at(index * 1.25 - 1.25, 0.1, 0.04);
    }
    return rack;
}

Model rubbishBag(Colour colour, int seed) {
    Model bag =
        crumpled(ellipsoid({0.3, 0.25, 0.27}, material::plastic(colour).glossy(0.55)), 0.025, 0.2, seed).at(0, 0.22, 0);
    bag.add(cone(0.02, 0.08, 0.11, material::plastic(colour))).at(0, 0.44, 0);
    return bag;
}

/// A mechanic's creeper along z, 1.05 long and 0.46 wide, its padded head at -z and its deck at 0.1.
Model creeper() {
    const Material frame = material::paint(cyan, 0.3);
    Model board = box({0.46, 0.03, 1.05}, material::plastic(cyan.darker(0.15)).dirty(0.5)).at(0, 0.07, 0);
    board.add(box({0.4, 0.05, 0.2}, material::leather(palette::red))).at(0, 0.1, -0.39);
    board.addPair(rod({0.2, 0.08, -0.5}, {0.2, 0.08, 0.5}, 0.016, frame));
    const Model caster = cylinder(0.034, 0.025, material::rubber()).roll(90).at(0, 0.034, 0);
    // Three places along the board, mirrored across x, make six casters. Their centres are at the
    // wheel's radius, 0.034, so that they touch the ground.
    for (const double z : {-0.45, 0.0, 0.45}) {
        board.addPair(caster.at(0.17, 0, z));
    }
    board.add(box({0.3, 0.02, 0.22}, material::steel(0.35))).at(0.02, 0.1, 0.3);
    // The four sockets stand on the tray, whose top is at 0.1 + 0.02 = 0.12.
    board.addRow(cylinder(0.012, 0.015, material::steel(0.2)).at(-0.06, 0.12, 0.27), 4, {0.04, 0, 0.015});
    return board;
}

/// A caged hand lamp that hangs by its hook from the origin, lit, with its cable running off along +z and down.
Model troubleLamp() {
    const Material cage = material::steel(0.25);
    Model hanging = bentTube({{0, 0, 0}, {0, 0.04, 0.03}, {0, -0.02, 0.04}, {0, -0.06, 0}}, 0.004, 0.01, cage);
    Model body = cylinder(0.03, 0.15, material::plastic(palette::orange)).at(0, -0.31, 0);
    // The glowing ball is the bulb that is seen and the lamp at the same place gives the light.
    // They share place and colour, so change them together.
    body.add(sphere(0.026, material::glow(0xfff0dc, 3))).at(0, -0.13, 0);
    body.add(lamp({.colour = 0xfff0dc, .strength = 0.35, .radius = 0.03, .halo = 0.08})).at(0, -0.13, 0);
    for (int bar = 0; bar < 6; ++bar) {
        body.add(rod({0.04, -0.2, 0}, {0.04, -0.06, 0}, 0.004, cage)).turn(bar * 60);
    }
    // The two rings sit at -0.2 and -0.06, the ends of the six bars.
    body.addRow(torus(0.04, 0.004, cage).at(0, -0.2, 0), 2, {0, 0.14, 0});
    hanging.add(body).at(0, -0.06, 0);
    // These points are measured from the hook, not from the body, which hangs 0.06 lower. The
    // handle ends at -0.06 - 0.31 = -0.37, just above the start of the cable.
    hanging.add(tube({{0, -0.38, 0}, {0, -0.45, 0.08}, {0.05, -0.5, 0.3}, {0.1, -0.55, 0.45}}, 0.007,
                     material::rubber(palette::orange)));
    return hanging;
}

} // namespace

// The strokes draw from their own random source, offset by 50, so that they do not repeat the
// numbers that placed the clouds of the same seed.
Model overspray(double width, int seed, double depth) {
    Random random(seed + 50);
    Canvas sheet = sprayClouds(seed);
    for (int stroke = 0; stroke < 4; ++stroke) {
        // The strokes start at x = 15, 59, 103 and 147 and run 25 to the right, so the last ends
        // at 172. The lowest reach of a drip is 60 + 16 + 3 + 14 = 93, still on the sheet of 100.
        const Vec2 start{15 + stroke * 44, random.range(20, 60)};
        Outline zigzag;
        for (int turn = 0; turn < 6; ++turn) {
            zigzag.push_back(start + Vec2{turn * 5, turn % 2 * 16 + random.spread(3)});
        }
        const Colour colour = random.pick(paints).lighter(0.2);
        // The thin second line is paint running down from the fourth corner of the zigzag, one of
        // its low points.
        sheet.line(curved(zigzag), 2.4, colour).line({zigzag[3], zigzag[3] + Vec2{0, 14}}, 0.8, colour);
    }
    return decal(sheet, width, depth);
}

// Takes the bare clouds, without the test strokes, and tips the upright decal onto its back.
Model groundSpray(double width, int seed) {
    return decal(sprayClouds(seed), width, 0.06).tilt(-90);
}

Model paintTins(int seed) {
    Random random(seed);
    Model tins;
    // The third place is on top of the first two: 0.205 up, and between them in x.
    for (const Vec3 place : Path{{-0.11, 0, 0}, {0.1, 0, -0.02}, {0, 0.205, 0}, {0.3, 0, 0.14}, {-0.05, 0, -0.22}}) {
        const Model tin = paintTin(random.pick(paints));
        tins.add(tin).turn(random.spread(50)).at(place);
    }
    // Kept in a variable because the fallen tin and the puddle before it must have the same
    // colour.
    const Colour spilt = random.pick(paints);
    // Lying on its side, the tin needs its radius of 0.095 as height to rest on the ground. The
    // lying spray can below is raised by 0.034 for the same reason.
    tins.add(paintTin(spilt)).tilt(90).turn(-35).at(-0.3, 0.095, 0.14);
    tins.add(groundStain(spilt, 0.55, seed)).at(-0.46, 0, 0.42);
    tins.add(sprayCan(random.pick(paints))).at(0.08, 0, 0.24);
    tins.add(sprayCan(random.pick(paints))).roll(90).turn(30).at(0.42, 0.034, 0.36);
    return tins;
}

Model blueDandelions(int seed) {
    Random random(seed);
    Model plant = dockWeed(seed).scale(0.7);
    for (int stalk = 0; stalk < 6; ++stalk) {
        const Vec3 head{random.spread(0.14), random.range(0.16, 0.32), random.spread(0.14)};
        // The middle point has gone 0.4 of the way outwards but 0.6 of the way up, so the stalk
        // rises steeply at first and then bends out to its head.
        plant.add(tube({{}, head * Vec3{0.4, 0.6, 0.4}, head}, 0.004, material::matte(palette::grass)));
        plant.add(extrusion(star(14, 0.042, 0.026), 0.012, material::lacquer(0x2a78f0))).tilt(-45).at(head);
    }
    return plant;
}

Model dustSheet(Vec2 size, int seed) {
    Canvas stains(200, 100, 512);
    // The clouds are drawn larger than the cloth and run over its left, right and lower edges, as
    // if the spraying had gone on past it.
    stains.fill(palette::cream).draw(sprayClouds(seed), {-15, 0}, {230, 120});
    // Maps u across and v downwards to a point of the cloth. A fold takes 360 / 900 = 0.4 of
    // width, so a sheet 2 wide has five. They are 0.05 * 0.4 = 0.02 deep at the top and 0.07 at
    // the hem. The hem stays at 0.12, so size.y has to be more than 0.16 for the sheet to hang
    // down at all.
    const auto hang = [=](double u, double v) {
        return Vec3{(u - 0.5) * size.x, mix(size.y - 0.04, 0.12, v), 0.05 * sine(u * size.x * 900) * (0.4 + v)};
    };
    Model sheet = surface(hang, 80, 6, material::cloth(palette::cream).printed(stains));
    // The next seed keeps the paint on the surface from repeating the clouds printed into the
    // cloth.
    sheet.add(overspray(size.x, seed + 1, 0.1)).at(0, size.y * 0.6, 0);
    return sheet;
}

Model sheetRail(Vec2 size) {
    const Material steel = material::paint(cyan, 0.3);
    Model rail = rod({-size.x / 2 - 0.1, size.y, 0}, {size.x / 2 + 0.1, size.y, 0}, 0.022, steel);
    // The posts stand 0.04 beyond the sheet's edges, within the rail, which sticks out by 0.1.
    rail.addPair(cylinder(0.025, size.y + 0.08, steel).at(size.x / 2 + 0.04, 0, 0));
    rail.addPair(cylinder(0.17, 0.09, material::iron(0.4)).at(size.x / 2 + 0.04, 0, 0));
    return rail;
}

Model sprayScreen(Vec2 size, int seed) {
    Model screen = dustSheet(size, seed);
    screen.add(sheetRail(size));
    return screen;
}

Model shack(Colour colour, int seed) {
    Model hut = shed({.size = {3.4, 2.5, 3}, .colour = colour, .left = {{0, {1, 0.8}, 1.1}}, .seed = seed});
    // The ring sets a second copy on the opposite wall. The distances 1.5 here and 1.7 below are
    // half the shed's depth and width, so they must change with `.size`.
    hut.addRing(overspray(3, seed).at(0, 0.75, 1.5), 2);
    hut.addRing(overspray(3, seed + 1).turn(90).at(1.7, 0.75, 0), 2);
    return hut.anchored();
}

Model dumpster() {
    const Material paint = material::paint(magenta.darker(0.12), 0.24);
    // One long side, built around z = 0. The ring further down moves it out to 0.7 and repeats it
    // at the back, so the ribs, rim and wheels need to be given once.
    Model side = box({2.8, 1.05, 0.04}, paint).at(0, 0.18, 0);
    side.add(box({2.92, 0.1, 0.12}, paint)).at(0, 1.16, 0.02);
    side.addRow(box({0.09, 1, 0.1}, paint).at(-1.36, 0.18, 0.03), 5, {0.68, 0, 0});
    side.addPair(cylinder(0.1, 0.07, material::rubber()).tilt(90).at(1.15, 0.1, -0.1));
    Model end = box({0.04, 1.05, 1.4}, paint).at(1.4, 0.18, 0);
    end.add(box({0.12, 0.1, 1.5}, paint)).at(1.42, 1.16, 0);
    end.add(box({0.16, 0.16, 0.9}, material::hazard())).at(1.48, 0.7, 0);
    // A dark block up to 0.93 stands for the contents, and the bags are set at 0.92 so that they
    // seem to lie on a full load.
    Model bin = box({2.8, 0.75, 1.36}, material::matte(palette::charcoal)).at(0, 0.18, 0);
    bin.addRing(side.at(0, 0, 0.7), 2);
    bin.addPair(end);
    bin.add(overspray(1.9, 5)).at(0.4, 0.62, 0.74);
    bin.add(box({1.35, 0.95, 0.05}, material::corrugated(palette::slate, 0.2))).tilt(-14).at(-0.72, 1.24, -0.74);
    for (int bag = 0; bag < 6; ++bag) {
        bin.add(rubbishBag(bag % 3 == 1 ? Colour(palette::white) : Colour(palette::charcoal), bag))
            .roll(bag * 37 % 50 - 25)
            .at(-1.05 + bag * 0.42, 0.92, bag % 2 ? 0.36 : -0.36);
    }
    bin.add(paintTin(cyan)).roll(30).at(-0.95, 1.2, 0.5);
    bin.add(paintTin(palette::yellow)).roll(-20).at(0.6, 1.2, 0.52);
    // A fire blanket over the corner, against which the torch shows.
    const auto drape = [](double u, double v) {
        // The length varies along the blanket: about 0.92 at its left edge, 1.05 near the middle
        // and 0.85 at the right. It starts at 1.28, just over the rim, and at z = 0.8 clears the
        // rim's outer face at 0.78. It is centred on x = -1.02, which dumpedTorch() matches.
        const double drop = 0.85 + 0.2 * sine(u * 160 + 20) + 0.03 * sine(u * 1500);
        return Vec3{-1.02 + (u - 0.5) * (0.7 + 0.22 * v), 1.28 - v * drop, 0.8 + 0.035 * sine(u * 1500) * v + 0.03 * v};
    };
    bin.add(surface(drape, 48, 4, material::cloth(palette::navy)));
    bin.add(rubbishBag(palette::blue, 9)).at(1.1, 0, 1.05);
    return bin.anchored();
}

Model dumpedLampPost() {
    // In the dumpster's own coordinates, like the torch, so both need the same placement as the
    // dumpster they are added to.
    return itemModel(Item::lampPost).scale(0.85).roll(-54).at(-1.2, 0.32, 0);
}

Model dumpedTorch() {
    // Centred first, so that the scaling and the roll work about its middle and `at` places that
    // middle before the blanket.
    return Model(itemModel(Item::torchCutter).centred().scale(1.9, 1.9, 2.4).roll(22)).at(-1.03, 0.68, 0.92);
}

Model container() {
    Model whole;
    whole.add(shippingContainer(violet).anchored()).turn(90).at(containerFoot);
    // The sleepers stand at x = -4, -1.4 and 1.2, with the middle one under the container's
    // centre.
    whole.addRow(box({0.5, containerFoot.y, 2.6}, material::wood(palette::brown)).at(-4, 0, containerFoot.z), 3,
                 {2.6, 0, 0});
    whole.add(overspray(4.2, 2)).at(-0.9, 1.3, containerFoot.z + 1.2);
    whole.add(oldCompressor()).turn(10).at(containerFoot + Vec3{0.3, containerHeight, 0.2});
    whole.add(ladder(3.5, material::paint(palette::yellow))).tilt(-12).at(-4.05, 0, -0.95);
    return whole;
}

Model winchOnContainer() {
    return itemModel(Item::winchCompleted).scale(1.3).at(containerFoot + Vec3{2.2, containerHeight, 0.95});
}

Model workArea() {
    // The winch is not part of this, so a stage that wants it on the roof adds winchOnContainer()
    // as well.
    Model area = container();
    area.add(testPanels().scale(0.7)).at(-0.4, 2, -1.62);
    area.add(festoon({-4.3, 2.98, -1.6}, {1.6, 2.98, -1.6}, 0.22));
    area.add(mixingBench()).turn(-8).at(2.75, 0, -3.6);
    area.add(rollingToolChest(palette::red)).scale(1.15).turn(20).at(-3.15, 0, 0.6);
    area.add(steelToolbox(cyan)).turn(12).at(-3.15, 1.15, 0.6);
    area.add(gasCylinder(cyan)).at(1.85, 0, -1.6);
    area.add(shopStool(magenta)).at(-3.3, 0, -0.6);
    // The hose starts high on the gas cylinder placed above, drops, and then runs at 0.02, just
    // over its own radius, so that it lies on the ground without sinking in. It follows the
    // cylinder only by these numbers.
    area.add(tube({{1.85, 1.2, -1.55},
                   {2.2, 0.3, -1.3},
                   {2.7, 0.02, -0.5},
                   {2.8, 0.02, 0.9},
                   {1.6, 0.02, 1.7},
                   {2.2, 0.02, 2},
                   {2.3, 0.02, 1.5},
                   {0.6, 0.02, 1.6}},
                  0.016, material::rubber(palette::yellow)));
    area.add(groundSpray(8, 1)).at(0, 0, 0.8);
    area.add(groundSpray(6, 4)).turn(20).at(2.5, 0, 2.4);
    area.add(paintTins(1)).at(-1.9, 0, 2.2);
    area.add(paintTins(2)).turn(-30).at(-2.9, 0, -1);
    area.add(blueDandelions(1)).at(1.2, 0, 2.6);
    area.add(blueDandelions(2)).at(-2.6, 0, 1.6);
    return area;
}

// Later entries override earlier ones, so the steps must be listed in the order of the work: if
// the first and third overlays show, the third decides. With none showing the result is empty and
// the caller has to choose what to draw.
std::optional<GameState> carShown(const Stage& stage, const std::vector<std::pair<story::PictureId, Flag>>& steps) {
    std::optional<GameState> state;
    for (const auto& [overlay, step] : steps) {
        if (stage.shows(overlay))
            state = carAfter(step);
    }
    return state;
}

Model trestles() {
    Model both;
    // The height matches the default sill height of the car. The beams run along z, across the
    // car, at x = -0.75 and 0.75.
    both.addPair(trestle(0.7, 2.1).at(0.75, 0, 0));
    return both;
}

Model raisedCar(const GameState& state, const CarPose& pose, double sillHeight) {
    // Lifts the car until its front jack point is at `sillHeight`. If that point were 0.2 up on
    // the car, a sill height of 0.7 would raise it by 0.5. The turn brings the nose to -x.
    return projectCar(state, pose).turn(-90).at(0, sillHeight - car::frontJackPoint.y, 0);
}

Model underCarWork(double sillHeight) {
    Model work;
    work.add(creeper()).turn(8).at(0.4, 0, 0.62).named("creeper");
    // The lamp hangs 0.02 below the sill, and its cable ends 0.55 lower: at 0.13 above the ground
    // for a sill at 0.7. A sill under 0.57 would push the cable into the ground.
    work.add(troubleLamp()).turn(-20).at(-0.2, sillHeight - 0.02, 0.9).named("creeper");
    return work;
}

Model carInWork(const GameState& state, const CarPose& pose, double sillHeight) {
    Model work = raisedCar(state, pose, sillHeight);
    if (!state.get(Flag::phaseMidGame)) {
        work.add(trestles());
        return work;
    }
    for (const Vec3 point : {car::frontJackPoint, car::rearJackPoint}) {
        // The car has been turned by -90, so its z becomes -x here and its x becomes z. A jack
        // point at x = 0.6, z = 1.2 gives stands at x = -1.2, z = -0.6 and z = 0.6, one under
        // either sill.
        work.addRow(carStand(sillHeight).at(-point.z, 0, -point.x), 2, {0, 0, 2 * point.x});
    }
    return work;
}

} // namespace painter::painting
