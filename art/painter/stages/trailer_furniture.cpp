/*
 * Builds the furnishings of the trailer as models: the kitchenette, living room, drum table,
 * bedroom and desk corner are assembled from shared props and from the small builders in the
 * unnamed namespace. A builder works around its own origin, often against a wall at z = 0, and the
 * room function then turns and moves the result, so shifting a builder's origin shifts it wherever
 * it is used. Chained calls after add place the part just added, not the whole model. Some heights
 * come from shared constants such as deskTop; others are plain numbers that must match whatever
 * stands underneath.
 */
#include "stages/trailer.h"

#include "landmarks/fittings.h"
#include "people/moth.h"
#include "posters/game_artwork.h"
#include "props/crockery.h"
#include "props/electronics.h"
#include "props/furniture.h"
#include "props/house_lamps.h"
#include "props/keepsakes.h"
#include "props/kitchen.h"
#include "props/seating.h"
#include "props/stores.h"
#include "props/timber.h"
#include "props/wall_hangings.h"
#include "props/workshop.h"

// What stands in the trailer. Each group is in the room's own measures.
namespace painter::trailer {
namespace {

/// A board on two brackets against a wall at z = 0, with its top at y = 0.
Model wallShelf(double width, double depth = 0.22) {
    // A box is placed by the middle of its base, so a board 0.03 thick set at -0.03 has its top at
    // 0. The brackets climb from the wall to the underside at 80% of the depth, and so follow the
    // board when its size changes.
    Model shelf = box({width, 0.03, depth}, material::wood(palette::brown)).at(0, -0.03, depth / 2);
    shelf.addPair(rod({width * 0.4, -0.16, 0}, {width * 0.4, -0.03, depth * 0.8}, 0.009, material::iron()));
    return shelf;
}

// The books leave 0.03 of bare board at each end. Their z of 0.11 is half of wallShelf's default
// depth, so the two have to change together.
Model bookLedge(double width, int seed) {
    Model ledge = wallShelf(width);
    ledge.add(bookRow(width - 0.06, seed)).at(0, 0, 0.11);
    return ledge;
}

// The seed picks the ground colour directly: 7 % 5 = 2 gives the sky one. Seeds 0 to 4 use each
// colour once, which is how the ceiling fan gets five different blades.
Model licensePlate(int seed) {
    Random random(seed);
    const std::array grounds{palette::yellow, palette::white, palette::sky, palette::orange, palette::mint};
    Canvas plate(200, 90);
    plate.fill(grounds[seed % grounds.size()]).frame({5, 5}, {190, 80}, 4, palette::navy, 10);
    // The braces make a string of two characters and are evaluated left to right; the number is
    // drawn after both. An added or reordered draw would change the lettering that follows it.
    const std::string letters{random.pick({'B', 'K', 'R', 'T'}), random.pick({'L', 'M', 'V', 'X'})};
    plate.text(letters + " " + std::to_string(random.between(100, 999)), {100, 46}, 42, palette::navy, {.width = 170});
    // The plate keeps the canvas's proportions, 0.4 to 0.18 against 200 to 90, so the print can
    // cover it undistorted.
    return extrusion(rectangle({0.4, 0.18}, 0.02), 0.006, material::paint(palette::white, 0.08).printed(plate), 0);
}

/// Its rod ends 0.13 above the origin.
Model ceilingFan() {
    const Material brass = material::metal(palette::brass);
    Model fan = rod({0, 0.13, 0}, {0, -0.3, 0}, 0.018, brass);
    fan.add(cylinder(0.11, 0.12, brass, 0.04)).at(0, -0.38, 0);
    fan.add(sphere(0.075, material::glow())).at(0, -0.43, 0);
    fan.add(lamp({.strength = 1.1})).at(0, -0.46, 0);
    Model blade;
    // Each blade is built along x and only then turned about the rod. Its plate, 0.4 wide and
    // scaled by 1.15, reaches from 0.19 to 0.65 and so overlaps the last 0.05 of the arm. Five
    // steps of 72 degrees close the circle; the added 80 only sets where the first blade points.
    for (int index = 0; index < 5; ++index) {
        blade = rod({}, {0.24, 0, 0}, 0.012, brass);
        blade.add(licensePlate(index)).scale(1.15).tilt(48).at(0.42, 0, 0);
        fan.add(blade.shadowless()).turn(index * 72 + 80).at(0, -0.32, 0);
    }
    return fan;
}

// The straps are 0.006 taller and deeper than the case and sit 0.003 lower, so they stand out by
// 0.003 instead of sharing its faces. In bedroom a second case is stacked at this one's height of
// 0.19, so a new height must be repeated there.
Model suitcase(Colour colour) {
    Model suitcase = box({0.62, 0.19, 0.36}, material::leather(colour), 0.03);
    suitcase.addPair(box({0.035, 0.196, 0.366}, material::leather(palette::black), 0.02).at(0.18, -0.003, 0));
    suitcase.add(torus(0.05, 0.01, material::metal(palette::brass), 180)).at(0, 0.1, 0.18);
    return suitcase;
}

Model trapdoor() {
    const Material iron = material::iron(0.25);
    Model lid;
    // Four strips around the centre close a square: each reaches out to 0.54 + 0.04 = 0.58, half
    // its own length of 1.16, so the corners are filled.
    lid.addRing(box({1.16, 0.02, 0.08}, material::hazard(0.15)).at(0, 0, 0.54), 4);
    lid.add(box({1.02, 0.004, 1.02}, material::glow(palette::lamplight, 1.2), 0));
    // Boards 0.158 wide at a spacing of 0.162 leave slits of 0.004 through which the glowing sheet
    // below shows. The shade step board * 2 % 3 runs 0, 2, 1, 0, 2, 1, so neighbours differ.
    for (int board = 0; board < 6; ++board) {
        const Material timber = material::wood(palette::timber.darker(0.08 * (board * 2 % 3)));
        lid.add(box({0.158, 0.03, 0.97}, timber, 0.004)).at(board * 0.162 - 0.405, 0.004, 0);
    }
    // The boards end at 0.004 + 0.03 = 0.034, and the straps, the iron disc and the bus decal are
    // laid at that height; the rivets go 0.008 higher, on top of the straps. A new board thickness
    // has to be carried through all of these.
    for (const double z : {-0.3, 0.3}) {
        lid.add(box({0.8, 0.008, 0.06}, iron)).at(0.14, 0.034, z);
        lid.add(capsule({0.5, 0.04, z - 0.06}, {0.5, 0.04, z + 0.06}, 0.02, iron));
        lid.add(fitting::rivets({-0.22, 0.042, z}, {0.42, 0.042, z}, 5, material::steel(), 0.012));
    }
    lid.add(cylinder(0.05, 0.014, iron)).at(-0.27, 0.034, 0);
    lid.add(torus(0.075, 0.013, material::metal(palette::brass))).roll(-8).at(-0.34, 0.056, 0);
    // The five windows are spaced to sit evenly in the body: the first starts 7 after its left
    // end, and the last runs from 77 to 89, which is 7 before its right end at 96.
    Canvas bus(100, 60);
    bus.box({4, 6}, {92, 40}, palette::cream, 8).disc({24, 47}, 9, palette::cream).disc({76, 47}, 9, palette::cream);
    for (int window = 0; window < 5; ++window)
        bus.box({11 + window * 16.5, 13}, {12, 14}, palette::brown, 2);
    lid.add(decal(bus.weather(0.15), 0.38)).tilt(-90).turn(-90).at(0.08, 0.034, 0);
    return lid;
}

// The artwork is wider than the canvas and loses 30 at each side, while bands of 12 in the dark
// ground colour remain above and below it. The moth is drawn last so that it lies on the cream
// disc, with its box centred there: 303 + 70 / 2 = 338.
Model patchwingOnTelevision() {
    Canvas picture(400, 300, 1000);
    picture.fill(palette::teal.darker(0.5)).draw(gameArtwork("wesk"), {-30, 12}, {460, 276});
    picture.disc({338, 244}, 40, palette::cream).draw(mothDrawing(), {303, 218}, {70, 51});
    return television(picture);
}

Model phone() {
    Model phone = extrusion(rectangle({0.2, 0.108}, 0.014), 0.01, material::plastic(palette::charcoal));
    // An extrusion is centred on its depth, so the phone's front is at 0.005. The screen, centred
    // at 0.0052, ends at 0.0057 and is therefore not buried in the case.
    phone.add(extrusion(rectangle({0.16, 0.096}), 0.001, material::screen(gameArtwork("brimwold")), 0))
        .at(0, 0, 0.0052);
    phone.add(torus(0.005, 0.001, material::chrome())).tilt(90).at(0.09, 0, 0.005);
    // The tilt comes before the lift: half the phone's height, 0.054, rises only about 0.040 at 42
    // degrees, so a lift of 0.046 keeps the lower edge just above the desk. The block and the
    // cable are added afterwards and stay in level measures.
    Model propped = phone.tilt(-42).at(0, 0.046, 0);
    propped.add(box({0.13, 0.05, 0.05}, material::wood())).at(0, 0, -0.046);
    propped.add(
        tube({{-0.1, 0.046, 0}, {-0.14, 0.02, 0}, {-0.17, 0.004, -0.06}, {-0.12, 0.004, -0.2}, {-0.2, 0.004, -0.5}},
             0.003, material::plastic(palette::white)));
    return propped;
}

Model rosette(Colour colour) {
    const Material silk = material::cloth(colour);
    // The brass disc is thicker than the cog, 0.012 against 0.008, so it shows by 0.002 on both
    // faces. In the ribbon's outline the point at (0.024, -0.104) cuts the notch into its end.
    Model rosette = extrusion(cog(16, 0.045, 0.037), 0.008, silk);
    rosette.add(extrusion(circle(0.022), 0.012, material::metal(palette::brass)));
    rosette.addPair(extrusion({{0, 0}, {0.012, -0.12}, {0.024, -0.104}, {0.04, -0.115}, {0.024, 0}}, 0.002, silk, 0));
    return rosette;
}

/// What came out of somebody's pockets: keys, coins and a biscuit.
Model pocketfuls() {
    const Material brass = material::metal(palette::brass);
    Model key = pipe(0.011, 0.007, 0.002, brass);
    key.add(block({0.01, 0, -0.003}, {0.052, 0.002, 0.003}, brass));
    key.addRow(box({0.004, 0.002, 0.005}, brass).at(0.034, 0, 0.005), 3, {0.007, 0, 0});
    Model things = torus(0.016, 0.0012, material::chrome()).at(0, 0.003, 0);
    // The key's round end is first moved out by 0.016, onto the wire of the ring, and then turned
    // about the ring's centre, so both keys hang from the ring at their own angles.
    things.add(key.at(0.016, 0, 0)).turn(-30);
    things.add(key.at(0.016, 0, 0)).turn(-85);
    // The coins spiral out from (0.12, 0.02): each lies 0.012 further away and 140 degrees further
    // round than the one before, starting with one at the middle itself.
    for (int coin = 0; coin < 4; ++coin)
        things.add(cylinder(0.011, 0.002, coin % 2 == 0 ? brass : material::steel()))
            .at(Vec3{0.12, 0, 0.02} + around(0.012 * coin, coin * 140));
    // Laid flat, the biscuit is lifted by half its thickness of 0.007, since an extrusion is
    // centred on its depth.
    things.add(extrusion(cog(18, 0.03, 0.027), 0.007, material::matte(palette::straw)))
        .tilt(90)
        .at(-0.1, 0.0035, -0.01);
    return things;
}

Model notebook() {
    Canvas page(100, 70);
    page.fill(palette::cream).line({{50, 0}, {50, 70}}, 0.8, palette::grey);
    // The remainder is taken before the subtraction, so the lines end at 94, 87, 92, 85 and so on,
    // ragged like handwriting.
    for (int row = 0; row < 8; ++row)
        page.line({{56, 9 + row * 7}, {94 - row * 7 % 12, 9 + row * 7}}, 0.8, palette::navy);
    page.line({{5, 42}, {6, 34}, {16, 33}, {21, 25}, {33, 25}, {39, 34}, {46, 36}, {46, 42}}, 1, palette::navy,
              Ends::Closed);
    page.ring({14, 43}, 4, 1, palette::navy).ring({38, 43}, 4, 1, palette::navy);
    Model book = box({0.23, 0.005, 0.165}, material::leather(palette::red));
    // At a width of 0.22 the 100 by 70 page comes out 0.154 deep, which leaves a rim of cover all
    // round. It lies 0.002 above the cover so that the two surfaces don't coincide.
    book.add(panel(page, 0.22)).tilt(-90).at(0, 0.007, 0);
    book.add(rod({0.02, 0.012, 0.07}, {0.13, 0.012, -0.02}, 0.004, material::plastic(palette::yellow)));
    return book;
}

/// A hand-drawn plan of the car's stereo: a head unit, two doors' speakers and the runs between them.
Model wiringPlan() {
    Canvas sheet(140, 100);
    sheet.fill(palette::cream).frame({4, 4}, {132, 92}, 1, palette::navy);
    sheet.line({{14, 70}, {18, 52}, {38, 46}, {50, 30}, {90, 30}, {102, 46}, {124, 52}, {126, 70}}, 1.6, palette::navy,
               Ends::Closed);
    sheet.ring({36, 72}, 9, 1.6, palette::navy).ring({104, 72}, 9, 1.6, palette::navy);
    sheet.box({62, 40}, {16, 8}, palette::navy);
    // The three runs leave the lower edge of the head unit at x = 70, 72 and 74 and turn sideways
    // at depths of 58, 60 and 64, which keeps them apart. Each ends just inside the ring it feeds.
    sheet.line({{70, 48}, {70, 58}, {40, 58}, {40, 52}}, 1.2, palette::red);
    sheet.line({{72, 48}, {72, 60}, {100, 60}, {100, 52}}, 1.2, palette::blue);
    sheet.line({{74, 48}, {74, 64}, {118, 64}, {118, 56}}, 1.2, palette::yellow.darker(0.2));
    sheet.ring({40, 50}, 3, 1, palette::red).ring({100, 50}, 3, 1, palette::blue).ring({118, 54}, 3, 1, palette::navy);
    sheet.line({{20, 20}, {56, 20}}, 1, palette::grey).line({{20, 14}, {44, 14}}, 1, palette::grey);
    sheet.line({{70, 4}, {70, 96}}, 0.6, palette::grey).ring({112, 20}, 8, 1.2, 0x9a6238);
    return panel(sheet, 0.26).tilt(-90);
}

/// A door speaker lying face up: a pressed frame, a paper cone and its magnet under it.
Model doorSpeaker() {
    Model speaker = cylinder(0.05, 0.03, material::iron(0.2), 0.004);
    speaker.add(pipe(0.075, 0.025, 0.008, material::plastic(palette::charcoal))).at(0, 0.03, 0);
    speaker.add(cone(0.062, 0.02, 0.022, material::matte(0x3b3b3f))).at(0, 0.018, 0);
    speaker.add(ellipsoid({0.02, 0.008, 0.02}, material::plastic(palette::charcoal))).at(0, 0.04, 0);
    // The screws stand at 45 degrees and every quarter turn after it, on the frame between its
    // inner radius of 0.05 and outer 0.075. Their tops reach 0.04, just over the frame's 0.038.
    for (int hole = 0; hole < 4; ++hole)
        speaker.add(cylinder(0.005, 0.004, material::chrome())).at(around(0.066, 45 + hole * 90) + Vec3{0, 0.036, 0});
    return speaker;
}

/// What is left over from a wiring job: a roll of tape, a screwdriver and a few screws.
Model wiringOddments() {
    // A wall of 0.012 inside a radius of 0.032 leaves a hole of radius 0.02, which the core below
    // fills.
    Model things = pipe(0.032, 0.012, 0.019, material::rubber(0x1d1d20));
    things.add(cylinder(0.02, 0.018, material::matte(palette::straw))).at(0, 0.001, 0);
    things.add(capsule({0.07, 0.011, 0.02}, {0.15, 0.011, 0.05}, 0.011, material::plastic(palette::red)));
    things.add(rod({0.15, 0.011, 0.05}, {0.235, 0.006, 0.085}, 0.0035, material::chrome()));
    // Each screw is laid on its side and raised by its own radius, 0.0045, to rest on the surface.
    // The growing distance and uneven angles scatter them without random numbers.
    for (int screw = 0; screw < 5; ++screw)
        things.add(cylinder(0.0045, 0.012, material::steel(0.2)))
            .roll(90)
            .turn(screw * 67)
            .at(Vec3{-0.05, 0.0045, 0.04} + around(0.018 + 0.009 * screw, screw * 77));
    return things;
}

/// Against a wall at z = 0, centred: a cupboard at the left and a knee hole with a low shelf at the right.
Model deskAgainstWall() {
    const Material paint = material::paintedWood(palette::mustard, 0.15);
    // The parts below meet edge to edge: the cupboard spans x from -0.95 to 0.13, the low shelf
    // runs from there to 0.9, and the end panel closes at 0.94. The top reaches 0.97 each way, so
    // it overhangs both ends slightly.
    Model desk = box({1.94, 0.04, 0.68}, material::wood(0x9a6238)).at(0, deskTop - 0.04, 0.34);
    desk.add(cupboard({1.08, deskTop - 0.04, 0.6}, palette::mustard)).at(-0.41, 0, 0.33);
    desk.add(block({0.9, 0, 0.03}, {0.94, deskTop - 0.04, 0.63}, paint));
    desk.add(block({0.13, cableShelf - 0.03, 0.03}, {0.9, cableShelf, 0.62}, material::wood(palette::driftwood)));
    Model sockets = box({0.3, 0.055, 0.03}, material::plastic(palette::cream));
    sockets.add(sphere(0.009, material::glow(palette::red))).at(-0.125, 0.028, 0.015);
    // Doubling x at the upper end fans the cables out as they rise, from -0.06, 0.02 and 0.1 at
    // the plugs to -0.12, 0.04 and 0.2.
    for (const double x : {-0.06, 0.02, 0.1}) {
        sockets.add(cylinder(0.019, 0.04, material::rubber())).tilt(90).at(x, 0.028, 0.01);
        sockets.add(tube({{x, 0.028, 0.05}, {x + 0.02, 0.06, 0.08}, {x * 2, 0.24, 0.03}}, 0.004, material::rubber()));
    }
    desk.add(sockets).at(0.55, cableShelf + 0.12, 0.03);
    desk.add(cassetteStack(7, 2)).turn(10).at(0.24, cableShelf, 0.11);
    desk.add(oilTin(palette::blue)).scale(0.7).turn(-20).at(0.8, cableShelf, 0.11);
    // Who ran the wiring left its plan and its leftovers at the front of the shelf.
    desk.add(wiringPlan()).turn(8).at(0.47, cableShelf + 0.001, 0.44);
    desk.add(doorSpeaker()).scale(0.85).at(0.79, cableShelf, 0.45);
    desk.add(wiringOddments()).turn(150).at(0.25, cableShelf, 0.43);
    desk.add(cassetteStack(1, 5)).scale(0.85).turn(-32).at(0.62, cableShelf, 0.52);
    desk.add(steelToolbox(palette::red)).turn(6).at(0.52, 0, 0.36);

    desk.add(desktopComputer()).turn(-12).at(0.7, deskTop, 0.22);
    // phonePlace is in room measures, so this undoes the placing in desk(), which turns by 90 and
    // moves to (farEnd, 0, 2.55). There local x becomes 2.55 - z and local z becomes x - farEnd.
    // Move the desk and the 2.55 here must change too, or the phone leaves its place.
    desk.add(phone()).turn(14).at(2.55 - phonePlace.z, deskTop, phonePlace.x - farEnd);
    desk.add(houseplant(Houseplant::Spiky, 2)).scale(1.15).at(-0.78, deskTop, 0.2);
    desk.add(houseplant(Houseplant::Geranium, 5)).scale(0.8).at(-0.52, deskTop, 0.26);
    desk.add(deskLamp(palette::red, 0.15)).turn(-20).at(-0.12, deskTop, 0.12);
    desk.add(pocketfuls()).at(-0.72, deskTop, 0.62);
    desk.add(notebook()).turn(-8).at(0.16, deskTop, 0.5);
    desk.add(coffeeMug(palette::yellow)).at(0.24, deskTop, 0.2);
    desk.add(cassetteStack(3, 1)).turn(20).at(-0.86, deskTop, 0.44);
    desk.add(bookLedge(1, 3)).at(-0.66, 1.24, 0);
    desk.add(bookLedge(1, 8)).at(-0.66, 1.62, 0);
    desk.add(wallShelf(0.62)).at(0.84, 1.5, 0);
    desk.add(trophyCup(2)).scale(0.8).at(0.68, 1.5, 0.11);
    desk.add(trophyCup(3)).scale(0.6).at(0.94, 1.5, 0.11);
    desk.add(framedPicture(2, 0.4)).roll(-3).at(0.25, 1.9, 0);
    return desk;
}

} // namespace

Model kitchenette() {
    Model kitchen;
    // The tiles start at 0.83, where the wainscot of the shell's walls ends, and are 0.02 thick;
    // the shelf for the cereal boxes is therefore hung at z = 0.02.
    kitchen.add(
        block({-1.25, 0.83, 0}, {0.62, 1.5, 0.02}, material::tiles(palette::white, palette::mustard).sized(0.33), 0));
    kitchen.add(kitchenSink(palette::mint)).mirror().at(0, 0, 0.31);
    kitchen.add(cooker()).at(-0.92, 0, 0.33);
    kitchen.add(teaKettle()).turn(150).at(-1.06, 0.91, 0.44);
    kitchen.add(toaster()).scale(1.25).turn(20).at(-0.72, 0.91, 0.4);
    kitchen.add(fridge()).at(-1.62, 0, 0.37);
    kitchen.add(houseplant(Houseplant::Trailing, 1)).at(-1.7, 1.5, 0.56);
    kitchen.add(plateStack(4, 1)).at(-0.36, 0.905, 0.38);
    kitchen.add(soupBowl(palette::orange)).at(-0.36, 0.97, 0.38);
    kitchen.add(coffeeMug(palette::red)).at(-0.13, 0.905, 0.22);
    kitchen.add(wallShelf(0.62, 0.18)).at(-0.56, 1.17, 0.02);
    for (int index = 0; index < 3; ++index)
        kitchen.add(cerealBox(index)).turn(index * 9 - 6).at(-0.76 + index * 0.205, 1.17, 0.1);
    kitchen.add(wallShelf(0.7, 0.38)).at(-0.92, 1.56, 0);
    kitchen.add(microwave(palette::orange)).scale(1.15).at(-0.92, 1.56, 0.2);
    kitchen.add(cupboard({1.1, 0.55, 0.28}, palette::mint)).at(0.02, 1.75, 0.15);
    // The jars stand on the wall cupboard, whose top is at 1.75 + 0.55 = 2.3. The colour list is
    // indexed by the loop, so it needs an entry for each jar.
    for (int index = 0; index < 4; ++index)
        kitchen.add(preserveJar(std::array{palette::red, palette::lime, palette::orange, palette::purple}[index]))
            .at(-0.36 + index * 0.24, 2.3, 0.18);
    kitchen.add(rod({-0.15, 1.53, 0.05}, {0.62, 1.53, 0.05}, 0.008, material::chrome()));
    // Centring comes after the two rotations, so the position that follows refers to the middle of
    // the pan as it hangs.
    kitchen.add(fryingPan().tilt(90).roll(90).centred()).at(0.47, 1.3, 0.06);
    kitchen.add(coffeeMug(palette::blue)).roll(70).at(0, 1.44, 0.08);
    kitchen.add(box({0.2, 0.36, 0.015}, material::plaid(palette::red, palette::white).sized(0.5)))
        .at(-0.85, 0.38, 0.68);
    kitchen.add(fitting::gauge(0.14, 0.7)).at(-0.95, 2.22, 0.02);
    kitchen.add(wovenRug({1.3, 0.5}, palette::orange)).at(-0.45, 0, 1.05);
    kitchen.add(pendantLamp(0.25, palette::mustard, 1.3)).at(0, ceiling, 1.5);
    return kitchen;
}

Model livingRoom() {
    Model room;
    room.add(sofa(palette::orange)).at(2.7, 0, 0.5);
    room.add(cushion(material::stripes(palette::teal, palette::cream))).tilt(62).turn(-25).at(3.35, 0.64, 0.5);
    room.add(cushion(material::plaid(palette::mustard, palette::maroon))).tilt(60).turn(20).at(2.05, 0.64, 0.5);
    // The ledges hang at 1.15, 1.51 and 1.87, and the offset of 11 gives each its own seed.
    for (int shelf = 0; shelf < 3; ++shelf)
        room.add(bookLedge(1.15, shelf + 11)).at(2.85, 1.15 + shelf * 0.36, 0);
    room.add(wovenRug({1.7, 1.9}, palette::mustard)).at(2.68, 0, 1.9);

    room.add(trapdoor()).at(1.1, 0, 1.5);
    room.add(framedPicture(gameArtwork("brev"), 1.1, palette::charcoal)).turn(-90).at(gamePoster);
    // The roll comes first, while the plate still faces +z, so it hangs crooked in its own plane;
    // the turn then faces it into the room. The 0.01 keeps it clear of the wall.
    room.add(licensePlate(7)).roll(5).turn(-90).at(livingEnd - 0.01, 2.05, 0.45);
    room.add(licensePlate(3)).roll(-6).turn(-90).at(livingEnd - 0.01, 2.02, 0.95);
    room.add(houseplant(Houseplant::Spiky, 4)).scale(1.9).at(3.45, 0, 1.42);
    room.add(houseplant(Houseplant::Geranium, 3)).scale(1.6).at(3.3, 0, 2.1);

    room.add(cupboard({1.8, 0.78, 0.66}, palette::maroon)).turn(-90).at(3.52, 0, 3.32);
    room.add(patchwingOnTelevision()).scale(1.7).turn(-90).at(3.54, 0.78, 3.03).named("television");
    room.add(houseplant(Houseplant::Geranium, 1)).scale(1.25).at(3.42, 0.78, 3.82);
    // The two strings share the point at z = 2.2 and so read as one; move both ends together.
    room.add(festoon({livingEnd - 0.1, 2.42, 0.1}, {livingEnd - 0.1, 2.42, 2.2}, 0.16));
    room.add(festoon({livingEnd - 0.1, 2.42, 2.2}, {livingEnd - 0.1, 2.42, 4.3}, 0.3));
    room.add(armchair(palette::teal)).turn(75).at(1.5, 0, 3.3);
    room.add(pendantLamp(0.35, palette::red, 1.4)).at(2.4, ceiling, 1.9);
    return room;
}

Model drumTable() {
    // A second cheek covers the nuts, so that things lie flat on it.
    Model table = Model(cableDrum(1, palette::red).tilt(90).grounded().at(0, -0.02, 0)).scale(1.15, 0.96, 1.15);
    // The planked disc ends exactly at tableTop, whatever height the scaled drum has. A change to
    // the drum or its scale can therefore open a gap under the disc or push the nuts through it.
    table.add(cylinder(0.58, 0.03, material::planks(palette::tan))).at(0, tableTop - 0.03, 0);
    table
        .add(decal(
            Canvas(100, 100).ring({30, 40}, 16, 3, palette::brown).ring({52, 52}, 16, 2, palette::brown).weather(0.2),
            0.3))
        .tilt(-90)
        .at(0.05, tableTop, 0.38);
    table.add(pipe(0.09, 0.04, 0.001, material::iron(0.5))).at(0, tableTop, 0);
    return table;
}

Model bedroom() {
    Model room;
    room.add(ironBed(palette::cream, 2)).turn(90).at(farEnd + 1.06, 0, 0.9);
    room.add(racePoster(0.44, 21)).turn(90).at(bedPoster);
    // The shelf is loaded while it still faces +z and is then turned as one piece, so local x runs
    // against the room's z: the cases at -0.36 end up near z = 1.16.
    Model loft = wallShelf(1.5, 0.4);
    loft.add(suitcase(palette::brown)).at(-0.36, 0, 0.2);
    loft.add(suitcase(palette::red)).scale(0.8).turn(8).at(-0.34, 0.19, 0.2);
    loft.add(suitcase(palette::navy)).turn(-4).at(0.3, 0, 0.2);
    loft.add(houseplant(Houseplant::Trailing, 3)).scale(0.9).at(0.62, 0.19, 0.3);
    loft.add(festoon({-0.75, -0.03, 0.4}, {0.75, -0.03, 0.4}, 0.08));
    room.add(loft).turn(90).at(farEnd, 2, 0.8);
    room.add(framedPicture(0, 0.3)).roll(3).turn(90).at(farEnd, 1.6, 0.38);
    room.add(framedPicture(1, 0.22)).roll(-5).turn(90).at(farEnd, 1.22, 0.42);
    room.add(licensePlate(4)).roll(80).scale(0.8).turn(90).at(farEnd + 0.01, 1.5, 1.28);
    room.add(shadedLamp(1.55, palette::mustard, 0.3)).at(-4.05, 0, 0.2);
    // Grounding follows the tilt, so the lowest point of the banjo as it lies is what gets set at
    // 0.54.
    room.add(banjo().tilt(-90).grounded()).turn(60).at(-3.2, 0.54, 0.95);
    room.add(wovenRug({1.9, 1}, palette::maroon)).at(-2.7, 0, 2);
    // Lowering the fan by 0.13 brings the upper end of its rod exactly to the ceiling.
    room.add(ceilingFan()).at(-2, ceiling - 0.13, 1.62);
    room.add(cupboard({0.85, 2.05, 0.5}, palette::sky)).turn(90).at(-2, 0, 2.7);
    room.add(oddsAndEnds(3)).turn(90).at(-2, 2.05, 2.7);
    room.add(bookshelf(1.2, 5, 4)).turn(90).at(-2, 0, 3.75);
    return room;
}

Model desk() {
    Model corner;
    corner.add(deskAgainstWall()).turn(90).at(farEnd, 0, 2.55);
    // The translucent fill is painted over the finished race poster and only tints it. The
    // rosettes are added before the picture is turned, so they keep their places on it.
    Model pinned = framedPicture(racePosterDrawing(34).fill(palette::sky.opacity(0.22)), 0.33, palette::navy);
    pinned.add(rosette(palette::red)).roll(-8).at(-0.27, 0.16, 0.01);
    pinned.add(rosette(palette::blue)).roll(10).at(-0.34, -0.02, 0.01);
    pinned.add(rosette(palette::yellow)).scale(0.8).at(0.25, 0.14, 0.01);
    corner.add(pinned).turn(90).at(deskPoster);
    return corner;
}

} // namespace painter::trailer
