/*
 * Builds the trailer's enclosure: floor, ceiling, beams and four walls, with the door and
 * everything hung on or stood along its wall. One wall builder serves all four sides; it works at
 * z = 0 facing +z, and shell turns each result to face inwards. Because of those turns, x along a
 * wall may run with or against the room's axis, so the ranges and window positions passed in are
 * in the wall's own measures.
 */
#include "stages/trailer.h"

#include "props/electronics.h"
#include "props/furniture.h"
#include "props/house_lamps.h"
#include "props/keepsakes.h"
#include "props/signs.h"
#include "props/stores.h"
#include "props/wall_hangings.h"

// The trailer's floor, walls and door.
namespace painter::trailer {
namespace {

/// A wall at z = 0 that faces +z: honey boards over a teal wainscot. Each window is given by its middle and its size.
Model panelledWall(double from, double to, const std::vector<std::pair<Vec2, Vec2>>& windows) {
    const Material trim = material::paintedWood(palette::cream, 0.1);
    std::vector<Outline> holes;
    Model wall;
    for (const auto& [middle, size] : windows) {
        // The same outline cuts the hole and guides the trim around it, so the two can't drift
        // apart.
        holes.push_back(rectangle(size, 0.08, middle));
        wall.add(sweep(rectangle({0.06, 0.07}), atDepth(holes.back(), 0), trim, Ends::Closed));
        wall.add(box({size.x, 0.025, 0.03}, trim)).at(middle.x, middle.y, -0.02);
        wall.add(box({size.x + 0.2, 0.03, 0.12}, trim)).at(middle.x, middle.y - size.y / 2 - 0.05, 0.06);
        wall.add(curtains(size, palette::orange)).at(middle.x, middle.y, 0);
    }
    const Outline outline = rectangle({to - from, ceiling}, 0, {(from + to) / 2, ceiling / 2});
    // The planks are 0.06 thick and centred on their depth; moving them back by 0.03 puts the
    // inner face at z = 0.
    wall.add(extrusion(outline, holes, 0.06, material::planks(0xd6a365), 0)).at(0, 0, -0.03);
    // The count is rounded down and the boards are then widened to fill the wall exactly: a length
    // of 2 gives 14 boards of about 0.143. A wall has to be at least 0.14 long, since a count of
    // zero would make the pitch infinite.
    const int boards = static_cast<int>((to - from) / 0.14);
    const double pitch = (to - from) / boards;
    wall.addRow(box({pitch, 0.8, 0.024}, material::paintedWood(palette::teal, 0.08), 0.006).at(from + pitch / 2, 0, 0),
                boards, {pitch, 0, 0});
    // The boards and rails run the full length and are not cut for windows, so a window has to
    // stay above 0.83.
    wall.add(block({from, 0, 0}, {to, 0.09, 0.025}, trim));
    wall.add(block({from, 0.79, 0}, {to, 0.83, 0.03}, trim));
    wall.add(block({from, ceiling - 0.07, 0}, {to, ceiling, 0.05}, material::wood(palette::brown)));
    return wall;
}

/// Stands at z = 0 and faces +z.
Model door() {
    const Material mint = material::paint(palette::mint, 0.06, 0.2);
    const Material brass = material::metal(palette::brass);
    // The slab is centred on z = 0, so its front is at 0.045. That covers the wainscot rails,
    // which reach 0.03, and explains the depths near 0.05 of the fittings below.
    Model door = box({0.9, 2.02, 0.09}, mint, 0.02);
    door.add(bentTube({{-0.48, 0, 0.04}, {-0.48, 2.06, 0.04}, {0.48, 2.06, 0.04}, {0.48, 0, 0.04}}, 0.035, 0.1,
                      material::galvanised()));
    Canvas outside(100, 100);
    outside.gradient(palette::sky, palette::cream);
    for (const double x : {14, 42, 80})
        outside.polygon({{x - 20, 100}, {x, 42 + x / 5}, {x + 20, 100}}, palette::green.faded());
    for (int stripe = 0; stripe < 6; ++stripe)
        outside.oval({stripe * 20, 8}, {10, 20}, stripe % 2 == 0 ? palette::green : palette::white);
    // The picture's front is at 0.051, just ahead of the door, and the brass ring, from 0.185 to
    // 0.235, hides its rim.
    door.add(extrusion(circle(0.2), 0.01, material::screen(outside), 0)).at(0, 1.52, 0.046);
    door.add(torus(0.21, 0.025, brass)).tilt(90).at(0, 1.52, 0.05);
    door.add(extrusion(rectangle({0.62, 0.5}, 0.04), 0.02, mint)).at(0, 0.78, 0.05);
    door.add(box({0.78, 0.28, 0.01}, material::treadPlate())).at(0, 0.08, 0.048);
    door.add(box({0.06, 0.2, 0.012}, brass)).at(-0.37, 0.88, 0.048);
    door.add(sphere(0.042, brass)).at(-0.37, 1.02, 0.095);
    door.add(tube(sagging({-0.48, 1.3, 0.08}, {-0.28, 1.27, 0.06}, 0.09), 0.006, brass));
    // Three hinges at heights of 0.3, 0.98 and 1.66, on the side away from the knob.
    door.addRow(cylinder(0.018, 0.13, material::iron()).at(0.44, 0.3, 0.07), 3, {0, 0.68, 0});
    door.add(torus(0.05, 0.011, material::iron(0.5), 270)).tilt(90).at(0, 1.9, 0.055);
    door.add(stickers(0.5, 4)).at(0.02, 0.78, 0.06);
    return door;
}

Model dartboard() {
    Canvas face(100, 100);
    face.fill(palette::black);
    for (int sector = 0; sector < 20; ++sector) {
        // Each wedge starts at the centre and paints over the larger one before it, so the radii
        // must go down. What stays visible is a scoring band from 42 to 38, a plain one to 26, a
        // scoring one to 22 and a plain middle. One entry must name its type so that the list's
        // type can be deduced.
        for (const auto& [radius, scores] : {std::pair{42, true}, {38, false}, {26, true}, {22, false}}) {
            const Colour even = scores ? palette::red : palette::black, odd = scores ? palette::green : palette::cream;
            face.polygon(joined({{{50, 50}}, arc({50, 50}, radius, sector * 18, sector * 18 + 18, 3)}),
                         sector % 2 == 0 ? even : odd);
        }
    }
    Model board =
        extrusion(circle(0.23), 0.06, material::matte(palette::white).printed(face.disc({50, 50}, 4, palette::red)));
    // The third dart is about 0.36 from the middle, beyond the board's radius of 0.23, so it has
    // missed and sticks in the wall.
    for (const Vec3 hit : {Vec3{0.08, 0.05, 0}, {-0.14, -0.07, 0}, {0.3, -0.2, 0}}) {
        board.add(rod({}, {0, 0.02, 0.14}, 0.005, material::metal(palette::brass))).at(hit);
        board.add(extrusion(star(4, 0.03, 0.005), 0.04, material::plastic(palette::yellow)))
            .at(hit + Vec3{0, 0.02, 0.15});
    }
    return board;
}

/// Hangs from the origin.
Model jacket(const Material& cloth) {
    Model jacket =
        blob({{{0, -0.08, 0.06}, 0.05}, {{0, -0.22, 0.07}, {0.19, 0.12, 0.07}}, {{0, -0.55, 0.07}, {0.19, 0.3, 0.07}}},
             0.08, cloth, 28);
    jacket.addPair(taperedTube({{0.14, -0.18, 0.09}, {0.21, -0.42, 0.12}, {0.18, -0.72, 0.13}}, 0.06, 0.042, cloth));
    jacket.add(torus(0.06, 0.025, cloth)).tilt(55).at(0, -0.1, 0.11);
    jacket.addRow(sphere(0.013, material::metal(palette::brass)).at(0, -0.3, 0.145), 4, {0, -0.11, 0});
    return jacket;
}

Model coatRack() {
    Model rack = box({1, 0.1, 0.03}, material::wood(palette::brown));
    // Four hooks at x = -0.38, -0.13, 0.12 and 0.37.
    rack.addRow(capsule({-0.38, 0.04, 0}, {-0.38, 0.09, 0.1}, 0.012, material::chrome()), 4, {0.25, 0, 0});
    rack.add(jacket(material::plaid(palette::red, palette::navy))).at(-0.3, 0.08, 0);
    rack.add(jacket(material::cloth(palette::yellow))).scale(1, 1.15, 1).at(0.14, 0.08, 0);
    rack.add(lathe({{0.19, 0}, {0.1, 0.015}, {0.085, 0.1}, {0, 0.11}}, material::straw()))
        .tilt(80)
        .at(0.44, 0.08, 0.08);
    return rack;
}

Model boots() {
    const Material rubber = material::rubber(palette::olive);
    Model boot = pipe(0.06, 0.008, 0.38, rubber);
    boot.add(capsule({0, 0.055, 0}, {0, 0.05, 0.15}, 0.058, rubber));
    boot.add(torus(0.06, 0.008, material::rubber(palette::mustard))).at(0, 0.37, 0);
    Model pair;
    // The boot is turned and moved aside before pairing, so the second one mirrors both.
    pair.addPair(boot.turn(10).at(0.08, 0, 0));
    return pair;
}

/// The wall with the door, seen from inside: its x runs the other way from the room's.
Model doorWall() {
    // The rack is built on the first call and kept for the rest of the program; later calls reuse
    // it.
    static const Model coats = coatRack();
    // Since shell turns this wall by 180 degrees, the range is negated and swapped: the window at
    // 3.3 ends up at the room's x = -3.3, while the door at 0 stays at 0.
    Model wall = panelledWall(-livingEnd, -farEnd, {{{-1.75, 1.55}, {1.1, 0.85}}, {{3.3, 1.6}, {1.1, 0.8}}});
    wall.add(door());
    wall.add(wovenRug({1, 0.55}, palette::mustard)).at(0, 0, 0.42);
    wall.add(coats).at(1.15, 1.7, 0.015);
    wall.add(boots()).turn(-15).at(0.8, 0, 0.14);
    // The crate's height of 0.42 carries the lantern, as the cupboard's 0.62 carries the radio and
    // the cactus.
    wall.add(crate({0.55, 0.42, 0.36})).at(1.38, 0, 0.22);
    wall.add(stormLantern(palette::red, 0)).at(1.28, 0.42, 0.22);
    wall.add(dartboard()).scale(0.9).at(-0.8, 1.62, 0.01);
    wall.add(framedPicture(1, 0.3)).roll(4).at(-0.8, 1.12, 0);
    wall.add(guitar()).tilt(-12).at(-1.05, 0, 0.28);
    wall.add(cupboard({1, 0.62, 0.36}, palette::mustard)).at(-1.85, 0, 0.21);
    wall.add(tableRadio(palette::red)).at(-1.62, 0.62, 0.22);
    wall.add(houseplant(Houseplant::Cactus)).at(-2.1, 0.62, 0.24);
    wall.add(festoon({-2.6, 2.4, 0.1}, {-0.5, 2.3, 0.1}, 0.15));
    wall.add(festoon({-0.5, 2.3, 0.1}, {1.7, 2.35, 0.1}, 0.14));
    return wall;
}

} // namespace

Model shell() {
    constexpr double middle = (livingEnd + farEnd) / 2, span = livingEnd - farEnd;
    Model room;
    room.add(box({span, 0.1, doorSide}, material::tiles(palette::cream, palette::teal.faded()).glossy(0.3), 0))
        .at(middle, -0.1, doorSide / 2);
    // The ceiling is 0.1 larger on every side, enough to cover the walls, whose planks reach 0.06
    // outwards.
    room.add(box({span + 0.2, 0.1, doorSide + 0.2}, material::planks(palette::cream), 0))
        .at(middle, ceiling, doorSide / 2);
    // Seven beams, 1.2 apart, reach 7.9 from farEnd. The count is fixed, so it doesn't follow a
    // change of span.
    room.addRow(
        box({0.08, 0.08, doorSide}, material::wood(palette::brown)).at(farEnd + 0.7, ceiling - 0.08, doorSide / 2), 7,
        {1.2, 0, 0});
    room.add(panelledWall(farEnd, livingEnd, {{{1.55, 1.65}, {0.9, 0.75}}, {{-3.4, 1.55}, {1, 0.75}}}));
    // Turned by -90, local x runs along the room's z from 0 to doorSide. The opposite wall is
    // turned by 90, which reverses x, hence its range from -doorSide to 0.
    room.add(panelledWall(0, doorSide, {{{3.92, 1.42}, {0.6, 0.9}}, {{1.85, 1.62}, {0.7, 0.9}}}))
        .turn(-90)
        .at(livingEnd, 0, 0);
    room.add(panelledWall(-doorSide, 0, {})).turn(90).at(farEnd, 0, 0);
    room.add(doorWall()).turn(180).at(0, 0, doorSide);
    return room;
}

} // namespace painter::trailer
