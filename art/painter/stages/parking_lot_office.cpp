/*
 * Builds the attendant's office, the hoarding and the lane, and stages the six views of them. A
 * view sets its camera and sun first, then adds its models, and calls dressYard() to fill in the
 * surroundings. Models go in either by world coordinates with add() or by a place in the picture
 * with put() and point(), which depend on the camera being set. Views of the same spot share one
 * function that adds the set in world coordinates, so they differ mainly in the camera. The bays,
 * the meter and the office at the end are also used by the views of the vehicles.
 */
#include "stages/parking_lot.h"

#include "landmarks/fittings.h"
#include "landmarks/palace.h"
#include "landmarks/start_gantry.h"
#include "people/moth.h"
#include "people/rabbit.h"
#include "posters/game_artwork.h"
#include "props/barrel.h"
#include "props/birds.h"
#include "props/crockery.h"
#include "props/fences.h"
#include "props/ground.h"
#include "props/house_lamps.h"
#include "props/keepsakes.h"
#include "props/overhead.h"
#include "props/plants.h"
#include "props/rabbitry.h"
#include "props/scrap.h"
#include "props/seating.h"
#include "props/sheds.h"
#include "props/signs.h"
#include "props/stores.h"
#include "props/timber.h"
#include "props/trees.h"
#include "props/wall_hangings.h"
#include "props/wreck.h"

// The attendant's office and its steps, the fence with the hoarding, and the lane to the start line.
namespace painter::parking {
namespace {

// Shared by the crate in officeFront() and the rabbit in officeDoor(), so that the rabbit stays in
// its crate when this moves. The same goes for the height below, which puts it at the rim.
constexpr Vec3 rabbitCrate{1.12, 0, 0.42};
constexpr double crateHeight = 0.85;

/// The blue sign for a car park, centred.
Model parkingSign(double width) {
    Canvas face(100, 100);
    face.fill(palette::blue).frame({5, 5}, {90, 90}, 4, palette::white, 8).text("P", {50, 50}, 58, palette::white);
    return extrusion(rectangle({width, width}, 0.05), 0.02, material::paint(palette::blue, 0.1).printed(face));
}

/// The sign on the door, with the moth among its stickers.
Model doorSign() {
    Model sign = extrusion(rectangle({0.62, 0.48}, 0.03), 0.015, material::paint(palette::yellow, 0.1));
    // The board is 0.015 thick and centred, so its face is at 0.0075. The stickers lie just before
    // it at 0.008, and the moth stands further out.
    sign.add(stickers(0.5, 0)).at(-0.08, 0, 0.008);
    sign.add(stickers(0.42, 1)).at(0.12, 0.02, 0.008);
    sign.add(mothSign(0.2)).roll(-12).at(0.15, -0.08, 0.05);
    return sign;
}

/// Cork under a little roof, with the race's notices pinned to it.
Model noticeBoard() {
    Model board = extrusion(rectangle({0.95, 0.72}), 0.04, material::wood(palette::brown));
    // Slightly thicker than the wood behind it, so the cork's face is at 0.023 against 0.02, and
    // the wood shows as a frame 0.04 wide.
    board.add(extrusion(rectangle({0.87, 0.64}), 0.046, material::straw(palette::tan)));
    board.add(box({1.05, 0.02, 0.16}, material::paint(palette::green))).tilt(20).at(0, 0.38, 0.06);
    board.add(racePoster(0.38)).roll(2).at(-0.2, 0, 0.024);
    for (int index = 0; index < 4; ++index) {
        Canvas note(40, 50, 96);
        note.fill(std::array{palette::white, palette::pink, palette::yellow, palette::mint}[index]);
        for (int row = 0; row < 5; ++row)
            note.line({{6, 12 + row * 7}, {34 - (row + index) % 3 * 5, 12 + row * 7}}, 1.5, palette::slate);
        // Two columns and two rows, rolled by -8, -1, 6 and -4 degrees. A further 0.001 of depth
        // from note to note keeps overlapping papers from lying in the same plane.
        board.add(panel(note.disc({20, 4}, 2.5, palette::red), 0.17))
            .roll(index * 7 % 17 - 8)
            .at(0.12 + index % 2 * 0.19, 0.14 - index / 2 * 0.27, 0.026 + index * 0.001);
    }
    return board;
}

/// The flight up the bank to the courtyard, with the gate at its head.
Model steps() {
    // The bank's top, the gate and the lights follow from these two. The pots on the treads have
    // their heights written out, and officeFront() repeats the 1.7 for the ground behind and the
    // palace on it, so a new rise has to be carried over there.
    constexpr double rise = 1.7, run = 1.4 * rise;
    Model flight;
    flight.add(woodenStairs(rise, 1.4, palette::timber));
    flight.add(block({-4, 0, -run - 4}, {1, rise, -run}, material::bricks().dirty(0.6)));
    flight.add(yardGate(FenceKind::ChainLink, 1.7, 0, palette::orange)).scale(1, 0.75, 1).at(0, rise, -run - 0.5);
    flight.add(festoon({-0.9, rise + 1.8, -run - 0.4}, {0.9, rise + 1.8, -run - 0.4}));
    flight.add(houseplant(Houseplant::Geranium, 2)).scale(1.2).at(-0.5, 0.57, -0.66);
    flight.add(houseplant(Houseplant::Spiky, 1)).at(-0.52, 1.13, -1.45);
    return flight;
}

/// The office with all that stands around it.
void officeFront(Stage& stage) {
    // The office stands at the origin and the rest is placed around it in world coordinates, so
    // three cameras can look at the same set.
    stage.add(office());
    stage.add(steps()).at(-3.35, 0, 0.3);
    stage.add(shippingContainer(palette::blue.faded())).at(-5.5, 0, -2.6);
    stage.add(warningBoard(Warning::Arrow)).at(-4.9, 1.6, 0.5);
    stage.add(leaningSheets(2)).scale(0.62).at(2, 0, 0.42);
    stage.add(crate({0.5, crateHeight, 0.45}, Lid::Off)).at(rabbitCrate);
    stage.add(foldingChair(palette::red)).turn(20).at(-1, 0, 0.5);
    stage.add(coffeeMug()).at(-1, 0.46, 0.52);
    stage.add(bucket(material::paint(palette::red))).at(-1.75, 0, 0.35);
    stage.add(trafficCone()).at(-2.25, 0, 0.5);
    // The tin sheets are as wide as their spacing and are turned by -10, 3, -8 and 5 degrees, so
    // their corners overlap. Raising them by 0.005 from one to the next keeps them from cutting
    // through each other.
    for (int sheet = 0; sheet < 4; ++sheet)
        stage.add(tinSheet({0.95, 1.5}, palette::silver, 0.6).tilt(-90).grounded())
            .turn(sheet * 37 % 24 - 10)
            .at(-3.7 + sheet * 0.95, 0.005 * sheet, 1.3);
    stage.add(odosPalace()).turn(-70).at(-1, 1.7, -15);
    stage.add(block({-5.5, 0, -20}, {3.5, 1.7, -6}, material::bricks().dirty(0.6)));
}

/// The whole office, with the palace over its roof.
void officeYard(Stage& stage) {
    stage.camera({-1.25, 1.6, 8.4}, {-1.15, 1.85, 0}, 60);
    stage.sun(38, 30);
    officeFront(stage);
    // From here on the places are points in the picture, which suit this camera. Such props belong
    // in the view and not in officeFront().
    stage.put(bays(4).turn(-8), {700, 650});
    stage.put(meter().turn(15), {130, 690});
    stage.put(roadBarrier().turn(-35), {1210, 660});
    stage.put(puddle(1.8, 3), {480, 660});
    dressYard(stage, lot);
}

/// Between the container and the office, over the sheets that cover the mud.
void stepsUp(Stage& stage) {
    stage.camera({-2.9, 1.5, 5.3}, {-2.35, 1.25, 0}, 62);
    stage.sun(30, 38);
    officeFront(stage);
    dressYard(stage, lot);
}

/// The door and its sign. The rabbit has kept its head down until now.
void officeDoor(Stage& stage) {
    stage.camera({0, 1.45, 2.6}, {0.22, 1.3, 0}, 66);
    stage.sun(45, 26);
    officeFront(stage);
    // The name has to be the one that office() gives to the sign.
    stage.subject(4342, "door sign");
    // The rabbit is put in by this view alone. The other views of the office show the open crate
    // without it.
    stage.add(runawayRabbit(RabbitPose::Peeking, -25)).at(rabbitCrate + Vec3{-0.05, crateHeight, 0.22}).subject(4339);
    dressYard(stage, lot);
}

/// The Neon Mile hoarding on its posts, 2.3 wide.
Model hoarding() {
    Canvas bill(500, 400, 1100);
    bill.fill(palette::navy.darker(0.5)).draw(gameArtwork("gult"), {0, 0}, {500, 300});
    // The bill is stacked from the top: artwork down to 300, stars around 331, and chequers from
    // 360 to 400. With 25 by 2 fields on 500 by 40, the fields are 20 square.
    bill.draw(fitting::chequers(25, 2), {0, 360}, {500, 40});
    // Five stars, 50 apart from 150 to 350, are centred on the bill's width. The negative radii
    // turn a star half round.
    for (int rating = 0; rating < 5; ++rating)
        bill.polygon(star(5, -20, -9, {150 + rating * 50, 331}), 0xff5cc0);
    const Material timber = material::wood(palette::driftwood);
    // Centred at 1.33 and 1.86 high, the board reaches from 0.4 to 2.26, which is where the crow
    // sits.
    Model board = extrusion(rectangle({2.3, 1.86}), 0.05, material::paintedWood(palette::white)).at(0, 1.33, 0);
    board.add(panel(bill.weather(0.01), 2.18, material::matte(palette::white).glowing(0.15))).at(0, 1.33, 0.028);
    board.addPair(box({0.1, 2.35, 0.1}, timber).at(0.95, 0, -0.08));
    // The braces come down at z = -1, just before the fence that edgeOfLot() sets at -1.1.
    board.addPair(beam({0.95, 1.8, -0.1}, {0.95, 0, -1}, 0.07, 0.07, timber));
    board.add(perchedCrow()).turn(60).at(0.7, 2.26, 0);
    return board;
}

/// The hoarding at the origin, before the low fence and the forest.
void edgeOfLot(Stage& stage) {
    stage.add(hoarding());
    stage.add(fence(FenceKind::Planks, 26, 1.1, 2, palette::green)).at(0, 0, -1.1);
    stage.add(office()).turn(80).at(-3.7, 0, 0.4);
    stage.add(barrel(palette::green)).at(-1.85, 0, 0.3);
    stage.add(tireStack(3, 4)).at(1.9, 0, -0.3);
    stage.add(meter()).turn(-15).at(2.7, 0, 0.6);
    stage.add(trafficCone()).at(1.5, 0, 1.5);
    stage.add(bays(3)).at(0.4, 0, 2.8);
    stage.add(wreck({.body = BodyType::Hatchback, .colour = palette::sky})).turn(172).at(4.1, 0, 1.6);
    // The floor is 40 deep and centred at -21.1, so its front edge meets the fence at -1.1.
    stage.add(box({40, 0.03, 40}, groundMaterial(GroundKind::ForestFloor))).at(0, 0, -21.1);
    // Four rows of ten, where tree / 10 is the row and tree % 10 the place in it. Rows further
    // back are taller and shifted sideways to fill the gaps. Tree 23 is 4.2 + 3 + 2 = 9.2 high and
    // stands at x = 9.9 - 17 + 1.8 = -5.3, z = -7 - 8 - 2 = -17.
    for (int tree = 0; tree < 40; ++tree)
        stage.add(forestTree(4.2 + tree * 5 % 4 + tree / 10, tree))
            .at(tree % 10 * 3.3 - 17 + tree / 10 * 0.9, 0, -7 - tree / 10 * 4 - tree % 3);
    for (int plant = 0; plant < 12; ++plant) {
        stage.add(plant % 3 == 0 ? bush(1.5, plant) : fern(plant)).at(plant * 1.2 - 6, 0, -2.1);
        stage.add(wildFlowers(plant)).at(plant * 0.7 - 3, 0, -0.75 + plant % 3 * 0.25);
    }
    stage.add(birch(7, 1)).at(2.8, 0, -4);
    // A copy, because `lot` is shared by the other views. The fence and the background are
    // switched off since this set brings its own planks and forest.
    Yard forest = lot;
    forest.backlot = Backlot::Nothing;
    forest.fence = std::nullopt;
    forest.clearing = 10;
    forest.boundary = 13;
    forest.trees = 7;
    dressYard(stage, forest);
}

/// The hoarding between the office and a parked wreck.
void fenceSide(Stage& stage) {
    stage.camera({0.3, 1.5, 6.4}, {-0.04, 1.22, 0}, 62);
    stage.sun(40, 34);
    edgeOfLot(stage);
}

/// The hoarding from close by.
void poster(Stage& stage) {
    stage.camera({1.25, 1.2, 3.9}, {0, 1.16, 0}, 62);
    stage.sun(20, 30);
    edgeOfLot(stage);
}

/// A ticket booth with its boom raised.
Model booth() {
    // One opening serves the front and the right wall, so the two hatches stay alike.
    const WallOpening hatch{0, {0.9, 0.75}, 1.1};
    Model booth = shed({.size = {1.5, 2.25, 1.5},
                        .colour = palette::blue.faded(),
                        .roofColour = palette::red,
                        .front = {hatch},
                        .right = {hatch}});
    booth.add(box({1.1, 0.04, 0.28}, material::wood())).at(0, 1.03, 0.88);
    booth.add(racePoster(0.5)).at(0, 0.58, 0.8);
    booth.add(chequeredFlag()).at(0, 2.3, 0.6);
    booth.add(box({0.3, 1.05, 0.3}, material::paint(palette::yellow))).at(1.15, 0, 0.3);
    // The boom is moved along by 1.5 before it is rolled, so that it turns about a point 0.3 from
    // its end and not about its middle. At 66 degrees its tip is about 0.9 + 3.3 * 0.91 = 3.9 up.
    // The second `at` then carries the pivot to the post.
    booth.add(box({3.6, 0.12, 0.06}, material::hazard(0.15, palette::white, palette::red)).at(1.5, 0, 0))
        .roll(66)
        .at(1.15, 0.9, 0.5);
    return booth;
}

/// Down the lane to the gantry, with the truck at the very edge.
void lane(Stage& stage) {
    stage.cameraWithHorizon(365, 1.7, 8, 62);
    stage.sun(-50, 30);
    stage.put(booth().turn(15), {385, 530});
    // Two points on the ground, found from the picture: the near end of the lane and the start
    // line. The gantry, the row of props and the rival's car hang on them, so they follow if the
    // camera changes.
    const Vec3 mouth = stage.point({720, 520}), line = stage.point({760, 412});
    stage.add(startGantry(11)).at(line);
    for (int step = 0; step < 8; ++step) {
        // Divides by 8.0 because integers would give 0 throughout. The steps go from 0 to 7/8, so
        // the row stops short of the gantry.
        const Vec3 along = mix(mouth, line, step / 8.0);
        stage.add(roadLine(1.6)).at(along);
        stage.add(tireStack(2 + step % 2, step)).at(along + Vec3{-2.6, 0, -2});
        stage.add(step % 2 == 0 ? trafficCone() : tireStack(2, step)).at(along + Vec3{2.5, 0, 0});
    }
    stage.add(rivalsCar(BodyType::Sedan, palette::yellow, 7)).turn(175).at(line + Vec3{-1, 0, 7});
    Canvas arrow(60, 120);
    arrow.polygon({{30, 0}, {60, 50}, {40, 50}, {40, 120}, {20, 120}, {20, 50}, {0, 50}}, palette::cream).weather(0.2);
    stage.put(decal(arrow, 1.2).tilt(-90), {700, 620});
    stage.put(stickerSign(1).scale(1.15).turn(-15), {1085, 680});
    stage.put(waySign(WayTo::StartLine, 1).scale(1.3).turn(-12), {585, 580});
    stage.put(barrel(palette::green), {200, 590});
    stage.put(puddle(2, 2), {470, 650});
    stage.put(strawBale(1).turn(20), {930, 560});
    stage.put(trafficCone(), {900, 670});
    stage.put(roadBarrier().turn(25), {110, 650});
    // Kept for the parts further down, which are modelled in the truck's coordinates and must get
    // the same transform as the truck.
    const Transform truck = corner::placed(stage.point({1310, 455}), -18);
    corner::setUp(stage, loadedTruck(), truck);
    // The regions are given before dressYard(), which has to know them when it fills the yard.
    // They keep the view open to the gantry and to the truck.
    stage.keepClear(Region{560, 960, 250, 520});
    stage.keepClear(Region{1120, 1280, 300, 500});
    Yard open = lot;
    open.boundary = 46;
    dressYard(stage, open);
    // The parts are added on top of the finished scene when their overlay shows, so the truck
    // itself looks the same with and without them.
    if (stage.shows(8973))
        stage.add(exhaustOnTruck().shadowless(), truck);
    if (stage.shows(8974))
        stage.add(engineOnTruck().shadowless(), truck);
}

// Ties the numbers of the pictures to the functions that stage them. Nothing else in this file
// calls those six, so a new view needs an entry here.
const Stages stages{{1649, officeYard}, {1647, stepsUp}, {1648, officeDoor},
                    {1645, fenceSide},  {1646, poster},  {1650, lane}};

} // namespace

Model bays(int count) {
    constexpr double width = 2.6;
    Model lines;
    // One line more than there are bays: three bays give lines at -3.9, -1.3, 1.3 and 3.9.
    lines.addRow(roadLine(4.6).at(-count * width / 2, 0, 0), count + 1, {width, 0, 0});
    return lines;
}

Model meter() {
    const Material paint = material::paint(palette::green, 0.2);
    Model meter = cylinder(0.03, 1.05, material::galvanised(0.4));
    meter.add(cylinder(0.09, 0.02, material::iron()));
    // The outline is a foot 0.1 wide joined to most of a circle of radius 0.12. Set at 1.24, it
    // reaches down to 1.0 and so swallows the top of the post at 1.05. It is 0.11 thick, which
    // puts its face at 0.055, where the gauge and the slot go.
    meter.add(extrusion(joined({{{-0.05, -0.24}, {0.05, -0.24}}, arc({}, 0.12, -20, 200)}), 0.11, paint, 0.02))
        .at(0, 1.24, 0);
    meter.add(fitting::gauge(0.08, 0)).at(0, 1.25, 0.055);
    meter.add(box({0.012, 0.05, 0.01}, material::chrome())).at(0, 1.07, 0.055);
    return meter;
}

Model office() {
    // The shed is 3 deep and is moved back by half of that, which brings the front wall to z = 0.
    // The details below count on this.
    Model cabin = shed({.size = {4.8, 2.55, 3},
                        .colour = palette::green,
                        .roof = RoofShape::LeanTo,
                        .front = {{0, {0.95, 2.05}, 0, -1}, {-1.45, {1.1, 0.85}, 1.1}},
                        .left = {{0, {1, 0.8}, 1.1}}})
                      .at(0, 0, -1.5);
    const Material cream = material::paintedWood(palette::cream, 0.2);
    // The door leaf fills the opening of 0.95 by 2.05 given above, so the two sizes go together.
    cabin.add(box({0.95, 2.05, 0.05}, cream));
    cabin.addPair(extrusion(rectangle({0.3, 0.62}), 0.02, cream).at(0.2, 0.5, 0.03));
    cabin.add(box({0.3, 0.07, 0.02}, material::metal(palette::brass))).at(0, 0.98, 0.03);
    cabin.add(sphere(0.035, material::metal(palette::brass))).at(-0.38, 1.05, 0.07);
    // officeDoor() looks the sign up by this name.
    cabin.add(doorSign()).at(0.02, 1.55, 0.04).named("door sign");
    cabin.add(noticeBoard()).at(1.15, 1.72, 0.05);
    cabin.add(pendantLamp(0.1, palette::red, 0)).at(0, 2.42, 0.22);
    cabin.add(parkingSign(0.75)).roll(4).at(-1.5, 3.45, 0);
    // Two posts at x = -1.75 and -1.25 carry the parking sign, from the roof at 2.5 to 3.3, behind
    // its lower part.
    cabin.addRow(cylinder(0.02, 0.8, material::iron()).at(-1.75, 2.5, -0.04), 2, {0.5, 0, 0});
    // Stands inside the cabin, behind the window, so that the room does not look dark through it.
    cabin.add(lamp({.strength = 0.6, .halo = 0})).at(-1.2, 2, -1.2);
    cabin.add(curtains({1, 0.8}, palette::mustard)).turn(180).at(-1.45, 1.52, -0.06);
    cabin.add(fitting::flue(0.07, 1)).at(1.7, 2.5, -1);
    return cabin.anchored();
}

} // namespace painter::parking
