/*
 * Chooses and composes props for the middle distance, in a tall and a low kind. The backlot
 * narrows the choice and a generator started from the seed settles the rest, so adding or moving a
 * draw changes what existing seeds yield. Heaps and wrecks come from small static sets built at
 * the first call. The radius and height beside each model are written by hand and must be kept in
 * step with it.
 */
#include "settings/backlot.h"

#include "props/barrel.h"
#include "props/machinery.h"
#include "props/plants.h"
#include "props/scrap.h"
#include "props/sheds.h"
#include "props/signs.h"
#include "props/stores.h"
#include "props/timber.h"
#include "props/trees.h"
#include "props/variants.h"
#include "props/wreck.h"

namespace painter {
namespace {

Feature containers(Colour accent, Random& random) {
    Model stack = shippingContainer(accent).turn(90);
    stack.add(graffiti(2.6, random.seed())).at(1.4, 0.85, 1.2);
    const bool doubled = random.chance(0.45);
    if (doubled) {
        stack.add(shippingContainer(random.colour())).turn(-85).at(0.3, 2.6, 0);
    }
    // The upper container stands at 2.6, so two together are 5.2 high.
    return {stack, 3, doubled ? 5.2 : 2.6};
}

Feature copse(Random& random) {
    Model trees = bush(1.7, random.seed()).at(1, 0, 0.8);
    // Birch is listed twice, so it holds two of the three entries. The kind is drawn before the
    // number that is passed to it.
    trees.add(random.pick({birch, birch, spruce})(6, random.below(99)));
    return {trees, 1.6, 6};
}

Model barrels(Colour accent, Random& random) {
    Model group = barrel(accent);
    group.add(barrel(random.colour())).turn(70).at(0.62, 0, -0.15);
    group.add(barrel(random.colour(), 0.5)).turn(200).at(-0.35, 0, -0.52);
    // Drawn after both colours, so the extra barrel does not alter them.
    if (random.chance(0.5)) {
        group.add(barrel(accent, 0.45)).roll(90).turn(30).at(-0.4, 0.29, 0.45);
    }
    return group;
}

Model crates(int seed) {
    Model group = crate({1, 0.75, 0.8});
    // Stands at 0.76, just above the 0.75 of the crate below.
    group.add(crate({0.7, 0.5, 0.55}, Lid::On, palette::driftwood)).turn(20).at(0.05, 0.76, 0);
    group.add(palletStack(3, seed)).turn(15).at(1.2, 0, 0.1);
    group.add(propaneBottle()).at(-0.75, 0, 0.3);
    return group;
}

Model tires(int seed) {
    Model group = tireStack(5, seed);
    // Takes the next seed, so that it need not repeat its neighbour.
    group.add(tireStack(3, seed + 1)).at(0.7, 0, 0.2);
    group.add(spareWheel()).tilt(-18).at(-0.15, 0, 0.6);
    return group;
}

} // namespace

Feature tallFeature(Backlot backlot, Colour accent, int seed) {
    using enum Backlot;
    static const auto heaps = variants<4>([](int index) { return scrapHeap(6 + index, 2.8 + index * 0.55, index); });
    static const auto tireHeaps = variants<2>([](int index) { return tirePile(5, 2.3, index); });
    Random random(seed);
    // A mixed backlot always strays, greenery and parked cars never do, and the others do for a
    // quarter of the draws. The chance is drawn only for those others, as the tests before it cut
    // the expression short.
    const bool strays = backlot == Mixed || (backlot != Greenery && backlot != ParkedCars && random.chance(0.25));
    // Repeated entries are weights: wrecks and scrap hold three places of nine each. Tires are not
    // listed, so they appear only in a backlot of their own.
    switch (strays ? random.pick({Wrecks, Wrecks, Wrecks, Scrap, Scrap, Scrap, Containers, Shacks, Greenery})
                   : backlot) {
    case Wrecks: {
        const int layers = random.between(3, 7);
        // Each layer counts for 0.56 of height, so 5 layers give 2.8.
        return {wreckStack(layers, seed % 1000).turn(90), 2.4, layers * 0.56};
    }
    // Repeats the sizes given to `scrapHeap` above, so both must change together. Seed 6 leaves 2,
    // which gives a radius of 4 and a height of 3.9. The seed must not be negative, since `%`
    // would keep its sign.
    case Scrap: return {heaps(seed).turn(random.angle()), 3 + seed % 4 * 0.5, 2.8 + seed % 4 * 0.55};
    case Tires: return {tireHeaps(seed).turn(random.angle()), 2.5, 2.3};
    case Containers: return containers(accent, random);
    case Shacks: return random.chance(0.25) ? Feature{waterTank(accent, 3), 1.3, 5} : Feature{anyShack(seed), 2.7, 3.5};
    // Takes whatever has no case above, greenery and parked cars among them.
    default: return copse(random);
    }
}

Feature lowFeature(Backlot backlot, Colour accent, int seed) {
    static const auto wrecks = variants<12>([](int index) { return anyWreck(index + 1); });
    static const auto heaps = variants<3>([](int index) { return scrapHeap(3, 1.2, index); });
    Random random(seed);
    if (backlot == Backlot::ParkedCars) {
        const BodyType body = random.pick(bodyTypes);
        return {visitorsCar(body, random.colour()).turn(25), 1.9, 1.6};
    }
    if (backlot == Backlot::Greenery) {
        // All five models are built before one is picked.
        return {random.pick({bush(1.2, seed), bush(0.9, seed), boulder(1.4, seed), stump(), fallenLog(2.2)}), 1, 1};
    }
    // A backlot of wrecks draws from the first four cases alone, and half of those are wrecks. The
    // others draw from all thirteen, where barrels hold two cases and the numbers without a case
    // fall to the scrap heaps.
    switch (random.below(backlot == Backlot::Wrecks ? 4 : 13)) {
    case 0:
    case 1: return {wrecks(seed).turn(random.pick({55, -55, 115, -70})), 2.3, 1.5};
    case 2:
    case 4: return {barrels(accent, random), 1, 0.9};
    case 3: return {tires(seed % 1000), 1, 1};
    case 5: return {crates(seed), 1.4, 1.3};
    case 6: return {cableDrum().turn(40), 0.8, 1.3};
    case 7: return {pipeStack().turn(50), 1.5, 0.9};
    case 8: return {scrapSkip(accent, seed), 1.6, 1.6};
    case 9: return {random.pick({cubedCar(accent, seed), flywheelEngine(accent), junkFridge(), oldWinch()}), 0.9, 1.3};
    case 10: return {bush(1.2, seed), 0.9, 1.2};
    default: return {heaps(seed).turn(random.angle()), 1.5, 1.2};
    }
}

} // namespace painter
