/*
 * Builds eight views of a scrapyard corner from three shared models, each with its clutter and
 * each made about its own origin. The wide view moves all three with transforms, while a close
 * view leaves its main model at the origin, so that the camera and loose items can use that
 * model's own coordinates. Items that may be absent are kept out of the shared models, and a view
 * adds them only when the stage shows their number. Camera and sun are set first, then the models
 * are added and the yard is dressed round them.
 */
#include "stages/crusher_clearing.h"

#include "items/items.h"
#include "landmarks/bikes.h"
#include "landmarks/boats.h"
#include "landmarks/fittings.h"
#include "landmarks/tower.h"
#include "landmarks/trucks.h"
#include "people/rabbit.h"
#include "props/barrel.h"
#include "props/crockery.h"
#include "props/electronics.h"
#include "props/harbour.h"
#include "props/house_lamps.h"
#include "props/overhead.h"
#include "props/plants.h"
#include "props/scrap.h"
#include "props/seating.h"
#include "props/signs.h"
#include "props/stores.h"
#include "props/timber.h"
#include "props/workshop.h"
#include "props/wreck.h"
#include "stages/corner.h"

// The semi, the ATV and the boat, which stand side by side.
namespace painter {
namespace {

using clearing::yard;
using namespace corner;

// Both are heights in the boat's own coordinates. The drill in boatCabin and the speakers in the
// hold are placed from them too, so they must agree with the surfaces of cabinCruiser().
constexpr double counterHeight = 2.85;
constexpr double holdFloor = 0.95;

/// The semi with its door swung wide, and what has gathered in and under it.
Model semiCorner() {
    Model truck = semiTruck(138);
    truck.add(stickers(0.6, 5)).turn(-132).at(-1.51, 1.72, 1.96);
    truck.add(tableRadio(palette::mustard)).scale(0.7).turn(-100).at(-0.7, 2.12, 1.52);
    truck.add(coffeeMug(palette::cream)).at(-0.85, 1.27, 1.05);
    truck.add(stickers(0.34, 2)).turn(-90).at(-1.06, 2.3, 0.18);
    Model place;
    place.add(truck);
    place.add(tireStack(3, 4)).at(-1.75, 0, 2.25);
    place.add(oddsAndEnds(5)).turn(-70).at(-1.75, 0.6, 2.25);
    place.add(jerryCan(palette::green)).turn(-60).at(-1.4, 0, -0.3);
    place.add(bucket()).at(-1.5, 0, -0.8);
    place.add(pallet()).turn(92).at(-0.95, 0, -6.4);
    place.add(steelToolbox(palette::red)).turn(-65).at(-0.75, 0, -5.35);
    place.add(stormLantern(palette::yellow, 0)).at(-0.3, 0, -5.6);
    place.add(oilTin()).turn(-80).at(-1.35, 0, -7.25);
    place.add(oilStain(1.4, 2)).at(-1.3, 0, -7.2);
    return place;
}

Model sensorOnTheSeat() {
    return itemModel(Item::massAirFlowSensor).sized(0.38).turn(-65).at(-0.76, 1.7, 0.66);
}

// 0 gives the first place and any other value the second, 0.54 further along z. Grounding comes
// after the tilt, which changes the lowest point, and the lift of 0.14 is then measured from that
// point.
Model speakerUnderTheTrailer(int which) {
    const Model speaker = shelfSpeaker().scale(1.7).tilt(-28).turn(which == 0 ? -75 : -98).grounded();
    return speaker.at(-1.05, 0.14, which == 0 ? -6.68 : -6.14);
}

Model atvCorner() {
    Model quad = quadBike();
    quad.add(crate({0.5, 0.22, 0.32}, Lid::Off, palette::red.faded())).at(0, 0.87, -0.72);
    quad.add(plasticJug()).at(-0.1, 0.89, -0.72);
    quad.add(oilTin(palette::blue)).turn(70).at(0.11, 0.89, -0.72);
    const Outline screen = rounded({{-0.17, 0}, {0.17, 0}, {0.25, 0.27}, {-0.25, 0.27}}, 0.06);
    quad.add(extrusion(screen, 0.012, material::plastic(palette::navy).dirty(0.3))).tilt(-10).at(0, 0.96, 0.47);
    // The same tilt as the screen keeps them parallel to it. They sit 0.19 above its foot, where a
    // lean of 10 degrees has brought it 0.033 toward -z, from 0.47 to about 0.437, so 0.43 lies
    // just on the rider's side.
    quad.add(stickers(0.13, 4)).turn(180).tilt(-10).at(-0.13, 1.15, 0.43);
    Model place;
    place.add(quad);
    place.add(jerryCan()).turn(-30).at(-0.95, 0, -1.15);
    place.add(groundStain(palette::soil, 2.6, 3));
    return place;
}

/// The key, pushed into the ignition with its bow toward the rider.
Model keyInTheIgnition(double scale) {
    // Of length one, pointing 50 degrees above the horizontal toward -z. The key is first stood
    // upright and raised by 0.035 times its scale, 0.091 at 2.6, so that it is aimed about a point
    // near its lower end and sits equally deep at either size.
    const Vec3 outward{0, sine(50), -cosine(50)};
    const Model upright = itemModel(Item::keyUgly).centred().roll(-76).scale(scale).at(0, 0.035 * scale, 0);
    return upright.turn(5).aim(outward).at(quadBikeIgnition);
}

Model lakeChart() {
    Canvas chart(150, 100);
    const Outline shore{{20, 55}, {40, 20}, {80, 28}, {122, 18}, {132, 62}, {90, 84}, {60, 68}};
    chart.fill(palette::cream).polygon(curved(shore, Ends::Closed), palette::sky);
    chart.line(curved({{35, 55}, {60, 42}, {90, 60}, {115, 38}}), 1.5, palette::red)
        .frame({3, 3}, {144, 94}, 1, palette::navy);
    chart.polygon(star(4, 11, 3, {18, 82}), palette::navy);
    return panel(chart, 0.42).tilt(-90);
}

Model anchor() {
    const Material iron = material::iron(0.5);
    Model anchor = rod({0, 0.04, 0}, {0, 1.1, 0}, 0.035, iron);
    // The arc's lowest point is 0.46 - 0.42 = 0.04, where the shank begins. Its ends, 15 degrees
    // below the horizontal, come to y 0.35 and 0.41 out on either side. The flukes are set close
    // to there, so a new radius moves both.
    anchor.add(tube(atDepth(arc({0, 0.46}, 0.42, 195, 345), 0), 0.04, iron));
    anchor.addPair(cone(0.09, 0, 0.22, iron).scale(1, 1, 0.4).roll(-12).at(0.4, 0.3, 0));
    anchor.add(capsule({-0.28, 0.92, 0}, {0.28, 0.92, 0}, 0.03, iron));
    anchor.add(torus(0.08, 0.018, iron)).tilt(90).at(0, 1.17, 0);
    return anchor;
}

/// A line of them, hung up along z.
Model netFloats() {
    // share runs from 0 to 1 along the line: z goes from -1.1 to 1.6, and y sags from 0 at the
    // ends to -0.15 in the middle.
    const auto along = [](double share) { return Vec3{0, -0.6 * share * (1 - share), 2.7 * share - 1.1}; };
    constexpr std::array colours{palette::orange, palette::sky, palette::yellow};
    constexpr int floats = 12;
    Model line;
    for (int index = 0; index < floats; ++index) {
        // Each float sits in the middle of its twelfth and its piece of cord spans that twelfth,
        // so the pieces meet end to end: the first runs from 0 to 1/12, with its float at 1/24.
        const double share = (index + 0.5) / floats;
        line.add(rod(along(share - 0.5 / floats), along(share + 0.5 / floats), 0.006, material::straw(palette::tan)));
        line.add(ellipsoid({0.036, 0.036, 0.052}, material::plastic(colours[index % 3]))).at(along(share));
    }
    return line;
}

/// The boat, in whose cabin someone has been doing odd jobs.
Model boatCorner() {
    Model boat = cabinCruiser();
    // Raised by 0.003 so that the chart and the counter don't share one plane.
    boat.add(lakeChart()).turn(172).at(-0.08, counterHeight + 0.003, -0.2);
    boat.add(stormLantern(palette::red, 0.04)).at(-0.6, counterHeight, 0.1);
    boat.add(coffeeMug(palette::blue)).at(-0.48, counterHeight, -0.24);
    boat.add(preserveJar(palette::silver)).at(0.36, counterHeight, 0.08);
    boat.add(bucket(material::plastic(palette::yellow))).scale(0.85).at(0.05, holdFloor, 1.85);
    boat.add(crate({0.4, 0.3, 0.3})).turn(-80).at(0.3, holdFloor, 0.85);
    boat.add(stormLantern(palette::green, 0.12)).scale(0.8).at(0.3, holdFloor + 0.3, 0.85);
    boat.add(crayfishPot()).scale(0.7).turn(-75).at(0.35, holdFloor, 1.35);
    boat.add(ringBuoy()).scale(0.75).tilt(-14).turn(-80).at(0.6, holdFloor + 0.4, 0.35);
    boat.add(netFloats()).at(0.1, holdFloor + 0.66, 1);
    boat.add(fern(2)).scale(0.45).at(-0.35, holdFloor, 1.62);
    boat.add(glassBottle()).roll(90).turn(30).at(-0.3, holdFloor + 0.04, 0.42);
    boat.add(bunting({0, 4.65, -0.8}, {0, 3, 4.1}, 0.25));
    Model place;
    place.add(boat);
    place.add(ringBuoy()).at(0.4, 1.55, -3.9);
    place.add(fitting::stencil("MARIGOLD", 0.17, palette::cream, Face::Serif)).turn(180).at(0, 2.02, -3.83);
    place.add(ladder(2.7)).tilt(-15).turn(-90).at(-2.05, 0, -3.1);
    // The lean brings the ring, 1.17 up the shank, to about 1.14 high and 0.24 nearer the hull,
    // close to x -1.06, where the chain below starts. Another angle here needs another start for
    // the chain.
    place.add(anchor()).tilt(-12).turn(-80).at(-1.3, 0, 2.6);
    place.add(fitting::chain(sagging({-1.06, 1.2, 2.6}, {-0.45, 2.35, 3.6}, 0.3)));
    place.add(crate()).turn(-80).at(-1.75, 0, -1.6);
    place.add(helix(0.2, 0.16, 4, 0.022, material::straw(palette::tan))).at(-1.75, 0.61, -1.6);
    place.add(barrel(palette::teal)).at(-1.7, 0, 3.9);
    place.add(reeds(1)).at(-1.1, 0, 4.6);
    return place;
}

/// A speaker screwed into a plywood box, so that from afar it reads as a speaker and not as a wheel on the boards.
Model boxedSpeaker() {
    // Measured after scaling, since the cabinet is cut to these bounds with 0.035 to spare on each
    // side of the cone.
    const Model speaker = doorSpeaker().scale(1.7);
    const Bounds cone = speaker.bounds();
    const double width = cone.size().x + 0.07;
    const double height = cone.size().y + 0.07;
    constexpr double depth = 0.2;
    Model cabinet = box({width, height, depth}, material::wood(palette::driftwood).dirty(0.5), 0.01);
    cabinet.add(box({width - 0.02, height - 0.02, 0.012}, material::paintedWood(palette::charcoal, 0.1)))
        .at(0, 0.01, depth / 2);
    for (const double x : {-1, 1}) {
        for (const double y : {0, 1}) {
            cabinet.add(cylinder(0.007, 0.006, material::steel(0.3)))
                .tilt(90)
                .at(x * (width / 2 - 0.022), 0.022 + y * (height - 0.044), depth / 2 + 0.012);
        }
    }
    // Taking off the centre and the low z cancels any offset of the speaker from its own origin,
    // so it ends up centred, with its back at z 0.112.
    cabinet.add(speaker).at(-cone.centre().x, height / 2 - cone.centre().y, depth / 2 + 0.012 - cone.low.z);
    return cabinet;
}

Model speakersInTheHold() {
    // Built once, on the first call, and reused by both views that show the speakers; the loop
    // places altered copies of it.
    static const Model cabinet = boxedSpeaker();
    Model pair;
    for (const int side : {-1, 1}) {
        // Both face -x, toward the hole, and 14 degrees inward: the one at z 0.76 is turned by -76
        // and the one at z 1.24 by -104.
        const Model placed = cabinet.tilt(-8).turn(-90 - 14 * side).grounded();
        pair.add(placed).at(-0.48, holdFloor, 1 + 0.24 * side);
    }
    return pair;
}

/// From left to right: the semi, the ATV, the boat.
void semiYard(Stage& stage) {
    stage.camera({0, 1.45, 15}, {0, 1.75, 0}, 68);
    stage.sun(30, 27);
    const Transform semi = placed({-2.1, 0, 0}, 68);
    setUp(stage, semiCorner(), semi);
    setUp(stage, atvCorner(), placed({0.9, 0, 8}, 42));
    setUp(stage, boatCorner(), placed({6.1, 0, -0.8}, 48));
    stage.put(puddle(2.6, 1), {400, 620});
    stage.put(cableDrum(0.9).turn(-68), {1150, 700});
    stage.put(tireStack(1, 3), {980, 680});
    // Tires stacked before the hole in the boat's side: the speakers in its hold are for the boat's own view to show.
    stage.put(tireStack(8, 5), {1050, 505});
    stage.put(propaneBottle(), {1265, 680});
    stage.put(barrel(palette::blue).roll(90).turn(-30).grounded(), {110, 715});
    stage.put(trafficCone(), {265, 690});
    stage.keepClear(Region{60, 300, 420, 560});
    // A copy, so that the changes for this wide view don't reach the others that use yard.
    Yard behind = yard;
    behind.clearing = 22;
    behind.dappled = false;
    behind.weeds = 0.7;
    behind.boundary = 32;
    dressYard(stage, behind);
    // One number governs both speakers: if it isn't shown, the loop ends before the first.
    for (int which = 0; which < 2 && stage.shows(8390); ++which) {
        stage.add(speakerUnderTheTrailer(which), semi);
    }
    if (stage.shows(8394))
        stage.add(sensorOnTheSeat(), semi);
}

/// The cab through its open door, with the sensor on the seat.
void semiCab(Stage& stage) {
    stage.camera({-4.7, 2.05, 1.3}, {-1, 1.36, 0.6}, 62);
    stage.sun(-20, 20);
    setUp(stage, semiCorner());
    stage.add(runawayRabbit(RabbitPose::Sitting, -15)).scale(1.1).turn(-60).at(-0.45, 1.08, -0.72).subject(5044);
    stage.glow({-0.5, 2.55, 0.9}, 0.4);
    dressYard(stage, yard);
    // The sensor goes by 8384 here and by 8394 in semiYard: the number depends on the view, not
    // only on the item.
    if (stage.shows(8384))
        stage.add(sensorOnTheSeat()).subject(5045);
}

/// Under the trailer, where two speakers have been put out of the rain.
void underTheTrailer(Stage& stage) {
    stage.camera({-2.95, 0.62, -5.85}, {-0.8, 0.55, -6.6}, 66);
    stage.sun(-15, 19);
    setUp(stage, semiCorner());
    stage.glow({-1.2, 0.9, -5.8}, 0.25);
    stage.scatter({dockWeed(1), grassTuft(2), wildFlowers(3)},
                  {.count = 40, .smallest = 0.5, .largest = 0.9, .nearest = 3.6, .furthest = 12});
    dressYard(stage, yard);
    for (int which = 0; which < 2 && stage.shows(8388); ++which) {
        stage.add(speakerUnderTheTrailer(which)).subject(5036 + which);
    }
}

// Shared by atv and ignition, which set camera and sun before calling it. The ATV stays at the
// origin, which lets keyInTheIgnition use quadBikeIgnition as it is; the semi and the boat are
// moved round it instead.
void besideTheAtv(Stage& stage) {
    setUp(stage, atvCorner());
    stage.add(barrel(palette::sky, 0.03)).scale(1.2).at(2.1, 0, 2.85); // The rusty key would be lost against the earth.
    setUp(stage, semiCorner(), placed({9.2, 0, 4.4}, -130));
    setUp(stage, boatCorner(), placed({-1, 0, 7.4}, -25));
    Yard trodden = yard;
    trodden.weeds = 0.4;
    trodden.dappled = false;
    dressYard(stage, trodden);
}

/// The ATV, between the semi's nose and the boat's stern.
void atv(Stage& stage) {
    stage.camera({-1.5, 1.55, -1.75}, {0, 0.8, 0.15}, 60);
    stage.sun(15, 28);
    besideTheAtv(stage);
    if (stage.shows(8377))
        stage.add(keyInTheIgnition(2.6));
}

/// Its handlebars, with the key to the gate in the ignition.
void ignition(Stage& stage) {
    stage.camera(quadBikeIgnition + Vec3{-0.02, 0.16, -0.6}, quadBikeIgnition + Vec3{-0.03, 0.04, 0}, 62);
    stage.sun(-20, 30);
    besideTheAtv(stage);
    if (stage.shows(8376))
        stage.add(keyInTheIgnition(1.5)).subject(5064);
}

/// The boat on its blocks, with the tower far behind its bow.
void boatOnBlocks(Stage& stage) {
    stage.camera({-9.6, 2, 1.3}, {0, 2.15, 0.75}, 62);
    stage.sun(-30, 24);
    setUp(stage, boatCorner());

    stage.put(lawnChair(palette::orange).turn(-130), {1090, 690});
    stage.put(bucket(), {985, 690});
    stage.put(puddle(2.2, 3).turn(90), {760, 675});
    stage.put(plankStack(2).turn(15), {130, 690});
    dressYard(stage, yard);
    if (stage.shows(8380))
        stage.add(speakersInTheHold());
    if (stage.shows(8381))
        stage.add(partsTower().shadowless()).turn(20).at(82, 0, 39).subject(5057);
}

/// The cabin, with the drill on the chart and a scrap heap beyond the glass.
void boatCabin(Stage& stage) {
    stage.camera({0.05, 3.36, -1.15}, {-0.08, 3.08, 0}, 72);
    stage.sun(-75, 26);
    // The whole corner goes through withClearGlass, as the camera stands in the cabin and looks
    // out at the heap through its windows.
    stage.add(clearing::withClearGlass(boatCorner()));
    stage.add(scrapHeap(10, 4.6, 3)).at(-4.5, 0, 14);
    dressYard(stage, yard);
    if (stage.shows(8378))
        stage.add(itemModel(Item::drill).sized(0.33)).turn(168).at(-0.06, counterHeight, -0.27).subject(5052);
}

/// The hold, through the hole in the hull.
void boatHold(Stage& stage) {
    stage.camera({-2.05, 1.42, 1.1}, {-0.5, 1.27, 1}, 62);
    stage.sun(25, 18);
    stage.glow({-0.4, holdFloor + 0.8, 1}, 0.3);
    setUp(stage, boatCorner());
    dressYard(stage, yard);
    if (stage.shows(8379))
        stage.add(speakersInTheHold()).subject(5062);
}

// The views are private to the unnamed namespace and are handed out by number here, so a new one
// needs an entry.
const Stages stages{{1567, semiYard}, {1568, semiCab},      {1569, underTheTrailer}, {1563, atv},
                    {1562, ignition}, {1566, boatOnBlocks}, {1564, boatCabin},       {1565, boatHold}};

} // namespace
} // namespace painter
