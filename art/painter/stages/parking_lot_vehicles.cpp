/*
 * Builds the delivery truck with its load and the bus without its front wheel, and stages the six
 * views of them. The truck and the bus are modelled in their own coordinates, and so are the parts
 * to be found on them. A view that moves a vehicle must therefore give its parts the same
 * transform, while the close views leave the vehicle at the origin and add the parts as they are.
 * The parts are added last, when their overlay shows, and each view has its own overlay numbers
 * for them.
 */
#include "stages/parking_lot.h"

#include "items/items.h"
#include "landmarks/bikes.h"
#include "landmarks/fittings.h"
#include "landmarks/palace.h"
#include "landmarks/trucks.h"
#include "posters/game_artwork.h"
#include "props/barrel.h"
#include "props/birds.h"
#include "props/ground.h"
#include "props/house_lamps.h"
#include "props/overhead.h"
#include "props/scrap.h"
#include "props/signs.h"
#include "props/stores.h"
#include "props/tire.h"
#include "props/workshop.h"

// The delivery truck with its load, and the bus that lost a wheel.
namespace painter::parking {
namespace {

// The height of the truck's floor, on which the load and the exhaust are set.
constexpr double bedLevel = 1.05;
// Shared by the pallet and the engine on it, so that they move together.
constexpr Vec3 palletPlace{-1.5, bedLevel, 0.62};

/// Brown paper and string, with an address label.
Model parcel(Vec3 size, int seed) {
    const Material string = material::cloth(palette::cream);
    Model parcel = box(size, material::matte(palette::tan.mixed(palette::brown, 0.15 * (seed % 3))).dirty(0.3), 0.012);
    // The strings are boxes a little larger than the parcel, so they stand out by 0.004 on the top
    // and at the front and back.
    parcel.add(box({0.012, size.y + 0.004, size.z + 0.008}, string)).at(-size.x / 4, 0, 0);
    parcel.add(box({size.x + 0.008, size.y + 0.004, 0.012}, string));
    Canvas label(60, 40, 128);
    label.fill(palette::white).box({44, 4}, {12, 14}, seed % 2 == 0 ? palette::red : palette::green);
    for (int row = 0; row < 3; ++row)
        label.line({{6, 16 + row * 8}, {38 - row * 5, 16 + row * 8}}, 2, palette::navy);
    // The seed also sets the label's tilt, between -6 and 6 degrees: seed 4 gives 20 % 13 - 6 = 1.
    parcel.add(decal(label, size.x * 0.4)).roll(seed * 5 % 13 - 6).at(size.x * 0.15, size.y / 2, size.z / 2);
    return parcel;
}

// Stacks upwards, with `top` as the sum of the heights so far. Parcels get smaller as they go up,
// which keeps the pile steady to the eye; the fifth is 0.32 square. The width would turn negative
// at the twelfth, so counts have to stay well below that.
Model parcelStack(int count, int seed) {
    Random random(seed);
    Model stack;
    double top = 0;
    for (int index = 0; index < count; ++index) {
        const Vec3 size{0.52 - 0.05 * index, random.range(0.22, 0.34), 0.44 - 0.03 * index};
        stack.add(parcel(size, seed + index)).turn(random.spread(14)).at(0, top, 0);
        top += size.y;
    }
    return stack;
}

/// Dull pipes along x, against which the chrome ones show.
Model drainPipes() {
    Random random(4);
    Model stack;
    // Layers of 6, 5, 4 and 3 pipes, 18 in total. Pipes of radius 0.11 lie 0.22 apart, and a layer
    // is shifted by half of that and raised by 0.19, about 0.22 * 0.866, so that it rests in the
    // hollows of the one below.
    for (int layer = 0; layer < 4; ++layer) {
        for (int index = 0; index < 6 - layer; ++index) {
            const Colour colour = random.pick({palette::rust, palette::maroon, palette::slate, palette::pine});
            // The roll lays the pipe from its place towards -x. Starting near 0.92 with a length
            // of 1.85, it is about centred on the origin, and the random shift leaves the ends
            // uneven.
            stack.add(pipe(0.11, 0.015, 1.85, material::paint(colour, 0.35)))
                .roll(90)
                .at(0.92 + random.spread(0.08), 0.11 + layer * 0.19, (index + layer * 0.5 - 2.5) * 0.22);
        }
    }
    return stack;
}

Model blueBus() {
    // Built on the first call and kept, since two views use the same bus. Callers get a copy, so
    // what they add does not end up in the stored one.
    static const Model bus = [] {
        Model whole = oldBus({.colour = palette::blue.faded(0.35), .frontWheel = false});
        whole.add(block({0.68, 0.02, 3}, {0.72, 0.92, 4.2}, material::iron(0.5)));
        whole.add(box({0.45, 0.1, 0.8}, material::wood())).at(1.1, 0, 3.6);
        // Five courses of blocks hold up the corner where the wheel is gone. They are 0.1 apart
        // but 0.098 high, which leaves a fine joint, and are turned by 0, 9, 4, 13 and 8 degrees.
        for (int course = 0; course < 5; ++course)
            whole.add(box({0.26, 0.098, 0.3}, material::concrete(0xa8573c)))
                .turn(course * 23 % 14)
                .at(1.2, course * 0.1, 2.88);
        whole.add(graffiti(1.9, 3)).turn(90).at(1.3, 1.2, 1.7);
        return whole;
    }();
    return bus;
}

/// In the bus's own measures.
Model rotorsInWell() {
    // At 0.1 the rotors rest on the timber that blueBus() lays in the well, also at z = 3.6.
    return itemModel(Item::rotors).scale(1.3).tilt(-10).turn(90).at(1.22, 0.1, 3.6);
}

/// What was left lying when the wheel came off.
void busCorner(Stage& stage, const Transform& place) {
    Model corner;
    corner.add(blueBus());
    corner.add(fitting::wheel(0.46, 0.32, palette::cream)).roll(90).at(1.95, 0.16, 2.2);
    corner.add(steelToolbox(palette::red)).turn(70).at(1.55, 0, 4.55);
    corner.add(oilCan()).turn(40).at(1.65, 0, 3.02);
    corner.add(oilStain(1.1, 2)).at(1.7, 0, 3.7);
    // The nuts spiral outwards from the first, 0.04 further and 137 degrees round from one to the
    // next, so that they look scattered without forming rows. The last lies 0.2 away.
    for (int nut = 0; nut < 6; ++nut)
        corner.add(prism(6, 0.025, 0.03, material::steel(0.3))).at(Vec3{1.65, 0, 3.85} + around(0.04 * nut, nut * 137));
    corner::setUp(stage, corner, place);
}

/// The truck with its tail to us, the bus beside it, and the end of the office.
void truckAndBus(Stage& stage) {
    stage.cameraWithHorizon(372, 1.7, 8, 62);
    stage.sun(12, 30);
    // Both transforms are kept for the end of the function, where the exhaust and the rotors need
    // them to land on their vehicles.
    const Transform truck = corner::placed(stage.point({430, 512}), 66);
    const Transform bus = corner::placed(stage.point({965, 496}), -50);
    corner::setUp(stage, loadedTruck(), truck);
    busCorner(stage, bus);
    stage.put(office().turn(-30), {1380, 560});
    stage.put(bays(5).turn(24), {640, 640});
    stage.put(puddle(2.4, 1), {560, 640});
    stage.put(trafficCone(), {250, 690});
    // Tipped past the horizontal, the cone would dip below the floor, so it is grounded after the
    // turns.
    stage.put(trafficCone().roll(100).turn(30).grounded(), {350, 680});
    stage.put(meter().turn(-20), {1090, 700});
    stage.put(lampPost(6), {1010, 455});
    // This point is above the horizon, where there is no ground to meet, so its distance has to be
    // given.
    stage.add(wheelingCrows(4, 3)).at(stage.point({700, 110}, on::depth(26)));
    stage.keepClear(Region{680, 900, 400, 580});
    dressYard(stage, lot);
    if (stage.shows(8971))
        stage.add(exhaustOnTruck(), truck);
    if (stage.shows(8972))
        stage.add(rotorsInWell(), bus);
}

/// Down at the empty wheel well.
void wheelWell(Stage& stage) {
    stage.camera({3.2, 0.72, 3.75}, {1.3, 0.52, 3.6}, 66);
    stage.sun(-30, 22);
    stage.glow({2.4, 0.8, 3.9}, 0.35);
    // With an empty transform the bus stands at the origin, so the camera and the rotors below can
    // use its own measures.
    busCorner(stage, {});
    // Keeps the yard's dressing out of the place of the rotors, whether or not they are showing.
    stage.keepClear(stage.link(4371));
    Yard sunny = lot;
    sunny.dappled = false;
    dressYard(stage, sunny);
    if (stage.shows(8962))
        stage.add(rotorsInWell()).subject(4371);
}

/// The truck at the origin, in its bay.
void parkTruck(Stage& stage) {
    // The set of the four views around the truck. It stays at the origin, so exhaustOnTruck() and
    // engineOnTruck() fit without a transform.
    corner::setUp(stage, loadedTruck());
    stage.add(bays(3)).turn(90).at(-1.5, 0, 0);
    stage.add(trafficCone()).at(-4.75, 0, 1.5);
    stage.add(parcelStack(2, 7)).turn(25).at(-0.1, 0, 1.6);
    stage.add(palletStack(5)).turn(15).at(-6, 0, -1.2);
    stage.glow({-3.2, 2.6, 0.9}, 0.4);
    stage.glow({-0.9, 2.5, 0.7}, 0.8);
    dressYard(stage, lot);
}

/// The whole bed from its open side.
void truckBed(Stage& stage) {
    stage.camera({-2.3, 1.95, 5.6}, {-2.2, 1.85, 0}, 60);
    stage.sun(-25, 22);
    parkTruck(stage);
    if (stage.shows(8968))
        stage.add(exhaustOnTruck());
    if (stage.shows(8967))
        stage.add(engineOnTruck());
}

/// The exhaust, leaning on the drain pipes.
void pipes(Stage& stage) {
    stage.camera({-3.65, 2, 2.85}, {-3.45, 1.38, 0.6}, 60);
    stage.sun(-30, 26);
    parkTruck(stage);
    if (stage.shows(8965))
        stage.add(exhaustOnTruck());
}

/// The engine on its pallet, with the bike behind.
void enginePallet(Stage& stage) {
    stage.camera({-0.7, 1.9, 2.75}, {-1.25, 1.56, 0.5}, 60);
    stage.sun(25, 22);
    parkTruck(stage);
    if (stage.shows(8963))
        stage.add(engineOnTruck()).subject(4381);
}

/// From up on the bed, with the engine out of sight at the left.
void bike(Stage& stage) {
    stage.camera({-0.42, 1.85, 1.25}, {-1.05, 1.72, -0.55}, 76);
    stage.sun(-20, 18);
    // The bike belongs to the load that stays, so this view has no overlay to ask for. The engine
    // would be outside the picture.
    parkTruck(stage);
}

const Stages stages{{1640, truckAndBus}, {1639, wheelWell},    {1644, truckBed},
                    {1643, pipes},       {1642, enginePallet}, {1641, bike}};

} // namespace

// The exhaust and the engine are left out, because the views add them by their overlays. Their
// places rely on the drain pipes and the pallet set here.
Model loadedTruck() {
    Model truck;
    truck.add(deliveryTruck()).turn(90);
    truck.add(drainPipes()).at(-3.42, bedLevel, -0.1);
    truck.add(pallet()).scale(0.85, 1, 1).at(palletPlace);
    truck.add(motorbike(palette::red, palette::yellow, 0.03)).roll(-5).turn(-90).scale(0.95).at(-1.2, bedLevel, -0.55);
    truck.add(panel(gameArtwork("brev"), 0.95)).roll(2).at(-1, 2.42, -1.07);
    truck.add(parcelStack(4, 1)).at(-2.27, bedLevel, 0.85).scale(0.85, 1, 1);
    truck.add(parcelStack(5, 2)).at(-2.55, bedLevel, -0.85);
    truck.add(parcelStack(5, 5)).at(-3.9, bedLevel, -0.88);
    truck.add(parcelStack(4, 3)).at(-3.25, bedLevel, -0.88);
    truck.add(stormLantern(palette::red, 0)).at(-2.05, 2.45, -0.9);
    // The rod hangs the lantern from above, so it shares the lantern's x and z.
    truck.add(rod({-2.05, 2.84, -0.9}, {-2.05, 3.05, -0.9}, 0.006, material::iron()));
    truck.add(parcelStack(1, 9)).turn(-20).at(-0.45, bedLevel, 0.7);
    truck.add(toolPegboard(1.2, 2)).turn(-90).at(-0.15, 2.25, -0.3);
    truck.add(perchedCrow()).turn(-50).at(-3.6, 3.1, 1);
    return truck;
}

Model exhaustOnTruck() {
    // Grounded after the tilt, because leaning changes which point is lowest; `at` then sets that
    // point just above the bed. The x is that of the drain pipes it leans on, so the two must be
    // moved together.
    return Model(itemModel(Item::exhaustDual).scale(0.7, 0.9, 0.95).turn(90))
        .tilt(48)
        .grounded()
        .at(-3.42, bedLevel + 0.02, 0.68);
}

Model engineOnTruck() {
    // The 0.14 lifts the engine onto the pallet's deck.
    return itemModel(Item::engine).scale(1.1).turn(25).at(palletPlace + Vec3{0, 0.14, 0});
}

} // namespace painter::parking
