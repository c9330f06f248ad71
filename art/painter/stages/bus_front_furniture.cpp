/*
 * Furnishes the bus interior section by section, from the ladder behind the partition to the
 * windshield, with z growing toward the front. Small props are built around an origin chosen for
 * hanging, draping or standing, then set into the bus frame that the public functions share.
 * Larger groups are assembled in a frame of their own and turned into place last. Labels given
 * with named() mark single pieces or groups, and some labels are repeated on purpose-built sets of
 * dishes. Only the sleeper in the bunk is kept between calls.
 */
#include "stages/bus_home.h"

#include "landmarks/fittings.h"
#include "people/cast.h"
#include "props/crockery.h"
#include "props/electronics.h"
#include "props/furniture.h"
#include "props/house_lamps.h"
#include "props/keepsakes.h"
#include "props/kitchen.h"
#include "props/plants.h"
#include "props/rabbitry.h"
#include "props/scrap.h"
#include "props/seating.h"
#include "props/signs.h"
#include "props/stores.h"
#include "props/timber.h"
#include "props/wall_hangings.h"
#include "props/workshop.h"
#include "props/wreck.h"

// The front half of the bus, where Odo sleeps.
namespace painter::home {
namespace {

// Height from which the trapdoor, the plant by the television and the hammock cord hang.
constexpr double ceiling = 2.18;
// The z of the partition's rear face; its planks reach 0.04 further forward, and everything fixed
// to either side is offset from here.
constexpr double partition = 1.25;

/// A pot on three cords, `drop` below the origin.
Model hangingPlant(double drop, int seed) {
    Model basket = houseplant(Houseplant::Trailing, seed).at(0, -drop, 0);
    // Cords run from the hook at the origin to 0.17 above the pot's base: a drop of 0.62 ends them
    // at -0.45. Keep drop above 0.17, or they would point upward.
    basket.addRing(rod({}, {0, 0.17 - drop, 0.11}, 0.004, material::cloth(palette::cream)), 3);
    return basket;
}

/// Seen from below, centred on the origin.
Model trapdoor() {
    Model door;
    // Boards 0.155 wide at steps of 0.16 leave thin gaps. Straps, frame and ring all sit lower
    // than the boards, because the underside is the side on view.
    door.addRow(box({0.155, 0.03, 0.8}, material::paintedWood(palette::pink, 0.2)).at(-0.32, 0, 0), 5, {0.16, 0, 0});
    door.addRow(box({0.76, 0.02, 0.07}, material::iron()).at(0, -0.015, -0.25), 2, {0, 0, 0.5});
    door.addRing(box({0.95, 0.06, 0.07}, material::paintedWood(palette::teal)).at(0, -0.04, 0.44), 4);
    door.add(torus(0.06, 0.011, material::metal(palette::brass))).tilt(70).at(0.1, -0.06, -0.1);
    return door;
}

/// Draped over something at the origin.
Model sock(Colour colour) {
    const Material wool = material::cloth(colour);
    Model sock = tube({{0, -0.07, 0.03}, {0, 0.012, 0}, {0, -0.06, -0.035}, {0, -0.2, -0.035}}, 0.02, wool);
    sock.add(capsule({0, -0.2, -0.035}, {0.04, -0.26, -0.035}, 0.021, wool));
    sock.add(sphere(0.022, material::cloth(palette::white))).at(0.042, -0.263, -0.035);
    // The bands have a radius of 0.0215 against the wool's 0.02, so they show on its surface. They
    // sit at -0.09, -0.13 and -0.17, on the straight part of the leg.
    sock.addRow(cylinder(0.0215, 0.018, material::cloth(palette::white)).at(0, -0.09, -0.035), 3, {0, -0.04, 0});
    // Stretching x alone flattens the round tube into cloth, 0.068 wide and still 0.04 thick.
    return sock.scale(1.7, 1, 1);
}

/// Cushions of moss that creep in from the windshield's edges.
Model moss() {
    // A fixed seed gives the same moss on every call. Each pass draws x, reach and size in that
    // order, so an extra draw changes all the growth after it.
    Random random(11);
    Model growth;
    for (int index = 0; index < 2200; ++index) {
        const double x = random.spread(1.18);
        // Squaring crowds the moss against the edge: a draw of 0.5 goes only a quarter of the way
        // in. The noise varies the limit along x, so the border is uneven.
        const double reach = std::pow(random.unit(), 2) * (0.3 + 0.3 * noise({x * 3, 0, 0}));
        // One clump in three grows down from the top edge at 1.84, the rest up from 0.93.
        const double y = index % 3 == 0 ? 1.84 - reach : 0.93 + reach;
        const double size = random.range(0.007, 0.028);
        const Colour colour = palette::pine.mixed(palette::grass, index % 5 * 0.2);
        growth.add(sphere(1, material::turf(colour).inked(0))).scale(size * 1.3, size, 0.008).at(x, y, 5.36);
    }
    growth.add(fern(2)).scale(0.3).at(0.35, 0.9, 5.27);
    growth.add(wildFlowers(1)).scale(0.5).at(0.75, 0.9, 5.28);
    return growth;
}

// Built facing +z, then turned a quarter so that local z runs across the bus: the crossed boards
// at z = -0.28 end up at x = -1.2, against the side. The iron plate's top at 0.925 is where the
// dishes stand.
Model wedgedStove() {
    Model stove = potbellyStove(Fire::Lit, 2.25);
    stove.add(box({0.74, 0.025, 0.5}, material::iron())).at(0, 0.9, 0.1);
    stove.add(teaKettle()).at(-0.22, 0.925, 0.2).named("stove dishes");
    stove.add(cookingPot(palette::sky)).at(0.2, 0.925, 0.2).named("stove dishes");
    stove.add(coffeeMug(palette::cream)).at(0, 0.925, 0.28).named("stove dishes");
    for (const double slant : {-24, 20}) {
        stove.add(box({1.05, 0.12, 0.025}, material::wood(palette::driftwood))).roll(slant).at(0, 1.3, -0.28);
    }
    stove.add(woodenTub(0.17)).at(-0.25, 0, 0.45);
    // Five logs of growing length, 0.3 to 0.4, stand 72 degrees apart in the tub; the added vector
    // repeats the tub's position and must change with it.
    for (const int log : {0, 1, 2, 3, 4}) {
        stove.add(cylinder(0.045, 0.3 + 0.025 * log, material::bark()))
            .tilt(8)
            .turn(log * 72)
            .at(around(0.06, log * 72) + Vec3{-0.25, 0.03, 0.45});
    }
    stove.add(bucket()).at(0.33, 0, 0.42);
    stove.add(crate({0.55, 0.42, 0.4}, Lid::On, palette::teal)).at(0.72, 0, -0.08);
    stove.add(jarRow(0.5, 3)).at(0.72, 0.42, -0.12);
    stove.add(carrotHeap(5)).scale(0.7).at(0.72, 0.42, 0.02);
    return stove.turn(90).at(-0.92, 0, 4.82);
}

} // namespace

Model stairwell() {
    Model well;
    well.add(trapdoor()).at(0, ceiling, 0.4).named("trapdoor");
    well.add(ladder(2.2)).tilt(-8).turn(180).at(-0.22, 0, 0.48).named("ladder");
    // The two halves leave an opening from x = -0.58 to 0.58, which the 1.2 wide curtains overlap
    // slightly.
    well.addPair(block({0.58, 0, partition}, {1.2, 2.05, partition + 0.04}, material::planks(0x9a6a3e)));
    well.add(block({-1.08, 1.95, partition - 0.01}, {1.08, ceiling, partition + 0.05},
                   material::paintedWood(palette::maroon)));
    // One curtain for each face of the partition, at z = 1.30 and 1.24, each 0.01 clear of the
    // planks; the second is turned to face the ladder.
    for (const double side : {0, 180}) {
        well.add(curtains({1.2, 1.5}, palette::maroon)).turn(side).at(0, 1.18, partition + (side > 0 ? -0.01 : 0.05));
    }
    well.add(cupboard({0.66, 0.85, 0.5}, palette::teal)).turn(180).at(0.87, 0, 0.92);
    well.add(dirtyDishes({0.58, 0.4}, 4)).at(0.86, 0.85, 0.9).named("dresser dishes");
    well.add(hangingPlant(0.62, 1)).at(0.92, 2.15, 0.62).named("hanging plant");
    well.add(warningBoard(Warning::FallingLoad))
        .scale(0.42)
        .roll(5)
        .turn(180)
        .at(0.55, 1.93, 1.08)
        .named("ladder sign");
    // Shelf and carton use the same height, 0.85 and then 1.4, so a change to one must be made to
    // the other.
    for (const int tier : {0, 1}) {
        well.add(shelf(0.6, 0.36)).turn(180).at(-0.9, 0.85 + tier * 0.55, partition);
        well.add(oddsAndEnds(tier + 7))
            .scale(0.9)
            .turn(180)
            .at(-0.9, 0.85 + tier * 0.55, 1.03)
            .named(tier == 0 ? "low carton" : "high carton");
    }
    well.add(racePoster(0.42, 21)).roll(3).at(-0.95, 1.5, partition + 0.045);
    well.add(framedPicture(2, 0.36)).at(0.95, 1.65, partition + 0.045);
    return well;
}

Model televisionCorner() {
    // Scaling comes before anything is added, so the plate, television and cup keep their own
    // sizes and stand at full-scale heights: plate at 0.5, television on it at 0.52.
    Model set = cubedCar(palette::rust, 2).scale(0.55).named("television stand");
    set.add(box({0.72, 0.02, 0.5}, material::treadPlate(0.6))).at(0, 0.5, 0);
    set.add(television()).at(0, 0.52, 0).named("television");
    set.add(trophyCup(3)).scale(0.5).at(-0.22, 1, 0.05);
    // Only the stand and what is on it take this turn and position; the crates and plants added
    // next are given in the bus frame.
    Model corner = set.turn(42).at(-0.78, 0, 1.98);
    corner.add(crate({0.45, 0.3, 0.36})).turn(85).at(-0.98, 0, 2.68);
    corner.add(oddsAndEnds(1)).scale(0.75).turn(75).at(-0.98, 0.3, 2.68).named("left of television");
    corner.add(crate({0.36, 0.3, 0.3}, Lid::On, palette::mustard)).turn(10).at(-0.32, 0, 1.52);
    corner.add(oddsAndEnds(3)).scale(0.7).turn(25).at(-0.32, 0.3, 1.52).named("right of television");
    corner.add(hangingPlant(1, 2)).at(-0.42, ceiling, 1.55).named("television plant");
    corner.add(houseplant(Houseplant::Spiky, 3)).scale(1.3).at(-1, 0, 3.2);
    return corner;
}

Model bunk() {
    // Built on the first call and reused. Being const, it stays unmirrored, and each call places
    // its own result.
    static const Model sleeper = odoInHammock();
    Model bunk = sleeper.mirror().turn(-90).at(0.72, 0.2, 2.6).named("Odo");
    bunk.add(rod({0.72, 1.55, 4}, {0.72, ceiling, 4.1}, 0.008, material::cloth(palette::straw)));
    bunk.add(crate({0.4, 0.36, 0.36})).turn(8).at(0.5, 0, 3.3);
    bunk.add(stormLantern(palette::teal, 0)).at(0.42, 0.36, 3.36);
    bunk.add(bottleClutter(0.6, 2)).at(0.7, 0, 2.5);
    bunk.add(plateStack(2, 5)).at(0.3, 0.01, 2.85);
    return bunk;
}

// Pieces are set in the hammock's frame and follow its sag, from 0.64 in the middle to 0.93 near
// the end. The closing scale and lift put the cushion at 0.92 + 0.84 * 0.64 = 1.46, and the half
// turn swaps left and right.
Model junkHammock() {
    Model sling = hammock(palette::green);
    sling.add(oddsAndEnds(4)).scale(0.8).roll(-16).turn(10).at(-0.5, 0.72, 0);
    sling.add(steelToolbox(palette::red)).scale(0.8).roll(20).at(0.52, 0.76, 0.05);
    sling.add(toaster()).roll(30).turn(20).at(0.86, 0.93, 0);
    sling.add(trafficCone()).scale(0.6).roll(40).at(-0.75, 0.92, -0.1);
    sling.add(spareWheel()).scale(0.6).tilt(-20).at(0.36, 0.72, -0.2);
    sling.add(cushion(material::plaid(palette::navy, palette::sky))).at(0, 0.64, 0.05);
    sling.add(helix(0.06, 0.3, 6, 0.01, material::steel(0.4))).roll(60).at(-0.22, 0.76, 0.3);
    sling.add(tube({{0.3, 0.8, 0.2}, {0.35, 0.83, 0.42}, {0.4, 0.55, 0.45}, {0.55, 0.6, 0.44}, {0.6, 0.92, 0.38}},
                   0.012, material::rubber(palette::orange)));
    return sling.scale(0.84).turn(180).at(0, 0.92, 4.2).named("junk hammock");
}

Model cockpit() {
    Model cab;
    cab.add(moss());
    cab.add(wedgedStove());
    Model socks;
    const std::array colours{palette::red, palette::mustard, palette::blue};
    for (const int index : {0, 1, 2}) {
        // Points on a circle of radius 0.27, at 250, 135 and 20 degrees, tipped by 25 degrees.
        // Each sock is built to drape over its origin, so it only needs moving here and a lift of
        // 0.015.
        const Vec3 rim = Transform::rotation({1, 0, 0}, -25).point(around(0.27, 250 - index * 115));
        socks.add(sock(colours[index])).at(rim + Vec3{0, 0.015, 0});
    }
    cab.add(socks).at(0.7, 0.9, 4.72).named("steering wheel");
    cab.add(cushion(material::plaid(palette::orange, palette::cream))).at(0.7, 0.48, 4.2).named("driver's seat");
    cab.add(fitting::lever(0.62, palette::red)).roll(8).at(0.1, 0, 4.62).named("gear lever");
    cab.add(deskLamp(palette::red, 0.15)).scale(0.9).turn(-130).at(1.12, 0.9, 5.1).named("reading lamp");
    cab.add(plateStack(4, 2)).at(0, 0.9, 5.13).named("dash dishes");
    // The mug stands on the plate stack that starts at 0.9, so its height depends on that stack.
    cab.add(coffeeMug(palette::yellow)).turn(170).at(0, 0.965, 5.13).named("dash dishes");
    Model dials = block({-0.17, 0.6, 4.965}, {0.3, 0.84, 4.99}, material::wood(palette::brown));
    // Turned to face the cabin and set 0.005 in front of the board at z = 4.965. The gauges sit at
    // x = -0.08, 0.06 and 0.2, inside the board's -0.17 to 0.3.
    dials.addRow(fitting::gauge(0.055, 0).turn(180).at(-0.08, 0.76, 4.96), 3, {0.14, 0, 0});
    dials.addRow(sphere(0.016, material::plastic(palette::cream)).at(-0.1, 0.645, 4.96), 5, {0.08, 0, 0});
    cab.add(dials).named("dials");
    cab.add(block({-1.2, 0, 5.24}, {1.2, 0.86, 5.27}, material::planks(palette::timber)));
    cab.add(wovenRug({0.8, 0.6}, palette::teal)).turn(80).at(-0.25, 0, 4.6);
    return cab;
}

} // namespace painter::home
