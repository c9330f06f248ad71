/*
 * Builds the models of the grounds from shared props and a few small helpers, setting each piece
 * by fixed coordinates. Deck pieces are gathered in the common frame of the grounds and lifted to
 * deckHeight as one, while the bathroom is built around its own origin and placed through
 * bathroomSite(). The camera for that room also decides where the shower goes, so the view and the
 * plumbing move together. Site functions are shared by models that are returned separately but
 * must line up, such as the spring chair and its shocks. Nothing is kept between calls.
 */
#include "stages/courtyard.h"

#include "car/parts.h"
#include "items/items.h"
#include "landmarks/fittings.h"
#include "props/barrel.h"
#include "props/crockery.h"
#include "props/fences.h"
#include "props/furniture.h"
#include "props/house_lamps.h"
#include "props/keepsakes.h"
#include "props/machinery.h"
#include "props/plants.h"
#include "props/rabbitry.h"
#include "props/scrap.h"
#include "props/seating.h"
#include "props/sheds.h"
#include "props/stores.h"
#include "props/timber.h"
#include "props/wall_hangings.h"
#include "props/workshop.h"
#include "props/wreck.h"
#include "stages/bus_home.h"

// What stands behind the bus: the deck, the bathroom and the vegetables.
namespace painter::grounds {
namespace {

// The post is cut to this height, and the board and armchair are placed from it, so all three move
// together. The shocks do not follow: chairShocks() has its own scale.
constexpr double chairSeatHeight = 0.62;
// Where the watering can's rose should appear in the bathroomCamera() picture; shower() turns it
// into a point in the room.
constexpr Vec2 showerPixel{1100, 150};

/// Lit headlamps on a sagging cable, looking toward +x and -z.
Model headlampString(Vec3 from, Vec3 to) {
    constexpr double sag = 0.35;
    constexpr int lamps = 8;
    Model string = tube(sagging(from, to, sag), 0.01, material::rubber());
    Model headlamp = lathe({{0, -0.1}, {0.07, -0.07}, {0.11, 0}, {0.115, 0.02}, {0.1, 0.02}}, material::chrome());
    headlamp.add(ellipsoid({0.1, 0.035, 0.1}, material::glow(palette::lamplight, 1.6))).at(0, 0.015, 0);
    // Each lamp sits in the middle of its share of the cable, from 0.5 / 8 = 0.0625 to 0.9375, so
    // none lands on an end where two strings meet.
    for (int index = 0; index < lamps; ++index) {
        const double share = (index + 0.5) / lamps;
        // The drop is a parabola, zero at both ends and equal to sag halfway: index 3 has a share
        // of 0.4375 and hangs 0.345 below the straight line. Use the same sag as the tube, or the
        // lamps leave the cable.
        const Vec3 hook = mix(from, to, share) - Vec3{0, 4 * sag * share * (1 - share), 0};
        // A tilt of 105 points the lamp 15 degrees below level, and the turn cycles through 110,
        // 128 and 146. The 0.115 is the lamp's widest radius, which puts its rim at the cable.
        string.add(headlamp).tilt(105).turn(110 + index % 3 * 18).at(hook - Vec3{0, 0.115, 0});
    }
    return string;
}

Model seatingArea() {
    Model lounge;
    lounge.add(wovenRug({2.4, 1.6}, palette::teal)).at(0.2, 0, 0.95);
    lounge.add(sofa(palette::maroon, 3)).named("sofa");
    lounge.add(cushion()).tilt(65).at(-0.65, 0.62, -0.02);
    lounge.add(cushion(material::plaid(palette::cream, palette::teal))).tilt(60).roll(10).at(0.68, 0.62, 0);
    lounge.add(armchair()).turn(-35).at(1.75, 0, 0.45).named("armchair");
    lounge.add(tornSeat(palette::teal)).turn(50).at(-1.45, 0, 0.9).named("car seat");
    lounge.add(oddsAndEnds(8)).turn(-12).at(0.65, 0, 1.2).named("lounge carton");
    lounge.add(tireStack(2, 1)).at(-0.25, 0, 1.15);
    // Laid at 0.41 and 0.03 thick, the tabletop ends at 0.44, where the dishes stand.
    lounge.add(cylinder(0.38, 0.03, material::planks())).at(-0.25, 0.41, 1.15);
    lounge.add(dirtyDishes({0.5, 0.4}, 2)).at(-0.25, 0.44, 1.15);
    return lounge;
}

Model wateringCan() {
    const Material tin = material::paint(palette::green, 0.15);
    Model can = cone(0.13, 0.11, 0.28, tin);
    can.add(torus(0.11, 0.012, tin)).tilt(90).at(0.14, 0.16, 0);
    can.add(taperedTube({{-0.1, 0.05, 0}, {-0.22, 0.12, 0}, {-0.32, 0.18, 0}}, 0.03, 0.018, tin));
    Model rose = cone(0.018, 0.075, 0.06, material::metal(palette::brass));
    rose.addRing(sphere(0.007, material::matte(palette::black)).at(0, 0.06, 0.045), 9);
    // Aimed almost along -x from x = -0.31, the 0.06 long rose has its face near x = -0.37 and y =
    // 0.18. The shift on return cancels both, so shower() can scale and roll the can without
    // moving the outlet.
    can.add(rose).aim({-0.5, 0.02, 0.1}).at(-0.31, 0.18, 0);
    return can.at(0.37, -0.18, 0); // With its rose at the origin.
}

// Works in the room's own frame, as bathroomCamera() does. The rose and the valve are found by
// going out along camera rays, so they keep their spots in the picture when the camera changes;
// tub, water, duck and the pipe's end are offsets from the rose and follow it.
Model shower() {
    const Camera camera = bathroomCamera();
    const Vec3 rose = camera.position() + camera.through(showerPixel) * 1.75;
    const Vec3 valve = camera.position() + camera.through({1175, 460}) * 1.7;
    const double riser = valve.z - 0.14;
    Model stall;
    stall.add(wateringCan()).scale(0.85).roll(62).turn(10).at(rose).named("watering can");
    // The pipe climbs 0.14 behind the valve, crosses to x = 1.72 beside the wall at 1.8, rises to
    // 2.3 and returns above the can. The main in kitchenGarden() arrives at that upper corner, so
    // change the two together.
    stall.add(bentTube({{valve.x, 0, riser},
                        {valve.x, 1.4, riser},
                        {1.72, 1.5, riser},
                        {1.72, 2.3, riser},
                        {rose.x + 0.16, 2.3, rose.z},
                        rose + Vec3{0.16, 0.3, 0}},
                       0.022, 0.08, material::metal(palette::copper)));
    stall.add(fitting::steeringWheel(0.19, 0.16)).tilt(90).turn(-25).at(valve).named("valve");
    stall.add(home::woodenTub(0.56)).scale(1, 1.5, 1).at(rose.x - 0.1, 0, rose.z - 0.1);
    stall.add(cylinder(0.54, 0.3, material::water(0x5c9aa6))).at(rose.x - 0.1, 0, rose.z - 0.1);
    Model duck = ellipsoid({0.07, 0.045, 0.05}, material::plastic(palette::yellow));
    duck.add(sphere(0.034, material::plastic(palette::yellow))).at(-0.04, 0.06, 0);
    duck.add(ellipsoid({0.025, 0.008, 0.016}, material::plastic(palette::orange))).at(-0.08, 0.055, 0);
    // The duck's body is centred at 0.33 with a half height of 0.045, so its belly at 0.285 dips
    // just under the water's surface at 0.3.
    stall.add(duck).at(rose.x - 0.25, 0.33, rose.z - 0.3);
    return stall;
}

/// Hangs from the origin, and faces +z.
Model washing(Vec2 size, const Material& cloth) {
    // Folds deepen with v, from a straight top edge to a wavy hem. Depth stays between 0.015 and
    // 0.085, so cloth hung on a wall's face does not cut into it.
    const auto drape = [size](double u, double v) {
        return Vec3{(u - 0.5) * size.x, -v * size.y, 0.02 + 0.035 * v * sine(u * 800) + 0.03 * v};
    };
    return surface(drape, 20, 4, cloth);
}

Model partsCatalog() {
    Canvas cover(100, 135);
    cover.fill(palette::yellow).box({0, 0}, {100, 32}, palette::red).polygon(star(10, 30, 23, {50, 78}), palette::navy);
    cover.disc({50, 78}, 11, palette::yellow).line({{15, 122}, {85, 122}}, 6, palette::navy);
    Model book = extrusion(rectangle({0.24, 0.32}), 0.03, material::matte(palette::white).printed(cover));
    book.add(rod({0, 0.14, -0.02}, {0, 0.15, 0.05}, 0.007, material::iron()));
    return book;
}

} // namespace

// Shared by backDeck() and chairShocks(), so the chair and its shocks stay together. It already
// includes deckHeight.
Transform springChairSite() {
    return site({0.7, deckHeight, -10.2}, 70);
}

Model springChair() {
    Model chair = scrapGear(0.5);
    chair.add(cylinder(0.03, chairSeatHeight, material::iron())).at(0, 0, -0.22);
    chair.add(box({0.82, 0.04, 0.72}, material::paint(palette::orange))).at(0, chairSeatHeight, 0);
    chair.add(armchair(palette::teal)).scale(0.82).at(0, chairSeatHeight + 0.02, 0).named("sprung seat");
    return chair;
}

// The feet are listed outer then inner on each side, so the numbers do not run from left to right:
// "shock 1" stands at x = -0.11 and "shock 2" at 0.34. Reordering the path renames them.
Model chairShocks() {
    Model shocks;
    int index = 0;
    for (const Vec3 foot : Path{{-0.34, 0.06, 0.16}, {-0.11, 0.06, 0.32}, {0.34, 0.06, 0.16}, {0.11, 0.06, 0.32}}) {
        shocks.add(car::unpaintedShock()).scale(1.22).at(foot).named("shock " + std::to_string(index++));
    }
    return Part(shocks, springChairSite());
}

Model backDeck() {
    Model things;
    things.add(seatingArea()).turn(140).at(-1.5, 0, -6.75);
    things.add(flywheelEngine()).scale(0.85).turn(100).at(-3.35, 0, -9.3).named("flywheel engine");
    things.add(oldCompressor(palette::red)).turn(60).at(-0.7, 0, -9.6).named("compressor");
    things.add(fittedWorkbench(1.8, 2)).turn(90).at(-3.5, 0, -11.1);
    things.add(oddsAndEnds(4)).turn(60).at(1.2, 0, -8.7).named("deck carton");
    things.add(pipeRun({{-4, 0, -10.1}, {-4, 2.5, -10.1}, {-4, 2.5, -12}}, 0.06, palette::copper)).named("deck pipes");
    things.add(houseplant(Houseplant::Tree, 4)).at(0.9, 0, -6.1);
    things.add(steelToolbox()).turn(100).at(1.5, 0, -7.9);
    things.add(spilledScrap(1, 3)).scale(0.7).at(0.6, 0, -8.2);
    things.add(oilCan()).at(1.7, 0, -9.3);
    things.add(houseplant(Houseplant::Geranium, 2)).scale(1.3).at(2.1, 0, -6);
    // These posts carry the cable ends at 2.85, a little below their tops at 2.9; both strings
    // meet at the first one.
    for (const Vec3 foot : Path{{-4, 0, -8.6}, {2.3, 0, -11.8}}) {
        things.add(box({0.1, 2.9, 0.1}, material::wood())).at(foot);
    }
    things.add(headlampString({0.9, 2.7, -5.5}, {-4, 2.85, -8.6}));
    things.add(headlampString({-4, 2.85, -8.6}, {2.3, 2.85, -11.8}));
    // The planks span x from -4.2 to 2.4 and z from -11.95 to -5.65. Pieces added afterwards use
    // the frame of the grounds and are not measured from the deck's centre.
    Model deck = plankDeck({6.6, deckHeight, 6.3}, palette::timber).at(-0.9, 0, -8.8);
    deck.add(things).at(0, deckHeight, 0);
    // Added to the deck and not to things, because its site has the deck height in it and would be
    // raised twice.
    deck.add(Part(springChair(), springChairSite())).named("spring chair");
    deck.add(scrapHeap(3.6, 2, 7)).at(-1, 0, -13.6);
    // This stands on the ground as a low step, its near side flush with the deck's edge at x =
    // 2.4.
    deck.add(crate({0.4, 0.15, 1.4})).at(2.6, 0, -8.2);
    return deck;
}

Transform bathroomSite() {
    return site({5.8, 0, -13.4}, 0);
}

// Given in the room's own frame. The eye is at z = 1.25, just inside the front wall at 1.4, and
// looks at the back wall.
Camera bathroomCamera() {
    return {{0, 1.4, 1.25}, {0, 1.02, -1.4}, bathroomLens};
}

// The floor spans 3.6 by 2.8 around the origin and is 0.04 thick, hence the 0.04 under pieces
// standing on it. Those on the back wall sit slightly in front of z = -1.4.
Model bathroom() {
    constexpr double height = 2;
    Model room =
        shedWall({3.6, height + 0.3}, Cladding::Boards, palette::sky, {{.size = {1.1, 2}, .door = -1}}).at(0, 0, 1.4);
    room.add(shedWall({3.6, height}, Cladding::Boards, palette::mint)).at(0, 0, -1.4);
    room.add(shedWall({2.8, height}, Cladding::Tin, palette::sky)).turn(-90).at(1.8, 0, 0);
    room.add(fence(FenceKind::Tin, 2.8, height, 4, palette::orange)).turn(90).at(-1.8, 0, 0);
    room.add(box({3.6, 0.04, 2.8}, material::tiles(palette::cream, palette::teal).dirty(0.6)));
    room.add(shower());
    room.add(partsCatalog()).roll(7).at(-1.4, 1.05, -1.35).named("catalog");
    room.add(home::shelf(0.7, 0.16)).at(0.15, 1.15, -1.38);
    room.add(home::jarRow(0.6, 8)).at(0.15, 1.15, -1.3);
    room.add(extrusion(circle(0.2), 0.02, material::chrome())).at(0.15, 1.62, -1.36);
    room.add(torus(0.2, 0.025, material::paint(palette::red))).tilt(90).at(0.15, 1.62, -1.35);
    room.add(washing({0.4, 0.7}, material::stripes(palette::pink, palette::white))).at(0.95, 1.75, -1.37);
    room.add(framedPicture(0, 0.45)).roll(-4).at(-0.75, 1.55, -1.37);
    room.add(houseplant(Houseplant::Spiky, 2)).scale(1.4).at(-1.45, 0.04, -0.9);
    room.add(bucket()).at(0.1, 0.04, -1.1);
    room.add(wovenRug({0.8, 0.5}, palette::pink)).at(-0.1, 0.04, -0.45);
    room.add(cylinder(0.07, 0.05, material::iron())).at(-0.72, 0.04, -0.95);
    // Outside.
    room.add(washing({0.35, 1.8}, material::stripes(palette::yellow, palette::white))).at(0.4, 1.98, 1.42);
    room.add(washing({0.5, 0.6}, material::plaid(palette::red, palette::cream))).at(-1.2, 2.3, 1.45);
    room.add(leaningSheets(2)).scale(0.6).at(2.5, 0, 1.3);
    // Lengths run 1.7, 1.9, 2.1 and 1.7, and each board is paler than the last. The 2.1 one leans
    // back about 0.36 from z = 1.82, ending just short of the wall's plane at 1.4.
    for (const int board : {0, 1, 2, 3}) {
        room.add(box({0.16, 1.7 + board % 3 * 0.2, 0.03}, material::wood(palette::tan.faded(board * 0.2))))
            .tilt(-10)
            .roll(board * 2 - 2)
            .at(1.1 + board * 0.17, 0, 1.82)
            .named("leaning planks");
    }
    room.add(stormLantern(palette::red, 0)).at(0.8, 1.6, 1.55);
    room.add(barrel(palette::teal)).at(-2.2, 0, 1.2);
    return room;
}

// Placed in the room's frame and then moved by bathroomSite(), so it keeps its spot outside the
// front wall if the bathroom moves. bathroom() does not include it.
Model washerAtTheDoor() {
    return Part(itemModel(Item::washerAndDryer).turn(-6).at(-0.8, 0, 1.9).named("washer"), bathroomSite());
}

Model kitchenGarden() {
    Model garden;
    for (const int row : {0, 1}) {
        Model bed = box({2.4, 0.25, 0.9}, material::planks(palette::driftwood));
        bed.add(box({2.3, 0.27, 0.8}, material::earth(palette::soil, palette::soil)));
        // Integer division puts the plants in pairs: plant 7 gets column 3 and the second line, so
        // x = 0.45 and z = 0.2. The soil's top at 0.27 is their ground.
        for (int plant = 0; plant < 10; ++plant) {
            bed.add(row == 0 ? dockWeed(plant) : wildFlowers(plant))
                .at(-0.9 + plant / 2 * 0.45, 0.27, plant % 2 * 0.4 - 0.2);
        }
        garden.add(bed).turn(12).at(10.4, 0, -9.4 + row * 1.5);
    }
    garden.add(carrotHeap()).at(8.8, 0, -9.4);
    const Vec3 from{8.4, 2.1, -6.4};
    const Vec3 to{12.8, 2.1, -6};
    garden.add(rod(from, to, 0.008, material::cloth(palette::cream)));
    for (const Vec3 top : {from, to}) {
        garden.add(box({0.08, 2.2, 0.08}, material::wood())).at(top.x, 0, top.z);
    }
    const std::array cloths{material::plaid(palette::red, palette::black), material::cloth(palette::white),
                            material::stripes(palette::sky, palette::white), material::cloth(palette::mustard)};
    // Shares of 0.15, 0.38, 0.61 and 0.84 space the cloths about 1.02 apart, leaving 0.17 between
    // them. The turn of -5 follows the line's slant. Another piece needs another entry in cloths.
    for (const int piece : {0, 1, 2, 3}) {
        garden.add(washing({0.85, 0.7 + 0.4 * (piece % 2)}, cloths[piece]))
            .turn(-5)
            .at(mix(from, to, 0.15 + piece * 0.23));
    }
    // The main from the tower to the shower.
    garden.add(
        pipeRun({{12.8, 4, -3.4}, {12.8, 3.2, -6}, {7.52, 2.9, -14.4}, {7.52, 2.3, -14.4}}, 0.035, palette::copper));
    // Extends the 2.2 tall post up to the main's bend at 3.2. The main's far end at x = 7.52 is
    // the bathroom's 5.8 plus the shower pipe's 1.72, typed in by hand, so it does not follow a
    // moved bathroom.
    garden.add(rod({12.8, 2.2, -6}, {12.8, 3.2, -6}, 0.03, material::wood()));
    return garden;
}

} // namespace painter::grounds
