/*
 * Shapes kitchen crockery from turned profiles and simple solids, with rims, handles and lids
 * added as separate parts. dirtyDishes steps over a grid and has anyDish choose what stands in
 * each cell, passing along one Random so that a seed fixes the whole scene. The order of the draws
 * decides the result, so an added or moved draw changes what an existing seed gives.
 */
#include "props/crockery.h"

#include "model/kit.h"

namespace painter {
namespace {

Material glaze(Colour colour) {
    return material::plastic(colour).dirty(0.2);
}

// Of the nine numbers, two give plates, two a jar, one a bowl, one a pot and the other three a
// mug. The colour is drawn even for plates, which ignore it. Plate stacks all use seed 1, so they
// differ only in height: a taller one repeats the lower plates of a shorter one.
Model anyDish(Random& random) {
    const Colour colour = random.colour();
    switch (random.below(9)) {
    case 0:
    case 1: return plateStack(random.between(2, 7), 1);
    case 2:
    case 3: return preserveJar(colour);
    case 4: return soupBowl(colour.lighter(0.4));
    case 5: return cookingPot(colour).scale(0.8);
    default: return coffeeMug(colour.lighter(0.2));
    }
}

const Models models{
    {"kitchen/dirtyDishes",
     [] {
         return dirtyDishes({1, 0.75});
     }},
    {"kitchen/teaKettle", [] { return teaKettle(); }},
    {"kitchen/fryingPan", [] { return fryingPan(); }},
    {"kitchen/cerealBox", [] { return cerealBox(); }},
};

} // namespace

Model coffeeMug(Colour colour) {
    Model mug = pipe(0.044, 0.005, 0.1, glaze(colour));
    mug.add(cylinder(0.04, 0.078, material::plastic(0x34200f)));
    mug.add(torus(0.042, 0.004, glaze(palette::navy))).at(0, 0.1, 0);
    mug.add(torus(0.028, 0.007, glaze(colour), 200)).turn(90).tilt(90).at(0.045, 0.052, 0);
    return mug;
}

Model preserveJar(Colour contents) {
    Model jar = lathe(rounded({{0, 0}, {0.052, 0}, {0.052, 0.125}, {0.04, 0.135}, {0.04, 0.15}}, 0.012, Ends::Open),
                      material::glass(0xcfe6e4, 0.25));
    jar.add(cylinder(0.047, 0.1, material::plastic(contents).glowing(0.12), 0.01)).at(0, 0.005, 0);
    jar.add(cylinder(0.045, 0.02, material::plaid(palette::red, palette::white).sized(0.15))).at(0, 0.14, 0);
    // The label stands 0.001 outside the glass, at radius 0.053 against 0.052, so the two surfaces
    // do not coincide.
    jar.add(lathe({{0.053, 0.04}, {0.053, 0.085}}, material::matte(palette::cream), 90));
    return jar;
}

Model plateStack(int plates, int seed) {
    static const Model china =
        lathe({{0, 0}, {0.065, 0}, {0.12, 0.022}, {0.118, 0.026}, {0.07, 0.007}, {0, 0.007}}, glaze(palette::white));
    Random random(seed);
    Model stack;
    for (int plate = 0; plate < plates; ++plate) {
        // A plate is 0.026 high but sits only 0.016 above the last, so the plates nest: the fifth
        // has its foot at 0.064 and its rim ring at 0.089.
        const Vec3 place = random.inDisc(0.012) + Vec3{0, plate * 0.016, 0};
        stack.add(china).at(place);
        stack.add(torus(0.117, 0.0035, glaze(random.pick({palette::blue, palette::blue, palette::red}))))
            .at(place + Vec3{0, 0.025, 0});
    }
    return stack;
}

Model soupBowl(Colour colour) {
    // The profile climbs the outside, crosses the rim at 0.07 and comes back down the inside to
    // the axis, which gives the bowl a real thickness.
    Model bowl = lathe(curved({{0.035, 0},
                               {0.072, 0.025},
                               {0.09, 0.07},
                               {0.09, 0.07},
                               {0.084, 0.07},
                               {0.084, 0.07},
                               {0.062, 0.028},
                               {0, 0.012}}),
                       glaze(colour));
    bowl.add(taperedTube({{0, 0.025, 0}, {0.14, 0.11, 0.02}}, 0.004, 0.007, material::chrome()));
    return bowl;
}

Model teaKettle(Colour colour) {
    Model kettle =
        lathe(curved({{0, 0}, {0.1, 0}, {0.1, 0}, {0.105, 0.05}, {0.075, 0.125}, {0, 0.145}}), glaze(colour));
    kettle.add(torus(0.05, 0.005, material::chrome())).at(0, 0.137, 0);
    kettle.add(sphere(0.014, glaze(palette::black))).at(0, 0.155, 0);
    kettle.add(taperedTube({{-0.085, 0.05, 0}, {-0.13, 0.08, 0}, {-0.16, 0.135, 0}}, 0.024, 0.011, glaze(colour)));
    kettle.add(
        tube({{-0.065, 0.125, 0}, {-0.06, 0.21, 0}, {0.06, 0.21, 0}, {0.065, 0.125, 0}}, 0.009, glaze(palette::black)));
    return kettle;
}

Model fryingPan() {
    const Material iron = material::iron().coloured(palette::charcoal);
    Model pan = lathe({{0, 0}, {0.115, 0}, {0.14, 0.045}, {0.133, 0.045}, {0.11, 0.008}, {0, 0.008}}, iron);
    pan.add(rod({0.13, 0.036, 0}, {0.2, 0.048, 0}, 0.009, iron));
    pan.add(capsule({0.19, 0.046, 0}, {0.33, 0.07, 0}, 0.015, material::wood()));
    return pan;
}

Model cookingPot(Colour colour) {
    Model pot = cylinder(0.12, 0.13, glaze(colour), 0.015);
    // Centred on the pot's rim, the ellipsoid hides its lower half in the pot and shows a dome up
    // to 0.16. The knob, centred at 0.17, sinks slightly into it.
    pot.add(ellipsoid({0.122, 0.03, 0.122}, glaze(colour.lighter(0.15)))).at(0, 0.13, 0);
    pot.add(torus(0.122, 0.005, material::chrome())).at(0, 0.13, 0);
    pot.add(sphere(0.017, glaze(palette::black))).at(0, 0.17, 0);
    pot.addPair(torus(0.032, 0.007, glaze(palette::black), 190).turn(90).at(0.118, 0.105, 0));
    return pot;
}

Model cerealBox(int seed) {
    Random random(seed);
    const Colour colour = random.colour();
    Canvas front(100, 145);
    front.fill(colour).polygon(star(12, 46, 34, {50, 92}), colour.lighter(0.45));
    front.text(random.pick({"KRUNKO", "GRUMBO", "ZIMBITS"}), {50, 26}, 20, palette::white,
               {.face = Face::Slanted, .angle = -6, .width = 88, .edge = 2});
    for (int hoop = 0; hoop < 16; ++hoop) {
        front.ring({50 + random.spread(26), 92 + random.spread(9)}, 5, 3.5, 0xc9862e);
    }
    // Painted after the hoops, so the bowl covers those that fall inside it.
    front.polygon(arc({50, 98}, 34, 0, 180), palette::white);
    return box({0.2, 0.29, 0.065}, material::matte(colour).printed(front), 0.002);
}

Model dirtyDishes(Vec2 patch, int seed) {
    constexpr double room = 0.23;
    Random random(seed);
    Model dishes;
    // The grid starts half a cell in from the low edge. For a width of 1, x takes -0.385, -0.155,
    // 0.075 and 0.305; the next, 0.535, is past the limit of 0.405. The extra 0.02 absorbs
    // rounding and a slightly short patch, but one under 0.21 either way gets no dishes.
    for (double z = (room - patch.y) / 2; z <= (patch.y - room) / 2 + 0.02; z += room) {
        for (double x = (room - patch.x) / 2; x <= (patch.x - room) / 2 + 0.02; x += room) {
            const Vec3 place = Vec3{x, 0, z} + random.inDisc(0.035);
            const double angle = random.spread(60);
            dishes.add(anyDish(random)).turn(angle).at(place);
        }
    }
    return dishes;
}

} // namespace painter
