/*
 * Builds a gantry across a track, with a banner, signals, tire stacks and flags. startGantry makes
 * one half, with what is seen from one side, and repeats it turned by 180 degrees, then adds the
 * crossbar, flags and ground line once.
 */
#include "landmarks/start_gantry.h"

#include "landmarks/fittings.h"
#include "props/tire.h"

namespace painter {
namespace {

using namespace fitting;

constexpr double trussHeight = 6.2;

Model banner(double width) {
    Canvas cloth(width * 10, 14, 1536);
    cloth.draw(chequers(static_cast<int>(width / 0.35), 4), {0, 0}, cloth.size());
    // From 2.2 to 7.8 tenths of the width, so the red box is centred behind the name.
    cloth.box({width * 2.2, 1}, {width * 5.6, 12}, palette::red, 2);
    cloth.text("BRAKELOOM", {width * 5, 7}, 7, palette::cream, {.face = Face::Slanted, .width = width * 5});
    return panel(cloth, width, material::cloth(palette::white));
}

Model signalBox(StartLights lights) {
    Model signal;
    signal.add(extrusion(rectangle({0.5, 1.4}, 0.12), 0.25, material::paint(palette::black, 0.1)));
    const auto bulb = [&](double height, Colour colour, bool lit) {
        signal.add(ellipsoid({0.16, 0.16, 0.06}, lit ? material::glow(colour) : material::lacquer(colour.darker(0.6))))
            .at(0, height, 0.125);
        signal.add(pipe(0.18, 0.015, 0.1, material::iron())).tilt(90).at(0, height, 0.1);
    };
    // At most one bulb glows; yellow stays dark in each state, and Off leaves the three of them
    // dark.
    bulb(0.42, 0xff3a22, lights == StartLights::Red);
    bulb(0, palette::yellow, false);
    bulb(-0.42, 0x3ce060, lights == StartLights::Green);
    return signal;
}

const Models models{{"landmarks/start-gantry", [] { return startGantry(); }, {.round = 20, .above = 8}}};

} // namespace

Model chequeredFlag() {
    const auto wave = [](double u, double v) {
        // The ripple grows with u, so the cloth's edge at the pole, where u = 0, stays still.
        return Vec3{u * 0.9, 0.95 + v * 0.6 - u * u * 0.15, 0.1 * u * sine(u * 500 + v * 90)};
    };
    Model flag;
    flag.add(cylinder(0.014, 1.6, material::wood()));
    flag.add(surface(wave, 20, 6, material::cloth(palette::white).printed(chequers(6, 4))));
    return flag;
}

Model startGantry(double span, StartLights lights) {
    const Material red = material::paint(palette::red, 0.1);
    // The legs are 0.8 wide, so their inner faces stand exactly `span` apart.
    const double leg = span / 2 + 0.4;
    Model half;
    half.add(banner(span - 0.4)).at(0, 5.05, 0.02).named("banner");
    half.addRow(rod({0.3 - span / 2, 5.7, 0}, {0.3 - span / 2, 5.9, 0.3}, 0.015, material::straw()), 9,
                {(span - 0.6) / 8, 0, 0});
    // Added at +x only, since the turned half supplies the other leg. The signals and tires are
    // paired because they belong to one side of the gantry, and the turn gives the far side its
    // own.
    half.add(lattice(trussHeight + 0.35, 0.8, 0.7, 9, 0.055, red)).at(leg, 0, 0);
    half.add(box({1.3, 0.4, 1.3}, material::concrete())).at(leg, 0, 0);
    half.addPair(signalBox(lights).at(leg, 3.6, 0.5));
    half.addPair(cone(0.06, 0.28, 0.5, material::paint(palette::cream, 0.1)).tilt(100).at(leg, 5.2, 0.35));
    for (int layer = 0; layer < 4; ++layer) {
        const Material paint = material::rubber(layer % 2 == 0 ? palette::red : palette::white);
        half.addPair(tire().madeOf(paint).at(leg, layer * 0.21, 1.1));
    }
    Model gantry;
    gantry.addRing(half, 2);
    // Built upright, then rolled to run from +leg to -leg, hence the start at x = leg.
    gantry.add(lattice(2 * leg, 0.7, 0.7, static_cast<int>(span * 1.3), 0.055, material::paint(palette::white, 0.1)))
        .roll(90)
        .at(leg, trussHeight, 0);
    gantry.addRow(chequeredFlag().scale(1.2).at(-leg, trussHeight + 0.2, 0), 5, {leg / 2, 0, 0});
    gantry.add(decal(chequers(static_cast<int>(span / 0.4), 3).weather(0.15), span, 0.03)).tilt(-90);
    return gantry.anchored();
}

} // namespace painter
