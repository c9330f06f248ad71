/*
 * Builds the cabin pieces (seats, wheel, gauges, screens, shifter, pedals, lamp, tint roll) out of
 * primitives placed by hand in centimetres. Builders return a fresh Model and share no changing
 * state; larger ones call smaller ones, as the screens do with `screenInCase`. Parts are laid out
 * around a handy origin first, then turned and moved as a whole. The `items` table ties builders
 * to item ids, while the two functions at the end hand out single pieces in metres.
 */
#include "items/bench.h"
#include "items/items.h"

namespace painter::item {
namespace {

Model seatBack(const Material& hide, const Material& insert) {
    // Only the right half is listed, from the bottom up; `symmetric` supplies the left. The widest
    // point, x = 26, therefore makes a back 52 wide.
    const Outline shell = symmetric({{20, 0}, {23, 24}, {21, 38}, {26, 48}, {24, 56}, {13, 61}, {12, 78}});
    Model back;
    back.add(extrusion(rounded(shell, 5), {rectangle({6, 4}, 1.8, {-6, 57}), rectangle({6, 4}, 1.8, {6, 57})}, 8, hide,
                       1.2));
    // The step equals the pad height, 9.4, so the five pads meet edge to edge, with centres at y =
    // 9, 18.4, 27.8, 37.2 and 46.6. Change both numbers together or gaps open.
    back.addRow(slab({27, 9.4, 5}, insert, 2.3).at(0, 9, 3.5), 5, {0, 9.4, 0});
    back.add(slab({19, 12, 5}, insert, 2.4)).at(0, 69, 3.5);
    back.addPair(ellipsoid({5, 19, 10}, hide).at(20, 20, 6));
    back.addPair(ellipsoid({6, 8, 7}, hide).at(20.5, 49, 3));
    // This beam and the next share the point {7, 50, 6.6}; move it in both or the strap breaks in
    // two.
    back.addPair(beam({6, 57, 5}, {7, 50, 6.6}, 4.4, 0.6, matte(amber)));
    back.addPair(beam({7, 50, 6.6}, {3, 8, 7}, 4.4, 0.6, matte(amber)));
    back.add(drum(3.6, 1.4, chrome())).at(0, 9, 7);
    return back;
}

Model bucketSeat() {
    const Material hide = plastic(scarlet).glossy(0.35);
    const Material insert = plastic(coal).glossy(0.25);
    Model seat;
    seat.addPair(block({15, 0, -22}, {19, 4, 26}, alloy(), 0.5));
    seat.add(block({-22, 4, -22}, {22, 13, 27}, hide, 4));
    // Four cushions 11 deep at a step of 11, centred on z = -10, 1, 12 and 23. They are 7 thick
    // about y = 13.5, so their lower 3 units are sunk in the shell, whose top is at 13.
    seat.addRow(slab({30, 7, 11}, insert, 3).at(0, 13.5, -10), 4, {0, 0, 11});
    seat.addPair(ellipsoid({5.5, 9, 25}, hide).tilt(-5).at(21, 14, 3));
    // The back is modelled upright from y = 0, so it leans about its bottom edge before that edge
    // is set on the shell's top at y = 13.
    seat.add(seatBack(hide, insert)).tilt(-12).at(0, 13, -18);
    return seat;
}

Model seats() {
    Model pair;
    // The shell reaches 22 to each side of its centre and the back 26, so an offset of 30 leaves 8
    // between the two backs.
    pair.addPair(bucketSeat().at(30, 0, 0));
    return pair;
}

Model steeringWheel() {
    Model wheel;
    wheel.add(hoop(15.8, 1.7, darkPlastic()));
    // Both coloured sleeves follow the rim's radius of 15.8 but are thicker than its 1.7, so they
    // cover it instead of sharing its surface.
    wheel.addPair(torus(15.8, 1.95, plastic(scarlet), 76).turn(90).tilt(90));
    wheel.add(torus(15.8, 1.8, plastic(amber), 10)).tilt(-90);
    // The holes shrink with the taper of the spoke. At y = 13 the spoke is about 2.06 to each
    // side, which leaves some 1.26 beside the 0.8 hole.
    const std::vector<Outline> holes{circle(1.2, {0, 7}), circle(1, {0, 10.2}), circle(0.8, {0, 13})};
    const Model spoke = extrusion({{-3.2, 0}, {3.2, 0}, {1.8, 16}, {-1.8, 16}}, holes, 0.6, alloy(), 0.15);
    // The spoke is modelled pointing up. 180 sends it straight down, while 92 and 268 mirror each
    // other, 2 degrees below level.
    for (const double angle : {92, 180, 268}) {
        wheel.add(spoke).tilt(9).roll(angle).at(0, 0, -2.6);
    }
    // A drum grows towards +z from where it is placed, so the hub ends at -7 + 5.5 = -1.5, where
    // the bolts sit. The badge ends at -0.6, where the lettering lies; a change of depth has to be
    // carried forward through this stack.
    wheel.add(drum(4.8, 5.5, darkPlastic())).at(0, 0, -7);
    wheel.add(drum(3, 1, lacquer(amber))).at(0, 0, -1.6);
    wheel.add(lettering("V8", 1.9, black)).at(0, 0, -0.6);
    wheel.addRing(bolt(0.45).at(0, 3.9, -1.5), 6, {0, 0, 1});
    return wheel;
}

Model gauges() {
    Model pod;
    pod.add(extrusion(rectangle({34, 9.6}, 4.6), 1, lacquer(scarlet), 0.3));
    double x = -12.3;
    // The first element spells out `std::pair` because the loop's element type is deduced from it;
    // the bare braces after it can't supply one. The centres run -12.3, -4.1, 4.1, 12.3, which is
    // symmetric about 0 for exactly four gauges.
    for (const auto& [reading, face] : {std::pair{0.2, white}, {0.75, amber.lighter(0.5)}, {0.5, white}, {0.9, ice}}) {
        // The barrel's front is at -6 + 7.4 = 1.4, the z at which the dial is placed.
        pod.add(drum(3.7, 7.4, chrome())).at(x, 0, -6);
        pod.add(dial(3.5, reading, face)).at(x, 0, 1.4);
        x += 8.2;
    }
    return pod;
}

// The front of the casing lies at z = 0 whatever the depth, because the body is set back by half
// of it. The black glass stands 0.05 proud and the picture lies at 0.06, just clear of it. The
// picture is given only a width, so the canvas should have the proportions of `size` less 2.2 each
// way: the 25 by 17 tablet uses 228 by 148 pixels.
Model screenInCase(Vec2 size, double depth, const Material& casing, const Canvas& picture) {
    Model device;
    device.add(extrusion(rectangle(size, 1.2), depth, casing, 0.3)).at(0, 0, -depth / 2);
    device.add(extrusion(rectangle(size - Vec2{1, 1}, 0.8), 0.1, lacquer(black)));
    device.add(display(picture, size.x - 2.2)).at(0, 0, 0.06);
    return device;
}

Model suctionFoot() {
    // The profile is (radius, height) and begins and ends on the axis, which closes the foot top
    // and bottom.
    return lathe({{0, 0}, {4, 0}, {3.8, 0.6}, {2.2, 1.4}, {1.4, 2.6}, {0, 2.6}}, darkPlastic());
}

Model gps() {
    Canvas map(160, 100);
    map.fill(0xb6dd8c).oval({20, 15}, {42, 28}, sky).line({{0, 72}, {160, 56}}, 7, white);
    map.line({{118, 100}, {96, 0}}, 7, white).line({{58, 100}, {62, 42}, {132, 42}}, 9, violet);
    map.polygon({{60, 60}, {75, 92}, {60, 84}, {44, 92}}, azure);
    // The pin's tip at {132, 44} falls on the end of the violet route, and y runs down the canvas.
    // Later shapes paint over earlier ones, so the white dot has to come last.
    map.polygon({{132, 44}, {122, 23}, {142, 23}}, scarlet).disc({132, 18}, 11, scarlet).disc({132, 18}, 4, white);
    Model gps;
    gps.add(screenInCase({14, 9.6}, 1.8, plastic(amber), map)).tilt(-8).at(0, 9, 3);
    gps.add(suctionFoot());
    gps.add(tube({{0, 2, 0}, {0, 5, -1}, {0, 8.5, 1.5}}, 0.9, alloy()));
    return gps;
}

Model tablet() {
    Canvas chart(228, 148);
    chart.gradient(0x0f3c78, 0x0b1b36);
    for (int line = 0; line < 5; ++line) {
        chart.line({{12, 14 + line * 21}, {216, 14 + line * 21}}, 1, ice.opacity(0.4));
    }
    chart.line(curved({{14, 96}, {70, 74}, {130, 28}, {175, 18}, {214, 34}}), 5, apple);
    chart.line(curved({{14, 84}, {70, 46}, {140, 58}, {214, 86}}), 4, tangerine);
    int column = 0;
    for (const Colour colour : {scarlet, amber, apple, ice, violet}) {
        // Boxes start at x = 17, 58, 99, 140 and 181. A ring's centre is its box's corner plus
        // half of 30, hence 32 and 123.
        chart.box({17 + column * 41, 108}, {30, 30}, colour, 7).ring({32 + column * 41, 123}, 7, 3, white);
        ++column;
    }
    return screenInCase({25, 17}, 1, plastic(white), chart);
}

Model tabletMount() {
    Model cradle;
    cradle.add(slab({9, 9, 1.4}, plastic(azure), 0.6));
    cradle.add(drum(2.2, 0.4, rubber())).at(0, 0, 0.7);
    // The claws lie 52 degrees either side of vertical, not 45, so their tips spread about 18.3
    // across but only 14.3 up and down, for a screen lying on its long side.
    for (const double angle : {52, 128, 232, 308}) {
        Model claw;
        claw.add(slab({1.8, 11, 0.6}, alloy())).at(0, 6, -0.4);
        claw.add(slab({3, 1.4, 3}, plastic(tangerine), 0.6)).at(0, 11.6, 0.8);
        cradle.add(claw).roll(angle);
    }
    Model mount;
    mount.add(suctionFoot()).scale(1.3);
    mount.add(bentTube({{0, 2, 0}, {0, 9, -3}, {0, 17, 3}}, 1.1, 1, darkPlastic()));
    mount.add(knob(1.9, plastic(azure))).turn(90).at(0.8, 9, -2.8);
    mount.add(cradle).tilt(-8).at(0, 17.5, 4);
    return mount;
}

Model dashComputer() {
    Canvas screen(178, 98);
    screen.gradient(0x08202a, 0x0a3a44).line(arc({52, 54}, 38, 140, 400, 30), 9, slate);
    // Same centre, radius and width as the slate arc, so it covers the track exactly: 190 of its
    // 260 degrees, a reading of about 73 percent.
    screen.line(arc({52, 54}, 38, 140, 330, 30), 9, tangerine).text("88", {52, 54}, 28, white);
    int tile = 0;
    for (const Colour colour : {apple, azure, scarlet, violet}) {
        // `tile % 2` picks the column and the whole-number `tile / 2` the row, so tile 3 lands at
        // {139, 51}. The signs drawn afterwards have their own fixed centres and don't follow a
        // change here.
        screen.box({102 + tile % 2 * 37, 13 + tile / 2 * 38}, {33, 34}, colour, 6);
        ++tile;
    }
    screen.polygon(boltSign({118, 30}, 24), white).polygon(dropSign({155, 30}, 22), white);
    screen.polygon(flameSign({118, 68}, 24), white).polygon({{148, 58}, {166, 68}, {148, 78}}, white);
    Model computer;
    computer.add(screenInCase({20, 12}, 1.6, alloy(), screen));
    computer.add(slab({18, 10, 10}, metal(slate), 0.3)).at(0, 0, -6);
    // The strips are 0.2 wider than the body, so they show as fins standing 0.1 out of each side.
    computer.addRow(slab({18.2, 5, 0.5}, matte(black)).at(0, 0, -9), 5, {0, 0, 1.3});
    computer.addPair(knob(1).at(8.6, -4.8, 0));
    return computer;
}

Model usbStick() {
    Model stick;
    stick.add(slab({4.6, 2, 0.9}, lacquer(apple), 0.35));
    stick.add(slab({1.6, 1.3, 0.5}, alloy(), 0.05)).at(3, 0, 0);
    // At 0.52 thick against the plug's 0.5, the two contacts show 0.01 through its top and bottom
    // faces.
    stick.addRow(slab({0.26, 0.26, 0.52}, matte(black), 0).at(3.2, -0.3, 0), 2, {0, 0.6, 0});
    stick.add(slab({0.1, 1.1, 0.22}, matte(azure), 0)).at(3.78, 0, 0);
    stick.add(slab({0.4, 2.06, 0.96}, darkPlastic(), 0.2)).at(1.9, 0, 0);
    stick.add(lettering("V8", 0.9, white)).at(0.1, 0, 0.45);
    stick.add(hoop(0.8, 0.09, chrome())).tilt(25).at(-2.6, 0, 0);
    // Turning comes last so that everything above can be laid out straight along x.
    return stick.roll(22);
}

Model nitrousSwitch() {
    Model control;
    control.add(slab({12, 8, 3.5}, metal(azure), 0.6));
    control.add(fourBolts({10.4, 6.4}, 0.35)).at(0, 0, 1.75);
    control.add(lettering("N2O", 1.3, white)).at(2.2, 2.2, 1.75);
    control.add(hoop(1.9, 0.35, chrome())).at(2.2, -1.2, 1.9);
    control.add(drum(1.6, 1.2, lacquer(scarlet).glowing(0.3))).at(2.2, -1.2, 1.75);
    control.add(slab({3.4, 5.6, 0.3}, lacquer(amber))).at(-2.8, -0.2, 1.8);
    control.add(bolt(0.9)).at(-2.8, -0.8, 1.9);
    control.add(taperedTube({{-2.8, -0.8, 2}, {-2.8, -2, 5}}, 0.25, 0.5, chrome()));
    // The outline is drawn flat, then turned edge-on so that its x points out of the panel. That
    // makes it a raised guard above the lever, reaching about 4.6 out.
    control.add(plate({{0, -0.6}, {1.6, -0.6}, {4.6, 3.4}, {4, 4}, {0, 1}}, 0.4, 2.4, lacquer(scarlet)))
        .turn(-90)
        .at(-2.8, 1.4, 1.9);
    return control;
}

Model skullShifter() {
    const Material bone = lacquer(0xf7f0dc).glossy(0.55);
    Model skull;
    // The two hollow lumps cut the eye sockets into the bone. The black ellipsoids and glowing
    // spheres below are placed by hand to sit in them, so move them together.
    skull.add(blob({{{0, 1, 0}, Vec3{4, 3.8, 4.3}},
                    {{0, -2.4, 1.6}, Vec3{2.5, 2.6, 2.4}},
                    {{-2.4, -1.4, 2.2}, 1.2},
                    {{2.4, -1.4, 2.2}, 1.2},
                    Lump({-1.65, 0.1, 3.8}, 1.25).hollow(),
                    Lump({1.65, 0.1, 3.8}, 1.25).hollow()},
                   0.6, bone, 56));
    skull.addPair(ellipsoid({1.2, 1.2, 0.6}, matte(black)).at(1.6, 0.1, 2.75));
    skull.addPair(sphere(0.42, material::glow(scarlet, 1.6)).at(1.6, 0.1, 3.25));
    skull.add(plate({{-0.65, -0.6}, {0.65, -0.6}, {0, 0.8}}, 0.2, 0.8, matte(black))).at(0, -1.6, 3.7);
    for (int tooth = -2; tooth <= 2; ++tooth) {
        skull.add(slab({0.7, 1.5, 0.6}, bone, 0.2))
            .turn(tooth * 19)
            .at(around(2.3, tooth * 19, -3.4) + Vec3{0, 0, 1.6});
    }
    Model lever;
    lever.add(cylinder(6, 0.8, chrome(), 0.3));
    for (int fold = 0; fold < 4; ++fold) {
        // Radii 4, 3.1, 2.2 and 1.3 at heights 1.5 to 6 narrow the boot until its last fold closes
        // on the rod.
        lever.add(torus(4 - fold * 0.9, 1.1, rubber())).at(0, 1.5 + fold * 1.5, 0);
    }
    lever.add(cylinder(0.9, 16, chrome()));
    lever.add(skull).scale(1.45).at(0, 20.5, -1);
    return lever;
}

// Holes fill the pad row by row, centred on it. Nothing fits them to `size`, so the caller must
// choose counts that do: 2 columns and 5 rows reach 1.95 by 5.75 from the centre, inside the 3 by
// 7.5 of a {6, 15} pad.
Model pedal(Vec2 size, int columns, int rows) {
    std::vector<Outline> holes;
    for (int hole = 0; hole < columns * rows; ++hole) {
        holes.push_back(circle(
            0.75, {(hole % columns - (columns - 1) / 2.0) * 2.4, (hole / columns - (rows - 1) / 2.0) * 2.5}, 14));
    }
    Model pad;
    pad.add(extrusion(rectangle(size, 1.4), holes, 0.6, alloy(), 0.12));
    pad.add(extrusion(rectangle(size + Vec2{1, 1}, 1.8), 0.6, lacquer(scarlet))).at(0, 0, -0.7);
    Model pedal;
    pedal.add(pad).tilt(-18).at(0, 8, 6);
    pedal.add(sweep(rectangle({1.6, 1.8}, 0.3), curvedPath({{0, 8, 4.4}, {0, 15, -0.5}, {0, 25, -1}}), lacquer(coal)));
    // The spring and the arm's top share y = 25, z = -1, the line along which `pedals` runs its
    // rod.
    pedal.add(helix(2, 4, 4, 0.3, metal(amber))).roll(90).at(2, 25, -1);
    return pedal;
}

Model pedals() {
    Model pedals;
    pedals.addRow(pedal({8, 8.6}, 3, 3).at(-11, 0, 0), 2, {11, 0, 0});
    pedals.add(pedal({6, 15}, 2, 5)).at(10.6, 0, 0);
    pedals.add(rod({-15, 25, -1}, {15, 25, -1}, 1.2, chrome()));
    pedals.addPair(slab({1, 6, 7}, lacquer(scarlet)).at(15.3, 25, -2));
    return pedals;
}

Model domeLight() {
    Canvas lens(160, 90);
    lens.spray({80, 45}, 44, 0xfff3c0).disc({80, 40}, 17, white).ring({80, 40}, 17, 3, brown);
    lens.box({72, 56}, {16, 15}, brown, 3).line({{76, 56}, {73, 38}, {80, 43}, {87, 38}, {84, 56}}, 2, tangerine);
    for (int ray = -2; ray <= 4; ++ray) {
        // Seven rays from 162 to 378 degrees, 36 apart. The gap left from 18 to 162 is centred on
        // 90, straight down, where the bulb's base is drawn.
        lens.line({Vec2{80, 40} + polar(24, ray * 36 + 234), Vec2{80, 40} + polar(34, ray * 36 + 234)}, 3.5, brown);
    }
    Model light;
    light.add(lathe({{0, 0}, {8.6, 0}, {8.4, 1.2}, {7.4, 2}, {6.6, 2}}, chrome()));
    light.add(ellipsoid({6.7, 3.2, 6.7}, plastic(0xffcf5a).glowing(0.55))).at(0, 1.8, 0);
    // The ribs' axes run about 0.1 inside the glass and their radius is 0.2, so roughly half of
    // each stands out.
    light.addRing(capsule({0, 2.2, 6.55}, {0, 3.5, 5.6}, 0.2, plastic(tangerine).glowing(0.4).inked(0)), 36);
    light.add(decal(lens, 19, 2)).tilt(-90).at(0, 4.6, 0.6);
    light.addPair(bolt(0.45).tilt(-90).at(7.6, 1.7, 0));
    light.add(slab({2.6, 1.2, 1.4}, darkPlastic())).at(0, 1.6, 7.9);
    light.add(tube({{3, 0.4, -5}, {8, 0.4, -6}, {12, 0.4, -4}}, 0.28, plastic(scarlet)));
    light.add(tube({{2, 0.4, -5}, {7, 0.4, -7.6}, {12, 0.4, -7}}, 0.28, plastic(azure)));
    return light;
}

Model windowTint() {
    const Material film = lacquer(0x2a2350);
    Canvas sticker(130, 80);
    sticker.box({0, 0}, {130, 80}, amber, 8).polygon({{10, 68}, {42, 14}, {118, 14}, {118, 68}}, ice);
    sticker.polygon({{52, 68}, {84, 14}, {118, 14}, {118, 68}}, film.colour);
    sticker.line({{10, 68}, {42, 14}, {118, 14}, {118, 68}}, 5, black, Ends::Closed);
    Canvas sheen(100, 100);
    sheen.gradient(0x2a2350, 0x6a55b8).line({{20, 100}, {50, 0}}, 9, ice.opacity(0.35));
    sheen.line({{34, 100}, {64, 0}}, 3, ice.opacity(0.35));
    // Maps the unit square to a sheet 44 wide and 26 long. Only the corner where `across + along`
    // passes 1.45 lifts, up to 0.55 * 0.55 * 26, about 7.9. Squaring makes the lift start with no
    // slope, so there is no crease.
    const auto unrolled = [](double across, double along) {
        const double peel = std::max(0.0, across + along - 1.45);
        return Vec3{across * 44 - 22, 0.1 + peel * peel * 26, along * 26};
    };
    Model roll;
    // The film is 44 long from x = -22, matching the sheet, and rests on the ground because its
    // height equals its radius. Its bore, 4.6 - 1.8 = 2.8, is the radius of the core, which sticks
    // out 2 at each end.
    roll.add(pipe(4.6, 1.8, 44, film)).roll(-90).at(-22, 4.6, 0);
    roll.add(pipe(2.8, 0.5, 48, matte(tan))).roll(-90).at(-24, 4.6, 0);
    roll.add(pipe(4.7, 0.1, 15, matte(amber))).roll(-90).at(-7.5, 4.6, 0);
    roll.add(decal(sticker, 12, 3)).tilt(-42).at(0, 7.4, 3);
    roll.add(surface(unrolled, 20, 20, film.glossy(0.5).printed(sheen)));
    roll.add(box({11, 0.8, 7}, plastic(tangerine), 0.35)).turn(20).at(-11, 0.2, 18);
    return roll;
}

// The builders have internal linkage, so an item not entered here can't be reached from other
// files by its function. Ids and function names may differ, as with `usbStick`.
const ItemModels items{exhibit(Item::tint, windowTint, {22, 40}),
                       exhibit(Item::seats, seats, {24, 14}),
                       exhibit(Item::steeringWheel, steeringWheel, {18, 12}),
                       exhibit(Item::gauges, gauges, {24, 18}),
                       exhibit(Item::gps, gps, {20, 12}),
                       exhibit(Item::tablet, tablet, {22, 18}),
                       exhibit(Item::tabletMount, tabletMount, {32, 12}),
                       exhibit(Item::dashTouchscreen, dashComputer, {26, 18}),
                       exhibit(Item::usbRadu, usbStick, {26, 18}),
                       exhibit(Item::nosSwitch, nitrousSwitch, {26, 14}),
                       exhibit(Item::shifterSkull, skullShifter, {14, 8}),
                       exhibit(Item::pedalsRacing, pedals, {18, 14}),
                       exhibit(Item::lightDome, domeLight, {8, 60})};

} // namespace
} // namespace painter::item

namespace painter {

// The sizes and hole counts repeat those in `pedals`; change both places or the loose pedal no
// longer matches the fitted one. Any value but `Throttle` gives the smaller, squarer pad.
Model loosePedal(Pedal which) {
    return item::inMetres(which == Pedal::Throttle ? item::pedal({6, 15}, 2, 5) : item::pedal({8, 8.6}, 3, 3));
}

Model racingSeat() {
    // Built and scaled on the first call only. Callers receive their own copy by value, so
    // changing it leaves this one alone.
    static const Model seat = item::inMetres(item::bucketSeat());
    return seat;
}

} // namespace painter
