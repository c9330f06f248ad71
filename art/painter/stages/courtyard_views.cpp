#include "stages/courtyard.h"

#include "items/items.h"
#include "landmarks/palace.h"
#include "people/rabbit.h"
#include "stages/bus_home.h"

// The views of the courtyard.
namespace painter::grounds {
namespace {

using home::subjects;

Model calipersOnTable() {
    const Model pair = itemModel(Item::calipersUnpainted).sized(0.36).tilt(-35).grounded();
    return pair.turn(75).at(2.75, palaceMiddleDeckHeight + 0.695, 6.3).named("calipers");
}

/// The gate, between the water tower and the guard booth.
void towardTheGate(Stage& stage) {
    stage.camera({7.2, 1.7, 3.3}, {16.5, 1.9, 3.3}, 68);
    stage.sun(-35, 30);
    build(stage, 22);
    subjects(stage, {{3654, "gate"}, {3655, "right barrel"}, {5797, "left barrel"}});
}

/// Under Odo's crest, with the road beyond the wire.
void atTheGate(Stage& stage) {
    lookAt(stage, gateSite(), {0.9, 1.3, 5}, {-0.3, 1.95, 0}, 80);
    stage.sun(40, 28);
    build(stage, 18);
    stage.subject(3651, "gate");
}

/// The water tower, and the path that leads behind the bus.
void underTheWaterTower(Stage& stage) {
    stage.camera({8.2, 1.6, 6}, {9.8, 2.7, -4}, 80);
    stage.sun(30, 30);
    build(stage, 25);
    stage.subject(3683, "rain barrel");
}

/// The booth, and the cargo exit further along the fence.
void boothAndExit(Stage& stage) {
    stage.camera({10.3, 1.8, 1.9}, {10.8, 1.6, 10}, 84);
    stage.sun(25, 32);
    build(stage, 17);
    if (stage.shows(8280))
        stage.add(grillOnBarbecue());
}

/// The guard's barbecue. A rabbit has taken his chair.
void atTheBooth(Stage& stage) {
    lookAt(stage, boothSite(), {-0.3, 1.6, 5.6}, {0, 0.9, 2}, 66);
    stage.sun(30, 32);
    stage.keepClear(Region{300, 1000, 400, 720});
    build(stage, 14);
    stage.add(runawayRabbit(RabbitPose::Sitting, 10).scale(0.85).turn(-25).at(0.78, 0.38, 2.3).subject(3657),
              boothSite());
    subjects(stage, {{3658, "grill"}, {3659, "left oddments"}, {3660, "right oddments"}, {4118, "barbecue bucket"}});
    if (stage.shows(8278))
        stage.add(grillOnBarbecue());
}

/// The steps over to the parking lot.
void atTheCargoExit(Stage& stage) {
    lookAt(stage, exitSite(), {-0.1, 1.6, 6}, {0.1, 1.8, 0}, 76);
    stage.sun(-8, 36);
    build(stage, 17);
    subjects(stage, {{3802, "steps"}, {4115, "rain tank"}});
}

/// The whole palace, across the fire.
void thePalace(Stage& stage) {
    stage.camera({14.4, 2.3, 1.5}, {2, 2.8, 3.6}, 84);
    stage.sun(-8, 25);
    build(stage, 23);
}

/// The open door, with the still inside.
void busDoor(Stage& stage) {
    stage.camera({5.4, 1.75, 1.45}, {1.3, 1.55, -0.12}, 70);
    stage.sun(8, 25);
    build(stage, 14);
    for (const Model& piece : {home::trimmings(), home::still(), home::banjoBox()}) {
        stage.add(piece).at(0, busFloorHeight, 0);
    }
    stage.glow({0.4, 2.3, -0.4}, 1);
    subjects(stage, {{3664, "plate"}, {3665, "sticker sign"}});
    if (stage.shows(8281))
        stage.add(home::moonshineJug()).at(0, busFloorHeight, 0);
    if (stage.shows(8282))
        stage.add(plateByTheDoor());
}

/// The middle deck, with a rabbit in the shade of the table.
void onTheMiddleDeck(Stage& stage) {
    stage.camera({5, 3.35, 5.55}, {2.2, 2.5, 6.15}, 78);
    stage.sun(-30, 28);
    build(stage, 14);
    stage.add(runawayRabbit(RabbitPose::Sitting, 25))
        .scale(0.9)
        .turn(70)
        .at(3.16, palaceMiddleDeckHeight + 0.03, 6.05)
        .subject(3668);
    subjects(stage, {{3673, "deck lantern"}, {3674, "deck tank"}});
    if (stage.shows(8286))
        stage.add(calipersOnTable());
}

/// The table, where somebody was cleaning brake calipers.
void spoolTable(Stage& stage) {
    stage.camera({3.65, 3.3, 6.75}, {2.45, 2.66, 6.08}, 66);
    stage.sun(-40, 35);
    build(stage, 14);
    subjects(stage, {{3670, "calipers"}, {4134, "table junk"}, {4136, "deck bucket"}});
    if (stage.shows(8284))
        stage.add(calipersOnTable());
}

const Stages stages{{1532, towardTheGate},   {1531, atTheGate},      {1540, underTheWaterTower}, {1534, boothAndExit},
                    {1535, atTheBooth},      {1533, atTheCargoExit}, {1539, thePalace},          {1536, busDoor},
                    {1537, onTheMiddleDeck}, {1538, spoolTable}};

} // namespace
} // namespace painter::grounds
