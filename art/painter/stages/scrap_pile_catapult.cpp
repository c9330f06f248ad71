#include "items/items.h"
#include "landmarks/catapult.h"
#include "landmarks/crane.h"
#include "props/barrel.h"
#include "props/birds.h"
#include "props/crockery.h"
#include "props/kitchen.h"
#include "props/machinery.h"
#include "props/overhead.h"
#include "props/scrap.h"
#include "props/seating.h"
#include "props/signs.h"
#include "props/stores.h"
#include "props/timber.h"
#include "props/tire.h"
#include "props/trees.h"
#include "props/workshop.h"

#include "settings/trail.h"
#include "stages/scrap_pile.h"

// The corner where the catapult grows, and the path that leads past it to the auction corner.
namespace painter::pile {
namespace {

/// The catapult stands on the origin and throws to the left.
constexpr double heading = -78;

/// The catapult once a step is done, with its arm bolted straight.
Model catapultAt(const Stage& stage, Flag step) {
    GameState state = stage.stateAt(step);
    state.set(Flag::installedLampPostSecured);
    return catapult(state);
}

/// A rocking horse on a spring, left over from the same playground as the swing.
Model springHorse() {
    const Outline side{{-0.38, 0.45}, {0.28, 0.45}, {0.3, 0.78}, {0.46, 0.72}, {0.52, 0.8}, {0.3, 1.02},
                       {0.26, 1.1},   {0.16, 0.98}, {0.06, 0.7}, {-0.25, 0.7}, {-0.5, 0.8}};
    Model horse = helix(0.11, 0.46, 5, 0.02, material::paint(palette::blue));
    horse.add(cylinder(0.2, 0.04, material::iron(0.5)));
    horse.add(extrusion(rounded(side, 0.05), 0.1, material::paintedWood(palette::yellow)));
    horse.add(box({0.28, 0.1, 0.2}, material::plastic(palette::red), 0.04)).at(-0.08, 0.65, 0);
    horse.add(rod({0.18, 0.84, -0.16}, {0.18, 0.84, 0.16}, 0.014, material::plastic(palette::red)));
    horse.add(rod({0.32, 0.92, -0.055}, {0.32, 0.92, 0.055}, 0.018, material::matte(palette::black)));
    return horse.roll(6);
}

/// Painted tires to hop along, half sunk in the ground.
Model buriedTires() {
    Model row;
    double along = 0;
    for (const Colour colour : {palette::red, palette::yellow, palette::blue, palette::white, palette::green}) {
        row.add(tire().madeOf(material::rubber(colour))).scale(1.2).tilt(90).at(along, 0.08, 0);
        along += 0.86;
    }
    return row;
}

/// Wren's reckoning of the throw, in chalk, and her tools.
Model drawingBoard() {
    Canvas plan(120, 84);
    plan.fill(0x2c463e).frame({1, 1}, {118, 82}, 5, palette::timber);
    plan.line({{88, 72}, {96, 56}, {104, 72}}, 2, palette::white).line({{86, 50}, {112, 66}}, 2, palette::white);
    plan.line({{14, 72}, {20, 26}, {26, 72}, {17, 52}, {23, 52}, {14, 72}}, 2, palette::pink);
    plan.box({14, 20}, {12, 7}, palette::pink).text("45\u00b0", {62, 56}, 12, palette::white);
    for (const Vec2 dot : curved({{98, 46}, {68, 13}, {31, 22}}, Ends::Open, 5)) {
        plan.disc(dot, 1.6, palette::yellow);
    }
    Model easel = box({0.95, 0.66, 0.03}, material::matte(palette::pine).printed(plan)).tilt(-14).at(0, 0.3, 0.1);
    for (const double foot : {0.15, -0.35}) {
        easel.addPair(beam({0.44, 0, foot}, {0.44, 0.98, -0.1}, 0.04, 0.04, material::wood()));
    }
    easel.add(steelToolbox(palette::red)).turn(-15).at(0.8, 0, 0.2);
    easel.add(coffeeMug()).at(0.45, 0, 0.4);
    return easel;
}

Model deadAppliances() {
    Model group = junkFridge(palette::cream).turn(-12);
    group.add(junkWasher(palette::sky)).turn(10).at(-0.72, 0, 0.2);
    group.add(microwave(palette::orange)).turn(-15).at(-0.72, 0.85, 0.2);
    group.add(junkRadiator()).tilt(-12).turn(-10).at(0.1, 0, 0.55);
    group.add(scrapHeap(2.6, 1.2, 8)).at(1.2, 0, -0.9);
    return group;
}

/// All that stands around the catapult.
void playground(Stage& stage) {
    stage.add(coinTelescope()).turn(175).at(-2.9, 0, 0.7).named("telescope"); // Trained on the tower, to the north.
    stage.add(pipeStack(2.2)).scale(0.6).turn(55).at(2.6, 0, 1).named("pipes");
    stage.add(barrel(palette::sky, 0.2)).at(6.3, 0, -2).named("barrel");
    stage.add(deadAppliances()).turn(-15).at(8.1, 0, -2.4).named("appliances");
    stage.add(springHorse()).turn(160).at(3.3, 0, -5);
    stage.add(scrapHeap(4, 1.7, 2)).at(-4.2, 0, -7.6);
    stage.add(scrapHeap(4, 1.3, 6)).at(8.2, 0, -6.6);

    stage.add(fenceBetween(FenceKind::Planks, {-9, 0, -10.5}, {19, 0, -8}, 2.3, 4, palette::sky));
    stage.add(graffiti(2.6, 3)).scale(1, 1, 4).at(4.2, 1.2, -9.3);
    stage.add(buriedTires()).turn(6).at(-1.6, 0, -4.4);
    stage.add(plankStack(1)).scale(0.6).turn(-12).at(5.1, 0, -4.3);
    stage.add(bucket(material::plastic(palette::red))).at(5.75, 0, 0.5);
    stage.add(oilCan()).at(5.5, 0, 0.75);
    stage.add(spilledScrap(1.2, 5)).at(3.9, 0, 1.2);
    stage.keepClear(Bounds{{-1.9, 0, -1.9}, {1.9, 3, 1.9}});
    stage.keepClear(Bounds{{4.4, 0, -1.8}, {6, 3, 0}});
    Yard plan = yard;
    plan.clearing = 26;
    plan.boundary = 38;
    plan.trees = 7.5;
    plan.seed = 3;
    dress(stage, plan);
}

Model windsock() {
    Model sock;
    for (int band = 0; band < 5; ++band) {
        const double radius = 0.24 - 0.03 * band;
        sock.add(cone(radius, radius - 0.03, 0.32, material::cloth(band % 2 == 0 ? palette::orange : palette::white)))
            .at(0, 0.3 * band, 0);
    }
    return sock.roll(102);
}

/// Into the pile from where the clearing's gate gives onto it: Odo's stage at the left, heaps ahead, and the path to
/// the auction corner running on past the catapult's raised end at the right.
void auctionPath(Stage& stage) {
    constexpr Vec3 eye{0, 1.7, 8};
    constexpr Vec3 ahead{-0.5, 0, -0.866};
    constexpr Vec3 aside{0.866, 0, -0.5};
    // A place on the ground, so far to the right of the middle of the view and so far ahead.
    const auto at = [&](double right, double depth) { return eye * Vec3{1, 0, 1} + ahead * depth + aside * right; };
    stage.camera(eye, eye + ahead * 10 + Vec3{0, -0.25, 0}, 62);
    stage.sun(-18, 36);
    layTrail(stage, {at(-0.4, 1), at(0.1, 6), at(0.9, 12), at(2.2, 19), at(3.1, 26), at(3.4, 33)}, 2.1);
    const Part corner = distantShed().turn(-30).at(at(3.4, 35));
    stage.add(corner);
    const Vec3 mastHead = at(-4.5, 26) + Vec3{0, 5.4, 0};
    stage.add(cylinder(0.05, mastHead.y + 0.3, material::paintedWood(palette::cream))).at(mastHead * Vec3{1, 0, 1});
    const Vec3 lamp = at(2.6, 24);
    stage.add(lampPost(4.4)).turn(50).at(lamp);
    stage.add(bunting(lamp + Vec3{0, 3.7, 0}, mastHead + Vec3{0, -1.5, 0}, 0.45));
    stage.add(sofa(palette::maroon)).turn(-40).at(at(6, 30));
    stage.add(parasol(palette::maroon, palette::yellow)).at(at(7.6, 31));

    // The pile, which the gate gives onto, with Odo's stage before it.
    stage.add(auctionStage()).turn(-5).at(at(-7.4, 13)).subject(4730);
    stage.add(scrapHeap(10, 6, 7)).at(at(-9, 19));
    stage.add(scrapHeap(11, 6.5, 3)).at(at(-2.6, 30));
    stage.add(scrapHeap(8, 4.4, 5)).at(at(9.5, 25));
    stage.add(scrapHeap(6, 3.4, 9)).at(at(13, 15));
    stage.add(tirePile(2.2, 0.9, 4)).at(at(-3.6, 5.2));
    stage.add(waySign(WayTo::AuctionCorner, 1)).scale(1.25).turn(-25).at(at(-1.15, 6.5)).subject(4732);

    const Vec3 site = at(4.1, 9.5);
    stage.keepClear(Bounds{site - Vec3{3, 0, 3}, site + Vec3{3, 3, 3}});
    Yard plan = yard;
    plan.boundary = 38;
    plan.trees = 12;
    plan.backlot = Backlot::Shacks;
    plan.seed = 2;
    dress(stage, plan);

    const Flag progress = stage.shows(8733)   ? Flag::phaseStart
                          : stage.shows(8744) ? Flag::installedWasherDryerSecured
                          : stage.shows(8735) ? Flag::installedWinchSecured
                                              : Flag::clearedDebris;
    // Its front end reaches over the path; the back of the arm, with the winch, the cart and what it carries, is off
    // to the right.
    stage.add(catapultAt(stage, progress)).turn(-85).at(site);
    stage.link(4733); // It stays within the sky's link, which it answers for.
    stage.subject(4733, "arm");
    stage.subject(4731, "frame");
    // The stage's side, the path and the catapult's side keep the rectangles that share the picture out between them.
    stage.link(4730);
    stage.link(4731);
    stage.link(4732);
    if (stage.shows(8735) || stage.shows(8744))
        stage.excuse(things::catapult, "The winch, the cart and what it carries are off to the right; only the "
                                       "front of the arm and the counterweight are in sight");

    if (stage.shows(8737))
        stage.add(windsock().shadowless()).at(mastHead);
    if (!stage.shows(8732))
        stage.add(corner.holding(distantHood()));
}

/// The whole catapult from the side, with the crane beyond the fence.
void wholeCatapult(Stage& stage) {
    stage.camera({0.3, 1.35, 8.9}, {0.3, 1.75, 0}, 64);
    stage.sun(-24, 36);
    layTrail(stage, {{-3.6, 0, 5}, {-4.9, 0, 0}, {-8.5, 0, -6}, {-12.5, 0, -15}}, 1.8);
    stage.add(distantShed()).turn(25).at(-14, 0, -19);
    const Part crane = crawlerCrane({.boom = 58, .cable = 2}).mirror().turn(-62).at(19, 0, -29);
    stage.add(crane).subject(4782);
    stage.keepClear(Region{150, 420, 560, 720});
    playground(stage);

    stage.add(catapult(stage.state())).turn(heading);
    if (stage.shows(8775))
        stage.add(drawingBoard().shadowless()).turn(40).at(-5.5, 0, -2.5);
    if (stage.shows(8774))
        stage.add(crane.holding(itemModel(Item::wrench).scale(3).turn(-90).at(-2.1, 3, 0.75)));
}

/// The old pine beside the swing, of which only the trunk is ever in sight.
Model pineTrunk() {
    Model tree =
        lathe({{0.4, 0}, {0.3, 0.25}, {0.26, 0.9}, {0.245, 3}, {0.18, 7}, {0, 7.01}}, material::bark(0x58392a));
    for (int root = 0; root < 5; ++root) {
        tree.add(taperedTube({{0, 0.1, 0.2}, {0, 0.03, 0.55}, {0.06, -0.03, 0.85}}, 0.12, 0.03,
                             material::bark(0x7c4a2c)))
            .turn(root * 72 + 20);
    }
    tree.add(bush(0.6, 2)).at(0.45, 0, 0.25);
    tree.add(bush(0.45, 3)).at(-0.5, 0, 0.2);
    return tree;
}

/// The swing and the telescope beside it, seen past the pine. The pine stands where it hides the weight that will
/// hang from the front of the arm, and the sun comes from behind so that the weight's shadow falls behind it too; the
/// cart's place on the arm is off to the right. This view has no pictures for either.
void swing(Stage& stage) {
    stage.camera({5.97, 1.6, 6.2}, {-0.12, 1.35, 1.01}, 36);
    stage.sun(-8, 62);
    stage.add(pineTrunk()).at(3.8, 0, 4.415);
    const Part corner = distantShed().turn(70).at(-28.0, 0, -8.2);
    stage.add(corner);
    stage.subject(4754, "telescope");
    playground(stage);
    stage.add(catapult(stage.state())).turn(heading);
    stage.link(6072); // The swing right of the pine: what lies left of it answers as the heap it is.
    stage.subject(6072, "frame");
    if (stage.shows(8773))
        stage.excuse(things::catapult, "The counterweight will hang behind the pine and the cart's place is off to the "
                                       "right, so the arm is all that is seen of what follows the winch");
    if (stage.shows(8770))
        stage.add(corner.holding(distantHood()));
}

/// The low end of the arm, where winch, cart and toilet go.
void backEnd(Stage& stage) {
    stage.camera({5.3, 1.6, 5.4}, {3.9, 1.4, -0.8}, 60);
    stage.sun(35, 34);
    stage.subject(6074, "barrel");
    stage.subject(6075, "pipes");
    stage.subject(6077, "appliances");
    playground(stage);
    stage.add(catapult(stage.stateFrom(Flag::installedLampPostSecured))).turn(heading);
    if (stage.shows(8765) || stage.shows(8766))
        stage.excuse(things::catapult, "The counterweight hangs from the far end of the arm, out of sight to the left");
}

/// The high end against the treetops, with a crow that takes it for a perch.
void frontEnd(Stage& stage) {
    stage.camera({-2.6, 1.3, 4.5}, {-1.8, 2.35, 0.3}, 62);
    stage.sun(-35, 28);
    stage.add(birch(6.5, 2)).at(-6.5, 0, -8);
    stage.add(perchedCrow()).turn(-55).at(-1.5, 3.43, 0.32);
    stage.add(wheelingCrows(4, 3, 2)).at(7, 12, -18);
    playground(stage);
    const Flag progress = stage.shows(8767) ? Flag::installedWasherDryerSecured : Flag::installedWinchSecured;
    stage.add(catapultAt(stage, progress)).turn(heading);
    stage.excuse(things::catapult, "Only the front of the arm is in sight: the winch, the cart and what it carries are "
                                   "off to the right, and the counterweight has its own picture");
}

const Stages stages{{1610, auctionPath}, {1617, wholeCatapult}, {1618, swing}, {1615, backEnd}, {1616, frontEnd}};

} // namespace
} // namespace painter::pile
