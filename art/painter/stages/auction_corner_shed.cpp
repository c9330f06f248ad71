/*
 * Models a shed full of hazardous goods and sets up three views of it, one from outside and two
 * from within. Small functions build the single props, `hazardShed` and `dangerousGoods` assemble
 * them, and `shedCorner` puts the same result into each view. A view sets its camera first, then
 * adds the shed and its surroundings, has the yard dressed, and adds last what depends on `shows`.
 * Names given to models while they are assembled are what the views later refer to by `subject`.
 */
#include "stages/auction_corner.h"

#include "items/items.h"
#include "landmarks/fittings.h"
#include "people/rabbit.h"
#include "props/barrel.h"
#include "props/crockery.h"
#include "props/house_lamps.h"
#include "props/machinery.h"
#include "props/scrap.h"
#include "props/sheds.h"
#include "props/signs.h"
#include "props/stores.h"
#include "props/trees.h"
#include "props/workshop.h"
#include "stages/corner.h"

// The shed where Odo keeps what is too dangerous to sell.
namespace painter {
namespace {

using auction::yard;
using namespace corner;

constexpr Colour ooze = 0x7be02a;
// The goods are modelled on a floor at y = 0, and `shedCorner` lifts them by this much. Anything
// that a view sets inside the shed by itself has to add it, as the rabbit does.
constexpr double floorHeight = 0.04;
// Both are z; their difference makes the shed 4.5 deep.
constexpr double front = 2.25, back = -2.25;
// In the stage's coordinates, with the floor's height included. `lining` and `dangerousGoods` take
// only x and z from it, since their whole group is lifted later.
constexpr Vec3 minePlace{0.1, floorHeight, -1.3};

/// A horned sea mine, 1.2 across, that rests in a tractor's tire.
Model seaMine(Colour colour) {
    constexpr double radius = 0.6;
    const Material hull = material::paint(colour, 0.2).glossy(0.45);
    // The horn is built on top of the ball but keeps the ball's centre as its origin, so that a
    // mere tilt carries it over the surface. One stands upright, six lean at 52 degrees and three
    // at 112.
    Model horn = cylinder(0.075, 0.06, hull).at(0, radius - 0.02, 0);
    horn.add(prism(6, 0.052, 0.04, material::metal(palette::brass))).at(0, radius + 0.04, 0);
    horn.add(capsule({0, radius, 0}, {0, radius + 0.2, 0}, 0.028, material::steel(0.2)));
    horn.add(sphere(0.034, material::plastic(palette::red))).at(0, radius + 0.21, 0);
    Model ball = sphere(radius, hull);
    ball.add(cylinder(radius + 0.035, 0.04, hull)).at(0, -0.02, 0);
    ball.addRing(prism(6, 0.016, 0.075, material::steel(0.4)).at(0, -0.037, radius + 0.012), 28);
    ball.add(horn);
    ball.addRing(horn.tilt(52).turn(30), 6);
    ball.addRing(horn.tilt(112).turn(60), 3);

    Model mine = torus(0.42, 0.15, material::rubber()).at(0, 0.15, 0);
    // The ball's centre is 0.61 above that of the tire's tube and 0.42 to the side, about 0.74
    // away. The two radii add up to 0.75, so the ball sinks 1 cm into the rubber and no gap shows.
    mine.add(ball).roll(-7).at(0, 0.76, 0);
    return mine.anchored();
}

Material slime(Colour colour) {
    return material::plastic(colour).glossy(0.55).glowing(0.22).inked(0.3);
}

/// A dark crust, paler and paler pools within it, and bubbles rising.
Model oozePuddle(double width, int seed) {
    constexpr std::array<Colour, 3> layers{0x2c5a1c, 0x4ea51e, ooze};
    Model puddle;
    for (int layer = 0; layer < 3; ++layer) {
        Outline shore;
        for (int angle = 0; angle < 360; angle += 20) {
            // The noise is read along a circle, which ends where it began, so the shore closes
            // without a jump. The layers read it only 0.2 apart, and the inner pools therefore
            // roughly follow the outline of the crust.
            const double lobes = noise({1.6 * cosine(angle), 1.6 * sine(angle), seed + 0.5 + 0.2 * layer});
            // The last factor shrinks the layers to 1, 0.87 and 0.54 of the crust's size.
            shore.push_back(polar(width * (0.44 + 0.2 * lobes) * (1 - 0.1 * layer * layer - 0.03 * layer), angle));
        }
        // Each layer lies 4 mm higher than the one before, so the paler pools show on top of the
        // crust. The tilt lays the upright outline flat.
        puddle.add(extrusion(curved(shore, Ends::Closed), 0.012, slime(layers[layer]), 0.005))
            .tilt(90)
            .at(0, 0.006 + 0.004 * layer, 0);
    }
    Random random(seed);
    for (int bubble = 0; bubble < 12; ++bubble) {
        // 0.3 of the width keeps the bubbles away from the ragged shore.
        const Vec3 place = random.inDisc(0.3 * width) + Vec3{0, 0.015, 0};
        puddle.add(sphere(width * random.range(0.012, 0.045), slime(0xb4f04a).inked(0.8))).at(place);
    }
    return puddle;
}

Model leakingDrum(int seed) {
    const Material drip = slime(0x5cbc22);
    Canvas label(100, 90, 192);
    label.polygon({{50, 0}, {100, 90}, {0, 90}}, palette::black).disc({50, 52}, 17, palette::yellow);
    label.box({41, 62}, {18, 16}, palette::yellow, 3)
        .disc({43, 52}, 5, palette::black)
        .disc({57, 52}, 5, palette::black);
    Model drum = barrel(palette::yellow, 0.2);
    drum.add(decal(label, 0.26, 0.12)).at(0, 0.44, 0.29);
    // This puddle on the lid is where the drips below seem to come from: they start at about the
    // same height, at the drum's rim.
    drum.add(oozePuddle(0.5, seed)).at(0, 0.87, 0.03);
    Random random(seed);
    // The gap between -36 and 38 degrees keeps the label at the front free of drips.
    for (const double angle : {-50, -36, 38, 55}) {
        const double end = random.range(0.2, 0.75);
        drum.add(taperedTube({around(0.295, angle, 0.885), around(0.295, angle + 2, end)}, 0.022, 0.01, drip));
        // The drop sits at the lower end of its run, so it needs the same angle and height as the
        // end of the tube.
        drum.add(sphere(0.018, drip)).at(around(0.298, angle + 2, end));
    }
    return drum;
}

Model gasMask() {
    Model mask = ellipsoid({0.1, 0.13, 0.06}, material::rubber(palette::olive));
    mask.addPair(fitting::roundLamp(0.033, palette::sky).at(0.045, 0.035, 0.06));
    mask.add(cylinder(0.045, 0.09, material::galvanised())).tilt(115).at(0, -0.055, 0.04);
    return mask;
}

Model hazardShed() {
    Model building = shed({.size = {5, 2.6, front - back},
                           .cladding = Cladding::Tin,
                           .colour = palette::yellow,
                           .trim = palette::charcoal,
                           .roofColour = palette::rust,
                           .front = {{-0.15, {1.25, 2.05}, 0, -1}},
                           .left = {{-0.2, {1.3, 0.8}, 1.3}},
                           .right = {{0.3, {1, 0.8}, 1.3}},
                           .seed = 4});
    const Material stripes = material::hazard(0.2);
    // The posts frame the doorway, which is 1.25 wide around x = -0.15: their inner edges are at
    // -0.77 and 0.47, just over the edges of the opening. Move them together with the door in
    // `front`.
    building.addRow(box({0.16, 2.1, 0.05}, stripes).at(-0.85, 0, front + 0.07), 2, {1.4, 0, 0});
    building.add(box({1.6, 0.17, 0.06}, stripes)).at(-0.15, 2.06, front + 0.07);
    // `outsideTheShed` looks this model up by its name, so the two strings have to agree.
    building.add(warningBoard(Warning::Skull)).scale(1.25).roll(4).at(-1.6, 1.5, front + 0.08).named("outer sign");
    building.add(warningBoard(Warning::Fire)).scale(0.7).roll(-6).at(1.15, 2.05, front + 0.08);
    building.add(warningBoard(Warning::Lightning)).scale(0.6).roll(8).at(1.9, 1.95, front + 0.08);
    building.add(fitting::louvres({0.7, 0.4}, 4, material::paint(palette::green))).at(0, 2.85, front + 0.06);
    building.add(fitting::beacon()).scale(1.6).at(0, 3.62, front);
    building.add(fitting::flue(0.12, 1.3)).at(-1.5, 2.9, 1);
    return building;
}

/// Odo has lined the shed with pale tiles and a concrete floor, and drawn a line that nobody is to cross.
Model lining() {
    // `side` stays within the shed's half width of 2.5, so the tiles stand clear inside the tin
    // walls.
    constexpr double side = 2.36, dado = 1.2, rear = back + 0.14;
    const Material tiles = material::tiles(0x8fc4c4, 0xc9e0d6).sized(0.5).dirty(0.35);
    const Material edging = material::paint(palette::teal.darker(), 0.15);
    Model room = block({-side, -0.02, back}, {side, 0.002, front - 0.1}, material::concrete(0x66707a).dirty(0.6), 0);
    room.add(block({-side, 0, back}, {side, dado, rear}, tiles, 0));
    room.add(beam({-side, dado, rear}, {side, dado, rear}, 0.05, 0.05, edging));
    room.addPair(block({side, 0, back}, {side + 0.06, dado, front - 0.1}, tiles, 0));
    room.addPair(beam({side, dado, back}, {side, dado, front - 0.1}, 0.05, 0.05, edging));
    // The outer arc runs one way and the inner one back, which makes a closed half ring 0.12 wide.
    // It is then laid 1 m from the middle of the mine, 1 mm above the top of the concrete.
    const Outline line = joined({arc({}, 1.12, 180, 360), arc({}, 1, 360, 180)});
    room.add(extrusion(line, 0.004, material::hazard(0.15).sized(0.6), 0))
        .tilt(-90)
        .at(minePlace.x, 0.003, minePlace.z);
    return room;
}

/// Everything inside, on the floor at y = 0.
Model dangerousGoods() {
    // The room itself is the base of the group, so floor, walls and goods are lifted together.
    Model goods = lining();
    goods.add(seaMine(0x2c3a42)).at(minePlace.x, 0, minePlace.z);
    goods.add(seaMine(palette::maroon)).scale(0.5).turn(25).at(-0.95, 0, -1.15).named("small mine");
    // Both drums carry one name, so that a single `subject` covers the pair. The gas cylinders do
    // the same.
    goods.add(leakingDrum(1)).turn(35).at(-1.4, 0, -0.05).named("drums");
    goods.add(leakingDrum(2)).turn(30).at(-1.85, 0, -0.55).named("drums");
    goods.add(oozePuddle(1, 3)).at(-0.95, 0, 0.05);
    goods.add(crate({0.8, 0.55, 0.6})).turn(-22).at(1.4, 0, -0.1).named("crate");
    // The lantern and the mug stand on the crate, whose height of 0.55 is their y.
    goods.add(stormLantern(palette::red, 0.1)).at(1.55, 0.55, -0.15);
    goods.add(coffeeMug(palette::cream)).at(1.25, 0.55, 0);
    goods.add(oozePuddle(0.3, 8)).at(-0.3, 0, 0.3);
    goods.add(fitting::beacon()).scale(1.3).at(0.45, 1.99, back + 0.26);
    goods.add(crate({0.45, 0.4, 0.4}, Lid::On, palette::olive)).turn(-12).at(1.2, 0, -1.25);
    for (const auto& [x, colour] : {std::pair{1.45, palette::green}, {1.72, palette::red}, {1.99, palette::blue}}) {
        // The row runs at a slant: each cylinder stands 0.27 further right and 0.135 further
        // forward than the last.
        goods.add(gasCylinder(colour)).at(x, 0, -1.95 + 0.5 * (x - 1.45)).named("cylinders");
    }
    goods.add(partsShelving(1.2, 5, 3)).turn(-90).at(2.15, 0, -0.75);
    goods.add(warningBoard(Warning::Danger)).roll(-5).at(-1.15, 1.45, back + 0.2).named("inner sign");
    goods.add(gasMask()).scale(1.4).at(1.1, 1.75, back + 0.18);
    // The top of this shelf is at 1.99, the height at which the beacon and the small parts are
    // set. Change all three together.
    goods.add(block({-2.3, 1.95, back + 0.05}, {0.6, 1.99, back + 0.4}, material::wood()));
    goods.add(smallPartsRow(2.6, 4)).at(-0.85, 1.99, back + 0.26);
    goods.add(pipeRun({{-2, 0, back + 0.25}, {-2, 1.7, back + 0.25}, {-2.45, 1.7, back + 0.25}}, 0.05));
    goods.add(fitting::chain({{-0.4, 0.02, -1}, {-0.55, 0.02, -0.5}, {-0.2, 0.02, -0.15}, {0.2, 0.02, -0.25}}, 0.1));
    goods.add(pendantLamp(0.9, palette::green, 1.6)).at(0, 3.3, -0.1);
    return goods;
}

// Comes with its place on the stage already applied, floor height included, so callers add it
// without an `at`. Both inside views thus show it at the same spot.
Model proppedAmplifier() {
    return itemModel(Item::amp).sized(0.56).tilt(62).turn(-6).grounded().at(minePlace + Vec3{0.08, 0, 0.68});
}

void shedCorner(Stage& stage) {
    stage.add(hazardShed());
    stage.add(dangerousGoods()).at(0, floorHeight, 0);
    // Hangs over the puddle by the drums, so that the ooze seems to light the floor around it.
    stage.glow({-0.9, 0.35, 0.2}, 0.14, ooze);
}

/// The shed, with a hood leaning against it.
void outsideTheShed(Stage& stage) {
    stage.camera({0.55, 1.65, 9.9}, {0, 1.6, front}, 62);
    stage.sun(-40, 28);
    shedCorner(stage);
    stage.subject(3275, "outer sign");
    stage.add(leakingDrum(4)).turn(15).at(-2.35, 0, 2.85);
    // Tipped onto its side first and grounded afterwards, since it is the turned shape that has to
    // rest on the ground.
    stage.add(leakingDrum(5).roll(-90).turn(-25).grounded()).at(-2.7, 0, 4.2);
    stage.add(oozePuddle(1.3, 6)).at(-2, 0, 4.3);
    stage.add(deadTree(6, 1)).at(-4.2, 0, 0.5);
    stage.add(propaneBottle()).at(2.85, 0, 2.4);
    stage.add(waterTank(palette::lime, 1.2)).at(4.3, 0, -1.2);
    stage.put(roadBarrier().turn(-50), {1290, 690});
    stage.put(trafficCone(), {1085, 690});
    // Saves room before the dressing for the hood that is added after it. The weeds and litter are
    // thus the same whether the hood is there or not.
    stage.keepClear(Region{500, 1020, 340, 600});
    dressYard(stage, yard);
    if (stage.shows(8221)) {
        const Model hood = itemModel(Item::hoodRadu).tilt(74).grounded();
        stage.add(hood).at(1.6, 0, front + 0.34).subject(3370);
    }
}

// The caller sets the camera beforehand, because the dressing at the end depends on it. Only the
// distance is dressed: the shed has its own floor, and the yard outside shows through its
// openings.
void insideTheShed(Stage& stage) {
    stage.indoors();
    stage.sun(-78, 30);
    shedCorner(stage);
    stage.light().skyFill = palette::daylight;
    stage.glow({0.5, 1.5, 0.7}, 1.3, palette::daylight);
    stage.glow({-1.3, 1.7, -0.9}, 0.6, palette::daylight);
    dressDistance(stage, yard);
}

/// Inside: drums at the left, gas at the right, and the mines at the back.
void shedInside(Stage& stage) {
    stage.camera({-0.05, 1.4, 2.2}, {0, 0.8, -1.3}, 82);
    insideTheShed(stage);
    stage.subject(3266, "drums");
    stage.subject(3267, "small mine");
    stage.subject(3499, "crate");
    stage.subject(3500, "cylinders");
    if (stage.shows(8220))
        stage.add(proppedAmplifier());
}

/// The sea mine, with the amplifier propped against it.
void theSeaMine(Stage& stage) {
    stage.camera({-0.05, 1.05, 1.6}, {-0.05, 0.62, -1.3}, 68);
    insideTheShed(stage);
    stage.subject(3817, "inner sign");
    stage.subject(3818, "small mine");
    // Sits on the olive crate, which is 0.4 high and stands at about the same x and z.
    stage.add(runawayRabbit(RabbitPose::Sitting, -15))
        .scale(0.9)
        .turn(-20)
        .at(1.2, floorHeight + 0.4, -1.25)
        .subject(3816);
    // Only here is the amplifier a subject; `shedInside` adds the same model without a number.
    if (stage.shows(8218))
        stage.add(proppedAmplifier()).subject(3815);
}

const Stages stages{{1506, outsideTheShed}, {1504, shedInside}, {1505, theSeaMine}};

} // namespace
} // namespace painter
