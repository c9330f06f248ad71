/*
 * Assembles household electronics from boxes, extrusions and tubes. televisionSnow and
 * terminalScreen draw the default pictures from fixed seeds, so these come out the same at each
 * call, and pictureTube puts a picture onto bulging glass that television and desktopComputer set
 * into their cases. A caller's own canvas should be 4 to 3 to match the tube. Parts are shaped
 * about their own origin, then scaled or turned, and moved into place last.
 */
#include "props/electronics.h"

#include "model/kit.h"

namespace painter {
namespace {

constexpr Colour beige = 0xd6ccb0;

/// A bulging picture tube in its dark surround, centred, 4 to 3.
Model pictureTube(const Canvas& picture, double width) {
    const Vec2 size{width, width * 0.75};
    // The bracketed term is 0 at the corners, a half at the middle of an edge and 1 at the centre.
    // At a width of 0.44 the glass therefore stands at 0.002, 0.013 and 0.024.
    const auto bulge = [size](double u, double v) {
        return Vec3{(u - 0.5) * size.x, (v - 0.5) * size.y,
                    0.002 + 0.05 * size.x * (2 * u * (1 - u) + 2 * v * (1 - v))};
    };
    Model tube = surface(bulge, 12, 12, material::screen(picture));
    // The opening is 0.008 smaller than the picture each way, so the surround laps 0.004 over each
    // edge of the glass and hides it.
    tube.add(extrusion(rectangle(size + Vec2{0.03, 0.03}, 0.02), {rectangle(size - Vec2{0.008, 0.008}, width * 0.08)},
                       width * 0.07, material::plastic(palette::charcoal)));
    return tube;
}

Model tuningKnob(double radius) {
    Model knob = extrusion(cog(14, radius, radius * 0.9), 0.03, material::plastic(palette::cream));
    knob.add(extrusion(circle(radius * 0.5), 0.036, material::metal(palette::brass)));
    return knob;
}

Model rodAerial(Vec3 tip) {
    Model aerial = rod({}, tip, 0.0035, material::chrome());
    aerial.add(sphere(0.008, material::chrome())).at(tip);
    return aerial;
}

Model keyboard() {
    const Model key = box({0.02, 0.012, 0.02}, material::plastic(palette::white).inked(0.4));
    Model keyboard = box({0.42, 0.02, 0.16}, material::plastic(beige).dirty(0.3));
    for (int row = 0; row < 4; ++row) {
        // Odd rows shift by 0.008 to stagger the keys. Keys are 0.02 wide at a pitch of 0.0255,
        // and their feet sink 0.002 into the case, whose top is at 0.02.
        keyboard.addRow(key.at(-0.185 + row % 2 * 0.008, 0.018, -0.055 + row * 0.026), 15, {0.0255, 0, 0});
    }
    keyboard.add(key).scale(9, 1, 1).at(-0.02, 0.018, 0.052);
    keyboard.add(key.recoloured(palette::red)).scale(2, 1, 1).at(0.16, 0.018, 0.052);
    return keyboard;
}

const Models models{
    {"home/television", [] { return television(); }},
    {"home/desktopComputer", [] { return desktopComputer(); }},
    {"home/tableRadio", [] { return tableRadio(); }},
    {"home/cassetteStack", [] { return cassetteStack(); }},
};

} // namespace

Canvas televisionSnow() {
    Random random(1);
    Canvas snow(64, 48, 256);
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Three rows in every 17 (0 to 2, 17 to 19, 34 to 36) mix in at most 0.55 of the light
            // colour, which makes dim bands across the snow.
            snow.box({x, y}, {1, 1}, Colour(0x27323d).mixed(0xd5e2ee, random.unit() * (y % 17 < 3 ? 0.55 : 1)));
        }
    }
    return snow;
}

Model television(const Canvas& picture) {
    Model set = box({0.66, 0.45, 0.4}, material::wood(0x7d4a28), 0.025).at(0, 0.03, 0);
    set.addPair(box({0.05, 0.03, 0.32}, material::rubber()).at(0.25, 0, 0));
    set.add(extrusion(rectangle({0.62, 0.4}, 0.02), 0.006, material::plastic(beige))).at(0, 0.258, 0.198);
    set.add(pictureTube(picture, 0.44)).at(-0.075, 0.26, 0.202);
    set.addRow(tuningKnob(0.032).at(0.238, 0.3, 0.205), 2, {0, 0.09, 0});
    set.addRow(box({0.1, 0.008, 0.006}, material::plastic(palette::charcoal)).at(0.238, 0.09, 0.202), 8, {0, 0.018, 0});
    set.add(ellipsoid({0.06, 0.035, 0.06}, material::plastic(palette::black))).at(0, 0.48, -0.05);
    // Both rods start at 0.5, inside the black base, which reaches 0.515, so their lower ends are
    // hidden.
    set.add(rodAerial({-0.2, 0.3, 0})).at(0, 0.5, -0.05);
    set.add(rodAerial({0.14, 0.34, -0.04})).at(0, 0.5, -0.05);
    return set;
}

Canvas terminalScreen() {
    Random random(2);
    Canvas screen(120, 90);
    screen.fill(0x0b2014);
    for (double y = 12; y < 72; y += 9) {
        const double end = random.range(40, 96);
        // A word may start just short of `end` and run past it, but 96 + 16 = 112 still fits the
        // screen's width of 120.
        for (double x = 12; x < end;) {
            const double word = random.range(5, 16);
            screen.box({x, y}, {word, 3.5}, 0x5be584);
            x += word + 4;
        }
    }
    // The cursor sits at 12 + 7 x 9 = 75, where the eighth line would begin.
    return screen.box({12, 75}, {5, 6}, 0xc5ffd4);
}

Model desktopComputer(const Canvas& picture) {
    const Material shell = material::plastic(beige).dirty(0.3);
    Model computer = box({0.48, 0.13, 0.4}, shell, 0.01);
    computer.addRow(box({0.14, 0.01, 0.006}, material::plastic(palette::black)).at(0.12, 0.045, 0.2), 2, {0, 0.04, 0});
    computer.addRow(box({0.005, 0.07, 0.004}, material::plastic(palette::slate)).at(-0.2, 0.03, 0.2), 9, {0.014, 0, 0});
    computer.add(sphere(0.007, material::glow(palette::lime))).at(-0.02, 0.065, 0.2);
    computer.add(cone(0.12, 0.08, 0.045, shell)).at(0, 0.13, 0.02);
    computer.add(box({0.41, 0.35, 0.16}, shell, 0.02)).at(0, 0.165, 0.1);
    // The front box spans z = 0.02 to 0.18 and this narrower back one -0.19 to 0.05, so they
    // overlap and leave no gap. The picture tube goes on the front face, at 0.18.
    computer.add(box({0.32, 0.28, 0.24}, shell, 0.04)).at(0, 0.19, -0.07);
    computer.add(pictureTube(picture, 0.32)).at(0, 0.345, 0.18);
    computer.add(box({0.05, 0.05, 0.002}, material::matte(palette::yellow), 0)).roll(8).at(0.19, 0.17, 0.194);
    computer.add(keyboard()).tilt(5).turn(-4).at(-0.04, 0.006, 0.34);
    computer.add(ellipsoid({0.03, 0.022, 0.048}, shell)).at(0.26, 0.012, 0.35);
    computer.add(tube({{0.26, 0.008, 0.3}, {0.29, 0.004, 0.22}, {0.27, 0.004, 0.05}, {0.24, 0.03, -0.1}}, 0.003,
                      material::rubber()));
    return computer;
}

Model tableRadio(Colour colour) {
    Model radio = box({0.42, 0.24, 0.16}, material::plastic(colour).dirty(0.25), 0.04).at(0, 0.012, 0);
    radio.addPair(box({0.04, 0.014, 0.1}, material::rubber()).at(0.14, 0, 0));
    radio.add(extrusion(rectangle({0.18, 0.17}, 0.025), 0.008, material::cloth(palette::tan))).at(-0.09, 0.132, 0.08);
    radio.addRow(capsule({-0.175, 0.075, 0.085}, {-0.005, 0.075, 0.085}, 0.004, material::metal(palette::brass)), 5,
                 {0, 0.029, 0});
    Canvas scale(100, 50, 192);
    scale.fill(0xffdf9a).text("55  70  90  120", {50, 15}, 9, palette::brown, {.width = 88});
    for (double x = 8; x < 95; x += 6) {
        scale.line({{x, 30}, {x, 40}}, 1.2, palette::brown);
    }
    // The needle is drawn last, over the scale, and its 62 falls on the tenth tick: 8 + 9 x 6.
    radio
        .add(extrusion(rectangle({0.15, 0.075}, 0.012), 0.01,
                       material::screen(scale.line({{62, 4}, {62, 46}}, 2.5, palette::red)).glowing(0.8)))
        .at(0.1, 0.175, 0.08);
    radio.addRow(tuningKnob(0.024).at(0.06, 0.085, 0.085), 2, {0.08, 0, 0});
    radio.add(bentTube({{-0.11, 0.25, 0}, {-0.1, 0.295, 0}, {0.1, 0.295, 0}, {0.11, 0.25, 0}}, 0.009, 0.03,
                       material::leather()));
    radio.add(rodAerial({0.1, 0.26, 0})).at(0.16, 0.24, -0.04);
    return radio;
}

Model cassetteStack(int tapes, int seed) {
    Random random(seed);
    Model stack;
    for (int tape = 0; tape < tapes; ++tape) {
        Model cassette = box({0.11, 0.016, 0.07},
                             material::plastic(random.pick({palette::black, palette::charcoal, palette::cream})));
        // Each label is a box slightly larger than the tape in one direction, so that it shows on
        // the surface: 0.0168 against 0.016 high here, and 0.0708 against 0.07 deep for the next.
        cassette.add(box({0.095, 0.0168, 0.046}, material::matte(random.colour()), 0)).at(0, 0, -0.006);
        cassette.add(box({0.085, 0.009, 0.0708}, material::matte(random.colour().lighter(0.4)), 0)).at(0, 0.0035, 0);
        cassette.addPair(pipe(0.009, 0.004, 0.0175, material::plastic(palette::white)).at(0.022, 0, -0.004));
        const double angle = random.spread(22);
        stack.add(cassette).turn(angle).at(random.inDisc(0.01) + Vec3{0, tape * 0.017, 0});
    }
    return stack;
}

} // namespace painter
