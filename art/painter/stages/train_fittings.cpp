/*
 * Shapes the wagon workshop out of small models and sets it on a stage. The file-local builders
 * make pieces around an origin of their own; leftBay, rightBay and engineStores arrange such
 * pieces against steelWall, and addTrain lines the rolling stock up along z. Places on the train
 * go through onDeck, which adds the wagon floor's height. Heights are written out as numbers, so a
 * piece that carries another cannot change size without the upper one being moved too.
 */
#include "stages/train.h"

#include "car/project_car.h"
#include "landmarks/fittings.h"
#include "landmarks/train.h"
#include "props/barrel.h"
#include "props/crockery.h"
#include "props/electronics.h"
#include "props/furniture.h"
#include "props/house_lamps.h"
#include "props/keepsakes.h"
#include "props/kitchen.h"
#include "props/machine_tools.h"
#include "props/machinery.h"
#include "props/scrap.h"
#include "props/seating.h"
#include "props/signs.h"
#include "props/stores.h"
#include "props/timber.h"
#include "props/wall_hangings.h"
#include "props/workshop.h"

// The train as a workshop: its staging, walls and furnishings.
namespace painter::aboard {
namespace {

// The walls, roofs, lamps and stove take their level from wallHeight. The gantry and the hoist
// hung from it both use gantryHookHeight, so they keep meeting.
constexpr double wallHeight = 2.7, gantryHookHeight = 4.2;

Material plate() {
    return material::paint(0x5f8a94, 0.14, 0.35);
}

// The back wall runs along x at z = 0 and the side walls stand at x = -1.9 and 1.9, which leaves
// the room open towards +z.
Model bay() {
    constexpr double width = 3.8, depth = 2.2;
    Model room = steelWall(width);
    room.addPair(steelWall(depth).turn(-90).at(width / 2, 0, depth / 2));
    room.add(box({width + 0.3, 0.1, depth + 0.3}, material::corrugated(palette::red, 0.3)))
        .at(0, wallHeight, depth / 2);
    // A box stands on its base, so lowering the beam by its own 0.16 brings its top level with the
    // walls.
    room.add(box({width, 0.16, 0.1}, material::hazard())).at(0, wallHeight - 0.16, depth);
    // The planks end at 0.004 rather than 0, so they do not coincide with a surface at the bay's
    // own level.
    room.add(block({-width / 2, -0.1, 0}, {width / 2, 0.004, depth}, material::planks(palette::brown.lighter(0.15))));
    room.add(pendantLamp(0.3, palette::green, 3)).at(-0.3, wallHeight, 1.6);
    return room;
}

/// Out of a locomotive's cab, 1.1 wide.
Model driversDesk() {
    const Material green = material::paint(0x2f7a4c, 0.12), brass = material::metal(palette::brass);
    Model desk = box({1.05, 0.85, 0.6}, green, 0.04);
    desk.add(box({1.1, 0.04, 0.66}, material::iron())).at(0, 0.85, 0);
    desk.add(box({1.05, 0.75, 0.2}, green, 0.07)).at(0, 0.85, -0.2);
    desk.add(fitting::louvres({0.4, 0.45}, 6, green)).at(-0.25, 0.42, 0.3);
    desk.add(fitting::hatch({0.38, 0.6}, green)).at(0.26, 0.42, 0.3);
    for (int index = 0; index < 3; ++index) {
        // The three sets of instruments stand at -0.32, 0 and 0.32, with the larger gauge in the
        // middle.
        const double across = (index - 1) * 0.32;
        const std::array colours{palette::red, palette::yellow, palette::lime};
        desk.add(fitting::gauge(index == 1 ? 0.15 : 0.11, 0.2 + index * 0.3)).at(across, 1.38, -0.09);
        desk.add(sphere(0.03, material::glow(colours[index], 1.5))).at(across + 0.1, 1.13, -0.1);
        desk.add(fitting::lever(0.3, colours[index])).tilt(30 - index * 18).at(across - 0.05, 0.89, 0.15);
        // The pipes rise to 1.8, 1.9 and 2.0 before turning towards the same x of -0.65. At one
        // shared height they would run through each other.
        desk.add(bentTube({{across, 1.55, -0.2}, {across, 1.8 + index * 0.1, -0.2}, {-0.65, 1.8 + index * 0.1, -0.2}},
                          0.016, 0.07, brass));
    }
    return desk;
}

/// With its door hanging open. Centred on the origin, 0.75 wide and 1 high.
Model fusePanel() {
    const Material grey = material::paint(palette::silver, 0.12);
    // Lowered by half its height, because a box stands on its base and this panel is centred on
    // the origin.
    Model board = box({0.75, 1, 0.1}, grey).at(0, -0.5, 0.05);
    board.add(box({0.66, 0.9, 0.11}, material::matte(palette::charcoal))).at(0, -0.45, 0.055);
    Model fuse = cylinder(0.026, 0.12, material::plastic(palette::cream));
    fuse.addRow(cylinder(0.03, 0.025, material::metal(palette::copper)), 2, {0, 0.1, 0});
    for (const double height : {0.26, -0.34})
        board.addRow(fuse.at(-0.25, height, 0.14), 6, {0.1, 0, 0});
    const std::array colours{palette::red, palette::yellow, palette::blue};
    for (int wire = 0; wire < 6; ++wire) {
        // The same spacing as the fuses, so each wire starts at the foot of one in the upper row.
        // The factor -0.4 then carries it across the middle: wire 0 goes from -0.25 by way of -0.2
        // to 0.1.
        const double across = wire * 0.1 - 0.25;
        board.add(tube({{across, 0.26, 0.14}, {across * 0.8, 0.1, 0.2}, {-across * 0.4, wire % 2 ? -0.2 : 0.02, 0.17}},
                       0.008, material::plastic(colours[wire % 3])));
    }
    board.add(fitting::lever(0.16, palette::red)).tilt(60).at(0.24, -0.05, 0.1);
    // Shifted by half its width so that its left edge is on the origin. The turn below then swings
    // it about that edge, which lands at the board's right side.
    Model door = box({0.4, 1, 0.02}, grey).at(0.2, -0.5, 0);
    door.add(warningBoard(Warning::Lightning)).scale(0.45).at(0.2, 0.15, 0.02);
    board.add(door).turn(-35).at(0.38, 0, 0.1);
    // leftBay hangs the panel at 0.85, so these conduits end at -0.1, within the bay's floor.
    board.addRow(rod({-0.2, -0.5, 0.05}, {-0.2, -0.95, 0.05}, 0.022, material::galvanised()), 3, {0.2, 0, 0});
    return board;
}

Model beanTin(Colour colour, double rust) {
    Canvas label(120, 44, 256);
    label.box({0, 3}, {120, 38}, colour).text("BEANS", {60, 13}, 11, palette::cream, {.width = 38});
    label.oval({60, 30}, {13, 8}, palette::cream).oval({55, 30}, {5, 3}, palette::orange, 25);
    label.oval({65, 30}, {5, 3}, palette::orange, -30);
    return cylinder(0.065, 0.16, material::paint(palette::silver, rust).sized(0.2).printed(label), 0.005);
}

/// A wall cupboard with open shelves in its middle for Odo's provisions. One tin is much older than the rest.
Model larder(Vec3 size, Colour colour) {
    const Material painted = material::paintedWood(colour, 0.2), bare = material::wood();
    // What the two doors leave: a width of 1.6 gives 0.76.
    const double doorWidth = 0.42, open = size.x - 2 * doorWidth;
    Model larder = box({open, size.y, 0.02}, painted.coloured(colour.darker(0.3))).at(0, 0, -size.z / 2);
    larder.addPair(cupboard({doorWidth, size.y, size.z}, colour).at((size.x - doorWidth) / 2, 0, 0));
    // The step puts the third shelf's upper face exactly at size.y, so it doubles as the top. The
    // tins stand on the lower two, 0.055 being the first shelf's height plus its thickness.
    larder.addRow(box({open, 0.035, size.z}, bare).at(0, 0.02, 0), 3, {0, (size.y - 0.055) / 2, 0});
    const Model tin = beanTin(palette::red, 0.02);
    // Rounded down, so the row never overfills the opening: 0.76 holds five tins.
    const int tins = static_cast<int>(open / 0.145);
    // Centres the row, so five tins run from x = -0.29 to 0.29, close to the front edge.
    const Vec3 first{(1 - tins) * 0.0725, 0.055, size.z / 2 - 0.075}, next{0.145, 0, 0};
    // One place short, which leaves the last for the old tin. The opening has to hold at least one
    // tin.
    larder.addRow(tin.at(first), tins - 1, next);
    larder.add(beanTin(palette::mustard, 0.4)).at(first + next * (tins - 1));
    larder.addRow(tin.at(first + Vec3{0, (size.y - 0.055) / 2, 0}), tins, next);
    return larder;
}

Model staging() {
    const Material yellow = material::paint(palette::yellow, 0.2);
    // The turn lays the deck's length of 24 along z, beside the wagons.
    Model stage = plankDeck({24, wagonFloorHeight, 3.5}, palette::timber.faded(0.35), 1).turn(90).at(-3.32, 0, 0);
    // Covers the joint at z = 0, where addTrain has the workshop wagon and the flatcar meet.
    stage.add(box({3, 0.012, 1.3}, material::treadPlate())).at(onDeck(0, 0));
    stage.add(fitting::railing(
        {onDeck(1.5, -5.8), onDeck(1.5, -3), onDeck(1.5, 0), onDeck(1.5, 3), onDeck(1.5, 7), onDeck(1.5, 11.3)}, yellow,
        0.9));
    stage.add(woodenRailing(11)).turn(90).at(onDeck(-5, 6.5));
    // Counts up so that the stains differ from each other yet look the same on every run.
    int seed = 0;
    for (const Vec3 place : {onDeck(0.3, 1.7), onDeck(0, -1.2), onDeck(-1.2, 4), onDeck(-1.9, -1.6), onDeck(-1.5, 6.2)})
        stage.add(oilStain(0.8, ++seed)).at(place);
    for (const double across : {-0.95, 1.35})
        stage.add(roadLine(6, palette::yellow)).at(onDeck(across, 0.3));
    return stage;
}

/// Its eye at the origin, and its own hook 1.6 below.
Model chainHoist() {
    const Material red = material::paint(palette::red, 0.2), dark = material::paint(palette::red.darker(0.3), 0.25),
                   steel = material::steel(0.3);
    Model hoist;
    hoist.add(torus(0.045, 0.014, steel)).tilt(90).at(0, -0.05, 0);
    hoist.add(block({-0.07, -0.2, -0.06}, {0.07, -0.09, 0.06}, steel, 0.02));
    hoist.add(box({0.44, 0.5, 0.32}, red, 0.06)).at(0, -0.7, 0);
    hoist.add(box({0.32, 0.12, 0.012}, material::paint(palette::yellow, 0.15), 0.01)).at(0, -0.4, 0.16);
    hoist.add(fitting::rivets({-0.17, -0.26, 0.162}, {0.17, -0.26, 0.162}, 5, dark, 0.012));
    hoist.add(fitting::rivets({-0.17, -0.64, 0.162}, {0.17, -0.64, 0.162}, 5, dark, 0.012));
    // The hand wheel's cover on the right, with the hand chain looped down from it.
    hoist.add(cylinder(0.25, 0.08, dark, 0.03)).roll(-90).at(0.22, -0.46, 0);
    hoist.add(cylinder(0.08, 0.1, steel, 0.02)).roll(-90).at(0.3, -0.46, 0);
    // The two falls of chain start 0.34 apart at the wheel and draw in to about 0.1 at the bottom.
    for (const double z : {-0.17, 0.17})
        hoist.add(fitting::chain({{0.33, -0.46, z}, {0.33, -1.35, z * 0.3}}, 0.045));
    hoist.add(fitting::chain({{0, -0.7, 0.05}, {0, -1.12, 0.05}}, 0.07));
    hoist.add(block({-0.06, -1.24, -0.03}, {0.06, -1.1, 0.11}, red, 0.02));
    hoist.add(fitting::hook()).scale(1.2).at(0, -1.24, 0.04);
    return hoist;
}

} // namespace

Vec3 onDeck(double x, double z, double height) {
    return {x, wagonFloorHeight + height, z};
}

// Turns the camera, without moving it, until the subject appears at the given pixel.
void aim(Stage& stage, Vec3 position, Vec3 subject, Vec2 pixel, double lens) {
    Camera camera(position, subject, lens);
    for (int attempt = 0; attempt < 30; ++attempt) {
        const Vec2 miss = camera.project(subject) - pixel;
        // Looking through a point beyond the centre, on the side of the miss, shifts the subject
        // back towards the pixel. Only half the miss is taken in one round: from 200 off, the
        // camera turns to a point 100 from the centre, and about 100 is left for the next. Thirty
        // such halvings leave next to nothing.
        camera = Camera(position, position + camera.through(wholeScreen.centre() + miss * 0.5), lens);
    }
    stage.camera(position, position + camera.forward(), lens);
}

void addTrain(Stage& stage) {
    // Built on the first call and kept, so further stages reuse the same models.
    static const Model track = railTrack(90), planks = staging(), workshop = workshopWagon(),
                       engine = dieselLocomotive(), gantry = railGantry(gantryHookHeight);
    stage.add(track);
    stage.add(planks);
    stage.add(workshop).at(0, 0, -wagonPitch / 2);
    stage.add(flatcar()).at(0, 0, wagonPitch / 2);
    stage.add(engine).at(0, 0, 1.5 * wagonPitch);
    // The factor drops the deck's height, since the gantry stands on the ground and not on the
    // staging.
    stage.add(gantry).at(standPlace() * Vec3{1, 0, 1});
}

Model hoistOverTheStand() {
    // The hoist's ring is centred 0.05 below its origin, so the extra 0.05 puts that centre at the
    // gantry's hook height.
    return Part(chainHoist().turn(165), {.origin = standPlace() * Vec3{1, 0, 1} + Vec3{0, gantryHookHeight + 0.05, 0}});
}

Model steelWall(double width) {
    const Material ribs = plate().coloured(0x40636d);
    // Rounded up, so ribs are never more than 1.1 apart: a width of 3.8 makes four bays of 0.95.
    // The width must be above 0, as it is divided by this count.
    const int bays = static_cast<int>(std::ceil(width / 1.1));
    Model rib = box({0.08, wallHeight, 0.1}, ribs);
    rib.add(fitting::rivets({0, 0.1, 0.05}, {0, wallHeight - 0.1, 0.05}, 16, plate()));
    Model wall = box({width, wallHeight, 0.04}, plate());
    // One rib more than there are bays, to close both ends.
    wall.addRow(rib.at(-width / 2, 0, 0), bays + 1, {width / bays, 0, 0});
    wall.addRow(fitting::rivets({-width / 2, 0.12, 0.02}, {width / 2, 0.12, 0.02}, bays * 8, ribs), 3, {0, 1.2, 0});
    return wall;
}

Model leftBay() {
    Model room = bay();
    room.add(driversDesk()).turn(10).at(-1.15, 0, 0.5);
    room.add(potbellyStove(Fire::Lit, wallHeight)).at(-0.08, 0, 0.6);
    room.add(fusePanel()).at(1.08, 0.85, 0.04);
    room.add(larder({1.6, 0.75, 0.35}, palette::cream)).at(0.9, 1.55, 0.22);
    // On top of the larder: 1.55 plus its height of 0.75.
    room.add(smallPartsRow(1.4, 4)).at(0.9, 2.3, 0.25);
    room.add(finnedMotor(palette::red)).turn(-12).at(0.85, 0, 1.05);
    room.add(crate({0.3, 0.5, 0.3})).at(-0.43, 0, 0.95);
    room.add(teaKettle(palette::yellow)).at(0.3, 0, 0.8);
    // The desk's body and its iron top add up to 0.89.
    room.add(coffeeMug()).at(-0.75, 0.89, 0.68);
    room.add(framedPicture(2, 0.4)).at(-0.5, 1.95, 0.06);
    room.add(jerryCan()).turn(-40).at(1.6, 0, 0.9);
    // Just in front of the side wall's ribs, whose faces are at 1.85.
    room.add(toolPegboard(1.2, 3)).turn(-90).at(1.84, 1.5, 0.9);
    room.add(racePoster(0.5)).turn(90).at(-1.84, 1.5, 0.55);
    return room;
}

Model rightBay() {
    Model room = bay();
    room.add(vendingMachine()).turn(-8).at(1.1, 0, 0.48);
    room.add(larder({1.9, 0.8, 0.35}, palette::mint)).at(-0.48, 1.6, 0.22);
    room.add(crate({0.62, 0.22, 0.62})).at(0.26, 0, 0.45);
    // Stands on the crate, 0.22 high, and carries the radio at 1.01. Another scale here would
    // leave the radio floating or sunk.
    room.add(barrel(palette::yellow, 0.2)).scale(0.9).at(0.26, 0.22, 0.45);
    room.add(tableRadio()).turn(-10).at(0.26, 1.01, 0.45);
    room.add(sofa(palette::maroon, 2)).at(-0.98, 0, 0.52);
    room.add(cushion(material::plaid(palette::mustard, palette::cream))).tilt(60).at(-1.35, 0.65, 0.5);
    room.add(framedPicture(0, 0.45)).at(-0.5, 1.25, 0.06);
    room.add(framedPicture(1, 0.35)).roll(4).at(-1.35, 1.27, 0.06);
    room.add(yardGenerator(palette::orange)).scale(0.65).turn(15).at(-1.05, 0, 1.7);
    room.add(finnedMotor()).scale(0.8).turn(-20).at(0.95, 0, 1.3);
    room.add(pipeStack(2, palette::copper)).scale(0.45).turn(25).at(0.25, 0, 1.7);
    room.add(pipeRun({{-0.5, 0, 2.05}, {-0.5, 0.5, 2.05}, {-0.75, 0.5, 1.9}}, 0.04, palette::red));
    room.add(pipeRun({{1.1, 0, 1.95}, {1.1, 0.38, 1.95}, {0.9, 0.38, 1.6}}, 0.04, palette::green));
    // Flat on the plate at 1.88, which works because 0.8 fits between the ribs at z = 0 and 1.1.
    room.add(stickers(0.8, 2)).turn(90).at(-1.88, 1.4, 0.6);
    room.add(warningBoard(Warning::Rabbit)).scale(0.7).turn(-90).at(1.83, 1.75, 1.5);
    room.add(guitar()).tilt(-12).turn(80).at(-1.66, 0, 1.3);
    room.add(racePoster(0.55, 42)).turn(90).at(-1.83, 1.6, 1.55);
    room.add(partsShelving(0.8, 3, 7, palette::red)).turn(-90).at(1.64, 0, 1.7);
    room.add(festoon({-1.85, 2.35, 2}, {1.85, 2.45, 0.3}, 0.15));
    room.add(houseplant(Houseplant::Trailing)).at(1.2, 1.85, 0.6);
    return room;
}

Model engineStores() {
    Model stores = steelWall(3.7);
    stores.add(partsShelving(1.25, 4, 5, palette::navy)).at(-0.58, 0, 0.27);
    stores.add(larder({1.4, 0.62, 0.35}, palette::cream)).at(-0.48, 1.72, 0.22);
    stores.add(floorDrill()).turn(12).at(-1.52, 0, 0.42);
    stores.add(rollingToolChest()).turn(-6).at(1.25, 0, 0.4);
    // A second chest, squashed to sit on the first at 0.95 and hold the toolbox at 1.5.
    stores.add(rollingToolChest()).scale(0.92, 0.55, 0.85).turn(-6).at(1.25, 0.95, 0.37);
    stores.add(steelToolbox(palette::yellow)).turn(6).at(1.25, 1.5, 0.37);
    stores.add(toolPegboard(0.7, 1)).at(0.47, 1.2, 0.06);
    stores.add(shopStool(palette::mustard)).at(0.45, 0, 0.45);
    stores.add(coffeeMug(palette::white)).at(0.45, 0.62, 0.45);
    // Casts no shadow, so the shelves beneath this roof keep their light.
    stores.add(box({3.9, 0.05, 1}, material::corrugated(palette::red, 0.3)).shadowless())
        .tilt(8)
        .at(0, wallHeight - 0.07, 0.4);
    stores.add(pendantLamp(0.45, palette::red, 0.8)).at(0.55, wallHeight - 0.1, 0.65);
    return stores;
}

Model dressedCar() {
    return projectCar(carAt(CarStage::Dressed));
}

// Between the two yellow lines that staging paints at x = -0.95 and 1.35.
Vec3 carPlace() {
    return onDeck(0.25, 0.3);
}

// The gantry and the hoist are placed from this too, so moving it moves all of them.
Vec3 standPlace() {
    return onDeck(-1.7, 6.5);
}

} // namespace painter::aboard
