#include "stages/bus_home.h"

#include "items/items.h"
#include "landmarks/palace.h"
#include "people/rabbit.h"
#include "props/trees.h"
#include "settings/yard.h"

// The views inside the bus. Cameras and furniture are measured from its floor.
namespace painter::home {
namespace {

constexpr Vec3 floorLevel{0, busFloorHeight, 0};

void furnish(Stage& stage, const Model& furniture) {
    stage.add(furniture).at(floorLevel);
}

void stepInside(Stage& stage, Vec3 eye, Vec3 target, double lens, const Model& bus,
                std::initializer_list<Model> furniture) {
    stage.camera(eye + floorLevel, target + floorLevel, lens);
    stage.indoors();
    stage.light().sun = normalised({0.8, 0.42, -0.3});
    stage.light().fill = 1.1;
    stage.add(bus);
    furnish(stage, trimmings());
    for (const Model& piece : furniture) {
        furnish(stage, piece);
    }
    stage.ground(material::turf());
    for (int index = 0; index < 14; ++index) {
        stage.add(bush(1.5 + index % 3 * 0.25, index)).at(around(1, index * 360.0 / 14) * Vec3{4.5, 0, 8.5});
    }
    dressDistance(stage, {.backlot = Backlot::Nothing, .fence = FenceKind::Planks, .boundary = 15, .trees = 8});
}

/// Behind the partition.
void inLivingRoom(Stage& stage, Vec3 eye, Vec3 target, double lens, const Model& table = diningCorner()) {
    stepInside(stage, eye, target, lens, oldBus(),
               {backPorch(), table, still(), banjoBox(), stairwell(), televisionCorner(), bunk()});
    stage.glow(floorLevel + Vec3{0.25, 1.6, -0.2}, 0.7);
}

/// Before the partition, where the driver sits at the left and the front door is at the right.
void inBedroom(Stage& stage, Vec3 eye, Vec3 target, double lens, const Model& overhead = {}) {
    stepInside(stage, eye, target, lens, oldBus().mirror(),
               {stairwell(), televisionCorner(), bunk(), cockpit(), overhead});
    stage.glow(floorLevel + Vec3{-0.1, 1.25, 4.1}, 0.35);
}

/// What can be taken from the still, given the first overlay of each.
void stockStill(Stage& stage, story::PictureId gauges, story::PictureId moonshine) {
    for (int index = 0; index < 4 && stage.shows(gauges); ++index) {
        furnish(stage, stillGauge(index));
    }
    if (stage.shows(moonshine))
        furnish(stage, moonshineJug());
}

Model oilOnTable() {
    return itemModel(Item::fluidOilSynthetic).sized(0.32).turn(-110).at(0.82, 0.726, -2.3).named("oil");
}

Model washerFluidInHammock() {
    return itemModel(Item::washerFluidYellow).sized(0.4).roll(-6).turn(180).at(0, 1.52, 4.1).named("washer fluid");
}

/// The back door, between the mash barrel and a tree in a pot.
void backDoor(Stage& stage) {
    inLivingRoom(stage, {-0.3, 1.15, -3.05}, {0, 1.17, -5.4}, 84);
    subjects(stage, {{3408, "porch pipes"}, {3409, "porch plant"}, {3410, "door sign"}, {3411, "back door"}});
}

/// Up the aisle: table and radio at the left, the still at the right.
void fromTheRear(Stage& stage) {
    inLivingRoom(stage, {0.1, 1.36, -4.7}, {-0.05, 0.72, -1}, 76);
    subjects(stage, {{3419, "table"}, {3420, "radio"}, {3420, "tapes"}, {3437, "boiler"}, {3437, "coil"}});
    stockStill(stage, 8231, 8230);
    if (stage.shows(8233))
        furnish(stage, oilOnTable());
}

/// The radio on its shelf.
void radio(Stage& stage) {
    inLivingRoom(stage, {0.05, 1.48, -2.22}, {1.15, 1.32, -2.3}, 66);
    subjects(stage, {{3421, "radio"}, {4057, "radio sign"}, {4059, "tapes"}});
}

/// The still, from where the table stands.
void atTheStill(Stage& stage) {
    inLivingRoom(stage, {1.18, 1.2, -2.05}, {-0.8, 0.88, -1.95}, 84, {});
    subjects(stage, {{3423, "jug"}, {3425, "gauge 0"}, {3426, "gauge 1"}, {3427, "gauge 2"}, {3428, "gauge 3"}});
    subjects(stage, {{3429, "boiler"}, {3430, "swan neck"}, {3431, "right dishes"}, {3432, "still jars"}});
    subjects(stage, {{3433, "worm"}, {3501, "guitar"}, {4063, "firewood"}});
    stockStill(stage, 8222, 8224);
}

/// The breakfast table, with the oil standing in for the syrup.
void table(Stage& stage) {
    inLivingRoom(stage, {-0.08, 1.2, -2.48}, {0.9, 0.85, -2.3}, 68);
    subjects(stage, {{3413, "oil"}, {3414, "plates"}, {3415, "mugs"}, {3416, "kettle"}, {3417, "pan"}});
    if (stage.shows(8229))
        furnish(stage, oilOnTable());
}

/// The banjo's box, with the still to its right.
void boxAndStill(Stage& stage) {
    inLivingRoom(stage, {1.15, 1.4, -0.45}, {-0.9, 0.88, -0.95}, 92);
    subjects(stage, {{3451, "box"}, {3461, "boiler"}, {3461, "coil"}});
    stockStill(stage, 8253, 8257);
}

/// The box, where a rabbit has bedded down before the banjo.
void inTheBox(Stage& stage) {
    stepInside(stage, {0.75, 1.35, 0.15}, {-0.95, 0.8, 0.02}, 76, oldBus(), {still(), banjoBox()});
    stage.glow(floorLevel + Vec3{0.25, 1.6, 0.5}, 0.8);
    furnish(stage, runawayRabbit(RabbitPose::Peeking).scale(0.8).turn(90).at(-0.7, 0.7, 0.02).subject(3448));
    subjects(stage, {{3449, "box pipes"}, {3504, "left dishes"}, {3506, "right dishes"}});
    subjects(stage, {{3505, "left carton"}, {3507, "right carton"}, {4092, "spare kettle"}, {4093, "rusty sheet"}});
    stage.subject(4094, "box lantern");
}

/// Down the aisle to the back door, from beside the boiler.
void towardTheRear(Stage& stage) {
    inLivingRoom(stage, {-0.2, 1.7, -1.75}, {0.05, 1.3, -5.4}, 76);
}

/// The ladder, and the curtains of Odo's bedroom beyond it.
void towardTheFront(Stage& stage) {
    inLivingRoom(stage, {0.15, 1.3, -1.35}, {0, 1.3, 1.25}, 86);
    subjects(stage, {{3443, "hanging plant"}, {3444, "dresser dishes"}, {3445, "low carton"}, {3446, "high carton"}});
}

/// Up the ladder to the trapdoor.
void underTheTrapdoor(Stage& stage) {
    inLivingRoom(stage, {0.3, 0.85, -0.85}, {-0.12, 1.58, 0.6}, 94);
    subjects(stage, {{3463, "trapdoor"}, {4086, "ladder"}, {3464, "box"}, {3465, "hanging plant"}});
    subjects(stage, {{4084, "high carton"}, {4085, "ladder sign"}});
}

/// Looking back, between the television and Odo.
void bedroom(Stage& stage) {
    inBedroom(stage, {-0.6, 1.62, 4.1}, {0.15, 0.9, 1.9}, 84);
    for (const Model& piece : {backPorch(), diningCorner(), still(), banjoBox()}) {
        furnish(stage, piece);
    }
    subjects(stage, {{3488, "Odo"}, {3493, "television"}});
}

/// The television, showing snow.
void snow(Stage& stage) {
    inBedroom(stage, {0.2, 1.05, 3.1}, {-0.75, 0.78, 1.98}, 70);
    subjects(stage, {{3477, "television"}, {3502, "left of television"}, {3503, "right of television"}});
    subjects(stage, {{4069, "television stand"}, {4070, "television plant"}});
}

/// Odo asleep, and the front of the bus beyond him.
void windshield(Stage& stage) {
    inBedroom(stage, {-0.22, 1.5, 1.68}, {0.3, 1.12, 4.2}, 86, junkHammock());
    subjects(stage, {{3470, "junk hammock"}, {3476, "Odo"}});
    if (stage.shows(8252))
        furnish(stage, washerFluidInHammock());
}

/// The front door, with a stove in it.
void blockedDoor(Stage& stage) {
    inBedroom(stage, {0.62, 1.3, 4.4}, {-0.95, 0.72, 4.66}, 84);
    stage.subject(3472, "stove dishes");
}

/// The driver's seat, where the socks dry.
void driversSeat(Stage& stage) {
    inBedroom(stage, {-0.15, 1.4, 3.75}, {0.5, 0.8, 4.9}, 84);
    subjects(stage, {{3480, "reading lamp"}, {3481, "dials"}, {3482, "dash dishes"}, {3484, "gear lever"}});
    subjects(stage, {{3483, "steering wheel"}, {3485, "driver's seat"}});
}

/// The old hammock, slung across the bus and full of junk.
void oldHammock(Stage& stage) {
    inBedroom(stage, {-0.1, 1.82, 2.8}, {0, 1.6, 4.2}, 76, junkHammock());
    subjects(stage, {{3468, "washer fluid"}, {3469, "junk hammock"}});
    if (stage.shows(8251))
        furnish(stage, washerFluidInHammock());
}

const Stages stages{{1507, backDoor},       {1508, fromTheRear},      {1509, radio},       {1510, atTheStill},
                    {1511, table},          {1524, boxAndStill},      {1525, inTheBox},    {1526, towardTheRear},
                    {1527, towardTheFront}, {1528, underTheTrapdoor}, {1518, bedroom},     {1519, snow},
                    {1523, windshield},     {1520, blockedDoor},      {1521, driversSeat}, {1522, oldHammock}};

} // namespace
} // namespace painter::home
