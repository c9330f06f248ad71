/*
 * Models the groups of things around the courtyard, from the gate and the guard's booth to the
 * water tower and the front of the bus. The gate, booth and exit are built about their own origin
 * and each pairs with a site that the caller applies. The tower, the porch, the middle deck and
 * the two things to take come back already in the grounds' measures and are added as they are.
 * Several heights are agreed between methods by plain numbers, so moving a piece means moving what
 * rests on it.
 */
#include "stages/courtyard.h"

#include "items/items.h"
#include "landmarks/fittings.h"
#include "landmarks/palace.h"
#include "props/barrel.h"
#include "props/crockery.h"
#include "props/fences.h"
#include "props/house_lamps.h"
#include "props/keepsakes.h"
#include "props/machinery.h"
#include "props/overhead.h"
#include "props/scrap.h"
#include "props/seating.h"
#include "props/sheds.h"
#include "props/signs.h"
#include "props/stores.h"
#include "props/timber.h"
#include "props/tire.h"
#include "props/wall_hangings.h"
#include "props/workshop.h"
#include "props/wreck.h"
#include "stages/bus_home.h"

// What stands around the courtyard.
namespace painter::grounds {
namespace {

constexpr Vec3 towerFoot{13.5, 0, -2.6};
constexpr double towerHeight = 4.2;

/// Odo's arms: a crown over a tire. Centred, facing +z.
Model crest(double width) {
    // The disc is 1 across, so the scale at the end is the width itself: crest(0.7) has a disc 0.7
    // wide.
    Model arms = extrusion(circle(0.5), 0.04, material::paint(palette::pink, 0.15));
    arms.add(torus(0.5, 0.05, material::rubber())).tilt(90);
    // Only the right half is listed. Its first and last points lie on x = 0, where the two halves
    // meet.
    const Outline crown = symmetric({{0, -0.2}, {0.26, -0.2}, {0.34, 0.2}, {0.15, 0.02}, {0, 0.3}});
    arms.add(extrusion(crown, 0.08, material::paint(palette::yellow, 0.05)));
    return arms.scale(width);
}

Model barrelOfFlowers(Colour colour, int seed) {
    Model planter = barrel(colour);
    planter.add(houseplant(Houseplant::Geranium, seed)).scale(2, 1.4, 2).at(0, 0.66, 0);
    return planter;
}

/// A bucket with a face and a cap, on a coat: Odo's only member of staff.
Model dummyGuard() {
    Model guard = box({0.56, 1.3, 0.28}, material::cloth(palette::navy), 0.12);
    // Three buttons, at 0.95, 1.05 and 1.15, on the coat's front: z = 0.14 is half its depth of
    // 0.28.
    guard.addRow(sphere(0.02, material::metal(palette::brass)).at(0, 0.95, 0.14), 3, {0, 0.1, 0});
    guard.add(cone(0.15, 0.125, 0.28, material::galvanised())).at(0, 1.3, 0);
    Canvas face(100, 80);
    face.disc({30, 22}, 9, palette::black).disc({70, 22}, 9, palette::black);
    // The eyes at 22 are above this stroke, so y runs down the canvas and the ends at 62 droop
    // below the middle at 48.
    face.line(curved({{12, 62}, {32, 52}, {50, 48}, {68, 52}, {88, 62}}), 12, palette::brown);
    guard.add(decal(face, 0.2, 0.08)).at(0, 1.44, 0.13);
    // The bucket spans 1.3 to 1.58, so the cap starts 0.02 below its top and leaves no gap.
    guard.add(cone(0.135, 0.18, 0.1, material::cloth(palette::navy))).at(0, 1.56, 0);
    guard.add(ellipsoid({0.13, 0.012, 0.13}, material::plastic(palette::black))).at(0, 1.57, 0.1);
    return guard;
}

Model boothShell() {
    const auto hatch = [](Vec3 point) {
        // Negative inside the cut: x within 0.85 of the middle, y from 1.1 to 2.1 and z beyond
        // 0.9. The point {0, 1.6, 1.2} gives max(-0.85, -0.5, -0.3) = -0.3 and is cut away. At the
        // back z is negative, so 0.9 - z is positive and the wall stays.
        return std::max({std::abs(point.x) - 0.85, std::abs(point.y - 1.6) - 0.5, 0.9 - point.z});
    };
    return carved(shippingContainer(palette::teal, 0, 0, 3.4).turn(90), hatch, 0.3).anchored();
}

/// A sawn-off drum and a bucket, a grill's length apart.
Model barbecue() {
    Model hearth;
    hearth.add(barrel(palette::red, 0.45)).scale(1, 0.58, 1).at(0.42, 0, 0);
    // Stands on the block of bricks added next, which is 0.15 high.
    hearth.add(bucket()).scale(1.25).at(-0.42, 0.15, 0).named("barbecue bucket");
    hearth.add(box({0.44, 0.15, 0.36}, material::bricks())).at(-0.42, 0, 0);
    // The fixed seed lays the coals alike on each call, within 0.22 of the drum's middle.
    Random random(4);
    for (int coal = 0; coal < 26; ++coal) {
        const Vec3 place = random.inDisc(0.22);
        hearth.add(rock({0.08, 0.05, 0.07}, coal, material::matte(palette::charcoal))).at(place + Vec3{0.42, 0.5, 0});
    }
    return hearth;
}

} // namespace

// At -90 the gate's +z looks to -x, toward the palace, and the track along its -z leads out of the
// yard. z = 3.5 is the middle of the gap from 1 to 6 that fences() leaves at x = 16.5.
Transform gateSite() {
    return site({16.5, 0, 3.5}, -90);
}

Model gatehouse() {
    const Material steel = material::paint(palette::orange, 0.3);
    Model gate;
    gate.add(yardGate(FenceKind::ChainLink, 3.6, 0, palette::teal)).named("gate");
    gate.addPair(fitting::lattice(3.4, 0.45, 0.35, 6, 0.03, steel).at(2.25, 0, 0));
    gate.addPair(stormLantern(palette::red, 0).scale(1.5).at(2.25, 3.4, 0));
    for (const double drop : {0.0, 0.3}) {
        gate.add(tube({{-2.25, 3.2 - drop, 0}, {0, 3.7 - drop, 0}, {2.25, 3.2 - drop, 0}}, 0.035, steel));
    }
    for (const double x : {-1.7, -1.05, 1.05, 1.7}) {
        // The lamps follow the arch by falling with the square of x: 3.44 at 1.05 from the middle
        // and 3.26 at 1.7, which keeps them between the two bars.
        gate.add(fitting::roundLamp(0.15)).at(x, 3.55 - 0.1 * x * x, 0.05);
    }
    gate.add(crest(1.05)).at(0, 3.55, 0.08);
    gate.add(wayBoard(WayTo::VisitorsGate)).scale(0.8).roll(4).at(-0.9, 1.55, 0.06);
    gate.add(bunting({-2.2, 2.85, 0.1}, {2.2, 2.85, 0.1}, 0.25));
    gate.add(barrelOfFlowers(palette::pink, 1)).at(-2.6, 0, 0.9).named("left barrel");
    gate.add(barrel(palette::orange)).at(-3.25, 0, 0.7).named("left barrel");
    gate.add(barrelOfFlowers(palette::orange, 2)).at(2, 0, 0.6).named("right barrel");
    for (const double x : {-3.1, 3.0, 3.9}) {
        gate.add(spareWheel(palette::pink)).at(x, 1.2 + 0.05 * x, 0.15);
    }
    gate.add(block({-1.9, 0, -30}, {1.9, 0.006, 0}, material::earth()));
    gate.add(wreck({.body = BodyType::Pickup, .colour = palette::mint})).turn(35).at(-2.6, 0, -7);
    gate.add(junkFridge()).turn(-20).at(2.2, 0, -5);
    gate.add(junkWasher()).turn(10).at(2.5, 0, -4.2);
    return gate;
}

Transform boothSite() {
    return site({13.6, 0, 8.5}, -145);
}

Model guardBooth() {
    // Carved once and kept. Each call fills a copy, so the shared shell stays bare.
    static const Model shell = boothShell();
    Model booth = shell;
    // The hole is 1.7 by 1 and the frame's opening 1.66 by 0.96, so the frame laps over the cut
    // edge by 0.02 on each side.
    booth
        .add(extrusion(rectangle({1.86, 1.16}), {rectangle({1.66, 0.96})}, 0.16, material::paintedWood(palette::cream)))
        .at(0, 1.6, 1.2);
    // Level with the hatch's lower edge, 1.6 - 0.5 = 1.1. The mug and the plant stand at the same
    // height.
    booth.add(home::shelf(1.9, 0.35)).at(0, 1.1, 1.24);
    booth.add(awning({2.3, 2.45, 0.9}, palette::pink)).at(0, 0, 1.24);
    // Raised by 0.3, the face comes to 1.44 + 0.3 = 1.74, within the hatch's 1.1 to 2.1.
    booth.add(dummyGuard()).at(-0.2, 0.3, 0.85);
    booth.add(pendantLamp(0.3, palette::green, 0.7)).at(0.4, 2.45, 0.7);
    booth.add(coffeeMug(palette::red)).at(0.25, 1.1, 1.45);
    booth.add(houseplant()).at(0.7, 1.1, 1.42);
    booth.add(warningBoard(Warning::NoEntry)).scale(0.75).roll(-5).at(-1.32, 1.6, 1.26);
    booth.add(racePoster(0.5)).roll(3).at(1.35, 1.6, 1.26);
    booth.add(fitting::beacon()).scale(2).at(-1.2, 2.6, 0.9);
    booth.add(crest(0.8)).at(0, 3.02, 1.1);
    booth.add(fitting::flue(0.08, 0.9)).at(1.2, 2.6, 0);
    booth.add(barbecue()).at(-0.25, 0, 2.75);
    booth.add(lawnChair(palette::orange)).turn(-25).at(0.78, 0, 2.3);
    booth.add(oddsAndEnds(1)).turn(25).at(-1.35, 0, 2.6).named("left oddments");
    booth.add(oddsAndEnds(6)).turn(-30).at(1.4, 0, 2.65).named("right oddments");
    booth.add(propaneBottle()).at(-1.45, 0, 1.6);
    booth.add(bottleClutter(0.5, 4)).at(0.1, 0, 1.6);
    booth.add(fence(FenceKind::Planks, 0.9, 1.5, 3, palette::pink)).at(-2.15, 0, 1.1);
    return booth;
}

// The site is applied here, so the result is added without one. The place is in the booth's
// measures: over the barbecue that guardBooth() puts at {-0.25, 0, 2.75}, and just above its coals
// at 0.5. Move the two together.
Model grillOnBarbecue() {
    // Grounded after the tilt, so that the height given to at() is that of the lowest edge.
    const Model grill = itemModel(Item::grillFrontRadu).roll(-10).centred().sized(1.1).tilt(-42).grounded();
    Model placed;
    placed.add(Part(grill.at(-0.27, 0.52, 2.82), boothSite())).named("grill");
    return placed;
}

Transform exitSite() {
    return site({4.6, 0, 12}, 152);
}

Model cargoExit() {
    // The stairs, the deck and the crate on it share this height.
    constexpr double landing = 1.3;
    const Material beams = material::paintedWood(palette::orange);
    Model way = woodenStairs(landing, 1.4, palette::tan).at(0, 0, 1);
    way.add(plankDeck({1.9, landing, 2.4})).at(0, 0, -2);
    way.addPair(box({0.16, 3.7, 0.16}, beams).at(0.95, 0, -0.85));
    way.add(box({2.5, 0.22, 0.2}, material::hazard())).at(0, 3.5, -0.85);
    way.add(wayBoard(WayTo::ParkingLot)).scale(1.1).roll(-4).at(0, 3.55, -0.72);
    // Hangs from the beam at 3.5 down to 2.9, where the hook takes over, 1.6 above the landing.
    way.add(fitting::chain({{0.55, 3.5, -0.85}, {0.55, 2.9, -0.85}}));
    way.add(fitting::hook()).at(0.55, 2.9, -0.85);
    way.add(crate({0.5, 0.45, 0.5})).turn(12).at(-0.55, landing, -1.6);
    Model yard;
    yard.add(way).named("steps");
    yard.add(shed({.size = {3, 2.7, 3.4}, .colour = palette::orange, .front = {{0.4, {1, 0.8}, 1.1}}}))
        .at(-2.8, 0, -0.6);
    yard.add(houseplant(Houseplant::Tree, 2)).at(-1.35, 0, 1.5);
    yard.add(scrapHeap(1.9, 0.9, 5)).at(-2.6, 0, 2.1);
    yard.add(shed({.size = {2.8, 2.5, 3},
                   .cladding = Cladding::Tin,
                   .colour = palette::mint,
                   .roof = RoofShape::LeanTo,
                   .front = {{0.5, {0.9, 0.7}, 1.2}}}))
        .turn(-12)
        .at(3.1, 0, -1.2);
    yard.add(waterTank(palette::pink, 1.2)).scale(0.62).at(1.7, 0, 0.9).named("rain tank");
    yard.add(scrapHeap(6, 2.6, 3)).at(-1.5, 0, -6.5);
    yard.add(trafficCone()).at(0.95, 0, 1.7);
    return yard;
}

Model waterTower() {
    const Material steel = material::paint(palette::teal, 0.35);
    Model tower = fitting::lattice(towerHeight, 2.8, 2, 3, 0.07, steel);
    // The lattice is 2.8 wide at the foot, so its legs stand 1.4 out each way, and the footings
    // with them.
    tower.addRing(box({0.5, 0.25, 0.5}, material::concrete()).at(1.4, 0, 1.4), 4);
    // These planks are 0.1 thick, which is why the tank and the railing start at towerHeight +
    // 0.1.
    tower.add(cylinder(1.6, 0.1, material::planks(palette::driftwood))).at(0, towerHeight, 0);
    tower.add(waterTank(palette::pink, 0)).scale(1.25, 1.05, 1.25).turn(-50).at(0, towerHeight + 0.1, 0);
    // The arc goes the full 360 degrees to close the railing, 0.05 inside the edge of the planks.
    tower.add(fitting::railing(atHeight(arc({}, 1.55, 0, 360, 13), towerHeight + 0.1), steel, 0.7));
    tower.add(fitting::ladder(towerHeight, steel)).tilt(-4).turn(-90).at(-1.6, 0, 0);
    // Drops down the middle of the tower, crosses at 1.2 and ends at 1, over the rain barrel that
    // shares its x and z.
    tower.add(pipeRun({{0, towerHeight, 0}, {0, 1.2, 0}, {-0.8, 1.2, 1.9}, {-0.8, 1, 1.9}}, 0.06, palette::orange));
    tower.add(barrel(palette::blue)).at(-0.8, 0, 1.9).named("rain barrel");
    tower.add(bucket()).at(-1.4, 0, 2.2);
    tower.add(warningBoard(Warning::FallingLoad)).roll(5).at(0.3, 2.1, 1.3);
    return tower.at(towerFoot);
}

Model porch() {
    Model porch;
    // Two crates make the steps, 0.55 high by the bus and 0.28 in front, and meet at about x =
    // 1.93.
    porch.add(crate({0.5, 0.55, 1.1})).at(1.68, 0, 0);
    porch.add(crate({0.45, 0.28, 1.1})).at(2.15, 0, 0);
    porch.add(stickerSign(2)).turn(100).at(1.95, 0, 1.95).named("sticker sign");
    porch.add(stormLantern(palette::red, 0)).scale(1.2).at(1.5, 2.35, -0.75);
    porch.add(beam({1.3, 2.84, -0.75}, {1.55, 2.84, -0.75}, 0.025, 0.025, material::iron()));
    porch.add(crest(0.7)).turn(90).at(4.26, 3.9, 0);
    // The three strings share their ends at z = -2 and z = 2, so they hang as one line.
    porch.add(stringLights({4.22, 3.2, -4.4}, {4.22, 3.2, -2}, 0.25));
    porch.add(stringLights({4.22, 3.2, -2}, {4.22, 3.2, 2}, 0.3));
    porch.add(stringLights({4.22, 3.2, 2}, {4.22, 3.2, 4.4}, 0.25));
    // plateByTheDoor() rests its plate on this crate: the 0.75 there is the crate's height. Keep
    // both in step.
    porch.add(crate({0.7, 0.75, 0.55}, Lid::On, palette::teal)).turn(115).at(1.85, 0, -1.45);
    porch.add(houseplant(Houseplant::Spiky, 1)).scale(1.3).at(2.3, 0, -0.85);
    porch.add(houseplant(Houseplant::Geranium, 3)).scale(1.4).at(2.2, 0, 0.9);
    porch.add(armchair(palette::pink)).turn(70).at(2.1, 0, 2.9);
    porch.add(scrapHeap(1.7, 0.9, 2)).at(2.2, 0, -2.9);
    porch.add(scrapHeap(2.2, 1.1, 6)).at(3, 0, 6.2);
    for (const double z : {-3.5, -2.3, 2.45, 3.75}) {
        Model planter = box({0.22, 0.16, 0.95}, material::paintedWood(palette::teal));
        // The seed comes from z, so each box grows its own flowers: -3.5 gives 18.5 and 3.75 gives
        // 83.75. The 50 keeps it above zero.
        planter.addRow(houseplant(Houseplant::Geranium, z * 9 + 50).scale(0.8).at(0, 0, -0.32), 3, {0, 0, 0.32});
        porch.add(planter).at(1.46, 1.66, z);
    }
    porch.add(barrelOfFlowers(palette::teal, 4)).at(4.65, 0, 2.3);
    porch.add(barrelOfFlowers(palette::yellow, 5)).at(4.7, 0, -2.9);
    porch.add(parasol(palette::pink)).scale(0.9).at(3.3, palaceRoofDeckHeight, -3.6);
    return porch;
}

Model plateByTheDoor() {
    const Model plate = itemModel(Item::licensePlateWhite).roll(-7).centred().sized(0.74).tilt(-12).grounded();
    return plate.turn(112).at(1.9, 0.75, -1.45).named("plate");
}

Model middleDeck() {
    // The height of the table's top, which goes with a drum of size 1.15: change one and the other
    // must follow, or the things on the table float or sink.
    constexpr double top = 0.69;
    Model table = cableDrum(1.15).tilt(90).grounded();
    table.add(coffeeMug(palette::yellow)).at(0.05, top, 0.42);
    table.add(oilCan()).turn(40).at(-0.22, top, 0.38);
    table.add(steelToolbox(palette::red)).scale(0.8).turn(110).at(-0.36, top, -0.14).named("table junk");
    table.add(box({0.4, 0.004, 0.5}, material::cloth(palette::navy))).turn(14).at(0.14, top, 0);
    Model deck;
    deck.add(table).at(2.6, 0, 6.3);
    deck.add(waterTank(palette::sky, 1)).scale(0.45).turn(100).at(1.95, 0, 7.08).named("deck tank");
    deck.add(box({0.08, 1.9, 0.08}, material::wood())).at(1.5, 0, 5.75);
    deck.add(beam({1.5, 1.8, 5.75}, {1.85, 1.8, 5.75}, 0.05, 0.05, material::wood()));
    deck.add(stormLantern(palette::red, 0.3)).scale(1.2).at(1.8, 1.3, 5.75).named("deck lantern");
    deck.add(stringLights({1.5, 1.9, 5.75}, {1.5, 1.9, 7.55}, 0.2));
    deck.add(box({0.08, 1.9, 0.08}, material::wood())).at(1.5, 0, 7.55);
    deck.add(crate({0.4, 0.45, 0.4})).at(2.25, 0, 5.4);
    // Stands on the crate above, which is 0.45 high.
    deck.add(bucket(material::paint(palette::yellow))).at(2.25, 0.45, 5.4).named("deck bucket");
    deck.add(foldingChair(palette::pink)).turn(-150).at(3.2, 0, 7.1);
    deck.add(houseplant(Houseplant::Tree, 3)).scale(0.7).at(1.8, 0, 4.9);
    deck.add(oddsAndEnds(9)).turn(80).at(1.75, 0, 6.1);
    // Lifted last, so the heights above are measured from the deck and not from the ground.
    return deck.at(0, palaceMiddleDeckHeight, 0);
}

} // namespace painter::grounds
