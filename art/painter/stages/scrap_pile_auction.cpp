/*
 * Fills four views of the auction side of the pile. Each sets its camera and sun, and calls
 * auctionGround() for the stage, the heaps, the container and the yard around them. Links go to a
 * model where it is added, or by the name that it was given when it was built. Calls to
 * stage.shows() decide whether loose things such as the radio and the seats are added.
 */
#include "items/items.h"
#include "landmarks/tower.h"
#include "people/rabbit.h"
#include "props/barrel.h"
#include "props/birds.h"
#include "props/scrap.h"
#include "props/seating.h"
#include "props/stores.h"
#include "stages/scrap_pile.h"

// The side of the pile where Odo holds his auctions.
namespace painter::pile {
namespace {

constexpr Vec3 containerPlace{0.9, 0, -14};

void auctionGround(Stage& stage) {
    // Static, so that the largest heap is built on the first call and kept for the next.
    static const Model heap = scrapHeap(8, 5, 7);
    stage.add(auctionStage());
    stage.add(heap).at(5.2, 0, -7.6);
    stage.add(scrapHeap(3.6, 2.5, 3)).at(3.6, 0, -4.1);
    stage.add(scrapHeap(6, 3.4, 5)).at(-8.2, 0, -2.5);
    stage.add(shippingContainer(palette::blue)).turn(12).at(containerPlace).named("container");
    Yard plan = yard;
    plan.trees = 7;
    plan.boundary = 38;
    dress(stage, plan);
}

// Stands on the auctioneer's table without being part of it, so that a view can leave it out. Its
// height is the deck's 0.9 plus the 0.75 of `top` in auctioneersTable(), 1.65 in all; change the
// two together.
Model radio() {
    return itemModel(Item::cbRadio).scale(1.55).turn(-8).at(-1.87, stageHeight + 0.75, 0.8);
}

// Measured from containerPlace, so the seats move with the container, but the offset does not
// follow its turn of 12 degrees.
Model distantSeats() {
    return Model(itemModel(Item::seats).scale(1.15).at(containerPlace + Vec3{0.5, 2.6, 2.3})).shadowless();
}

/// The whole stage from behind the last row of chairs, with the tower far beyond.
void wholeStage(Stage& stage) {
    stage.cameraWithHorizon(365, 2.3, 12.3, 62);
    stage.sun(-48, 30);
    stage.add(barrel(palette::red)).at(2.2, 0, 3.3).subject(4726);
    stage.add(perchedCrow()).turn(-60).at(2.2, 0.88, 3.3);
    stage.subject(4727, "steps");
    stage.add(kitchenChair(palette::mustard)).turn(170).at(-2.7, 0, 5.2);
    stage.add(lawnChair(palette::red)).turn(195).at(-1.7, 0, 5.6);
    stage.add(foldingChair(palette::teal)).turn(205).at(3.2, 0, 5.4);
    stage.add(tireStack(3, 1)).at(-4.7, 0, 3.4);
    // Kept in a variable because the hood's position is relative to the shed and needs the same
    // turn and place.
    const Part corner = distantShed().turn(-25).at(13.6, 0, -15);
    stage.add(corner);
    auctionGround(stage);

    if (stage.shows(8755))
        stage.add(radio());
    if (stage.shows(8756))
        stage.add(corner.holding(distantHood()));
    if (stage.shows(8757))
        stage.add(distantSeats());
    if (!stage.shows(8758))
        stage.add(partsTower().shadowless()).turn(20).at(-5.5, 0, -84).subject(4723);
}

/// The lots that wait their turn, and a rabbit who has not been entered.
void lots(Stage& stage) {
    stage.camera({1.5, 2.15, 4.1}, {2.65, 1.55, 0}, 60);
    stage.sun(-35, 30);
    stage.add(runawayRabbit(RabbitPose::Standing, -15)).scale(1.15).roll(8).at(2.12, stageHeight, -0.35).subject(4715);
    stage.subject(4716, "lot 22");
    stage.subject(4717, "lot 23");
    stage.subject(4718, "lot 24");
    stage.subject(4719, "lot 25");
    auctionGround(stage);
}

/// The auctioneer's place.
void table(Stage& stage) {
    stage.camera({-2.05, 2.45, 4.1}, {-1.9, 1.68, 0.7}, 62);
    stage.sun(-22, 33);
    // The height of 1.3 is the deck's 0.9 plus the 0.4 of the crate in makeStage().
    stage.add(runawayRabbit(RabbitPose::Peeking, -15)).scale(1.25).turn(-15).at(-0.04, 1.3, -0.27).subject(4702);
    // The first entry spells out std::pair because the bare braces after it take their type from
    // it.
    for (const auto& [link, name] : {std::pair{4703, "chainsaw"},
                                     {4704, "lathe"},

                                     {4706, "gavel"},
                                     {4707, "oil can"},
                                     {4708, "tag"},

                                     {4710, "table"}}) {
        stage.subject(link, name);
    }
    auctionGround(stage);
    if (stage.shows(8753))
        stage.add(distantSeats());
    // The reverse of the test in wholeStage(): the radio is here unless 8754 shows, and its link
    // comes and goes with it.
    if (!stage.shows(8754))
        stage.add(radio()).subject(4701);
}

/// The radio on the table, between the gavel and a string of tags.
void currentLot(Stage& stage) {
    stage.camera({-1.8, 2.05, 1.8}, {-1.86, 1.77, 0.72}, 56);
    stage.sun(35, 36);
    auctionGround(stage);
    if (!stage.shows(8751))
        stage.add(radio()).subject(4698);
}

const Stages stages{{1614, wholeStage}, {1611, lots}, {1613, table}, {1612, currentLot}};

} // namespace
} // namespace painter::pile
