/*
 * Builds an auction stage out of small models and sets up four views around it, along with two
 * helpers that other views of the corner share: one ties a numbered tag to a lot, the other
 * scatters sawdust and dresses the yard. Three of the views take the whole stage from
 * `auctionStage`, while the fourth looks the other way and sees lots, scrap and a catapult. Each
 * view sets camera and sun, adds what always stands there, calls `dress`, and only then adds what
 * comes and goes with `shows` or with progress. The dressing therefore stays the same from one
 * state to the next.
 */
#include "stages/auction_corner.h"

#include "items/items.h"
#include "landmarks/catapult.h"
#include "landmarks/ferry.h"
#include "landmarks/fittings.h"
#include "landmarks/tower.h"
#include "landmarks/train.h"
#include "people/rabbit.h"
#include "props/barrel.h"
#include "props/crockery.h"
#include "props/electronics.h"
#include "props/furniture.h"
#include "props/house_lamps.h"
#include "props/keepsakes.h"
#include "props/kitchen.h"
#include "props/machinery.h"
#include "props/overhead.h"
#include "props/rabbitry.h"
#include "props/scrap.h"
#include "props/seating.h"
#include "props/sheds.h"
#include "props/signs.h"
#include "props/stores.h"
#include "props/timber.h"
#include "props/wall_hangings.h"
#include "props/wreck.h"
#include "stages/corner.h"
#include "stages/crusher_clearing.h"
#include "stages/crusher_clearing_gate.h"

// The stage on which Odo holds his auctions, and the way back to the catapult.
namespace painter {

// Has to come after the view's own fixed things, because the yard's dressing at the end looks for
// room among them. The dice start from the view's id, so the sawdust falls alike each time.
void auction::dress(Stage& stage, const Yard& setting) {
    Random random(stage.id());
    for (int patch = 0; patch < 9; ++patch) {
        // Only the lower part of the picture, the ground nearest the camera, gets sawdust.
        const Vec2 pixel{random.range(0, 1280), random.range(560, 720)};
        stage.put(groundStain(0xd9b877, 2.6, patch), pixel);
    }
    dressYard(stage, setting);
}

// `tie` is in the lot's own coordinates, as the lot is when it is passed in. A lot scaled
// beforehand needs a scaled tie, while turning or scaling the result carries the tag along.
Model auction::tagged(Model lot, int number, Vec3 tie) {
    Canvas tag(60, 90, 128);
    tag.polygon({{15, 0}, {45, 0}, {60, 18}, {60, 90}, {0, 90}, {0, 18}}, 0xf2d98a)
        .ring({30, 13}, 6, 4, palette::maroon);
    tag.text(std::to_string(number), {30, 56}, 32, palette::maroon, {.face = Face::Serif, .width = 50});
    lot.add(rod(tie, tie + Vec3{0, -0.07, 0.01}, 0.003, material::cloth(palette::red)));
    // Tags hang at odd angles, but the same one each time: lot 8 is rolled by -2 degrees, lot 31
    // by 1 and lot 40 by -10.
    lot.add(panel(tag, 0.12)).roll(number % 20 - 10).at(tie + Vec3{0, -0.14, 0.012});
    return lot;
}

namespace {

using auction::tagged;
using auction::yard;
using namespace corner;

// The height of the stage's floor. Whatever stands on the stage adds it to its own y; the
// proscenium starts from the ground.
constexpr double deck = 0.6;
constexpr double backWall = -1.75;
// Shared by both views that show the current lot, and by the radio that lies on its table.
const Transform lotPlace = placed({-6.3, 0, -7.6}, 22);

Material gold() {
    return material::metal(palette::brass);
}

/// Lies flat, with its handle along +x.
Model gavel() {
    const Material walnut = material::wood(palette::brown).glossy(0.5);
    Model gavel = capsule({0, 0.035, 0}, {0.24, 0.015, 0}, 0.011, walnut);
    // A cylinder grows from its foot, so the head starts at minus half its length to be centred on
    // the handle. The brass band does the same with half of 0.03.
    gavel.add(cylinder(0.035, 0.12, walnut)).tilt(90).at(0, 0.035, -0.06);
    gavel.add(cylinder(0.037, 0.03, gold())).tilt(90).at(0, 0.035, -0.015);
    return gavel;
}

Canvas gavelEmblem() {
    Canvas emblem(100, 100);
    // The smaller disc leaves a yellow rim 5 units wide.
    emblem.disc({50, 50}, 49, palette::yellow).disc({50, 50}, 44, palette::maroon);
    emblem.line({{42, 42}, {76, 72}}, 6, palette::yellow).line({{31, 52}, {52, 29}}, 19, palette::yellow);
    return emblem.box({24, 72}, {32, 6}, palette::yellow, 2);
}

/// A chrome microphone, sprung in a yellow hoop before a wind shield, at the height of Odo's beard.
Model microphone() {
    Model head = capsule({0, 0.05, 0}, {0, 0.13, 0}, 0.043, material::steel(0).coloured(palette::slate));
    // Eight ribs 16 mm apart cover the head from 0.035 to 0.147.
    head.addRow(torus(0.043, 0.005, material::chrome()).at(0, 0.035, 0), 8, {0, 0.016, 0});
    head.add(box({0.016, 0.18, 0.098}, material::chrome(), 0.007));
    head.add(ellipsoid({0.043, 0.03, 0.043}, material::chrome())).at(0, 0.15, 0);
    Model stand = lathe({{0.17, 0}, {0.16, 0.03}, {0.03, 0.06}, {0, 0.06}}, material::iron());
    stand.add(rod({}, {0, 1.25, 0}, 0.022, material::lacquer(palette::cream)));
    stand.add(cylinder(0.034, 0.07, gold())).at(0, 1.05, 0);
    stand.add(head).scale(1.3).turn(20).at(0, 1.3, 0);
    Model hoop = torus(0.175, 0.02, material::lacquer(palette::yellow)).tilt(90);
    // The spring starts at 0.06 from the centre and is 0.11 long, so it ends at 0.17, just within
    // the hoop's radius of 0.175. The roll of 45 degrees sets the four springs on the diagonals.
    const Model spring = helix(0.009, 0.11, 9, 0.003, material::chrome()).at(0, 0.06, 0);
    hoop.addRing(spring.roll(45), 4, {0, 0, 1});
    hoop.add(cylinder(0.17, 0.004, material::cloth(palette::cream).glowing(0.45))).tilt(90).at(0, 0, -0.065);
    // The hoop's centre matches that of the head: 1.3 plus 1.3 times 0.09 is about 1.42. Move both
    // together.
    stand.add(hoop).at(0, 1.42, 0);
    // The cable winds down around the stand and then trails backward along the floor, 1 cm up.
    stand.add(tube({{0, 1.28, -0.02},
                    {0.06, 1.1, 0},
                    {-0.03, 0.9, 0.03},
                    {0.04, 0.5, -0.02},
                    {0.15, 0.02, -0.2},
                    {0.5, 0.01, -0.7},
                    {-0.1, 0.01, -1.3},
                    {0.1, 0.01, -2.2}},
                   0.006, material::rubber()));
    return stand;
}

Model lectern() {
    Model lectern = barrel(palette::maroon, 0.15);
    lectern.add(decal(gavelEmblem(), 0.36, 0.15)).at(0, 0.48, 0.29);
    // The top of this board is at 0.93, the height at which the gavel, the bell-shaped brass piece
    // and the mug are set.
    lectern.add(box({0.66, 0.05, 0.56}, material::wood())).at(0, 0.88, 0);
    lectern.add(gavel()).turn(-25).at(-0.02, 0.93, 0.05);
    lectern.add(lathe({{0.06, 0}, {0.045, 0.03}, {0.03, 0.08}, {0.008, 0.1}, {0.012, 0.19}, {0, 0.2}}, gold()))
        .at(-0.18, 0.93, -0.14);
    lectern.add(coffeeMug(palette::cream)).at(0.2, 0.93, -0.15);
    return lectern;
}

Model loudspeaker() {
    Model cabinet = box({0.46, 0.62, 0.36}, material::leather(palette::charcoal), 0.025);
    // 0.185 puts both speakers just in front of the cabinet's face at 0.18.
    cabinet.add(doorSpeaker().madeOf(material::steel(0.2))).scale(2).at(0, 0.24, 0.185);
    cabinet.add(doorSpeaker().madeOf(gold())).scale(0.8).at(0, 0.51, 0.185);
    return cabinet;
}

/// Hangs in folds from a rail at y = 0, and is tied back toward x = 0.
Model tiedCurtain(double height) {
    const auto fold = [height](double u, double v) {
        // The cloth is full width at the rail, narrows to 0.3 at 0.62 of the way down, where the
        // tie is, and flares to 0.42 at the hem.
        const double spread = mix(1.0, 0.3, smoothstep(0, 0.62, v)) + 0.12 * smoothstep(0.62, 1, v);
        // The angle is in degrees, so 2160 makes six folds across the cloth; 48 columns give each
        // of them eight.
        return Vec3{u * spread, -v * height, 0.05 * sine(u * 2160)};
    };
    Model curtain = surface(fold, 48, 14, material::cloth(0x9a222c));
    // Has to sit at the same 0.62 as the narrowest point above, and near the middle of the 0.3
    // that is left there.
    curtain.add(torus(0.16, 0.02, material::cloth(palette::yellow))).scale(1, 1, 0.5).at(0.14, -0.62 * height, 0);
    return curtain;
}

/// Two posts and a beam at the front of the stage, with curtains, a scalloped valance and the gavel on top.
Model proscenium() {
    constexpr double top = 3.7;
    Model arch;
    arch.addPair(box({0.16, top, 0.16}, material::paintedWood(palette::mustard)).at(3.2, 0, 0));
    // The rail is at 3.6 and the cloth 3 long, so the hem just meets the deck at 0.6. The second
    // curtain is the mirror image, so each is tied back toward its own post.
    arch.addPair(tiedCurtain(top - deck - 0.1).at(-3.12, top - 0.1, -0.02));
    arch.add(box({6.8, 0.3, 0.2}, material::paintedWood(palette::maroon, 0.2))).at(0, top - 0.1, 0);
    // 19 bulbs 0.35 apart run from -3.15 to 3.15, evenly about the middle.
    arch.addRow(sphere(0.045, material::glow()).at(-3.15, top + 0.05, 0.12), 19, {0.35, 0, 0});
    for (int scallop = 0; scallop < 16; ++scallop) {
        const Material cloth = material::cloth(scallop % 2 == 0 ? palette::yellow : palette::cream);
        // Each scallop is 0.4 wide and so is the step, so the 16 of them touch and span -3.2 to
        // 3.2.
        arch.add(extrusion(arc({}, 0.2, 180, 360), 0.01, cloth, 0)).at(-3 + 0.4 * scallop, top - 0.1, 0.1);
    }
    arch.add(panel(gavelEmblem(), 1)).at(0, top + 0.4, 0.18);
    const Model horn = lathe({{0.04, 0}, {0.07, 0.25}, {0.14, 0.42}, {0.25, 0.5}}, material::paint(palette::cream));
    arch.addPair(rod({3.1, top, -0.05}, {3.1, top + 0.42, -0.05}, 0.025, material::iron()));
    arch.addPair(horn.tilt(92).turn(35).at(3.05, top + 0.42, -0.15));
    return arch;
}

Model backdrop() {
    Model wall = shedWall({4.1, 2.5}, Cladding::Tin, palette::maroon, {}, palette::mustard, 2);
    wall.add(tinRoof({4.4, 0.9})).tilt(12).at(0, 2.55, 0.2);
    wall.add(racePoster(0.55)).roll(3).at(-1.2, 1.6, 0.07);
    // Tagged before it is rolled and hung, so the tie is measured on the picture itself and the
    // tag tilts with it.
    wall.add(tagged(framedPicture(0, 0.62), 31, {0.24, -0.2, 0.04})).roll(-3).at(-0.25, 1.68, 0.07);
    wall.add(tagged(framedPicture(2, 0.42), 8, {0.16, -0.14, 0.04})).roll(4).at(0.55, 1.55, 0.07);
    wall.add(tagged(banjo(), 14, {0.02, 0.85, 0.06})).roll(-18).at(1.15, 1.15, 0.12);
    wall.add(festoon({-2, 2.3, 0.15}, {2, 2.3, 0.15}, 0.18));
    return wall;
}

// Spaced along x from 0.35 to 2.25, with the origin left of the first chair. `auctionStage` sets
// the row on the deck, and the barrel stands to its left.
Model oddChairs() {
    Model chairs;
    chairs.add(tagged(kitchenChair(palette::sky), 3, {0.1, 0.88, -0.16})).turn(8).at(0.35, 0, 0);
    chairs.add(lawnChair(palette::orange)).turn(-4).at(0.95, 0, 0.1);
    chairs.add(tagged(foldingChair(palette::green), 27, {-0.1, 0.82, -0.12})).turn(6).at(1.52, 0, 0.05);
    // Scaled after tagging, so this tag comes out a tenth smaller than the others.
    chairs.add(tagged(armchair(), 12, {-0.42, 0.58, 0.46})).scale(0.9).turn(-10).at(2.25, 0, 0.1);
    return chairs;
}

/// From the bidders' benches a true-size microphone would be lost against the forest.
enum class Microphone { TrueSize, Enlarged };

void auctionStage(Stage& stage, Microphone size = Microphone::TrueSize) {
    stage.add(plankDeck({6.4, deck, 3.6}, palette::timber.faded(), 2));
    stage.add(bunting({-3.2, deck - 0.03, 1.86}, {3.2, deck - 0.03, 1.86}, 0.06));
    stage.add(woodenStairs(deck, 1.1)).at(-0.4, 0, 2.66);
    // Starts at the ground rather than the deck, since the height of its curtains already allows
    // for `deck`.
    stage.add(proscenium()).at(0, 0, 1.7);
    stage.add(backdrop()).at(1.15, deck, backWall);
    stage.add(oddChairs()).at(0, deck, -1.2);
    stage.add(wovenRug({2.2, 1.1})).turn(4).at(1.3, deck, 0);
    stage.add(tagged(barrel(palette::blue), 19, {0, 0.86, 0.3})).at(-0.32, deck, -1.25).named("barrel");
    // Stands on the barrel, so it shares the barrel's x and z.
    stage.add(houseplant()).at(-0.32, deck + 0.88, -1.25);
    stage.add(microphone()).scale(size == Microphone::Enlarged ? 1.45 : 1).at(-1.88, deck, 0.95);
    stage.add(lectern()).turn(10).at(-2.55, deck, 0.35);
    stage.add(loudspeaker()).turn(-12).at(-1.3, deck, -1.2);
    stage.add(oddsAndEnds(2)).turn(-20).at(2.9, deck, 0.05);
    // The deck ends at x = 3.2, so the fridge and the scrap heap stand beside it on the ground.
    stage.add(tagged(junkFridge(), 40, {0.1, 1, 0.33})).turn(-20).at(4.3, 0, -1.3);
    stage.add(scrapHeap(2, 0.9, 3)).at(4.3, 0, -2.9);
}

/// The chairs against the back wall, and the containers beyond its end.
void chairs(Stage& stage) {
    stage.camera({1.3, 1.85, 2.45}, {1.6, 1.4, backWall}, 68);
    stage.sun(38, 24);
    auctionStage(stage);
    stage.add(runawayRabbit(RabbitPose::Standing, -10)).turn(-12).at(2.97, deck, -1.2).subject(3251);
    stage.add(shippingContainer(palette::blue)).turn(-35).at(8.2, 0, -12);
    // Stacked on the blue container: 2.6 is the height of one.
    stage.add(shippingContainer(palette::orange)).turn(-42).at(8.4, 2.6, -12.2);
    stage.add(shippingContainer(palette::green)).turn(-15).at(11.9, 0, -14);
    // The way past the containers leads to the train.
    stage.put(wayBoard(WayTo::Train).scale(1.7), {1052, 335}, on::wall);

    stage.subject(3822, "barrel");
    auction::dress(stage);
}

/// The table on the scrap pile's own stage, where the current lot waits.
Model currentLot() {
    Model lot = plankDeck({4, 0.5, 2.6});
    lot.add(woodenTable({1.5, 0.8, 0.8}).madeOf(material::rust())).at(0.3, 0.5, 0.85);
    // The engine is scaled before it is tagged, so the tie is given in its reduced size.
    lot.add(tagged(flywheelEngine().scale(0.7), 5, {0.2, 0.8, 0.4})).at(-1.25, 0.5, 0);
    lot.add(awning({3.8, 2.7, 1.2}, palette::maroon)).at(0, 0.5, -1.2);
    lot.add(shedWall({3.8, 2.7}, Cladding::Boards, palette::cream)).at(0, 0.5, -1.25);
    // The scrap pile's board: the lot is the pile's own stage, and the way there.
    lot.add(wayBoard(WayTo::ScrapPile)).scale(1.3).roll(-2).at(0.9, 2.2, -1.2);
    return lot;
}

/// Looking out past the microphone, at the current lot and the train.
void pastTheMicrophone(Stage& stage) {
    stage.camera({-1.7, 2.15, 2.4}, {-3.2, 1.62, -1.7}, 68);
    stage.sun(-48, 28);
    auctionStage(stage);
    stage.add(currentLot(), lotPlace);
    stage.add(scrapHeap(9, 4, 1)).at(-12.5, 0, -14);
    stage.add(dieselLocomotive()).turn(-48).at(2.2, 0, -26);
    stage.add(railTrack(30)).turn(-48).at(2.2, 0, -26);
    stage.put(waySign(WayTo::Train).scale(1.2).turn(-35), {1085, 430});
    // Peeks over the loudspeaker, which is 0.62 high and stands just in front of it.
    stage.add(runawayRabbit(RabbitPose::Peeking)).scale(1.2).turn(-12).at(-1.27, deck + 0.62, -1.36).subject(3269);
    stage.subject(5791, "barrel");
    // A copy, because all views of the corner share `yard`. Only the fence and the forest behind
    // it, with the rows measured from them, move back.
    Yard beyond = yard;
    beyond.boundary = 38;
    auction::dress(stage, beyond);
    // Measured within the lot and then moved by `lotPlace`, so it follows the lot. 1.3 is the top
    // of the table: 0.8 on a deck of 0.5.
    if (stage.shows(8200))
        stage.add(itemModel(Item::cbRadio).sized(0.6).at(0.3, 1.3, 0.95), lotPlace);
}

/// The whole stage. The path leads past its right end to the containers and the tower.
void stageYard(Stage& stage) {
    stage.camera({1.05, 1.9, 11.2}, {1.05, 2.25, 0}, 64);
    stage.sun(-34, 27);
    auctionStage(stage, Microphone::Enlarged);
    stage.add(tireRuts(3)).turn(-22).at(7.4, 0, -4);
    stage.add(shippingContainer(palette::blue)).turn(-8).at(4.6, 0, -9);
    stage.add(shippingContainer(palette::orange)).turn(-3).at(4.4, 2.6, -9.2);
    stage.add(scrapHeap(7, 2.6, 5)).at(-12, 0, -7);
    stage.add(currentLot(), lotPlace);

    // The base for the light bars that may be added at the end of this view; its height of 0.6 is
    // their y.
    stage.add(crate({1.1, 0.6, 0.7})).at(5.2, 0, 0.2);
    stage.put(tagged(cooker(), 22, {0.15, 0.75, 0.33}).turn(25), {95, 620});
    stage.put(strawBale(1).turn(8), {290, 690});
    stage.put(strawBale(2).turn(-6), {725, 700});
    stage.put(foldingChair().turn(195), {880, 700});
    stage.put(tagged(oldCompressor(), 36, {0, 0.7, 0.28}).turn(-25), {1150, 665});
    stage.put(waySign(WayTo::Train, 1).turn(-15), {1005, 552});
    // Holds a stretch of the picture free for things that are added after the dressing, which
    // cannot make way for them later.
    stage.keepClear(Region{880, 1280, 380, 500});
    Yard beyond = yard;
    beyond.clearing = 30;
    beyond.boundary = 52;
    beyond.trees = 13;
    auction::dress(stage, beyond);

    // One of the two towers always shows, each at its own place and scale. Like the items below,
    // they come after `dress`, so the yard looks the same in either state.
    if (stage.shows(8201))
        stage.add(fallenTower()).turn(-8).scale(0.62).at(27, 0, -11);
    else
        stage.add(partsTower().shadowless()).scale(0.55).at(21, 0, -32);
    if (stage.shows(9780))
        stage.add(itemModel(Item::lightsUnderbodyBars).sized(1.2).shadowless()).at(5.2, 0.6, 0.2);
    if (stage.shows(9781))
        stage.add(itemModel(Item::tiresRadu).sized(1.5).shadowless()).at(8.3, 0, -1.8);
}

/// The catapult's state, as far as this view's overlays tell it.
Flag catapultsProgress(const Stage& stage) {
    // Searched from the top, and the first overlay that shows decides. If 8209 and 8208 both show,
    // the winch wins over the lamp post. Keep the order when adding a step.
    constexpr std::array<std::pair<int, Flag>, 5> steps{{{8213, Flag::installedWasherDryerSecured},
                                                         {8211, Flag::installedShoppingCartSecured},
                                                         {8209, Flag::installedWinchSecured},
                                                         {8208, Flag::installedLampPostSecured},
                                                         {8207, Flag::phaseStart}}};
    const auto step = std::ranges::find_if(steps, [&](const auto& each) { return stage.shows(each.first); });
    // With none of the overlays showing, the state is the one in which only the debris has been
    // cleared.
    return step == steps.end() ? Flag::clearedDebris : step->second;
}

/// Past the lots that wait their turn: the ferry, the catapult and the scrap pile's gate.
void towardTheCatapult(Stage& stage) {
    stage.camera({0, 1.7, 12.5}, {0, 2, 0}, 60);
    stage.sun(-30, 34);
    stage.add(groundStain(0x7a3a24, 11, 2));
    stage.add(carFerry()).scale(0.8).turn(25).at(-16, 0, -36);
    stage.add(tireRuts(1)).turn(16).at(-4.6, 0, -2);
    stage.add(scrapHeap(7, 3.8, 4)).at(-9.6, 0, -3);
    stage.add(scrapHeap(9, 2.2, 2)).at(0, 0, -14);
    stage.add(fence(FenceKind::Tin, 9, 2.05, 3, palette::yellow)).turn(-75).at(-0.3, 0, -8.9);
    stage.add(clearing::openGateInItsFence(2.6)).turn(-16).at(4.9, 0, -3.4);
    stage.add(clearing::crane()).turn(-60).at(16, 0, -28);
    // Two poles 3.9 high carry the bunting, whose ends are at the same x and z and 5 cm below
    // their tops.
    for (const int side : {-1, 1}) {
        stage.add(cylinder(0.05, 3.9, material::paintedWood(palette::mustard))).at(3.35 * side, 0, 6.4);
    }
    stage.add(bunting({-3.35, 3.85, 6.4}, {3.35, 3.85, 6.4}, 0.3));
    stage.put(tagged(oldWinch(), 17, {0.2, 0.8, 0.45}).turn(30), {190, 715});
    stage.put(tagged(crate(), 9, {0.25, 0.58, 0.32}).turn(-20), {1060, 715});
    // Put at the same pixel as the crate and raised by 0.6, so that it stands on top of it.
    stage.put(tagged(television(), 44, {0.26, 0.42, 0.24}).turn(-24).at(0, 0.6, 0), {1060, 715});
    stage.put(tagged(tornSeat(), 6, {0.1, 0.8, -0.2}).turn(-40), {1190, 610});
    stage.put(strawLitter({1.4, 0.8}, 2), {420, 690});
    stage.put(waySign(WayTo::ScrapPile).turn(20), {262, 520});
    // Keeps the middle of the view open for the catapult, which is added only after the dressing.
    stage.keepClear(Region{300, 950, 380, 590});
    Yard beyond = yard;
    beyond.backlot = Backlot::Scrap;
    beyond.clearing = 30;
    beyond.boundary = 58;
    beyond.trees = 15;
    auction::dress(stage, beyond);
    // With its counterweight on, it rests arm up, as it does again after the throw, which this view cannot tell.
    const Flag progress = catapultsProgress(stage);
    // The arm is swung only in the state with the washer-dryer secured; in each of the other
    // states it stays at 0.
    const double swing = progress == Flag::installedWasherDryerSecured ? 1 : 0;
    stage.add(catapult(stage.stateAt(progress), swing)).turn(-52).at(-1, 0, 1.8);
}

const Stages stages{{1502, stageYard}, {1500, chairs}, {1501, pastTheMicrophone}, {1503, towardTheCatapult}};

} // namespace
} // namespace painter
