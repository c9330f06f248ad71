/*
 * Builds the gate and sets three views around it: two that look at the gate itself and one that
 * looks down the road to the tower. Each view's function aims the camera first, because put() and
 * point() turn pixels into places through the camera as it is then. The two gate views share one
 * arrangement, laid out in world coordinates around the origin, so a change to it shows in both.
 * The list at the end ties each function to its view's number.
 */
#include "stages/visitors_gate.h"

#include "landmarks/palace.h"
#include "landmarks/surplus.h"
#include "landmarks/tower.h"
#include "props/house_lamps.h"
#include "props/keepsakes.h"
#include "props/kitchen.h"
#include "props/overhead.h"
#include "props/plants.h"
#include "props/scrap.h"
#include "props/seating.h"
#include "props/signs.h"
#include "props/stores.h"
#include "props/wreck.h"

// The road from the tower to the courtyard's gate.
namespace painter::visitors {
namespace {

/// The left leaf of the gate: boards that rise towards the middle, with a wheel's hubcap for an ornament.
Model gateLeaf() {
    const Material brace = material::paintedWood(palette::white, 0.35), iron = material::iron(0.4);
    Model leaf;
    // Nine boards 0.185 wide stand 0.197 apart, which leaves gaps of 0.012. The sine takes
    // degrees, so the heights run from 1.85 at the post to 1.85 + 0.4 * sine(88), about 2.25, in
    // the middle of the gate.
    for (int board = 0; board < 9; ++board) {
        // Boards 2 and 6 are teal; the others step through three shades of mint, so that board 5
        // is darker by 0.16 and board 3 not at all.
        const Colour colour = board % 4 == 2 ? palette::teal : palette::mint.darker(board % 3 * 0.08);
        leaf.add(box({0.185, 1.85 + 0.4 * sine(board * 11), 0.04}, material::paintedWood(colour, 0.35)))
            .at(-1.69 + board * 0.197, 0.08, 0);
    }
    // The rails lie at 0.3 and 1.6, and the brace runs from the top of the lower one, 0.3 + 0.15,
    // to the foot of the upper one. The iron straps sit halfway up the rails, at 0.375 and 1.675,
    // so all three have to move together.
    leaf.addRow(box({1.74, 0.15, 0.04}, brace).at(-0.9, 0.3, 0.04), 2, {0, 1.3, 0});
    leaf.add(beam({-1.7, 0.45, 0.04}, {-0.1, 1.6, 0.04}, 0.038, 0.14, brace));
    leaf.addRow(
        extrusion({{0, -0.05}, {0.6, -0.015}, {0.68, 0}, {0.6, 0.015}, {0, 0.05}}, 0.012, iron).at(-1.82, 0.375, 0.066),
        2, {0, 1.3, 0});
    leaf.add(torus(0.085, 0.014, material::metal(palette::brass))).tilt(90).at(-0.17, 1.08, 0.05);
    leaf.add(sphere(0.035, iron)).at(-0.17, 1.17, 0.03);
    leaf.add(ellipsoid({0.19, 0.19, 0.04}, material::chrome())).at(-1.25, 1.22, 0.02);
    return leaf;
}

Model gateway() {
    const Material timber = material::wood(palette::brown);
    Model gate;
    gate.addPair(gateLeaf());
    gate.addPair(box({0.24, 3.1, 0.24}, timber).at(1.93, 0, 0));
    gate.add(beam({-2.3, 3, 0}, {2.3, 3, 0}, 0.28, 0.18, timber));
    Canvas name(160, 50);
    name.box({0, 0}, {160, 50}, palette::cream, 8).frame({3, 3}, {154, 44}, 3, palette::orange, 6);
    gate.add(panel(name.text("ODO", {80, 25}, 28, palette::maroon, {.face = Face::Serif}), 1.15))
        .roll(-2)
        .at(0, 2.62, 0.1);
    gate.addPair(rod({0.45, 2.75, 0.1}, {0.45, 2.95, 0.1}, 0.01, material::iron()));
    gate.addPair(stormLantern(palette::red, 0).scale(1.3).at(1.93, 2.05, 0.24));
    gate.add(stringLights({-1.9, 2.95, 0.17}, {-0.55, 2.9, 0.17}, 0.25));
    gate.add(stringLights({0.55, 2.9, 0.17}, {1.9, 2.95, 0.17}, 0.25));
    gate.add(wayBoard(WayTo::Courtyard)).scale(0.8).roll(6).at(0.75, 0.85, 0.085);
    // A microwave on a post takes the mail.
    gate.add(box({0.09, 1.1, 0.09}, timber)).at(2.35, 0, 0.55);
    gate.add(microwave(palette::pink)).turn(-15).at(2.35, 1.1, 0.55);
    gate.add(box({0.2, 0.12, 0.01}, material::matte(palette::white))).roll(14).at(2.3, 1.38, 0.6);
    gate.add(junkWasher()).turn(15).at(-2.35, 0, 0.55);
    gate.add(houseplant(Houseplant::Geranium, 1)).scale(1.3).at(-2.35, 0.85, 0.55);
    gate.add(fenceBetween(FenceKind::Planks, {-12, 0, 0}, {-2, 0, 0}, 2.5, 1, palette::mint));
    gate.add(fenceBetween(FenceKind::Planks, {2, 0, 0}, {12, 0, 0}, 2.25, 2, palette::mint));
    gate.add(tireRuts(1)).at(0, 0, 5);
    return gate.anchored();
}

void addGateway(Stage& stage) {
    // The name is what gateUpClose() ties link 3647 to, so the two strings must stay alike.
    stage.add(gateway()).named("gate");
    stage.add(odosPalace()).turn(-60).at(1, 0, -17);
    stage.add(whiteGoods(4, 1)).turn(8).at(-4.3, 0, 0.8);
    stage.add(sofa(palette::mustard, 2)).turn(-15).at(3.9, 0, 0.9);
    stage.add(parasol(palette::teal)).at(5, 0, 1.2);
    stage.add(wildFlowers(2)).at(1.9, 0, 0.45);
    // A copy, so that `yard`, from which towardTheTower() also starts, keeps its own settings.
    Yard behindTheFence = yard;
    behindTheFence.clearing = 26;
    behindTheFence.boundary = 38;
    behindTheFence.trees = 8;
    dressYard(stage, behindTheFence);
}

/// The gate in its fence, with the palace above it.
void gateFromTheRoad(Stage& stage) {
    lookFrom(stage, {-1.6, 1.7, 8}, {0, 0, 0}, {720, 610});
    stage.sun(-45, 28);
    stage.put(warningSign(Warning::Arrow).turn(10), {250, 700});
    stage.put(oddsAndEnds(2).turn(-20), {1120, 690});
    stage.put(puddle(1.5, 2), {640, 680});
    addGateway(stage);
}

/// The gate, near enough to push.
void gateUpClose(Stage& stage) {
    lookFrom(stage, {0.15, 1.5, 5}, {0, 0, 0}, {650, 705}, 56);
    stage.sun(42, 24);
    stage.subject(3647, "gate");
    addGateway(stage);
}

/// Down the road to the tower, standing or fallen.
void towardTheTower(Stage& stage) {
    stage.cameraWithHorizon(385, 2.2);
    stage.sun(-50, 34);
    stage.put(whiteGoods(5, 0).turn(48), {190, 640});
    stage.put(whiteGoods(4, 5).turn(-50), {1090, 630});
    stage.put(wreck({.body = BodyType::Van, .colour = palette::mint}).turn(-35), {990, 505});
    stage.put(wreckStack(4, 2).turn(30), {230, 490});
    stage.put(armchair(palette::maroon).turn(-35), {930, 690});
    stage.put(warningSign(Warning::FallingLoad), {300, 560});
    stage.put(lampPost(5.2).turn(-80), {1010, 560});
    stage.add(powerLine({stage.point({120, 560}), stage.point({350, 455}), stage.point({420, 425})}));
    for (const double z : {-1, -10, -20}) {
        stage.add(tireRuts(1)).at(0, 0, z);
    }
    stage.put(puddle(1.8, 1), {560, 650});
    stage.put(roadBarrier().turn(25), {470, 600});
    stage.put(trafficCone(), {770, 600});
    stage.put(trafficCone().roll(100).turn(30).at(0, 0.15, 0), {720, 640});
    stage.put(armyTank(30).turn(-60), {880, 440});
    // Holds the part of the picture with the tower and the glimpses below free of scattered
    // things. scatter() only heeds the regions it finds when it runs, so this comes before the
    // yard is dressed.
    stage.keepClear(Region{400, 820, 120, 490});
    Yard openHeath = yard;
    openHeath.clearing = 24;
    openHeath.boundary = 72;
    openHeath.fence = std::nullopt;
    openHeath.trees = 8;
    dressYard(stage, openHeath);

    const Model tower = stage.shows(9801) ? fallenTower() : partsTower();
    stage.put(tower.shadowless().scale(0.51).turn(-15), {755, 426});
    // Draws an item only while its overlay shows. shows() throws for a number that the view lacks,
    // so each number used here must be an overlay of view 1742.
    const auto glimpse = [&](story::PictureId overlay, const Model& model, Region region) {
        if (stage.shows(overlay)) {
            stage.fit(model.shadowless(), region);
        }
    };
    const Model lightBars = itemModel(Item::lightsUnderbodyBars).turn(80).tilt(50);
    glimpse(9506, itemModel(Item::cartShopping).turn(70), {414, 442, 419, 438});
    glimpse(9803, itemModel(Item::tiresRadu), {637, 675, 404, 430});
    glimpse(9802, itemModel(Item::oilCooler), {472, 504, 446, 470});
    glimpse(9805, lightBars.roll(15), {550, 600, 445, 468});
    glimpse(9806, lightBars, {645, 695, 447, 468});
    // Nothing here draws 9804; this hands the reason to the proofs by way of the scene's remarks.
    stage.excuse(9804, "Its box lies in the sky above the wreckage");
}

// stageOf() throws for a view that is registered twice, so a number may stand in one such list
// only.
const Stages stages{{1742, towardTheTower}, {1747, gateFromTheRoad}, {1746, gateUpClose}};

} // namespace
} // namespace painter::visitors
