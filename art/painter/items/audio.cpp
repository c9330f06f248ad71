/*
 * Models the audio and radio items in centimetres and offers them in one table. Each function
 * assembles a model from the bench's parts, with the front towards positive z and the base of a
 * box at y = 0. The speakers share driver, a unit model that its callers scale to size. The round
 * and oval speakers also leave this namespace as doorSpeaker and shelfSpeaker, converted to
 * metres.
 */
#include "items/bench.h"
#include "items/items.h"

namespace painter::item {
namespace {

/// A speaker of radius 1.
Model driver(Colour diaphragm, const Material& rim) {
    // The plane z = 0 is where the speaker is mounted: the rim rises to 0.1 in front of it and the
    // basket reaches back to -0.6. Callers can therefore place a driver at the z of the surface
    // that holds it.
    Model driver;
    driver.add(turnedOnZ({{0.84, 0}, {0.84, 0.1}, {0.97, 0.1}, {1, 0.06}, {1, 0}}, rim));
    driver.add(hoop(0.77, 0.08, rubber())).at(0, 0, 0.1);
    driver.add(turnedOnZ({{0.72, 0.13}, {0.45, 0.05}, {0.2, 0.02}}, plastic(diaphragm)));
    driver.add(ellipsoid({0.26, 0.26, 0.14}, lacquer(coal))).at(0, 0, 0.04);
    // Bolts of radius 0.045 at 0.92 stay on the flat part of the rim, which runs from 0.84 to
    // 0.97.
    driver.addRing(bolt(0.045).at(0, 0.92, 0.1), 6, {0, 0, 1});
    driver.add(turnedOnZ({{0.85, 0}, {0.4, -0.35}, {0.5, -0.35}, {0.5, -0.6}, {0, -0.6}}, alloy()));
    return driver;
}

Model roundSpeaker() {
    return driver(amber, lacquer(coal)).scale(8.5);
}

Model ovalSpeaker() {
    Model speaker;
    // Unequal factors stretch the round driver into an oval 24 wide and 17 high. The small driver
    // sits at z = 1.6, well in front of the large cone's inner edge at 0.02 * 9 = 0.18.
    speaker.add(driver(azure, chrome())).scale(12, 8.5, 9);
    speaker.add(driver(navy, metal(brass))).scale(3).at(0, 0, 1.6);
    return speaker;
}

// Only the rear speaker is raised by offset.y. The centres are 2 * offset.x apart, 15 for round
// speakers 17 wide, so the two overlap as seen from the front; the 6 between their depths keeps
// them from running into each other.
Model pairOf(const Model& speaker, Vec2 offset) {
    Model pair;
    pair.add(speaker).turn(24).at(offset.x, offset.y, -4);
    pair.add(speaker).turn(-8).at(-offset.x, 0, 2);
    return pair;
}

Model subwoofers() {
    Model cabinet;
    cabinet.add(slab({80, 38, 28}, material::cloth(slate), 2));
    // This board is 1 thick and centred on the cabinet's front at z = 14, so its own front is at
    // 14.5, where the drivers are mounted. With radius 16 at x = 20.5 they end at 36.5, inside the
    // board's 38, and leave a gap of 9 in the middle for the two hoops.
    cabinet.add(slab({76, 34, 1}, lacquer(coal))).at(0, 0, 14);
    cabinet.addPair(driver(scarlet, chrome()).scale(16).at(20.5, 0, 14.5));
    cabinet.addRow(hoop(2.2, 0.5, chrome()).at(0, -12, 14.6), 2, {0, 24, 0});
    // Two heights, two depths and the mirrored pair make eight corner pieces. Each reaches 2.5
    // from its centre, so at x = 38 it stands 0.5 proud of the cabinet's side at 40.
    for (const double y : {-17.0, 17.0}) {
        cabinet.addPair(slab({5, 5, 5}, alloy(), 1.4).at(38, y, 12.2));
        cabinet.addPair(slab({5, 5, 5}, alloy(), 1.4).at(38, y, -12.2));
    }
    return cabinet;
}

Model amplifier() {
    Canvas top(160, 200);
    top.fill(coal).text("900W", {80, 165}, 30, white, {.face = Face::Slanted});
    top.polygon({{20, 58}, {42, 58}, {72, 28}, {72, 118}, {42, 88}, {20, 88}}, amber);
    for (const double radius : {26, 46, 66}) {
        top.line(arc({68, 73}, radius, -42, 42), 9, amber);
    }
    Model amp;
    amp.add(box({40, 5, 23}, metal(violet), 0.8));
    Model fins;
    // Six fins from x = 10.5 to 19.5 fill the space between the middle block, which ends at 9, and
    // the edge of the base at 20; addPair mirrors them to the other side.
    fins.addRow(box({0.8, 7, 23}, metal(violet.lighter()), 0.3).at(10.5, 0, 0), 6, {1.8, 0, 0});
    amp.addPair(fins);
    amp.add(box({18, 6.6, 23.4}, alloy(), 0.6));
    // The label is made facing the front. The tilt lays it flat on the block's top at 6.6 and
    // turns its small glue offset upwards, clear of the surface.
    amp.add(label(top, 16)).tilt(-90).at(0, 6.6, 0);
    amp.addRow(knob(1.2, darkPlastic()).at(-6.4, 3.2, 11.7), 2, {3.4, 0, 0});
    amp.addRow(drum(0.8, 1.4, metal(amber)).at(1, 3.2, 11.7), 3, {2.6, 0, 0});
    return amp;
}

Canvas equaliser() {
    Canvas screen(200, 60);
    screen.fill(0x06222c).oval({16, 45}, {8, 6}, ice).oval({38, 41}, {8, 6}, ice);
    screen.line({{22, 45}, {22, 14}, {44, 10}, {44, 41}}, 5, ice);
    // A fixed seed, so the bars have the same heights each time the screen is drawn.
    Random random(4);
    for (int bar = 0; bar < 10; ++bar) {
        for (int level = random.between(2, 6); level > 0; --level) {
            // The colour goes by level, not by bar: a bar of 5 has three green boxes, an amber one
            // and a red one on top.
            screen.box({60 + bar * 13.5, 57 - level * 8.5}, {11, 6.5}, level > 4 ? scarlet : level > 3 ? amber : apple);
        }
    }
    return screen;
}

Model musicPlayer() {
    Model player;
    player.add(box({22.5, 7.4, 16}, alloy(), 0.3));
    // The frame is 2 deep around z = 8, so its front is at 9, the z of the screen, the knob and
    // the buttons.
    player.add(box({24, 8, 2}, lacquer(coal), 0.7)).at(0, -0.3, 8);
    player.add(display(equaliser(), 15)).at(3, 4.7, 9);
    player.add(knob(2)).at(-8.2, 4, 9);
    player.add(hoop(2.3, 0.2, material::glow(ice, 1.2))).at(-8.2, 4, 9);
    player.addRow(slab({2, 1.1, 0.6}, alloy()).at(-3.3, 1.2, 9), 6, {2.5, 0, 0});
    player.addRow(box({0.6, 0.1, 4}, matte(coal)).at(-9, 7.4, -4), 6, {1.4, 0, 0});
    Model disc;
    disc.add(pipe(6, 5.2, 0.15, metal(ice.lighter(0.4))));
    disc.add(pipe(2.2, 1.3, 0.2, plastic(tangerine)));
    player.add(disc).tilt(62).at(4, 11, 0);
    return player;
}

Model audioWires() {
    Model loom;
    int strand = 0;
    for (const Colour colour : {scarlet, azure, amber}) {
        Path coil;
        // 108 steps of 10 degrees are three full turns, from -1100 to -20. The strand number
        // widens the radius by 1.6 and shifts the phase of both waves, so the wires lie side by
        // side without waving in step.
        for (int step = 0; step <= 108; ++step) {
            const double radius = 9.5 + strand * 1.6 + sine(step * 9.0 + strand * 90) * 0.7;
            const double height = step * 0.042 + sine(step * 12.5 + strand * 70) * 0.5;
            coil.push_back(around(radius, step * 10 - 1100, height));
        }
        const Vec3 tip{15 + strand * 1.5, 4, 6 + strand * 4.5};
        // The point 5 before the tip brings the wire in roughly along x, the axis on which the
        // plug is turned, so that it enters the sleeve from behind.
        coil.push_back(tip - Vec3{5, 0, -1});
        coil.push_back(tip);
        loom.add(tube(coil, 0.65, plastic(colour)));
        loom.add(turnedOnX({{0, 0}, {0.8, 0}, {1.3, 1.5}, {1.3, 4}, {0, 4}}, plastic(colour))).at(tip);
        loom.add(turnedOnX({{1, 4}, {1, 5.6}, {0.35, 5.6}, {0.35, 7.4}, {0, 7.7}}, metal(amber))).at(tip);
        ++strand;
    }
    for (const double angle : {-80, 160}) {
        // 11.1 is the middle strand's radius, 9.5 + 1.6, which centres the ties on the bundle.
        loom.add(slab({2, 6.6, 6.4}, plastic(white), 1.6)).turn(angle).at(around(11.1, angle, 2.4));
    }
    return loom;
}

Model cbRadio() {
    Model radio;
    radio.add(box({19, 6.4, 15}, darkPlastic(), 0.5));
    radio.add(box({19.6, 6.8, 1}, alloy(), 0.4)).at(0, -0.2, 7.5);
    radio.add(display(Canvas(50, 30).fill(0x240604).text("19", {25, 15}, 21, 0xff4a2a), 4.6)).at(6, 4.6, 8);
    Canvas meter(60, 30);
    // The arc's centre is 10 below the lower edge of the card, which gives the shallow scale of a
    // needle meter.
    meter.fill(amber).line(arc({30, 40}, 30, 220, 320), 3, black).line({{30, 30}, {40, 6}}, 2, scarlet);
    radio.add(display(meter, 5.6)).at(-0.2, 4.6, 8);
    radio.addRow(knob(1, darkPlastic()).at(-2.5, 1.5, 8), 4, {3.2, 0, 0});
    radio.add(bentTube({{-9.9, 3, 0}, {-9.9, 8.5, 0}, {9.9, 8.5, 0}, {9.9, 3, 0}}, 0.5, 1, chrome()));
    Model microphone;
    microphone.add(plate({{-2.2, -4.5}, {2.2, -4.5}, {3.4, 4}, {-3.4, 4}}, 2, 2.8, plastic(tangerine)));
    microphone.addRow(slab({4.2, 0.4, 0.3}, darkPlastic()).at(0, -0.8, 1.4), 5, {0, 0.85, 0});
    microphone.add(slab({1, 3.4, 1.4}, darkPlastic())).at(-3.1, 1, 0);
    radio.add(microphone).roll(-8).at(-13, 11.5, 7);
    radio.add(helix(0.9, 6.4, 7, 0.26, rubber())).at(-13.6, 0.8, 7);
    // The cord's second piece runs about 7.6 along {7, 2, 2}, from the foot of the first to
    // roughly (-6.6, 2.6, 9.4), inside the socket added next. Moving the socket means changing
    // both the direction and the length.
    radio.add(helix(0.9, 7.6, 8, 0.26, rubber())).aim({7, 2, 2}).at(-13.6, 0.6, 7.4);
    radio.add(drum(1.2, 1.6, chrome())).at(-6.8, 2.7, 8);
    return radio;
}

Model policeScanner() {
    Canvas screen(100, 36);
    screen.fill(0xa8f060).text("154.80", {50, 18}, 19, black, {.face = Face::Mono, .width = 92});
    Model scanner;
    scanner.add(box({18, 9, 11}, lacquer(scarlet), 1));
    scanner.add(display(screen, 8.6)).at(3.4, 6.4, 5.5);
    for (const double y : {1.6, 3.3}) {
        scanner.addRow(slab({1.4, 1.2, 0.6}, plastic(white)).at(-0.2, y, 5.5), 5, {1.8, 0, 0});
    }
    // Lists the right half only; symmetric supplies the left.
    const Outline shield = symmetric({{0.01, -3.3}, {2.4, -1.4}, {2.7, 2.6}, {1.4, 2.3}, {0.01, 3.1}});
    scanner.add(extrusion(shield, 0.6, metal(amber), 0.1)).at(-5, 4.6, 5.6);
    scanner.add(extrusion(star(5, 1.9, 0.8), 0.3, lacquer(navy), 0)).at(-5, 4.7, 5.9);
    scanner.add(knob(1.1, darkPlastic())).tilt(-90).at(6, 9, 2);
    scanner.add(lathe(joined({{{2, 0}}, arc({0, 2}, 1.8, 0, 90)}), lacquer(azure).glowing(0.5))).at(1, 9, 0);
    scanner.add(taperedTube({{-6.5, 9, -2}, {-8, 21, -2}}, 0.7, 0.35, rubber()));
    scanner.add(sphere(0.7, lacquer(scarlet))).at(-8, 21, -2);
    return scanner;
}

Model antenna() {
    Model antenna;
    antenna.add(cylinder(4.5, 1, rubber(), 0.4));
    antenna.add(lathe(joined({arc({0, 1}, 4, 0, 70), {{1.2, 7}, {0, 7}}}), lacquer(azure)));
    // Built upright and tilted as a whole about its foot, so the heights below are distances along
    // the mast: the pole starts at 7 where the spring ends, and the ball sits on its tip at 36.
    Model mast;
    mast.add(helix(1.3, 7, 6, 0.36, chrome()));
    mast.add(lathe({{1.5, 7}, {1.5, 9}, {0.7, 10}, {0.7, 20}, {0.5, 20}, {0.5, 28}, {0.3, 28}, {0.3, 36}}, alloy()));
    mast.add(cylinder(1.2, 4.5, lacquer(coal), 0.5)).at(0, 16, 0);
    mast.add(sphere(1.7, lacquer(scarlet))).at(0, 36, 0);
    mast.add(plate({{0, 0}, {11, 3}, {0, 6.5}}, 0.2, 0.2, matte(amber))).turn(90).at(0, 27.5, 0);
    antenna.add(mast).tilt(-18).at(0, 6.5, 0);
    return antenna;
}

// exhibit takes a function without arguments, hence the lambdas around pairOf. It keeps the
// function and does not call it, so filling this table builds no model.
const ItemModels items{exhibit(Item::speakersSide,
                               [] {
                                   return pairOf(roundSpeaker(), {7.5, 4});
                               },
                               {8, 10}),
                       exhibit(Item::speakersRear,
                               [] {
                                   return pairOf(ovalSpeaker(), {8, 11});
                               },
                               {8, 10}),
                       exhibit(Item::speakersSub, subwoofers, {22, 16}),
                       exhibit(Item::amp, amplifier, {18, 44}),
                       exhibit(Item::carComputer, musicPlayer, {18, 18}),
                       exhibit(Item::wires, audioWires, {0, 48}),
                       exhibit(Item::cbRadio, cbRadio, {16, 16}),
                       exhibit(Item::policeScannerRed, policeScanner, {20, 14}),
                       exhibit(Item::antenna, antenna, {80, 12})};

} // namespace
} // namespace painter::item

namespace painter {

// Unlike the exhibits, these are not grounded, so the origin stays at the speaker's centre on its
// mounting plane.
Model doorSpeaker() {
    return item::inMetres(item::roundSpeaker());
}

Model shelfSpeaker() {
    return item::inMetres(item::ovalSpeaker());
}

} // namespace painter
