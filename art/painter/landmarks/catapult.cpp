/*
 * Builds the catapult model for a given point in the story: flags in the game state decide which
 * parts exist and whether they sit straight or askew, and `swing` blends the arm from rest to
 * thrown. catapult() hands both to builtSoFar(), which starts with the frame, leaves early while
 * there is no arm, and then ties the winch cable and the counterweight to points on the placed
 * arm, so the arm has to be placed first. Frame and debris look the same in each state, so they
 * are built once and kept.
 */
#include "landmarks/catapult.h"

#include "items/items.h"
#include "landmarks/fittings.h"
#include "props/barrel.h"
#include "props/tire.h"
#include "props/wreck.h"
#include "staging/story_things.h"

namespace painter {
namespace {

using namespace fitting;
using story::Flag;
using story::Item;

constexpr double barHeight = 2.4;
// The arm turns at 2.54, a little above the bar, and follows it if barHeight changes.
constexpr Vec3 pivot{0, barHeight + 0.14, 0};
constexpr double frontReach = 1.8;
constexpr double backReach = 4.5;
// A negative pitch lifts the +z end and lowers the back. Cocked at -24, the back end is at 2.54 -
// 4.5 * sin 24 = 0.71, still above the ground.
constexpr double balancedPitch = -12;
constexpr double cockedPitch = -24;
constexpr double thrownPitch = 38;
// Raised by 0.08 because winch() sets its planks 0.08 below its own origin, which puts their
// underside on the ground.
constexpr Vec3 winchPlace{0, 0.08, -5.3};
/// Along the arm, from the pivot.
constexpr Vec3 cartSeat{0, 0.08, -2.95};

Model swingFrame() {
    const Material blue = material::paint(palette::sky.darker(0.15), 0.25).sized(0.6);
    const Material red = material::paint(palette::red, 0.25).sized(0.6);
    Model side;
    for (const double foot : {-1.25, 1.25}) {
        side.add(rod({1.5, 0, foot}, {1.2, barHeight, 0}, 0.06, blue));
        side.add(cylinder(0.22, 0.12, material::concrete())).at(1.5, 0, foot);
    }
    // The ends lie on the legs: at height 1 a leg has gone 1 / 2.4 = 0.42 of its way, so x is 1.5
    // - 0.3 * 0.42 = 1.38 and z is 1.25 * 0.58 = 0.73.
    side.add(rod({1.38, 1, -0.73}, {1.38, 1, 0.73}, 0.04, material::paint(palette::yellow)));
    side.add(sidePlate(rounded({{-0.3, -0.35}, {0.3, -0.35}, {0, 0.22}}, 0.08), 0.14, red)).at(1.22, barHeight, 0);
    Model frame;
    // Only the legs are doubled. The chains and the seat go on singly, since the two ends of the
    // swing differ.
    frame.addPair(side);
    frame.add(rod({-1.4, barHeight, 0}, {1.4, barHeight, 0}, 0.065, red));
    // One seat is left, and hangs by a single chain.
    frame.add(chain({{-0.95, barHeight, 0}, {-0.95, 0.75, 0}}, 0.07));
    frame.add(chain({{0.9, barHeight, 0}, {0.9, 1.7, 0}}, 0.07));
    // The seat hangs on end, with its top at 0.28 + 0.5 = 0.78 to meet the chain, which stops at
    // 0.75.
    frame.add(box({0.04, 0.5, 0.2}, material::paintedWood(palette::yellow))).roll(8).at(-0.91, 0.28, 0);
    return frame;
}

Model debris() {
    // The fixed seed gives the same heap each time. An extra draw, or a change in their order,
    // would rearrange everything that is drawn after it.
    Random random(11);
    Model heap;
    const Model mound = lathe(curved({{2.1, -0.1}, {1.3, 0.4}, {0.5, 1}, {0, 1.1}}), material::gravel(palette::soil));
    heap.add(crumpled(mound, 0.12, 0.7));
    for (int index = 0; index < 120; ++index) {
        const double reach = random.range(0.3, 2);
        // Follows the slope of the mound: a piece 0.3 from the middle lies at 1.22, one at 2 lies
        // at 0.2.
        const Vec3 place = around(reach, random.angle(), 1.4 - reach * 0.6);
        const Colour colour = random.colour();
        const std::array pieces{
            box({0.16, 0.04, 1.7}, material::wood(palette::driftwood)),
            box({0.8, 0.02, 1.1}, material::corrugated(colour)),
            tire(),
            box({0.35, 0.25, 0.45}, material::bricks()),
            box({0.14, 0.05, 1.3}, material::paintedWood(colour)),
            pipe(0.1, 0.015, 0.3, material::paint(colour)),
            box({0.4, 0.22, 0.5}, material::concrete()),
        };
        const Vec3 slant = random.within({40, 180, 30});
        // Goes through the seven kinds in turn, so they are evenly mixed whatever the random
        // numbers are.
        heap.add(pieces[index % pieces.size()]).tilt(slant.x).roll(slant.z).turn(slant.y).at(place);
    }
    heap.add(barrel(palette::orange)).tilt(55).turn(40).at(0.4, 1.15, 0.3);
    heap.add(looseDoor(palette::mint)).tilt(-35).turn(95).at(1.9, 0.1, 0.1);
    return heap;
}

/// A bright new clamp around something that runs along z.
Model clamp(double radius) {
    Model strap;
    // Tilting lays the pipe along z, and the shift by half its length of 0.07 centres it there.
    strap.add(pipe(radius, 0.012, 0.07, material::galvanised(0))).tilt(90).at(0, 0, -0.035);
    strap.add(box({radius * 2 + 0.14, 0.02, 0.09}, material::paint(palette::yellow, 0, 0)));
    strap.addPair(prism(6, 0.022, 0.09, material::chrome()).at(radius + 0.04, -0.03, 0));
    return strap;
}

/// Stands on the arm.
Model basket(const story::GameState& state) {
    const bool secured = state.get(Flag::installedShoppingCartSecured);
    Model cart;
    cart.add(itemModel(Item::cartShopping)).scale(1.25).named("cart");
    cart.add(box({0.75, 0.04, 1.15}, material::planks())).at(0, -0.02, 0);
    if (secured) {
        cart.addRow(clamp(0.09).at(0, -0.08, -0.4), 2, {0, 0, 0.8});
    }
    // Once the tower is down the toilet has been thrown, so the cart is shown empty although the
    // toilet's flag is still set.
    if (state.get(Flag::installedToilet) && !state.get(Flag::knockedDownTower)) {
        cart.add(itemModel(Item::toilet)).scale(1.3).tilt(-6).at(0, 0.85, 0.02).named("toilet");
    }
    // An unsecured cart leans and is twisted. The conversion to Model gives both branches the same
    // type.
    return secured ? cart : Model(cart.roll(9).turn(12));
}

/// Level, with the pivot at the origin.
Model arm(const story::GameState& state) {
    // Stretches the lamp post to 1.8 + 4.5 = 6.3, whatever the height of the item's model, which
    // must not be zero.
    const double stretch = (frontReach + backReach) / itemModel(Item::lampPost).bounds().size().y;
    Model whole;
    // The stretch comes before the tilt, while the post still stands along y. Laid down, its foot
    // is at the front end and its top reaches back to z = -4.5.
    whole.add(itemModel(Item::lampPost)).scale(1, stretch, 1).tilt(-90).at(0, 0, frontReach).named("arm");
    if (state.get(Flag::installedLampPostSecured)) {
        whole.add(box({0.4, 0.03, 0.55}, material::paint(palette::yellow, 0, 0))).at(0, -0.1, 0);
        whole.addRow(clamp(0.125).at(0, 0, -0.18), 2, {0, 0, 0.36});
    }
    if (state.get(Flag::installedShoppingCart)) {
        whole.add(basket(state)).at(cartSeat);
    }
    return whole;
}

Model winch(bool secured) {
    Model anchor;
    anchor.add(box({1.05, 0.08, 0.75}, material::planks())).at(0, -0.08, 0);
    anchor.add(itemModel(Item::winchCompleted)).scale(1.2);
    Model stake;
    // Driven home, a stake shows 0.2 of its length; before that it stands out by 0.55 and leans
    // further. The orange cap moves with its top.
    stake.add(cylinder(0.025, secured ? 0.2 : 0.55, material::steel()));
    stake.add(cylinder(0.05, 0.04, material::plastic(palette::orange))).at(0, secured ? 0.2 : 0.55, 0);
    for (const double end : {-0.32, 0.32}) {
        anchor.addPair(stake.roll(secured ? -8 : -22).at(0.48, -0.08, end));
    }
    return anchor.turn(secured ? 0 : 14);
}

/// Hangs from the origin.
Model counterweight(bool secured) {
    constexpr double drop = 1.55;
    Model load;
    load.add(itemModel(Item::washerAndDryer)).turn(90).at(0, -drop, 0);
    load.add(box({0.8, 0.06, 1.45}, material::planks())).at(0, -drop - 0.06, 0);
    for (const double end : {-0.68, 0.68}) {
        load.addPair(chain({{0, 0.05, 0}, {0.35, -0.55, end}, {0.36, -drop, end}}));
    }
    if (secured) {
        load.add(sweep(rectangle({0.015, 0.07}), atHeight(rectangle({0.72, 1.38}, 0.04), -0.72),
                       material::paint(palette::yellow, 0, 0), Ends::Closed));
        load.addPair(rivets({0.365, -0.72, -0.55}, {0.365, -0.72, 0.55}, 5, material::chrome(), 0.025));
    }
    return load.tilt(secured ? 0 : 7);
}

// The order matters, as builtUpTo() sets the flags from the front. A part's "secured" flag follows
// directly after the part.
constexpr std::array buildingSteps{Flag::clearedDebris,
                                   Flag::installedLampPost,
                                   Flag::installedLampPostSecured,
                                   Flag::installedWinch,
                                   Flag::installedWinchSecured,
                                   Flag::installedShoppingCart,
                                   Flag::installedShoppingCartSecured,
                                   Flag::installedWasherDryer,
                                   Flag::installedWasherDryerSecured,
                                   Flag::installedToilet};

// Sets the flags up to and including `last`: for installedWinch these are the first four, so the
// arm is bolted but the winch is not. A flag that is not in the list would set them all.
story::GameState builtUpTo(Flag last) {
    story::GameState state;
    for (const Flag flag : buildingSteps) {
        state.set(flag);
        if (flag == last) {
            break;
        }
    }
    return state;
}

story::GameState loaded() {
    return builtUpTo(Flag::installedToilet);
}

const Models models{
    {"landmarks/catapult-site", [] { return catapult({}); }, {.round = 70, .above = 10}},
    {"landmarks/catapult-arm", [] { return catapult(builtUpTo(Flag::installedLampPost)); }, {70, 8}},
    {"landmarks/catapult-winch", [] { return catapult(builtUpTo(Flag::installedWinch)); }, {70, 8}},
    {"landmarks/catapult-cart", [] { return catapult(builtUpTo(Flag::installedShoppingCart)); }, {70, 8}},
    {"landmarks/catapult-weight", [] { return catapult(builtUpTo(Flag::installedWasherDryer)); }, {70, 8}},
    {"landmarks/catapult-loaded", [] { return catapult(loaded()); }, {.round = 70, .above = 8}},
    {"landmarks/catapult-throwing", [] { return catapult(loaded(), 1); }, {.round = 70, .above = 8}},
};

Model builtSoFar(const story::GameState& state, double swing) {
    static const Model frame = swingFrame().anchored();
    Model machine;
    machine.add(frame).named("frame");
    if (!state.get(Flag::clearedDebris)) {
        static const Model heap = debris().anchored();
        machine.add(heap).named("debris");
    }
    // Without the arm there is nothing to hang the later parts on, so their flags have no effect
    // here.
    if (!state.get(Flag::installedLampPost)) {
        return machine;
    }
    // Any one of these is enough to bring the arm from -12 to -24, the pitch from which a throw
    // starts.
    const bool isPulledDown = state.get(Flag::installedWinch) || state.get(Flag::installedShoppingCart) ||
                              state.get(Flag::installedWasherDryer);
    const Part placed = arm(state)
                            .tilt(mix(isPulledDown ? cockedPitch : balancedPitch, thrownPitch, swing))
                            .turn(state.get(Flag::installedLampPostSecured) ? 0 : 3)
                            .at(pivot);
    machine.add(placed);
    if (state.get(Flag::installedWinch)) {
        const bool secured = state.get(Flag::installedWinchSecured);
        const Vec3 drum = winchPlace + Vec3{0, 0.25, 0};
        // At rest the cable ends on the arm, 3.6 behind the pivot. As soon as the arm swings, the
        // end lies near the ground instead of following it up.
        const Vec3 eye = swing > 0 ? Vec3{0.4, 0.2, -3.5} : placed.transform().point({0, 0, -3.6});
        machine.add(winch(secured)).at(winchPlace).named("winch");
        // The cable is taut only when the winch is secured and the arm is at rest.
        machine.add(tube(sagging(drum, eye, secured && swing == 0 ? 0 : 0.3), 0.016, material::steel()));
    }
    if (state.get(Flag::installedWasherDryer)) {
        // Takes just the position from the arm, so the load hangs straight down at any pitch. At
        // full swing that point is at 2.54 - 1.45 * sin 38 = 1.65 and the load reaches 1.61 below
        // it, so a steeper throw or a longer drop would soon push it into the ground.
        machine.add(counterweight(state.get(Flag::installedWasherDryerSecured)))
            .at(placed.transform().point({0, 0, frontReach - 0.35}))
            .named("counterweight");
    }
    return machine;
}

} // namespace

Model catapult(const story::GameState& state, double swing) {
    return depicting(things::catapult, state, builtSoFar(state, swing));
}

} // namespace painter
