#include "stages/courtyard.h"

#include "items/items.h"
#include "people/rabbit.h"
#include "stages/bus_home.h"

// The views along the bus and behind it.
namespace painter::grounds {
namespace {

using home::subjects;

/// From the corner of the bus: gate, booth and palace side by side.
void towardTheCourtyard(Stage& stage) {
    stage.camera({5.7, 2.1, -7.4}, {7.7, 1.7, 3}, 92);
    stage.sun(-50, 30);
    build(stage, 25);
    if (stage.shows(8258))
        stage.add(grillOnBarbecue());
    if (stage.shows(8259))
        stage.add(plateByTheDoor());
}

/// Under the roof deck, along the bus to what lies behind it.
void towardTheDeck(Stage& stage) {
    stage.camera({2.9, 1.75, -3.1}, {2, 1.1, -11}, 74);
    stage.sun(65, 30);
    build(stage, 16);
    if (stage.shows(8261))
        stage.add(washerAtTheDoor());
    if (stage.shows(8265))
        stage.add(chairShocks());
}

/// Over the vegetables and the washing to the water tower.
void backGarden(Stage& stage) {
    stage.camera({7.9, 1.5, -11.6}, {9.6, 2.4, -3}, 82);
    stage.sun(35, 34);
    build(stage, 28);
}

/// The bathroom from outside.
void beforeTheBathroom(Stage& stage) {
    lookAt(stage, bathroomSite(), {-1.3, 1.55, 6}, {0, 1.25, 1.4}, 70);
    stage.sun(40, 30);
    stage.keepClear(Region{300, 750, 330, 680});
    build(stage, 10);
    subjects(stage, {{4444, "washer"}, {4446, "leaning planks"}});
    if (stage.shows(8237))
        stage.add(washerAtTheDoor());
}

/// The toilet and the shower, under the open sky.
void inTheBathroom(Stage& stage) {
    const Camera camera = bathroomCamera();
    lookAt(stage, bathroomSite(), camera.position(), camera.position() + camera.forward(), bathroomLens);
    stage.sun(22, 52);
    build(stage, 7);
    subjects(stage, {{4452, "catalog"}, {4454, "valve"}, {4455, "watering can"}});
    if (stage.shows(8236))
        stage.add(itemModel(Item::toilet).scale(1.1).turn(12).at(-0.72, 0.04, -0.9).subject(4453), bathroomSite());
}

/// The whole deck, with the bus at the left.
void theDeck(Stage& stage) {
    stage.camera({4.3, 1.95, -9.1}, {-1, 1.05, -8.5}, 80);
    stage.sun(30, 32);
    build(stage, 12);
    subjects(stage,
             {{4473, "sofa"}, {4473, "armchair"}, {4474, "spring chair"}, {4475, "deck pipes"}, {4476, "deck carton"}});
    if (stage.shows(8242))
        stage.add(chairShocks());
}

/// The sofa, with a rabbit looking over its back.
void lounge(Stage& stage) {
    const Transform corner = site({-1.5, deckHeight, -6.75}, 140);
    lookAt(stage, corner, {0.2, 1.5, 3.3}, {0.3, 1.05, 0}, 82);
    stage.sun(-25, 30);
    build(stage, 9);
    stage.add(runawayRabbit(RabbitPose::Peeking).scale(1.15).at(0.25, 0.87, -0.3).subject(4457), corner);
    subjects(stage, {{4464, "flywheel engine"}, {4465, "sofa"}, {4466, "lounge carton"}, {4467, "armchair"}});
    stage.subject(4468, "car seat");
}

/// The armchair on its four shock absorbers.
void sprungChair(Stage& stage) {
    lookAt(stage, springChairSite(), {0.25, 0.95, 2.5}, {0, 0.72, 0}, 70);
    stage.sun(-30, 22);
    build(stage, 9);
    subjects(stage, {{4458, "shock 0"}, {4459, "shock 1"}, {4459, "shock 3"}, {4460, "shock 2"}});
    subjects(stage, {{5807, "sprung seat"}, {5808, "compressor"}});
    if (stage.shows(8238))
        stage.add(chairShocks());
}

const Stages stages{{1529, towardTheCourtyard}, {1530, towardTheDeck}, {1517, backGarden}, {1513, beforeTheBathroom},
                    {1512, inTheBathroom},      {1514, theDeck},       {1515, lounge},     {1516, sprungChair}};

} // namespace
} // namespace painter::grounds
