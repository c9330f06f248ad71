/*
 * Fills a stage with the whole grounds. build() lays two islands of brick, adds the palace and the
 * corners, then the fences and the clutter, and dresses the yard last. Four models are kept
 * between calls and the rest are made anew. Paving and clutter take fixed seeds, so they come out
 * alike in each picture.
 */
#include "stages/courtyard.h"

#include "landmarks/palace.h"
#include "props/barrel.h"
#include "props/crockery.h"
#include "props/fences.h"
#include "props/keepsakes.h"
#include "props/machinery.h"
#include "props/overhead.h"
#include "props/plants.h"
#include "props/scrap.h"
#include "props/seating.h"
#include "props/stores.h"
#include "props/tire.h"
#include "props/trees.h"
#include "props/wreck.h"
#include "settings/yard.h"

// The grounds put together: paving, fences, and the corners on their sites.
namespace painter::grounds {
namespace {

constexpr Vec3 courtCentre{9.5, 0, 3.5};

/// An island of old bricks with moss and grass in its joints.
Model paving(Vec2 radii, int seed) {
    Outline edge;
    for (int step = 0; step < 90; ++step) {
        const Vec2 way = polar(1, step * 4);
        // The noise is read along a circle, so the last of the 90 steps of 4 degrees runs into the
        // first without a jump.
        const double ragged = 1 + 0.1 * layeredNoise({way.x * 3, way.y * 3, seed}, 3);
        edge.push_back({way.x * radii.x * ragged, way.y * radii.y * ragged});
    }
    // Laid flat, and raised by a millimetre per seed so that islands which overlap don't share a
    // plane.
    Model bricks = extrusion(edge, 0.01, material::bricks(0xa8664a).sized(1.7), 0).tilt(90).at(0, seed * 0.001, 0);
    Random random(seed);
    // The count grows with the area: radii of 7.2 and 7 give 110.88, so 111 rounds.
    for (int index = 0; index < radii.x * radii.y * 2.2; ++index) {
        const Vec3 place = random.inDisc(1) * Vec3{radii.x, 0, radii.y};
        const double width = random.range(0.6, 1.9);
        if (index % 2 == 0)
            bricks.add(groundStain(palette::olive, width * 0.7, index)).at(place);
        bricks.add(grassTuft(index)).scale(0.3 + 0.15 * width).at(place);
        // Drawn in by a fifth, which keeps litter away from the ragged edge.
        bricks.add(litter(index)).at(place * 0.8);
    }
    return bricks;
}

/// A flower bed in a ring of painted tires.
Model tireBed(int seed) {
    Model bed = tire().madeOf(material::paint(seed % 2 == 0 ? palette::pink : palette::cream, 0));
    bed.add(cylinder(0.24, 0.17, material::matte(palette::soil)));
    for (int plant = 0; plant < 4; ++plant) {
        // The soil is 0.17 high, so the stems start 0.02 inside it. Two seeds take turns round the
        // ring.
        bed.add(wildFlowers(seed + plant % 2)).at(around(0.11, plant * 90, 0.15));
    }
    return bed;
}

/// Where Odo holds court: chairs round a fire in a wheel rim.
Model fireside() {
    Model circle = pipe(0.36, 0.04, 0.26, material::iron(0.6));
    circle.add(cylinder(0.32, 0.16, material::glow(0xe8601c, 0.8)));
    circle.addRing(rod({0, 0.15, 0.28}, {0, 0.45, 0.02}, 0.035, material::bark()), 5);
    // The three legs lean in from 0.55 and pass the middle by 0.03, so they cross near the top,
    // where the kettle's rod hangs.
    circle.addRing(rod({0, 0, 0.55}, {0, 1.3, -0.03}, 0.014, material::iron()), 3);
    circle.add(rod({0, 1.25, 0}, {0, 0.8, 0}, 0.006, material::iron()));
    circle.add(teaKettle()).at(0, 0.58, 0);
    circle.add(lawnChair(palette::pink)).turn(150).at(-0.65, 0, 1.1);
    circle.add(lawnChair(palette::teal)).turn(25).at(-0.5, 0, -1.15);
    circle.add(crate({0.45, 0.38, 0.4})).at(-1.2, 0, 0);
    circle.add(bottleClutter(0.35, 1)).at(-1.2, 0.38, 0);
    return circle;
}

// The two runs leave two gaps: at x = 16.5 from z = 1 to 6 for the gate, and from {8.5, 0, 13.5}
// to {0.5, 0, 11} for the cargo exit.
void fences(Stage& stage) {
    const Path corners{{16.5, 0, 6}, {16.5, 0, 13}, {8.5, 0, 13.5}};
    const Path behind{{0.5, 0, 11}, {-4.4, 0, 10}, {-4.4, 0, -15.5}, {16.5, 0, -15.5}, {16.5, 0, 1}};
    int seed = 0;
    for (const Path& run : {corners, behind}) {
        for (std::size_t post = 1; post < run.size(); ++post) {
            stage.add(fenceBetween(FenceKind::Tin, run[post], run[post - 1], 2.2, ++seed,
                                   post % 2 == 0 ? palette::teal : palette::orange));
        }
    }
}

void clutter(Stage& stage) {
    stage.add(fireside()).at(9.6, 0, 1.2);
    // The beds take seeds 1 to 10 and the bushes go on from 11, so one more bed changes every
    // bush.
    int seed = 0;
    for (const Vec3 place : Path{{12.6, 0, 1.4},
                                 {12.9, 0, 0.75},
                                 {7.6, 0, 6.7},
                                 {8.6, 0, 8.8},
                                 {9.3, 0, 9.2},
                                 {6.3, 0, -3.6},
                                 {6.6, 0, -2.9},
                                 {11.4, 0, 4.9},
                                 {6.9, 0, -6},
                                 {3.1, 0, -6.9}}) {
        stage.add(tireBed(++seed)).at(place);
    }
    // Both strings end on the edge of the water tower's platform and must move with it.
    stage.add(stringLights({4.15, 4.4, 4.45}, {12.4, 4.3, -1.6}, 0.6));
    stage.add(stringLights({12.4, 4.3, -1.6}, {4.15, 4.4, -4.45}, 0.6));
    stage.add(bunting({12.2, 2.7, 8.4}, {5.6, 3.6, 12.3}, 0.4));
    stage.add(wreck({.body = BodyType::Bubble, .colour = palette::pink, .hood = -1})).turn(-150).at(10.3, 0, 11.2);
    stage.add(wreckStack(4, 2)).turn(8).at(14.8, 0, -8.5);
    stage.add(scrapHeap(4.5, 2.2, 1)).at(13, 0, -13.2);
    stage.add(tirePile(2.6, 1.1, 2)).at(10.4, 0, -14);
    stage.add(scrapHeap(4, 2, 4)).at(-2.4, 0, 8);
    stage.add(yardGenerator(palette::orange)).turn(-20).at(6.7, 0, -9.9);
    stage.add(jerryCan()).turn(30).at(6.2, 0, -9.2);
    for (const Vec3 place : Path{{15.6, 0, -0.3}, {-3.4, 0, -4}, {8.6, 0, -14.6}, {0.4, 0, 9}, {15.5, 0, -5}}) {
        stage.add(bush(1.4, ++seed)).at(place);
    }
    stage.add(birch(8, 1)).at(-3.2, 0, -2);
    stage.add(birch(7, 2)).at(15, 0, 11.8);
}

} // namespace

Transform site(Vec3 origin, double turn) {
    // Turned before it is moved, so the turn doesn't swing the origin away.
    return Model().turn(turn).at(origin).transform();
}

void lookAt(Stage& stage, const Transform& corner, Vec3 eye, Vec3 target, double lens) {
    // A site only turns and moves, so distances hold and the lens needs no change.
    stage.camera(corner.point(eye), corner.point(target), lens);
}

void build(Stage& stage, double forest) {
    // Built on the first call and shared by later ones, so these can't depend on the arguments.
    static const Model palace = palaceAround({.door = 168});
    static const Model court = paving({7.2, 7}, 1);
    static const Model path = paving({2.6, 8.5}, 2);
    static const Model behindTheBus = backDeck();
    // Ends at -0.001 and the path at 0.002, so the path lies on top where they overlap.
    stage.add(court).at(courtCentre - Vec3{0, 0.002, 0});
    stage.add(path).at(3.9, 0, -3.8);
    stage.add(palace);
    stage.add(porch());
    stage.add(middleDeck());
    // Corners with a site need it here; the others are already in the grounds' measures.
    stage.add(gatehouse(), gateSite());
    stage.add(guardBooth(), boothSite());
    stage.add(cargoExit(), exitSite());
    stage.add(waterTower());
    stage.add(behindTheBus);
    stage.add(bathroom(), bathroomSite());
    stage.add(kitchenGarden());
    fences(stage);
    clutter(stage);
    // No fence is asked for, as fences() has put up its own.
    dressYard(stage, {.ground = GroundKind::Grass,
                      .backlot = Backlot::Nothing,
                      .fence = std::nullopt,
                      .boundary = forest,
                      .wear = 0.4,
                      .dappled = false});
}

} // namespace painter::grounds
