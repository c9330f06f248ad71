/*
 * Builds kitchen furniture and appliances, with their fronts facing +z. A builder starts with the
 * main box, slab or turned body, and then lays details on its front face at depths a few
 * millimetres apart, so that they neither sink in nor share a plane with it. The shared handle and
 * knob have their mounting face at z = 0, so a caller places them at the depth of the surface they
 * sit on. Panels are drawn on a canvas first and then attached.
 */
#include "props/kitchen.h"

#include "model/kit.h"
#include "props/furniture.h"

namespace painter {
namespace {

// One finish for the kitchen appliances that take a colour, so their gloss stays alike.
Material enamel(Colour colour) {
    return material::paint(colour, 0.1, 0.25).glossy(0.55);
}

Material darkGlass() {
    return material::plastic(0x1c2226).glossy(0.8);
}

/// A chrome bar on two posts, along x, on a face at z = 0.
Model barHandle(double width) {
    // The bar runs 0.04 in front of its mounting face. Callers that want it upright roll it by 90.
    return bentTube({{-width / 2, 0, 0}, {-width / 2, 0, 0.04}, {width / 2, 0, 0.04}, {width / 2, 0, 0}}, 0.011, 0.02,
                    material::chrome());
}

Model controlKnob() {
    // The cylinder is tipped so that its axis follows z, with its back on the mounting face; the
    // white pointer pokes out of its front at 0.02.
    Model knob = cylinder(0.022, 0.02, material::plastic(palette::black)).tilt(90);
    knob.add(box({0.007, 0.04, 0.014}, material::plastic(palette::white))).at(0, -0.02, 0.022);
    return knob;
}

// The stove is listed lit, the state in which it has glowing embers and a lamp.
const Models models{
    {"kitchen/kitchenSink", [] { return kitchenSink(); }, {25, 32}},
    {"kitchen/cooker", [] { return cooker(); }},
    {"kitchen/fridge", [] { return fridge(); }},
    {"kitchen/chestFreezer", [] { return chestFreezer(); }},
    {"kitchen/microwave", [] { return microwave(); }},
    {"kitchen/toaster", [] { return toaster(); }},
    {"kitchen/vendingMachine", [] { return vendingMachine(); }},
    {"kitchen/potbellyStove", [] { return potbellyStove(Fire::Lit, 1.4); }},
};

} // namespace

Model kitchenSink(Colour colour) {
    const Material steel = material::steel(0.03);
    // Shared by the hole in the worktop and the water, so the water fills the hole at any size. It
    // is drawn upright and laid flat by `tilt(90)`, which turns its y into z.
    const Outline basin = rectangle({0.48, 0.36}, 0.07, {-0.25, 0});
    Model sink = cupboard({1.16, 0.84, 0.52}, colour);
    // Centred at 0.87 and 0.06 thick, the top rests on the cupboard at 0.84 and its surface is at
    // 0.9, the height that the tap and splashback start from.
    sink.add(extrusion(rectangle({1.22, 0.58}, 0.02), {basin}, 0.06, steel)).tilt(90).at(0, 0.87, 0.01);
    // The surface lies 30 mm below the worktop.
    sink.add(extrusion(basin, 0.004, material::water(0x6f8a84))).tilt(90).at(0, 0.868, 0.01);
    sink.addRow(capsule({0.1, 0.9, -0.15}, {0.52, 0.9, -0.15}, 0.007, steel), 6, {0, 0, 0.065});
    sink.add(box({1.22, 0.12, 0.02}, steel)).at(0, 0.9, -0.27);
    // Built around its own foot and moved as a whole later, so the spout, valves and caps stay
    // together. The spout reaches 0.17 forward, which from z = -0.22 ends over the basin.
    Model tap = bentTube({{0, 0, 0}, {0, 0.28, 0}, {0, 0.28, 0.17}, {0, 0.2, 0.17}}, 0.013, 0.08, material::chrome());
    // The first entry names the pair type, and the braces after it are converted to that type.
    for (const auto& [x, cap] : {std::pair{-0.1, palette::red}, {0.1, palette::blue}}) {
        tap.add(cone(0.022, 0.013, 0.06, material::chrome())).at(x, 0, 0);
        tap.add(extrusion(star(4, 0.04, 0.014), 0.014, material::plastic(cap))).tilt(90).at(x, 0.065, 0);
    }
    sink.add(tap).at(-0.25, 0.9, -0.22);
    // A fixed seed gives the same foam on each call.
    Random random(5);
    for (int bubble = 0; bubble < 24; ++bubble) {
        // The disc of 0.08 around x = -0.39 stays between -0.47 and -0.31, within the basin, whose
        // left edge is at -0.49.
        const Vec3 place = Vec3{-0.39, 0.872, -0.07} + random.inDisc(0.08);
        sink.add(sphere(random.range(0.012, 0.028), material::plastic(palette::white).inked(0.2))).at(place);
    }
    return sink;
}

Model cooker(Colour colour) {
    Model cooker = box({0.6, 0.84, 0.58}, enamel(colour), 0.025).at(0, 0.05, 0);
    // A narrower plinth fills the 0.05 under the raised body and leaves a recess for the toes.
    cooker.add(box({0.54, 0.05, 0.5}, material::iron()));
    cooker.add(box({0.6, 0.17, 0.05}, enamel(colour), 0.02)).at(0, 0.87, -0.265);
    cooker.add(extrusion(circle(0.045), 0.012, material::plastic(palette::white))).at(0, 0.97, -0.238);
    cooker.add(bentTube({{0, 1, -0.23}, {0, 0.97, -0.23}, {0.022, 0.96, -0.23}}, 0.003, 0.001,
                        material::plastic(palette::black)));
    // Built once and used for all four places: mirrored in x, at two depths. Their foot at 0.888
    // is just inside the body, which ends at 0.89.
    Model ring = cylinder(0.1, 0.008, material::chrome());
    for (const double radius : {0.025, 0.052, 0.079}) {
        ring.add(torus(radius, 0.009, material::iron().coloured(palette::black))).at(0, 0.012, 0);
    }
    for (const double z : {-0.11, 0.15}) {
        cooker.addPair(ring.at(0.15, 0.888, z));
    }
    cooker.addRow(controlKnob().at(-0.2, 0.8, 0.29), 5, {0.1, 0, 0});
    cooker.add(extrusion(rectangle({0.54, 0.48}, 0.03), 0.04, enamel(colour.lighter()))).at(0, 0.48, 0.29);
    // Centred at the same depth as the door but 4 mm thicker, so the glass shows 2 mm in front of
    // it.
    cooker.add(extrusion(rectangle({0.38, 0.24}, 0.04), 0.044, darkGlass())).at(0, 0.45, 0.29);
    cooker.add(barHandle(0.44)).at(0, 0.66, 0.31);
    // The towel is centred on the bar, at 0.31 + 0.04 = 0.35, and is thicker than it, so the bar
    // passes through its upper end.
    cooker.add(box({0.16, 0.26, 0.034}, material::stripes(palette::white, palette::red).sized(0.25), 0.014))
        .at(0.1, 0.42, 0.35);
    cooker.add(extrusion(rectangle({0.54, 0.13}, 0.02), 0.03, enamel(colour))).at(0, 0.15, 0.29);
    return cooker;
}

Model fridge(Colour colour) {
    // The lower corners are listed twice and the upper ones once, so the rounding of 0.13 meets an
    // edge of no length at the bottom.
    const Outline front =
        rounded({{-0.34, 0.08}, {-0.34, 0.08}, {0.34, 0.08}, {0.34, 0.08}, {0.34, 1.5}, {-0.34, 1.5}}, 0.13);
    Model fridge = extrusion(front, 0.56, enamel(colour), 0.03).at(0, 0, -0.05);
    // The body ends at z = 0.23 and the door starts at 0.235; the gap of 5 mm shows as the seam.
    // The door's front, at 0.335, is the base for the handle, badge, list and magnets.
    fridge.add(extrusion(front, 0.1, enamel(colour), 0.04)).at(0, 0, 0.285);
    fridge.add(box({0.6, 0.1, 0.54}, material::iron()));
    fridge.add(barHandle(0.26)).roll(90).at(-0.25, 0.92, 0.335);
    fridge.add(extrusion(rounded({{-0.13, 0.02}, {0, -0.025}, {0.13, 0.02}}, 0.005), 0.012, material::chrome()))
        .at(0, 1.33, 0.337);
    Canvas list(60, 80, 96);
    list.fill(palette::cream);
    // Five lines, at y = 22 to 70, with ends that move right from 40.4 to 50 so that they look
    // handwritten.
    for (double y = 22; y < 75; y += 12) {
        list.line(curved({{10, y}, {20, y - 3}, {30, y + 1}, {36 + y / 5, y - 1}}), 2, palette::navy);
    }
    fridge.add(panel(list, 0.14)).roll(-7).at(0.1, 1.02, 0.338);
    // The place is the centre of the circle in the outline itself, so the part moves only in z.
    // The red one sits at the list's upper edge and seems to hold it.
    for (const auto& [place, dye] :
         {std::pair{Vec2{0.11, 1.1}, palette::red}, {{-0.06, 1.16}, palette::yellow}, {{0.2, 0.8}, palette::green}}) {
        fridge.add(extrusion(circle(0.022, place), 0.016, material::plastic(dye))).at(0, 0, 0.342);
    }
    return fridge;
}

Model chestFreezer(Colour colour) {
    const Material shell = enamel(colour).rusty(0.25);
    Model freezer = box({1.2, 0.72, 0.65}, shell, 0.03).at(0, 0.03, 0);
    // One dark box serves twice: it shows as the foot below the shell, which starts at 0.03, and
    // as the seal between the shell's top at 0.75 and the lid at 0.77.
    freezer.add(box({1.16, 0.78, 0.61}, material::rubber()));
    freezer.add(box({1.22, 0.08, 0.67}, shell, 0.03)).at(0, 0.77, 0);
    freezer.add(barHandle(0.3)).at(0, 0.81, 0.33);
    freezer.addRow(box({0.26, 0.012, 0.01}, material::iron()).at(0.38, 0.12, 0.325), 6, {0, 0.026, 0});
    freezer.add(extrusion(star(6, 0.07, 0.022), 0.008, material::plastic(palette::blue))).at(-0.44, 0.6, 0.326);
    return freezer;
}

Model microwave(Colour colour) {
    Model oven = box({0.5, 0.28, 0.34}, enamel(colour), 0.015).at(0, 0.015, 0);
    oven.add(box({0.44, 0.02, 0.28}, material::rubber()));
    oven.add(extrusion(rectangle({0.32, 0.21}, 0.025), 0.012, darkGlass())).at(-0.065, 0.155, 0.17);
    // Scaled before it is rolled, so x is still the bar's length and keeps its 0.18, while the
    // posts shrink from 0.04 to 0.028.
    oven.add(barHandle(0.18)).scale(1, 0.7, 0.7).roll(90).at(0.115, 0.155, 0.17);
    oven.addRow(controlKnob().at(0.19, 0.08, 0.17), 2, {0, 0.07, 0});
    oven.add(panel(Canvas(40, 20, 64).fill(palette::black).text("0:00", {20, 10}, 11, palette::lime), 0.075,
                   material::matte(palette::white).glowing(0.6)))
        .at(0.19, 0.235, 0.172);
    return oven;
}

Model toaster() {
    Model toaster = box({0.26, 0.16, 0.15}, material::chrome(), 0.04).at(0, 0.012, 0);
    toaster.add(box({0.265, 0.03, 0.155}, material::plastic(palette::red), 0.012));
    toaster.add(box({0.035, 0.014, 0.04}, material::plastic(palette::black))).at(0.142, 0.11, 0);
    // The slices are centred at 0.175 and 0.11 tall, so a little over half of the first shows
    // above the body's top at 0.172. The second is 8 mm higher.
    toaster.addRow(extrusion(rectangle({0.12, 0.11}, 0.028), 0.016, material::cloth(0xb5762f)).at(0, 0.175, -0.026), 2,
                   {0, 0.008, 0.052});
    return toaster;
}

Model vendingMachine(Colour colour, int seed) {
    const Material paint = material::paint(colour);
    Model machine = box({0.9, 1.8, 0.55}, paint, 0.02).at(0, 0.05, -0.075);
    machine.add(box({0.82, 0.05, 0.6}, material::iron()));
    // The front is a frame 0.15 deep set against the body at z = 0.2. Its opening makes the
    // display a real recess with room for shelves and cans.
    machine
        .add(
            extrusion(rectangle({0.9, 1.8}, 0.02, {0, 0.95}), {rectangle({0.56, 1}, 0.03, {-0.11, 1.02})}, 0.15, paint))
        .at(0, 0, 0.275);
    // The lit back and the glass are 10 mm or more larger than the opening on each side, so their
    // edges are hidden in the frame.
    machine.add(block({-0.4, 0.5, 0.2}, {0.18, 1.54, 0.205}, material::matte(palette::cream).glowing(0.5)));
    machine.add(block({-0.4, 0.5, 0.335}, {0.18, 1.54, 0.338}, material::glass()));
    Random random(seed);
    for (int shelf = 0; shelf < 5; ++shelf) {
        const double y = 0.55 + shelf * 0.195;
        machine.add(box({0.57, 0.012, 0.12}, material::steel())).at(-0.11, y - 0.012, 0.265);
        // One colour per shelf, drawn before the number of cans; swapping the two draws would
        // change the stock for a given seed.
        const Model can = cylinder(0.036, 0.125, material::plastic(random.colour()).glowing(0.2));
        // Even six cans fit: the last stands at -0.33 + 5 * 0.088 = 0.11 and ends at 0.146, short
        // of the opening's edge at 0.17.
        machine.addRow(can.at(-0.33, y, 0.27), random.between(2, 6), {0.088, 0, 0});
    }
    Canvas banner(160, 44);
    banner.fill(palette::cream).line(curved({{0, 38}, {50, 32}, {110, 40}, {160, 30}}), 5, colour);
    banner.text("FIZZLO", {80, 19}, 22, colour, {.face = Face::Slanted});
    machine.add(panel(banner, 0.76, material::matte(palette::white).glowing(0.4))).at(0, 1.69, 0.352);
    machine.add(block({0.23, 0.8, 0.34}, {0.4, 1.5, 0.358}, material::steel()));
    // Buttons and coin slot share x = 0.315, the middle of the steel plate. The six rows end at
    // 0.86 + 5 * 0.07 = 1.21, below the slot at 1.36.
    machine.addRow(box({0.1, 0.04, 0.02}, material::plastic(palette::yellow)).at(0.315, 0.86, 0.36), 6, {0, 0.07, 0});
    machine.add(box({0.012, 0.07, 0.006}, darkGlass())).at(0.315, 1.36, 0.358);
    machine.add(extrusion(rectangle({0.5, 0.17}, 0.03), 0.02, darkGlass())).at(-0.11, 0.3, 0.35);
    return machine;
}

Model potbellyStove(Fire fire, double flueTop) {
    const Material iron = material::iron().coloured(0x37383c);
    Model stove = lathe(curved({{0, 0.17},
                                {0.2, 0.17},
                                {0.2, 0.17},
                                {0.18, 0.28},
                                {0.27, 0.48},
                                {0.24, 0.68},
                                {0.17, 0.88},
                                {0.17, 0.88},
                                {0, 0.88}}),
                        iron);
    stove.add(cylinder(0.23, 0.04, iron)).at(0, 0.88, 0);
    stove.add(torus(0.255, 0.018, material::steel())).at(0, 0.66, 0);
    stove.add(torus(0.2, 0.02, iron)).at(0, 0.19, 0);
    // The leg is drawn on the diagonal, with x equal to z, so quarter turns put four of them at
    // the corners. Its lower end is centred at 0.018, equal to its radius there, and so rests on
    // the floor.
    stove.addRing(
        taperedTube({{0.11, 0.2, 0.11}, {0.18, 0.13, 0.18}, {0.17, 0.05, 0.17}, {0.2, 0.018, 0.2}}, 0.035, 0.018, iron),
        4);
    // `flueTop` is measured from the floor and must be above 0.9, where the pipe starts inside the
    // top plate. The collar stays at 1.2, so a lower flue would leave it in the air.
    stove.add(cylinder(0.065, flueTop - 0.9, material::iron(0.4))).at(0, 0.9, -0.08);
    stove.add(torus(0.067, 0.01, iron)).at(0, 1.2, -0.08);
    stove.add(extrusion(rectangle({0.24, 0.22}, 0.05), 0.07, iron)).at(0, 0.48, 0.255);
    const Material embers = fire == Fire::Lit ? material::glow(0xff7a1c, 2) : material::matte(palette::black);
    stove.addRow(box({0.022, 0.12, 0.006}, embers).at(-0.066, 0.42, 0.29), 4, {0.04, 0, 0});
    stove.add(helix(0.012, 0.08, 6, 0.003, material::chrome())).at(0.1, 0.44, 0.305);
    if (fire == Fire::Lit) {
        // Placed at z = 0.42, in front of the door's face at 0.29, so that the light falls into
        // the room and is not enclosed by the iron.
        stove.add(lamp({.colour = 0xff8a3a, .strength = 0.25, .halo = 0.18})).at(0, 0.48, 0.42);
    }
    return stove;
}

} // namespace painter
