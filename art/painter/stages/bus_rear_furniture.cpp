/*
 * Builds what stands in the rear half of the bus, and the racks, rugs and ceiling along its whole
 * length, as models that the views add at floor level. Wall pieces such as diningCorner and
 * banjoBox are laid out against a wall at z = 0 with +z into the room, and their last line turns
 * and moves them into bus coordinates; trimmings and backPorch place things in bus coordinates
 * directly. The gauges and the jug are separate from still, since views add them only when an
 * overlay shows, yet they must line up with it through boilerFoot and boilerRadius. Names given
 * here are the ones that views pass to subjects, so the spelling must agree.
 */
#include "stages/bus_home.h"

#include "items/items.h"
#include "landmarks/fittings.h"
#include "props/barrel.h"
#include "props/crockery.h"
#include "props/electronics.h"
#include "props/furniture.h"
#include "props/house_lamps.h"
#include "props/keepsakes.h"
#include "props/machinery.h"
#include "props/rabbitry.h"
#include "props/scrap.h"
#include "props/seating.h"
#include "props/signs.h"
#include "props/stores.h"
#include "props/wall_hangings.h"

// The rear half of the bus, where Odo eats and brews, and what runs the whole length of it.
namespace painter::home {
namespace {

// Distance from the middle of the aisle to either side wall. Pieces at +wall are turned by -90 and
// pieces at -wall by 90, so that their local +z points into the aisle.
constexpr double wall = 1.22;
// The boiler's axis in bus coordinates. It is 0.42 from the wall at -1.22, which just clears the
// firebox's radius of 0.41.
constexpr Vec3 boilerFoot{-0.8, 0, -2.1};
constexpr double boilerRadius = 0.38;

Material copper() {
    return material::metal(0xcf6f3a).glossy(0.85).dirty(0.4);
}

Material brass() {
    return material::metal(palette::brass);
}

/// A string of onions or peppers that hangs from the origin.
Model dryingString(Colour colour) {
    Model string = rod({}, {0, -0.42, 0}, 0.004, material::straw());
    // Nine pods wind round the string, 140 degrees apart, in three shades by turns. The last hangs
    // at -0.12 - 8 * 0.036 = -0.408, just above the string's end.
    for (int index = 0; index < 9; ++index) {
        string.add(ellipsoid({0.03, 0.036, 0.03}, material::matte(colour.darker(index % 3 * 0.1))))
            .at(around(0.025, index * 140, -0.12 - index * 0.036));
    }
    return string;
}

Model boot() {
    Model boot = cone(0.05, 0.062, 0.34, material::rubber(palette::green));
    boot.add(capsule({0, 0.045, 0}, {0, 0.045, 0.15}, 0.048, material::rubber(palette::green)));
    return boot;
}

/// Hangs from the origin, with its back on a wall at z = 0.
Model raincoat() {
    // The blob is built on the first call and kept. The buttons go on a copy, so the shared coat
    // stays unchanged.
    static const Model coat = blob({{{0, -0.14, 0.05}, {0.17, 0.1, 0.05}},
                                    {{0, -0.5, 0.05}, {0.2, 0.42, 0.055}},
                                    {{0, -0.04, 0.06}, 0.07},
                                    {{0.17, -0.15, 0.06}, 0.05, {0.24, -0.66, 0.08}, 0.04},
                                    {{-0.17, -0.15, 0.06}, 0.05, {-0.23, -0.68, 0.08}, 0.04}},
                                   0.025, material::leather(palette::yellow));
    Model buttoned = coat;
    buttoned.addRow(sphere(0.013, material::plastic(palette::black)).at(0, -0.28, 0.105), 4, {0, -0.12, 0});
    return buttoned;
}

Model boiler() {
    Model firebox = cylinder(boilerRadius + 0.03, 0.34, material::bricks());
    firebox.add(box({0.3, 0.24, 0.06}, material::iron())).at(0, 0.04, 0.39);
    firebox.addRow(box({0.035, 0.14, 0.02}, material::glow(0xff7a1c)).at(-0.09, 0.09, 0.415), 4, {0.06, 0, 0});
    firebox.add(copperKettle()).at(0, 0.34, 0);
    for (int index = 0; index < 4; ++index) { // The stubs that the gauges are screwed to.
        // Even gauges are at bearing -8 and odd ones at 30; 0 and 1 are in the upper row, 2 and 3
        // in the lower. stillGauge repeats this choice with the 90 degrees of still's turn added,
        // so change both together.
        const double bearing = index % 2 == 0 ? -8 : 30;
        // Both heights must meet the kettle's straight side, which runs from 0.44 to 1.04 here
        // because the kettle stands on the 0.34 high firebox.
        const double height = index < 2 ? 0.93 : 0.63;
        firebox.add(rod({0, height, 0}, around(boilerRadius + 0.035, bearing, height), 0.018, brass()));
    }
    return firebox;
}

/// The worm in its tub, with the spout at the left.
Model condenser() {
    Model cooler = crate({0.46, 0.52, 0.46});
    cooler.add(woodenTub(0.25)).at(0, 0.52, 0);
    cooler.add(cylinder(0.23, 0.01, material::water())).at(0, 0.76, 0);
    // Named apart from the condenser, which still calls "coil", so that a view can point at the
    // worm alone. Its top, at 0.74 + 0.62 = 1.36, is where the swan neck comes down.
    cooler.add(helix(0.17, 0.62, 7, 0.02, copper())).at(0, 0.74, 0).named("worm");
    cooler.addRing(rod({0, 0.7, 0.2}, {0, 1.38, 0.2}, 0.007, brass()).turn(60), 3);
    cooler.add(bentTube({{-0.1, 0.66, 0.1}, {-0.33, 0.66, 0.36}, {-0.33, 0.55, 0.36}}, 0.016, 0.05, brass()));
    cooler.add(torus(0.035, 0.008, material::paint(palette::red))).at(-0.26, 0.71, 0.28);
    cooler.add(rod({-0.26, 0.66, 0.28}, {-0.26, 0.71, 0.28}, 0.01, brass()));
    cooler.add(cylinder(0.035, 0.006, material::paint(palette::red))).at(-0.26, 0.707, 0.28);
    // A low stand under the spout. Its top, at 0.14, is the height at which moonshineJug sets the
    // jug.
    cooler.add(crate({0.3, 0.14, 0.3})).at(-0.33, 0, 0.36);
    return cooler;
}

/// Boards over a window, so that things can hang there.
Model boarding(double width) {
    return block({-width / 2, 0.8, 0}, {width / 2, 1.85, 0.02}, material::planks(0x9a6a3e));
}

Model radioShelf() {
    Model corner = boarding(1.5);
    // The boards are 0.02 thick, so the shelf's back starts at z = 0.02. A shelf has its top at
    // its own y = 0, so whatever stands on this one is also placed at y = 1.2.
    corner.add(shelf(1.3, 0.26)).at(0, 1.2, 0.02);
    corner.add(tableRadio()).scale(1.15).turn(10).at(0, 1.2, 0.15).named("radio");
    corner.add(cassetteStack(8, 1)).turn(12).at(0.36, 1.2, 0.17).named("tapes");
    corner.add(cassetteStack(5, 2)).turn(-15).at(0.5, 1.2, 0.19).named("tapes");
    corner.add(warningBoard(Warning::Lightning)).scale(0.34).roll(6).at(-0.45, 1.55, 0.04).named("radio sign");
    corner.add(houseplant(Houseplant::Cactus)).scale(0.4).at(-0.48, 1.2, 0.16);
    corner.add(framedPicture(2, 0.24)).roll(-3).at(0.45, 1.56, 0.025);
    corner.add(
        tube({{0.2, 1.24, 0.05}, {0.62, 1.22, 0.05}, {0.7, 1.4, 0.04}, {0.66, 1.85, 0.04}}, 0.005, material::rubber()));
    for (const int index : {0, 1, 2, 3}) {
        const std::array colours{palette::red, palette::cream, palette::sky, palette::mustard};
        corner.add(coffeeMug(colours[index])).roll(50).at(-0.36 + index * 0.27, 1.05, 0.2);
    }
    return corner;
}

Model laidTable() {
    Model table = woodenTable({1.3, 0.72, 0.62}, palette::maroon);
    table.add(box({0.9, 0.006, 0.6}, material::plaid(palette::cream, palette::red).sized(0.6))).at(0, 0.72, 0);
    // Laid out from y = 0, then lifted as one to 0.726, the table's 0.72 plus the cloth's 0.006.
    // oilOnTable in bus_inside.cpp uses the same 0.726, so a change of table height must be made
    // there too.
    Model things;
    things.add(plateStack(7, 1)).at(-0.42, 0, -0.02).named("plates");
    things.add(soupBowl(palette::sky)).at(-0.42, 0.115, -0.02).named("plates");
    things.add(coffeeMug(palette::mustard)).turn(160).at(-0.2, 0, 0.19).named("mugs");
    things.add(preserveJar(palette::red)).at(-0.25, 0, -0.19);
    things.add(teaKettle(palette::teal)).turn(-20).at(0.32, 0, -0.13).named("kettle");
    things.add(fryingPan()).turn(20).at(0.36, 0, 0.15).named("pan");
    // The white of a fried egg, lying in the pan. The yolk is centred on its upper face, at 0.012
    // + 0.014 = 0.026.
    things.add(cylinder(0.075, 0.014, material::matte(palette::white))).at(0.35, 0.012, 0.15);
    things.add(ellipsoid({0.028, 0.018, 0.028}, material::plastic(palette::yellow))).at(0.36, 0.026, 0.15);
    things.add(carrot()).scale(0.7).turn(15).at(-0.44, 0, 0.22);
    things.add(stormLantern(palette::red, 0)).at(0.56, 0, -0.2);
    table.add(things).at(0, 0.726, 0);
    return table;
}

} // namespace

// Passes the pairs on one by one, in order. A link may come up more than once with different
// names: fromTheRear gives 3420 both the radio and the tapes.
void subjects(Stage& stage, std::initializer_list<std::pair<story::LinkId, const char*>> names) {
    for (const auto& [link, name] : names) {
        stage.subject(link, name);
    }
}

Model shelf(double width, double depth) {
    Model board = block({-width / 2, -0.03, 0}, {width / 2, 0, depth}, material::wood());
    // The brackets slant from 0.18 below the top at the wall to the board's underside at four
    // fifths of its depth.
    board.addPair(beam({width * 0.42, -0.18, 0}, {width * 0.42, -0.03, depth * 0.8}, 0.02, 0.02, material::iron()));
    return board;
}

Model jarRow(double width, int seed) {
    // The seed settles the whole row. Colour, kind and gap are drawn in that order for each jar,
    // so one draw more or fewer would change everything after it.
    Random random(seed);
    Model row;
    // The first jar is 0.06 in from the left end, and none is placed within 0.04 of the right.
    // With a width of 0.34 they start at -0.11 and stay below 0.13; a width of 0.1 or less gives
    // an empty row.
    for (double x = -width / 2 + 0.06; x < width / 2 - 0.04; x += random.range(0.12, 0.19)) {
        const Colour colour =
            random.pick({palette::orange, palette::red, palette::yellow, palette::lime, palette::maroon});
        row.add(random.chance(0.7) ? preserveJar(colour) : Model(glassBottle(colour.darker(0.4)).scale(0.8)))
            .at(x, 0, 0);
    }
    return row;
}

Model copperKettle() {
    const Outline pot{{0, 0}, {0.33, 0}, {boilerRadius, 0.1}, {boilerRadius, 0.7}, {0.3, 0.83}, {0.12, 0.9}};
    const Outline head = curved({{0.12, 0.9}, {0.19, 1}, {0.15, 1.1}, {0.06, 1.19}, {0.045, 1.25}});
    // The pot's outline ends at the point where the head's begins, {0.12, 0.9}, so the two turn
    // into one unbroken surface. Move both points together, and the brass ring at 0.9 with them.
    Model kettle = lathe(joined({rounded(pot, 0.08, Ends::Open), head}), copper());
    Model band = pipe(boilerRadius + 0.006, 0.02, 0.04, brass());
    band.addRing(sphere(0.011, copper()).at(0, 0.02, boilerRadius + 0.006), 30);
    // Bands at 0.12, 0.415 and 0.71. On the firebox these are at 0.46, 0.755 and 1.05, which
    // leaves room between them for the gauges at 0.63 and 0.93.
    kettle.addRow(band.at(0, 0.12, 0), 3, {0, 0.295, 0});
    kettle.add(torus(0.13, 0.02, brass())).at(0, 0.9, 0);
    return kettle;
}

Model woodenTub(double radius) {
    // Rounded down: a radius of 0.25 gives 17 staves, each about 0.088 wide after the gap of
    // 0.004. The radius must be at least 1/70, or there are no staves to share the girth.
    const int staves = static_cast<int>(radius * 70);
    Model tub = cylinder(radius - 0.01, 0.03, material::wood());
    tub.addRing(box({2 * pi * radius / staves - 0.004, 0.3, 0.02}, material::wood()).at(0, 0, radius - 0.01), staves);
    tub.addRow(pipe(radius + 0.006, 0.008, 0.03, material::iron(0.4)).at(0, 0.04, 0), 2, {0, 0.19, 0});
    return tub;
}

Model trimmings() {
    Model all;
    all.add(wovenRug({1, 1.5}, palette::teal)).turn(3).at(0, 0, -4.4);
    all.add(wovenRug({0.85, 2.2})).turn(-2).at(0.05, 0, -2.3);
    all.add(wovenRug({1.1, 1.6}, palette::mustard)).turn(4).at(0.15, 0, 0);
    all.add(wovenRug({1.3, 2.3})).turn(-3).at(-0.1, 0, 2.8);
    for (const double z : {-4.8, -3.6, -2.4, -1.2, 2.4, 3.6}) {
        for (const double side : {-1, 1}) {
            Model bay = shelf(1.15, 0.22).at(0, 1.86, 0);
            // Books go on the racks at -x in the front half, jars on the others. The seed differs
            // for each rack of jars: at z = -4.8 it is 50 on one side and 52 on the other.
            bay.add(z > 0 && side < 0 ? Model(bookRow(1, z * 10).scale(0.8)) : jarRow(1.1, z * 10 + side + 99))
                .at(0, 1.86, 0.13);
            // No curtain where diningCorner boards up the window: its boards reach from z = -3.05
            // to -1.55 and would share the wall with this one. Comparing doubles is exact here, as
            // z comes from the same literal; change both together.
            if (side < 0 || z != -2.4) {
                bay.add(curtains({0.95, 0.75}, z > 0 ? palette::mustard : palette::maroon)).at(0, 1.36, 0);
            }
            all.add(bay).turn(-90 * side).at(wall * side, 0, z);
        }
    }
    // The ceiling is in four pieces round a hole for the trapdoor, from -0.45 to 0.45 across and
    // from z = -0.05 to 0.85. The pair below closes its two sides.
    all.add(block({-1.02, 2.18, -5.2}, {1.02, 2.2, -0.05}, material::planks(0xb9854e)));
    all.add(block({-1.02, 2.18, 0.85}, {1.02, 2.2, 5.2}, material::planks(0xb9854e)));
    all.addPair(block({0.45, 2.18, -0.05}, {1.02, 2.2, 0.85}, material::planks(0xb9854e)));
    // Each festoon is 1.6 long and starts where the one before ends, except between -0.3 and 1.4,
    // where the trapdoor is kept free.
    for (const double z : {-5.1, -3.5, -1.9, 1.4, 3.0}) {
        all.add(festoon({0.8, 2.15, z}, {0.8, 2.15, z + 1.6}, 0.14));
    }
    for (const Vec3 hook : {Vec3{0.6, 2.18, -3.9}, Vec3{0.25, 2.18, -2.2}, Vec3{-0.1, 2.18, 2.5}}) {
        all.add(pendantLamp(0.22, palette::maroon, 1.3)).at(hook);
    }
    all.add(dryingString(palette::straw)).at(-1, 1.85, -2.95);
    all.add(dryingString(palette::red)).at(1, 1.85, -1.3);
    all.add(dryingString(palette::red)).at(-1, 1.85, -3.9);
    return all;
}

Model backPorch() {
    Model porch;
    porch.add(warningBoard(Warning::Fire)).scale(0.4).roll(-4).at(0, 1.98, -5.16).named("door sign");
    porch.add(curtains({0.62, 0.75}, palette::teal)).at(0, 1.33, -5.33);
    porch.add(stickers(0.6, 2)).at(0, 0.55, -5.37);
    porch.add(barrel(palette::maroon)).at(-0.88, 0, -5);
    porch.add(copperKettle()).scale(0.5).at(-0.88, 0.88, -5);
    // Starts at 1.48, just inside the top of the half-size kettle, which reaches 0.88 + 0.625 =
    // 1.505. The other end, at z = -4.3, meets the long copper pipe from the still.
    porch
        .add(pipeRun({{-0.88, 1.48, -5}, {-0.88, 1.85, -5}, {-0.7, 2.02, -4.9}, {-0.7, 2.02, -4.3}}, 0.03,
                     palette::copper))
        .named("porch pipes");
    porch.add(pipeRun({{-0.56, 0, -5.22}, {-0.56, 1.7, -5.22}, {-1.2, 1.7, -5.22}}, 0.035)).named("porch pipes");
    porch.add(pipeRun({{-1.1, 0, -4.2}, {-1.1, 1.7, -4.2}, {-0.85, 1.75, -4.2}, {-0.85, 2.15, -4.2}}, 0.04,
                      palette::mustard));
    porch.add(crate({0.5, 0.4, 0.42})).turn(85).at(-0.85, 0, -4.4);
    porch.add(bottleClutter(0.35, 3)).at(-0.8, 0.4, -4.42);
    porch.add(feedSack()).turn(50).at(-0.88, 0, -3.75);
    porch.add(houseplant(Houseplant::Tree, 1)).scale(0.9).at(0.78, 0, -4.85).named("porch plant");
    porch.add(raincoat()).at(0.85, 1.85, -5.33);
    porch.add(boot()).turn(10).at(-0.42, 0, -5.05);
    porch.add(boot()).turn(35).at(-0.29, 0, -5.12);
    porch.add(bookshelf(0.8, 2, 4)).turn(-90).at(1.05, 0, -3.95);
    porch.add(shadedLamp(0.5, palette::mustard, 0)).at(1.02, 0.78, -4.1);
    porch.add(trophyCup(2)).scale(0.8).turn(-60).at(1.03, 0.78, -3.75);
    return porch;
}

Model diningCorner() {
    Model corner = radioShelf();
    corner.add(laidTable()).at(0, 0, 0.36).named("table");
    corner.add(kitchenChair(palette::teal)).turn(80).at(-0.85, 0, 0.38);
    corner.add(crate({0.5, 0.35, 0.4})).at(0.1, 0, 0.3);
    corner.add(shopStool()).scale(0.8).at(0.9, 0, 0.35);
    // Local +x becomes +z and local +z becomes -x. The table, at {0, 0, 0.36}, comes to x = 1.22 -
    // 0.36 = 0.86 and z = -2.3.
    return corner.turn(-90).at(wall, 0, -2.3);
}

Model still() {
    Model works;
    works.add(boiler()).named("boiler");
    works.add(condenser()).at(-0.78, 0, 0).named("coil");
    // From inside the onion head, whose top is at 0.34 + 1.25 = 1.59, over to the upper end of the
    // worm.
    works.add(bentTube({{0, 1.55, 0}, {0, 1.76, 0}, {-0.78, 1.6, 0.17}, {-0.78, 1.35, 0.17}}, 0.032, 0.12, copper()))
        .named("swan neck");
    // After the turn this ends at {-0.7, 2.02, -4.4}, overlapping the end of backPorch's copper
    // pipe by 0.1. Both have the same radius and colour, so they look like one run.
    works.add(pipeRun({{0.25, 1.1, -0.1}, {0.25, 2.02, -0.1}, {2.3, 2.02, 0.1}}, 0.03, palette::copper));
    works.add(pipeRun({{-0.3, 1.1, -0.22}, {-0.3, 1.75, -0.22}, {-1.3, 1.75, -0.22}}, 0.022));
    works.add(crate({0.3, 0.42, 0.34})).at(0.58, 0, 0.1);
    works.add(jarRow(0.34, 5)).at(0.58, 0.42, 0.18).named("still jars");
    works.add(teaKettle(palette::cream)).at(0.58, 0.42, 0.02).named("still jars");
    works.add(guitar()).tilt(-12).turn(38).at(1.02, 0, 0.1).named("guitar");
    Model firewood;
    // Three logs below and two above, by integer division: log 4 gives 4 % 3 = 1 and 4 / 3 = 1, so
    // it is at x = 0.125 and y = 0.11, over the gap between the second and third.
    for (const int log : {0, 1, 2, 3, 4}) {
        firewood.add(cylinder(0.04, 0.3, material::bark()))
            .tilt(90)
            .turn(log * 7 - 12)
            .at(log % 3 * 0.085 + log / 3 * 0.04, 0.04 + log / 3 * 0.07, 0);
    }
    // Part of the same model, so the name "firewood" covers the bucket as well.
    firewood.add(bucket()).scale(0.8).at(1, 0, 0.2);
    works.add(firewood).at(-0.55, 0, 0.3).named("firewood");
    // Local -x becomes +z, so the condenser stands ahead of the boiler at z = -2.1 + 0.78 = -1.32,
    // and the guitar behind it at -3.12.
    return works.turn(90).at(boilerFoot);
}

Model stillGauge(int index) {
    constexpr double radius = 0.085;
    Model gauge = fitting::gauge(radius, 0.2 + 0.22 * index);
    gauge.add(torus(radius, 0.012, material::chrome())).tilt(90).at(0, 0, 0.012);
    gauge.add(cylinder(radius, 0.05, material::lacquer(palette::black))).tilt(-90);
    // First out to the boiler's side, then turned, so that the gauge swings round the boiler's
    // axis: 90 - 8 = 82 and 90 + 30 = 120. The case reaches back to 0.395 from the axis, and the
    // stub, 0.415 long, ends inside it.
    return Model(gauge.at(0, index < 2 ? 0.93 : 0.63, boilerRadius + 0.065))
        .turn(index % 2 == 0 ? 82 : 120)
        .at(boilerFoot)
        .named("gauge " + std::to_string(index));
}

Model moonshineJug() {
    // Right under the spout, which is at {-1.11, 0.55, 0.36} in still's own coordinates and so at
    // boilerFoot + {0.36, 0.55, 1.11} in the bus.
    return itemModel(Item::moonshine).scale(1.2).turn(100).at(boilerFoot + Vec3{0.36, 0.14, 1.11}).named("jug");
}

Model banjoBox() {
    Model corner = boarding(1.3);
    Model chest = crate({0.75, 0.34, 0.5}, Lid::On, palette::teal);
    // The open crate's rim is at 0.34 + 0.36 = 0.7, where inTheBox seats its rabbit. The straw
    // fills it up to 0.62, so the banjo and the bottle start a little below the surface.
    chest.add(crate({0.66, 0.36, 0.46}, Lid::Off)).at(0, 0.34, 0);
    chest.add(box({0.58, 0.2, 0.38}, material::straw(), 0.05)).at(0, 0.42, 0);
    chest.add(banjo()).tilt(-7).roll(-7).at(0, 0.6, -0.04);
    chest.add(glassBottle()).roll(14).at(-0.2, 0.56, 0.02);
    corner.add(chest).at(0, 0, 0.3).named("box");
    corner.add(shelf(0.3, 0.2)).at(-0.45, 1.08, 0.02);
    corner.add(stormLantern(palette::red, 0.12)).at(-0.45, 1.08, 0.14).named("box lantern");
    corner.add(tinSheet({0.3, 0.75}, palette::rust, 0.7)).tilt(-5).roll(-4).at(0.4, 0.6, 0.12).named("rusty sheet");
    corner.add(scrapGear(0.13)).tilt(84).at(0.4, 1.12, 0.13).named("rusty sheet");
    corner.add(pipeRun({{0.7, 1.5, 0.08}, {0.25, 1.5, 0.08}, {0.25, 1.85, 0.08}}, 0.025)).named("box pipes");
    for (const double side : {-1, 1}) {
        corner.add(cupboard({0.3, 0.62, 0.34}, palette::maroon)).at(0.54 * side, 0, 0.4);
    }
    // Left and right are as seen from the aisle, facing this wall. After the turn, left is toward
    // the front of the bus.
    corner.add(plateStack(5, 3)).at(-0.54, 0.62, 0.42).named("left dishes");
    corner.add(coffeeMug()).at(-0.54, 0.7, 0.42).named("left dishes");
    corner.add(cookingPot()).at(0.54, 0.62, 0.44).named("right dishes");
    corner.add(crate({0.9, 0.22, 0.3}, Lid::On, palette::mustard)).at(0, 0, 0.73);
    corner.add(oddsAndEnds(2)).scale(0.7).turn(8).at(-0.23, 0.22, 0.73).named("left carton");
    corner.add(oddsAndEnds(5)).scale(0.7).turn(-10).at(0.22, 0.22, 0.73).named("right carton");
    corner.add(barrel(palette::teal)).scale(0.6, 0.8, 0.6).at(0.86, 0, 0.19);
    // The barrel is squashed to 0.8 of its height. A full one carries backPorch's kettle at 0.88,
    // and 0.8 of that is about 0.7.
    corner.add(copperKettle()).scale(0.45).at(0.86, 0.7, 0.19).named("spare kettle");
    return corner.turn(90).at(-wall, 0, 0.1);
}

} // namespace painter::home
