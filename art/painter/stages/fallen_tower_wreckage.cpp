/*
 * Shows the tower from afar, from its foot, and as wreckage. The distant view is the one that
 * changes with the game: it holds either the standing or the fallen tower, in one and the same
 * place, and brings in what the fall scattered. Scenery goes in first, then the reserved spaces,
 * then `dress`, and last what depends on the state of the game.
 */
#include "items/items.h"
#include "landmarks/tower.h"
#include "props/barrel.h"
#include "props/birds.h"
#include "props/scrap.h"
#include "props/signs.h"
#include "props/timber.h"
#include "props/trees.h"
#include "props/wreck.h"
#include "settings/trail.h"
#include "stages/fallen_tower.h"

// The tower, standing and fallen.
namespace painter::heath {
namespace {

/// The tower across the heath. It falls to the left and towards the player.
void acrossTheHeath(Stage& stage) {
    stage.cameraWithHorizon(452, 2.5, 0, 75);
    stage.sun(-28, 36);
    stage.light().haze = 0.45;
    // An empty part that serves as a placement. Both towers are put into it with `holding`, so the
    // fallen one lies where the other stood.
    const Part site = Model().turn(54).at(2.9, 0, -50);
    layTrail(stage, {{0.2, 0, -5}, {0.3, 0, -11}, {-0.4, 0, -19}, {2, 0, -32}, {3, 0, -48}}, 2);
    // The radiator further down repeats this place and the turn of -18.
    setUpTirePile(stage, {6.2, 0, -13}, -18);
    stage.add(tireStack(6, 2)).at(3.15, 0, -14).subject(4139);
    stage.add(leaningSheets(3)).scale(1.6).at(4.3, 0, -20).subject(4144);
    stage.add(surplusCrates()).turn(20).at(-7.3, 0, -11.6);
    stage.add(sandbags(5, 3)).turn(12).at(-3.2, 0, -8.7);
    stage.add(girder(3.2)).turn(-25).at(-5.4, 0, -9.4);
    stage.add(warningSign(Warning::FallingLoad)).turn(-12).at(-1.5, 0, -9.6);
    stage.add(raisedShed()).turn(30).at(-20, 0, -26);
    stage.add(scotsPine(13, 2)).at(-14.2, 0, -18);
    stage.add(wreck({.body = BodyType::Wagon, .colour = palette::olive, .wheels = WreckWheels::None}))
        .turn(70)
        .at(-4.4, 0, -27);
    stage.add(scrapHeap(4, 1.2, 2)).at(-9.6, 0, -22);
    stage.add(cableDrum(1.5)).turn(50).at(-1.4, 0, -23);
    stage.add(wheelingCrows(6, 3.5, 2)).at(-6, 18, -36);
    // The tower joins after the heath is dressed, so the ground it falls across is reserved here.
    // The two regions below do the same in the picture for the light bars and the tires.
    stage.keepClear(Bounds{{-17, 0, -54}, {7, 5, -36}});
    stage.keepClear(Region{110, 230, 520, 600});
    stage.keepClear(Region{350, 480, 520, 600});
    // The tower stands about 50 away, beyond the shared yard's boundary of 36, so this view widens
    // the clearing and the boundary in its own copy.
    Yard plan = yard;
    plan.backlot = Backlot::Mixed;
    plan.clearing = 50;
    plan.boundary = 62;
    plan.trees = 15;
    dress(stage, plan);

    // While the tower stands, the view ends here, so nothing that came down with it can appear,
    // whatever the checks below would say.
    if (!stage.shows(8411)) {
        stage.add(site.holding(partsTower())).subject(3605);
        return;
    }
    stage.add(site.holding(fallenTower()));

    if (stage.shows(8412))
        stage.add(landedRadiator()).turn(-18).at(6.2, 0, -13);
    if (stage.shows(9784))
        stage.add(itemModel(Item::lightsUnderbodyBars).scale(2).turn(75).tilt(22).grounded()).at(-9.2, 0, -16.5);
    if (stage.shows(9788))
        stage.add(itemModel(Item::tiresRadu)).scale(1.3).at(-4.4, 0, -16.5);
}

/// Up the tower from its foot, where somebody's ladder has proved much too short.
void fromItsFoot(Stage& stage) {
    // A low eye, a target 11.5 up and a wide angle bring the height of the tower into one picture.
    stage.camera({0, 1.3, 21.5}, {0, 11.5, 0}, 96, -2);
    stage.sun(-50, 26);
    stage.add(partsTower()).turn(24).subject(3604);
    stage.add(ladder(4.2)).tilt(-14).turn(24).at(1.4, 0, 3.6);
    stage.add(warningSign(Warning::FallingLoad)).turn(20).at(-2.4, 0, 18);
    // Sits on the warning sign: the same x and z, 1.8 up.
    stage.add(perchedCrow()).turn(60).at(-2.4, 1.8, 18);
    stage.add(sandbags(6, 4)).turn(-15).at(5, 0, 8);
    stage.add(scotsPine(17, 1)).at(-12.5, 0, 5);
    stage.add(spruce(15, 2)).at(13, 0, 4);
    stage.add(birch(8, 3)).at(9, 0, 8);
    stage.add(wheelingCrows(7, 3, 5)).at(6, 21, 4);
    Yard plan = yard;
    plan.backlot = Backlot::Mixed;
    plan.trees = 14;
    plan.boundary = 30;
    dress(stage, plan);
}

/// In the wreckage, where the tires have come to rest beside the catapult's missile.
void wreckage(Stage& stage) {
    stage.camera({0, 1.15, 3.7}, {0, 0.75, 0}, 64);
    stage.sun(-42, 30);
    stage.add(towerWreckage(0)).turn(8).at(-0.6, 0, -5.4);
    stage.add(towerWreckage(1)).turn(-14).at(5, 0, -5.8);
    stage.add(fallenTowerTop()).at(-7.3, 0, -7);
    // The rubble and the timber are joined into one model, so that a single subject covers both.
    Model splinters = rubble(1.1, 2);
    splinters.add(brokenTimber(1.2, 3)).at(0, 0.08, 0);
    stage.add(splinters).at(-1.6, 0, 0.1).subject(3607);
    Model torn = girder(1.1).turn(25);
    // The sheet is added after the girder's turn of 25 and so is not turned by it; its angles are
    // its own.
    torn.add(tinSheet({0.7, 0.7}, palette::red)).tilt(-55).turn(20).at(0.1, 0, 0.5);
    stage.add(torn).at(1.45, 0, -0.3).subject(3608);
    stage.add(leaningSheets(2)).scale(0.8).turn(-25).at(3.3, 0, -2.4).subject(3609);
    // Sunk by 0.08, so that the tilted base sits in the soil and not on one edge.
    stage.add(itemModel(Item::toilet)).roll(-18).turn(55).at(-2.75, -0.08, -1.5);
    stage.add(groundStain(palette::soil, 2, 1)).at(-2.6, 0, -1.5);
    // The tires arrive after the heath is dressed, so their part of the picture is kept free of
    // heather.
    stage.keepClear(Region{300, 860, 330, 620});
    dress(stage);
    // The tires are sized to the two links taken together and then made the subject of both, so
    // either one leads to them.
    if (stage.shows(8408))
        stage.fit(itemModel(Item::tiresRadu).turn(12), stage.link(3600) | stage.link(3601)).subject(3600).subject(3601);
}

const Stages stages{{1574, acrossTheHeath}, {1575, fromItsFoot}, {1576, wreckage}};

} // namespace
} // namespace painter::heath
