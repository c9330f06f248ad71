#include "stages/ferry.h"
#include "stages/scrap_pile.h"

#include "items/items.h"
#include "landmarks/boats.h"
#include "landmarks/catapult.h"
#include "landmarks/crane.h"
#include "landmarks/surplus.h"
#include "people/rabbit.h"
#include "props/barrel.h"
#include "props/crockery.h"
#include "props/harbour.h"
#include "props/overhead.h"
#include "props/plants.h"
#include "props/scrap.h"
#include "props/seating.h"
#include "props/sheds.h"
#include "props/signs.h"
#include "props/stores.h"
#include "props/timber.h"
#include "props/wreck.h"
#include "settings/trail.h"

// The old shore: the stranded boats, and the back of the scrap pile.
namespace painter {

Model lakeBed::reedBed(int seed) {
    Random random(seed);
    Model bed;
    for (int clump = 0; clump < 4; ++clump) {
        const double size = random.range(0.6, 1);
        bed.add(reeds(seed + clump)).scale(size).at(random.inDisc(0.5));
    }
    return bed;
}

Model lakeBed::paleHoarding(double length, double height) {
    const int sheets = static_cast<int>(length / 1.4);
    const double width = length / sheets;
    Random random(sheets);
    Model hoarding;
    for (int sheet = 0; sheet < sheets; ++sheet) {
        const Colour tint = palette::cream.mixed(palette::sky, random.range(0, 0.35));
        hoarding.add(box({width, height + random.spread(0.15), 0.04}, material::corrugated(tint, 0.1)))
            .at((sheet + 0.5) * width - length / 2, 0, 0.03 * (sheet % 2));
    }
    return hoarding;
}

Model lakeBed::distantCatapult(GameState state) {
    for (const Flag flag : {Flag::installedLampPostSecured, Flag::installedWinchSecured,
                            Flag::installedShoppingCartSecured, Flag::installedWasherDryerSecured})
        state.set(flag);
    return catapult(state);
}

namespace {

using namespace lakeBed;

/// A way board on a short stake, low enough beside a path to be read without hiding what lies beyond it.
Model stakedBoard(WayTo area) {
    Model sign = box({0.07, 1.2, 0.06}, material::wood(palette::driftwood)).at(0, 0, -0.05);
    sign.add(wayBoard(area)).roll(-4).tilt(-8).at(0, 0.95, 0);
    return sign.roll(3);
}

Part rowingBoat() {
    return clinkerBoat().roll(-16).turn(-72).at(-0.9, 0.02, 0.4);
}

/// Two boats before the boatman's shack.
void moorings(Stage& stage) {
    stage.add(rowingBoat()).subject(4865);
    stage.add(fishingSmack()).turn(-52).at(1.5, 0, -3.4).subject(4870);
    Model shack = shed({.size = {3.4, 2.7, 3}, .colour = palette::sky, .roofColour = palette::red, .seed = 3});
    shack.add(ringBuoy()).at(0, 2.75, 1.58);
    stage.add(shack).turn(-25).at(6.3, 0, -4.2).subject(4871).subject(4878);
    stage.add(gasCylinder(palette::orange)).at(-3.15, 0, 1.5).subject(4866).subject(4877);
    stage.add(barrel(palette::navy)).at(3.1, 0, 1.4).subject(4869).subject(4876);
    stage.add(netRack()).turn(12).at(-2.6, 0, -3.6);
    stage.add(tinSheet({1.2, 1.7}, palette::rust, 0.8)).tilt(-14).turn(12).at(-3.8, 0, -3).subject(4867);
    stage.add(stockAnchor()).tilt(-62).turn(-30).at(1.3, 0, 2.3).subject(4868);
    stage.add(crayfishPot()).turn(20).at(3.6, 0, -0.6);
    stage.add(crayfishPot()).turn(-10).at(4.3, 0, -0.9);
    stage.add(crayfishPot()).turn(35).at(3.95, 0.38, -0.75);
    stage.add(ropeCoil()).at(-1.5, 0, 2.5);
    stage.add(reedBed(1)).at(-4.2, 0, 0);
    stage.add(reedBed(2)).at(4.6, 0, 0.8);
}

/// The boats, with the catapult's site at the left and the crane beyond.
void boats(Stage& stage) {
    stage.camera({-2.6, 2.3, 12.6}, {-2.6, 1.9, 0}, 64);
    stage.sun(-48, 30);
    moorings(stage);
    stage.add(crawlerCrane({.boom = 58})).turn(-60).at(1.5, 0, -27).subject(4879);
    stage.add(scrapHeap(10, 4.5, 2)).at(-22.5, 0, -17);
    // The ferry's way out: a dirt path from the shore, past the catapult's site and round the end of the hoarding into
    // the scrap pile, with the scrap pile's board where it leaves the shore.
    layTrail(stage, {{-2.6, 0, 11}, {-3.5, 0, 6}, {-5.4, 0, 0.5}, {-6.1, 0, -5.5}, {-5.4, 0, -11}, {-4.4, 0, -17}}, 2.2,
             0x9a5f3e);
    stage.add(paleHoarding(12.6, 3.6)).at(-13.2, 0, -11);
    stage.add(graffiti(3.6, 2)).at(-15.6, 2, -11);
    stage.add(tirePile(3, 1.1, 1)).at(-15, 0, -9);
    stage.add(warningBoard(Warning::FallingLoad)).scale(1.4).at(-9.4, 2.6, -10.9);
    const Vec3 sign{-4.2, 0, 7.3};
    stage.add(stakedBoard(WayTo::ScrapPile)).scale(1.2).turn(stage.facing(sign) - 15).at(sign).subject(4863);
    stage.link(4863); // The path and the catapult's site beyond it, as the layout has them.
    stage.put(markerBuoy().scale(0.75).roll(14), {120, 700});
    stage.put(mooringPile().scale(0.8).roll(-5), {1070, 750});
    stage.put(reedBed(3), {1230, 730});
    stage.put(puddle(3.2, 2), {520, 610});
    stage.put(clinkerBoat(palette::teal).scale(0.6).roll(172).turn(65).at(0, 0.5, 0), {830, 625});
    stage.put(reedBed(4).scale(0.7), {300, 590});
    constexpr Vec3 site{-8.7, 0, -3.6};
    stage.add(groundStain(0x7a4030, 11, 1)).at(site + Vec3{1.5, 0, 0});

    stage.keepClear(Bounds{site - Vec3{3, 0, 2.5}, site + Vec3{6.5, 3, 5}});
    dressYard(stage, yard);
    GameState state = stage.state();
    state.set(Flag::clearedDebris, !stage.shows(8445));
    stage.add(distantCatapult(state)).turn(-78).at(site);
}

/// The boats from close by. A rabbit has taken the oars.
void boatsClose(Stage& stage) {
    stage.camera({0.2, 1.9, 6.6}, {0.1, 1.15, 0}, 68);
    stage.sun(-35, 32);
    moorings(stage);
    stage.add(runawayRabbit(RabbitPose::Sitting, 10))
        .scale(1.35)
        .at(rowingBoat().transform().point({-0.2, 0.3, 0.25}))
        .subject(4864);
    dressYard(stage, yard);
}

constexpr Vec3 wreckPlace{-1.1, 0, 0.2};
constexpr double wreckTurn = 128;

/// The wreck with its nose to the fence, and the pile and the helicopter behind that.
void pileBack(Stage& stage) {
    stage
        .add(wreck({.body = BodyType::Wagon, .colour = palette::mustard, .rust = 0.3, .passengersDoor = -1, .seed = 2}))
        .turn(wreckTurn)
        .at(wreckPlace)
        .subject(4841);
    stage.add(fence(FenceKind::ChainLink, 30, 2, 1)).at(0, 0, -4.2);
    stage.add(scrapHeap(11, 3.3, 5)).at(-5, 0, -12).subject(4848);
    stage.add(scrapHeap(9, 4.4, 7)).at(-12.5, 0, -12);
    stage.add(paleHoarding(11, 3.6)).at(4.5, 0, -14.5);
    stage.add(oldHelicopter()).roll(6).turn(68).at(-4.2, 2.35, -12).subject(4845);
    stage.add(awning({2.6, 2.8, 2}, palette::red)).turn(-20).at(8.7, 0, -11).subject(4849);
    stage.add(shed({.size = {3.2, 2.9, 2.4}, .cladding = Cladding::Tin, .colour = palette::mustard}))
        .turn(-20)
        .at(9.12, 0, -12.15);
    stage.add(barrel(palette::red)).at(-4.6, 0, -2.6);
    stage.add(reedBed(5)).at(2.3, 0, -3.4);
    stage.add(reedBed(6)).at(-5.6, 0, -1);
}

/// The scrap pile from behind, with the catapult at its side.
void pileSide(Stage& stage) {
    stage.camera({0, 2.4, 9.5}, {0, 2.25, 0}, 62);
    stage.sun(42, 30);
    pileBack(stage);
    stage.put(markerBuoy(palette::green).roll(-72).turn(20).at(0, 0.4, 0), {900, 640});
    stage.put(mooringPile(), {150, 730});
    stage.put(reedBed(7), {50, 740});
    stage.put(ropeCoil(), {790, 690});
    stage.put(crayfishPot().turn(25), {1170, 600});
    // The yard's generator under the helicopter, with the turbo cooler on top until it is taken.
    const Part dynamo = pile::generator().turn(25).at(-1.5, 0, -8.3);
    stage.add(dynamo);
    constexpr Vec3 site{2.2, 0, -7};
    // A low heap hides the foot of the swing, where the debris lay, and crates the winch by the shed.
    stage.add(scrapHeap(5.4, 1.75, 11)).at(site + Vec3{-0.3, 0, 2});
    stage.add(crate({1.3, 1.1, 1})).turn(-15).at(site + Vec3{3.7, 0, -1.2});
    stage.add(crate({0.9, 0.7, 0.8})).turn(10).at(site + Vec3{3.9, 1.1, -1.2});
    stage.keepClear(Bounds{site - Vec3{3, 0, 3}, site + Vec3{6, 3, 6}});
    dressYard(stage, yard);
    GameState state = stage.state();
    state.set(Flag::clearedDebris);
    if (state.get(Flag::installedShoppingCart))
        state.set(Flag::installedWinch);
    stage.add(distantCatapult(state)).turn(-58).at(site);
    if (!stage.shows(8623) && !stage.shows(8635))
        stage.excuse(things::catapult, "The foot of the swing, where the debris lies, is behind the low heap");
    else if (stage.shows(8625))
        stage.excuse(things::catapult, "The winch stands behind the crates, so the arm is all that is seen of it");
    if (stage.shows(8616))
        stage.add(dynamo.holding(pile::coolerOnGenerator()));
}

/// The wreck's front seats. Its passenger is in no hurry.
void insideTheWreck(Stage& stage) {
    const Transform place = Part(Model()).turn(wreckTurn).at(wreckPlace).transform();
    const Vec3 eye = driversEye(BodyType::Wagon) * Vec3{0.15, 1, 1};
    stage.camera(place.point(eye), place.point(eye + Vec3{-0.03, -0.47, 1}), 88);
    stage.sun(75, 30);
    stage.glow(place.point(eye + Vec3{-0.1, 0, 0.2}), 0.45);
    pileBack(stage);
    stage.subject(4839, "steering wheel");
    const Vec3 seat = stage.below(place.point({-0.3, 0.62, eye.z + 0.62}));
    stage.add(crate({0.3, 0.16, 0.3})).turn(wreckTurn).at(seat);
    stage.add(runawayRabbit(RabbitPose::Sitting, 25))
        .scale(0.7)
        .turn(wreckTurn + 130)
        .at(seat + Vec3{0, 0.16, 0})
        .subject(4838);
    dressYard(stage, yard);
}

const Stages stages{{1586, boats}, {1587, boatsClose}, {1602, pileSide}, {1601, insideTheWreck}};

} // namespace
} // namespace painter
