/*
 * Builds the wall of a shed as one model and shows it in five views. Small builders make the
 * window, the waterworks, the hutches and the alley; buildShedSide joins them, and shedSide keeps
 * the result for all the views. The loose parts come from functions of their own, which share
 * constants such as sill and headlightPlaces with the wall, so a part stays put from one view to
 * the next. Each view sets its camera and sun, adds the wall, then calls dress and last of all
 * addLying.
 */
#include "stages/hutch_yard.h"

#include "car/project_car.h"
#include "props/barrel.h"
#include "props/crockery.h"
#include "props/house_lamps.h"
#include "props/keepsakes.h"
#include "props/machinery.h"
#include "props/scrap.h"
#include "props/sheds.h"
#include "props/signs.h"
#include "props/workshop.h"

// The hutches along the shed's wall, with the water barrel, the alley and the window.
namespace painter::hutches {
namespace {

// Both points are shared. sill is the top of the window's ledge and also the target of two
// cameras; spout is where the middle of the pipe goes.
constexpr Vec3 sill{1.85, 1.58, 0.08}, spout{0, 0.3, 0.76};
// The middles of the two lamps. The hutch roofs start at 1.38 on the left and 1.24 on the right,
// so these heights leave about 0.18 for the stalk below; if a roof moves, its lamp has to follow.
constexpr std::array<Vec3, 2> headlightPlaces{{{-0.72, 1.56, 0.6}, {0.98, 1.43, 0.6}}};
constexpr double shelfHeight = 0.8, alleyEnd = -1.1;

/// Dark inside, and boarded up across its upper corners.
Model window() {
    const Material frame = material::paintedWood(carrotOrange, 0.35);
    // The dark pane measures 1.05 by 0.8 and the frame's opening 1.02 by 0.78, so the edges of the
    // pane stay hidden.
    Model window = box({1.05, 0.8, 0.02}, material::planks(0x2c2119)).at(0, 0, -0.05);
    window.add(extrusion(rectangle({1.16, 0.92}), {rectangle({1.02, 0.78})}, 0.09, frame)).at(0, 0.4, -0.03);
    // The ledge starts at -0.05 and is 0.05 thick, so its top is at height 0. The window's origin
    // is thus the surface on which the plant, the jar and the stencil kit stand.
    window.add(box({1.3, 0.05, 0.26}, frame)).at(0, -0.05, 0.03);
    const auto board = [&](Vec3 from, Vec3 to, Colour colour) {
        window.add(beam(from, to, 0.022, 0.14, material::wood(colour)));
        for (const double share : {0.05, 0.95}) {
            // A board 0.022 deep reaches 0.011 in front of its axis, so 0.012 leaves the nail
            // heads half out of the wood.
            window.add(sphere(0.01, material::iron(0.6))).at(mix(from, to, share) + Vec3{0, 0, 0.012});
        }
    };
    board({-0.95, 0.66, 0.03}, {0.72, 0.8, 0.03}, palette::driftwood);
    board({-0.98, 0.42, 0.05}, {0.1, 0.68, 0.05}, palette::tan);
    // Crosses the right end of the first board. Their axes are 0.025 apart, more than a board's
    // 0.022, so the two don't cut into each other.
    board({0.4, 0.86, 0.055}, {0.8, 0.4, 0.055}, palette::timber);
    window.add(houseplant(Houseplant::Geranium, 1)).scale(0.7).at(-0.47, 0, 0.08);
    window.add(preserveJar()).at(0.5, 0, 0.08);
    window.add(carrotBunch()).at(-0.8, 0.4, 0.03);
    return window;
}

/// Rain comes off the roof into the barrel, and from there to the rabbits.
Model waterworks() {
    Model works = crate({0.62, 0.2, 0.6}).at(0, 0, 0.38);
    // Raised by 0.2, the height of the crate it stands on.
    works.add(barrel(palette::blue, 0.25)).turn(180).at(0, 0.2, 0.38);
    works.add(cone(0.03, 0.17, 0.16, material::galvanised())).at(0, 1.07, 0.35);
    works.add(bentTube({{0.1, 3.3, 0.16}, {0.1, 1.55, 0.16}, {0, 1.3, 0.35}}, 0.04, 0.1, material::paint(leafPaint)));
    works.add(rod({0, 0.46, 0.64}, {0, 0.46, 0.72}, 0.035, material::metal(palette::brass)));
    works.add(torus(0.04, 0.008, material::paint(palette::red))).at(0, 0.52, 0.7);
    works.add(rod({0, 0.46, 0.7}, {0, 0.52, 0.7}, 0.008, material::metal(palette::brass)));
    works.add(pipe(0.16, 0.012, 0.07, material::galvanised())).at(0.03, 0, 0.86);
    works.add(cylinder(0.15, 0.05, material::water(0x4a7f90))).at(0.03, 0, 0.86);
    // Rolled by 180 the bucket is upside down, its bottom at 0.34. The rabbit takes the same point
    // and so sits on top.
    works.add(bucket()).scale(1.2).roll(180).at(-0.42, 0.34, 0.92);
    // spoutUpClose finds this rabbit in the finished wall by its name, so the two strings must
    // match.
    works.add(hutchRabbit(1, RabbitPose::Sitting, -25)).scale(0.72).turn(50).at(-0.42, 0.34, 0.92).named("biter");
    return works;
}

Model hutchesOnWall() {
    // The heights stack up: the flat ends at 0.32 + 0.52 = 0.84, the pens start at 0.86 and end at
    // 1.38, where the roof begins. The pens' widths of 0.55 and 0.75 add up to the flat's 1.3.
    Model row = flat({1.3, 0.52, 0.6}, carrotOrange, 3).at(-1.1, 0.32, 0.33);
    row.add(pen({0.55, 0.52, 0.6}, leafPaint, Front::Open)).at(-1.475, 0.86, 0.33);
    row.add(pen({0.75, 0.52, 0.6}, leafPaint)).at(-0.825, 0.86, 0.33);
    row.add(hutchRabbit(5)).scale(0.8).turn(20).at(-0.8, 0.88, 0.4);
    row.add(hutchRoof({1.3, 0.6})).at(-1.1, 1.38, 0.33);
    row.addRow(box({0.06, 0.3, 0.06}, material::wood()).at(-1.72, 0, 0.6), 2, {1.24, 0, 0});
    row.add(flat({1.35, 0.55, 0.6}, palette::mustard, 1)).at(1.08, 0.12, 0.33);
    row.add(flat({1.35, 0.55, 0.6}, carrotOrange, 2)).at(1.08, 0.69, 0.33);
    row.add(hutchRoof({1.35, 0.6})).at(1.08, 1.24, 0.33);
    row.addRow(box({0.2, 0.1, 0.6}, material::bricks()).at(0.52, 0, 0.33), 2, {1.12, 0, 0});
    for (const Vec3 place : headlightPlaces) {
        // The stalk ends 0.05 below the lamp's middle. On the left it starts at 1.56 - 0.18 =
        // 1.38, right on the roof.
        row.add(rod(place - Vec3{0, 0.18, 0.03}, place - Vec3{0, 0.05, 0.03}, 0.015, material::iron()));
        // Taking 0.7 and then 0.5 of x draws the cable inwards as it climbs, so one formula serves
        // both sides. Both cables end at the yellow box.
        row.add(tube(
            {place - Vec3{0, 0.08, 0.05}, {place.x * 0.7, 1.5, 0.1}, {place.x * 0.5, 1.9, 0.04}, {-0.3, 2.1, 0.04}},
            0.007, material::rubber()));
    }
    row.add(box({0.2, 0.26, 0.1}, material::paint(palette::yellow))).at(-0.3, 2.05, 0.06);
    return row;
}

Model alley() {
    // The tin wall closes the alley at the back and the green shed on the left, which leaves a gap
    // from x = -3.77 to the main shed's corner at -2.02.
    Model alley = shedWall({1.9, 2.2}, Cladding::Tin, palette::silver, {}, palette::rust, 3).at(-2.9, 0, alleyEnd);
    alley.add(shed({.size = {3, 2.3, 2.6}, .cladding = Cladding::Tin, .colour = leafPaint, .right = {}}))
        .at(-5.27, 0, -0.9);
    alley.add(block({-3.25, shelfHeight - 0.04, alleyEnd}, {-2.05, shelfHeight, -0.68}, material::wood()));
    // The legs stop at the shelf's underside, 0.04 below shelfHeight. The second one stands 1.1
    // further along, at x = -2.1.
    alley.addRow(box({0.06, shelfHeight - 0.04, 0.06}, material::wood()).at(-3.2, 0, -0.73), 2, {1.1, 0, 0});
    alley.add(oddsAndEnds(1)).scale(0.6).turn(80).at(-2.92, shelfHeight, -0.95);
    // The third pedal lies on this crate: pedalInAlley uses the same x and adds the crate's height
    // of 0.2.
    alley.add(crate({0.5, 0.2, 0.36})).at(-2.32, shelfHeight, -0.88);
    alley.add(block({-3.25, 1.5, alleyEnd}, {-2.05, 1.53, -0.85}, material::wood()));
    alley.add(smallPartsRow(1.1, 3)).at(-2.65, 1.53, -0.97);
    alley.add(crate({0.42, 0.3, 0.3})).at(-3.5, 0, -0.93);
    alley.add(oddsAndEnds(2)).scale(0.7).at(-3.5, 0.3, -0.92);
    alley.add(oddsAndEnds(4)).scale(0.6).turn(20).at(-3.2, 0, -0.55);
    alley.add(jerryCan(palette::olive)).turn(15).at(-2.85, 0, -0.85);
    alley.add(scrapGear(0.25)).tilt(75).at(-2.4, 0.25, -0.9);
    alley.add(gardenRake()).tilt(-8).turn(90).at(-3.58, 0, -0.2);
    alley.add(stormLantern(palette::red, 0.25)).at(-3.5, 1.25, -0.95);
    alley.add(lamp({.strength = 0.6, .halo = 0})).at(-2.7, 1.4, 0);
    return alley;
}

Model buildShedSide() {
    // The shed is moved before anything is added, and what is added later doesn't shift with it
    // but is placed from the yard's origin. The shed's front lies at -1.52 + 1.5 = -0.02, just
    // behind the hutches, whose backs are at 0.03.
    Model side = shed({.size = {5.6, 3, 3},
                       .colour = whitewash,
                       .trim = carrotOrange,
                       .roof = RoofShape::LeanTo,
                       .front = {},
                       .right = {}})
                     .at(0.78, 0, -1.52);
    side.add(window()).at(sill);
    side.add(waterworks());
    side.add(hutchesOnWall());
    side.add(alley());
    side.add(warningBoard(Warning::Rabbit)).roll(4).at(-1.25, 2.25, 0.03);
    side.addRow(carrotBunch().at(0.45, 2.55, 0.05), 3, {0.22, 0, 0});
    side.add(baleStack(2)).turn(-15).at(2.9, 0, 0.5);
    return side.anchored();
}

// Centred first, so that the lamp's middle lands on the place above its stalk. which is 0 for the
// left hutch and 1 for the right.
Model headlightOnHutch(std::size_t which) {
    return looseHeadlight().centred().scale(1.1).tilt(12).at(headlightPlaces[which]);
}

// which runs from 0 to 2 and indexes the places unchecked. 0 and 1 are brakes; 2 is the throttle.
Model pedalInAlley(std::size_t which) {
    constexpr std::array<Vec3, 3> places{
        {{-3.14, shelfHeight, -0.8}, {-2.72, shelfHeight, -0.76}, {-2.32, shelfHeight + 0.2, -0.82}}};
    const Model pedal = loosePedal(which == 2 ? Pedal::Throttle : Pedal::Brake);
    // grounded has to follow the scale and the roll, since both change how low the pedal reaches;
    // at then lifts it to its shelf or crate.
    return pedal.scale(1.45).roll(which == 1 ? -20 : 4).grounded().at(places[which]);
}

Model sprayInAlley() {
    return itemModel(Item::sprayDual).scale(1.6).turn(10).at(-3.48, 0, -0.68);
}

/// The whole wall, from the alley to the window.
void wall(Stage& stage) {
    // The camera comes before any put, because put takes points in the picture, not in the yard.
    lookFrom(stage, {-1.7, 1.65, 6.1}, sill, {1085, 330});
    stage.sun(-25, 30);
    stage.add(shedSide());
    Model bucketOnCrate = crate({0.45, 0.45, 0.4});
    bucketOnCrate.add(bucket(material::paint(palette::yellow))).scale(1.3).at(0, 0.45, 0).subject(5194);
    stage.put(bucketOnCrate, {362, 660});
    stage.put(feedSack(), {1030, 630}).subject(5227);
    stage.put(carrotCrate(), {140, 715}).turn(20);
    stage.put(hutchRabbit(7, RabbitPose::Hopping).turn(-70), {800, 690});
    dress(stage);
    addLying(stage, {{9191, sprayInAlley()},
                     {9192, pipeOnBarrel()},
                     {9193, stencilsInWindow()},
                     {9194, headlightsOnHutches()},
                     {9196, pedalsInAlley()}});
}

/// The end of the alley: pedals among the boxes, spray cans on the ground, and a runaway in a carton.
void alleyEndUpClose(Stage& stage) {
    lookFrom(stage, {-3.15, 1.25, 1.35}, {-3.75, 0, alleyEnd}, {385, 600});
    stage.sun(8, 30);
    stage.add(shedSide());
    stage.add(runawayRabbit(RabbitPose::Sitting)).scale(0.8).turn(10).at(-3.5, 0.46, -0.93).subject(5196);
    dress(stage);
    // The pedals share 9181 but have last numbers of their own, so they go in one by one here,
    // while wall takes them joined from pedalsInAlley.
    addLying(stage, {{9181, pedalInAlley(0), 5197},
                     {9181, pedalInAlley(1), 5198},
                     {9181, pedalInAlley(2), 5199},
                     {9183, sprayInAlley(), 5200}});
}

/// The window, with the stencils on its sill.
void windowUpClose(Stage& stage) {
    lookFrom(stage, {1.55, 2, 1.65}, sill, {735, 615});
    stage.sun(-42, 24);
    stage.add(shedSide());
    dress(stage);
    addLying(stage, {{9190, stencilsInWindow(), 5207}});
}

/// The barrel between the hutches, each of which has a headlight for a lamp.
void barrelBetweenHutches(Stage& stage) {
    lookFrom(stage, {0, 1.35, 3.6}, {0, 1.08, 0.38}, {650, 258}, 62);
    stage.sun(32, 28);
    stage.add(shedSide());
    // 0.86 is the floor of the open pen in hutchesOnWall, and the rabbit looks out at its front.
    stage.add(runawayRabbit(RabbitPose::Peeking)).scale(0.95).turn(15).at(-1.42, 0.86, 0.66).subject(5222);
    stage.put(runawayRabbit(RabbitPose::Lying, -40).scale(0.85).turn(65), {125, 700}).subject(5218);
    dress(stage);
    addLying(stage, {{9187, headlightOnHutch(0), 5221}, {9187, headlightOnHutch(1), 5220}, {9189, pipeOnBarrel()}});
}

/// The spout, and the rabbit that guards it.
void spoutUpClose(Stage& stage) {
    lookFrom(stage, {-0.16, 0.5, 1.72}, spout, {780, 490}, 70);
    stage.sun(40, 28);
    stage.add(shedSide());
    stage.subject(5213, "biter");
    dress(stage);
    addLying(stage, {{9185, pipeOnBarrel(), 5212}});
}

// Pairs a view's number with the function that sets it up; a new view needs its pair here.
const Stages stages{
    {1670, wall}, {1669, alleyEndUpClose}, {1673, windowUpClose}, {1671, barrelBetweenHutches}, {1672, spoutUpClose}};

} // namespace

Model shedSide() {
    // Built on the first call and kept, so later views skip the work and show the same wall.
    static const Model built = buildShedSide();
    return built;
}

Model headlightsOnHutches() {
    Model both = headlightOnHutch(0);
    both.add(headlightOnHutch(1));
    return both;
}

Model pipeOnBarrel() {
    return itemModel(Item::radiatorPipe).centred().scale(1.3).tilt(20).roll(90).at(spout);
}

// Placed from sill, so the kit follows if the window moves. The extra 0.1 brings it in front of
// the boards, whose axes reach 0.055 at most.
Model stencilsInWindow() {
    return itemModel(Item::stencilKit).scale(1.25).tilt(-8).at(sill + Vec3{0.03, 0, 0.1});
}

Model pedalsInAlley() {
    Model all;
    // The 3 must match the number of places in pedalInAlley.
    for (std::size_t which = 0; which < 3; ++which) {
        all.add(pedalInAlley(which));
    }
    return all;
}

} // namespace painter::hutches
