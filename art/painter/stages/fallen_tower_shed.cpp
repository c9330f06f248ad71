/*
 * Shows the shed on stilts in five views, from before and after the top of the tower comes down.
 * `raisedShed` builds deck, porch and stairs, and `shedOnTheHeath` surrounds them with props and
 * ends by dressing the heath. Items that land later have one function each, placed from the same
 * constants as the bucket, barrels or sheets that receive them, so they match between views. A
 * view reserves its empty regions before `shedOnTheHeath` and adds the conditional items after it.
 */
#include "items/items.h"
#include "landmarks/boats.h"
#include "landmarks/tower.h"
#include "people/rabbit.h"
#include "props/barrel.h"
#include "props/crockery.h"
#include "props/house_lamps.h"
#include "props/keepsakes.h"
#include "props/overhead.h"
#include "props/rabbitry.h"
#include "props/scrap.h"
#include "props/seating.h"
#include "props/sheds.h"
#include "props/stores.h"
#include "props/timber.h"
#include "props/trees.h"
#include "stages/fallen_tower.h"

// The shed on stilts, where Odo waits for the lake to come back, and where the top of the tower lands.
namespace painter::heath {
namespace {

// The deck, the stairs, the porch and the bucket on the deck are set from this, so they rise and
// sink together.
constexpr double deckHeight = 1.45;
constexpr Vec3 bucketPlace{0.95, deckHeight, 1.75};
constexpr Vec3 barrelsPlace{3.5, 0, 2.5};
constexpr Vec3 lightBarsPlace{4.95, 0, 3.1};

/// Its line hangs down to where the water used to be.
Model fishingRod() {
    const Vec3 tip{-0.5, 1.5, 1.5};
    Model tackle = taperedTube({{0, 0, 0}, {-0.2, 0.85, 0.65}, tip}, 0.018, 0.006, material::wood(palette::straw));
    // The line is 2.2 long and the tip is 1.5 above the deck, so the float hangs 0.7 below deck
    // level, 0.75 above the ground. The tip also reaches forward to z 3.2, clear of the deck's
    // front edge.
    tackle.add(rod(tip, tip - Vec3{0, 2.2, 0}, 0.003, material::matte(palette::white)));
    tackle.add(ellipsoid({0.035, 0.05, 0.035}, material::plastic(palette::red))).at(tip - Vec3{0, 2.2, 0});
    return tackle;
}

Model leaningPlanks() {
    Random random(3);
    Model planks;
    for (int index = 0; index < 5; ++index) {
        const Colour shade = palette::driftwood.lighter(random.range(0, 0.25));
        // Planks with an odd index lean by 17 degrees instead of 13 and stand 0.1 further forward,
        // so neighbours overlap without sharing a plane.
        planks.add(box({0.15, random.range(1.15, 1.75), 0.03}, material::wood(shade)))
            .roll(random.spread(6))
            .tilt(-13 - index % 2 * 4)
            .at(index * 0.14, 0, index % 2 * 0.1);
    }
    return planks;
}

// Heights here are measured from the deck boards; `raisedShed` lifts the whole porch by
// `deckHeight`.
Model porch() {
    Model top = shed({.size = {4.2, 2.25, 2.5},
                      .colour = palette::olive.lighter(0.15),
                      .roofColour = palette::red,
                      .front = {{-1.15}, {0.45, {1, 0.8}, 0.95}},
                      .seed = 3})
                    .at(0, 0, -0.9);
    top.add(ringBuoy()).at(0, 2.55, 0.45);
    top.add(stormLantern(palette::red, 0)).at(-0.42, 1.35, 0.5);
    top.add(lawnChair(palette::red)).turn(20).at(-0.3, 0, 1.15);
    top.add(crate({0.4, 0.36, 0.36})).turn(10).at(0.35, 0, 0.75);
    top.add(teaKettle(palette::sky)).at(0.3, 0.36, 0.75);
    top.add(coffeeMug(palette::yellow)).at(0.46, 0.36, 0.86);
    top.add(houseplant()).at(-0.95, 0, 2.05);
    top.add(fishingRod()).at(-1.6, 0, 1.7);
    // `onTheDeck` looks this name up for its subject, so the two have to agree.
    top.add(leaningPlanks()).at(1.4, 0, 0.8).named("planks");
    top.add(woodenRailing(1.1)).at(-1.8, 0, 2.2);
    top.add(stringLights({-2.1, 2.2, 0.55}, {2.1, 2.2, 0.55}, 0.22));
    top.add(cylinder(0.08, 1.4, material::iron(0.5))).at(1.2, 2.3, -1.2);
    return top;
}

Model barrels() {
    // The red barrel stands at the group's origin, which makes it the one that the battery lands
    // on.
    Model group = barrel(palette::red);
    group.add(barrel(palette::olive)).turn(70).at(-0.58, 0, -0.2);
    group.add(barrel(palette::cream, 0.4)).turn(150).at(0.5, 0, -0.4);
    group.add(barrel(palette::blue)).turn(20).at(-0.1, 0, -0.8);
    return group;
}

/// What lies about where the light bars will land.
Model oldSheets() {
    Model sheets = girder(1.7).turn(8).at(0, 0, -0.45);
    sheets.add(tinSheet({0.9, 1.9}, palette::silver, 0.7).roll(90).centred()).tilt(-72).turn(8).at(0, 0.17, -0.05);
    sheets.add(tinSheet({0.8, 1.5}, palette::rust, 0.7).roll(90).centred()).tilt(-86).turn(-14).at(1.3, 0.06, 0.1);
    return sheets;
}

// The scenery common to the five views. The buckets, barrels and planks carry names because a view
// ties its subjects to them by name, and may do so before this function has added them.
void shedOnTheHeath(Stage& stage) {
    stage.add(raisedShed());
    stage.add(bucket(material::paint(palette::red, 0.2).sized(0.3))).scale(1.25).at(bucketPlace).named("deck bucket");
    stage.add(barrels()).at(barrelsPlace).named("barrels");
    stage.add(oldSheets()).at(lightBarsPlace);
    stage.add(bucket()).at(-0.55, 0, 2.55).named("left bucket");
    stage.add(bucket(material::paint(palette::yellow).sized(0.3))).at(1.95, 0, 2.55).named("right bucket");
    stage.add(plankStack(2)).turn(4).at(-0.6, 0, -0.9);
    stage.add(sandbags(4, 3)).at(1.4, 0, -0.2);
    stage.add(oddsAndEnds(4)).turn(20).at(-1.3, 0, 1.3);
    stage.add(strawLitter({1, 1}, 3)).at(1.7, 0, 1.3);
    stage.add(scrapHeap(6, 2.2, 5)).at(9, 0, -10.5);
    stage.add(fallenLog(3.4)).turn(-20).at(6.6, 0, -0.4);
    stage.add(leaningSheets(4)).turn(90).at(2.95, 0, -0.9);
    stage.add(birch(8, 2)).at(-5, 0, -4);
    stage.glow({0.6, 0.9, 2.9}, 0.35);
    // Holds a space open around the light bars and the sign from the tower. They may arrive after
    // the heath is dressed, when heather would already be standing there.
    stage.keepClear(Bounds{{4, 0, 1.2}, {7.5, 3, 3.8}});
    // Has to stay last, so that the heather and boulders find the props in place and grow around
    // them.
    dress(stage);
}

// Two views add this after the heath is dressed, and only if the tower is down, so the growth
// stays the same before and after. `fallenLights` adds it first and without a condition.
void addTowerTop(Stage& stage) {
    stage.add(fallenTowerTop()).turn(12).at(7.6, 0, -3);
    stage.add(towerWreckage(1)).turn(20).at(12.5, 0, -4);
    stage.add(towerSign()).tilt(-14).roll(-4).turn(-10).at(6.05, 0.05, 1.95).named("sign");
    stage.add(girder(2.2)).roll(38).turn(80).at(6.2, 0.6, 0.85);
}

Model cart() {
    return itemModel(Item::cartShopping).turn(68).at(-0.02, 0, 1.65);
}

Model oilCooler() {
    return itemModel(Item::oilCooler).scale(1.6).tilt(-12).turn(-12).at(1.24, 0, 2.05);
}

Model nitrous() {
    // The bottle is grounded after the roll, so that its lowest point in the tipped pose is what
    // rests 0.08 above the bucket's base. The turn that follows is about the vertical and leaves
    // that height alone.
    return itemModel(Item::nos).scale(1.6).roll(80).grounded().turn(25).at(bucketPlace + Vec3{0, 0.08, 0});
}

Model battery() {
    // Rests on the red barrel, whose top is at 0.88.
    return itemModel(Item::battery).scale(1.7).turn(18).at(barrelsPlace + Vec3{0, 0.88, 0});
}

Model lightBars() {
    // The tilt has to come between the two turns: the first swings the bars round to the direction
    // in which they slope, and the last adjusts the heading without changing the slope.
    return itemModel(Item::lightsUnderbodyBars)
        .scale(1.45)
        .turn(90)
        .tilt(18)
        .turn(-4)
        .at(lightBarsPlace + Vec3{0, 0.21, 0});
}

/// The whole shed, with room at its right for what is coming.
void wholeShed(Stage& stage) {
    stage.camera({1.75, 2.05, 11.8}, {1.75, 2.1, 0}, 64);
    stage.sun(-42, 32);
    stage.add(surplusCrates()).turn(25).at(-2.4, 0, 5);
    // A region of the picture, in its own coordinates. It has to be reserved before
    // `shedOnTheHeath`, which does the planting.
    stage.keepClear(Region{330, 1100, 540, 640});
    shedOnTheHeath(stage);
    // These checks use numbers that belong to this view. The other views test their own for the
    // same items, so a new item needs a check in each view that should show it.
    if (stage.shows(8426))
        stage.add(cart());
    if (stage.shows(9790))
        addTowerTop(stage);
    if (stage.shows(9792))
        stage.add(nitrous());
    if (stage.shows(9793))
        stage.add(lightBars());
    if (stage.shows(8432))
        stage.add(oilCooler());
    if (stage.shows(9791))
        stage.add(battery());
}

/// The barrels beside the stilts.
void atTheBarrels(Stage& stage) {
    stage.camera({5.2, 1.75, 7.3}, {3.45, 1.1, 2.4}, 70);
    stage.sun(-40, 34);
    stage.subject(3579, "barrels");
    stage.keepClear(Region{720, 1100, 540, 680});
    shedOnTheHeath(stage);
    if (stage.shows(8414))
        stage.add(cart());
    if (stage.shows(9800))
        addTowerTop(stage);
    if (stage.shows(8415))
        stage.add(nitrous());
    // The battery and the light bars can be picked here, while the cart and the nitrous bottle are
    // scenery in this view.
    if (stage.shows(9796))
        stage.add(battery()).subject(3575);
    if (stage.shows(9797))
        stage.add(lightBars()).subject(3576);
}

/// Under the deck, where a rabbit has made its nest.
void crawlSpace(Stage& stage) {
    // The eye is at 0.8, below the deck at 1.45, and looks in under it from the front.
    stage.camera({0.7, 0.8, 5.1}, {0.7, 0.68, 1.6}, 60);
    stage.sun(15, 19);
    stage.add(runawayRabbit(RabbitPose::Sitting, 30)).scale(1.1).turn(-50).at(1.98, 0, 1.3).subject(3561);
    stage.subject(4163, "left bucket");
    stage.subject(4166, "right bucket");
    shedOnTheHeath(stage);
    if (stage.shows(8417))
        stage.add(cart()).subject(3564);
    if (stage.shows(8420))
        stage.add(oilCooler()).subject(3563);
}

/// On the deck, with the bucket that catches the nitrous bottle.
void onTheDeck(Stage& stage) {
    // Looks at a point 0.45 above the deck, right over `bucketPlace`; moving the bucket means
    // moving this target.
    stage.camera({2, 2.4, 3.7}, {0.95, 1.9, 1.7}, 62);
    stage.sun(-45, 30);
    stage.subject(3568, "deck bucket");
    stage.subject(3569, "planks");
    shedOnTheHeath(stage);
    if (stage.shows(8422))
        stage.add(nitrous()).subject(3567);
}

/// The light bars on the old sheets, under the sign from the tower's top.
void fallenLights(Stage& stage) {
    stage.camera({5.3, 1.25, 5.6}, {5.2, 0.58, 2.4}, 62);
    stage.sun(-35, 32);
    stage.subject(3574, "sign");
    // Comes before the shed here, so the heath is planted around the wreckage as well.
    addTowerTop(stage);
    shedOnTheHeath(stage);
    if (stage.shows(8423))
        stage.add(lightBars());
}

const Stages stages{
    {1581, wholeShed}, {1577, atTheBarrels}, {1578, crawlSpace}, {1579, onTheDeck}, {1580, fallenLights}};

} // namespace

Model raisedShed() {
    // Built on the first call and kept, since several views ask for the same shed. Callers get a
    // model of their own to turn and place.
    static const Model model = [] {
        Model whole = plankDeck({4.8, deckHeight, 4.6}, palette::timber.faded(0.4), 5);
        whole.add(porch()).at(0, deckHeight, 0);
        // The stairs run out 1.4 for each unit they climb. From the deck's edge at -2.4 that is
        // another 2.03, which puts them at x -4.43, and they still meet the deck if its height
        // changes.
        whole.add(woodenStairs(deckHeight, 0.9)).turn(-90).at(-2.4 - 1.4 * deckHeight, 0, 1.4);
        return whole.anchored();
    }();
    return model;
}

} // namespace painter::heath
