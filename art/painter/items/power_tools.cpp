/*
 * Builds hand-held workshop tools, spray cans and an air horn as models in centimetres, and
 * registers the finished ones in `items`. Each builder adds turned, extruded and swept parts to a
 * local `Model` and returns it, holding no state between calls. The grip, hose and vent builders
 * supply parts for the tools, and one can body serves both the paint cans and the horn. Turned
 * profiles list pairs of radius and place along x, so the second numbers of neighbouring parts
 * show where they meet.
 */
#include "items/bench.h"

// Everything here points along +x.
namespace painter::item {
namespace {

/// Hangs 12 cm down from the origin, with the trigger before it.
Model pistolGrip(const Material& shell, const Material& trigger) {
    Model grip;
    grip.add(plate({{-2.4, 0}, {2.8, 0}, {2, -4}, {0.8, -12}, {-4.4, -12}, {-2.4, -4}}, 1.4, 3.6, shell));
    grip.add(plate({{-2.7, -3}, {0.2, -3.6}, {-0.9, -11}, {-4.5, -11}}, 1, 3.9, darkPlastic()));
    grip.add(plate({{1.6, -1.4}, {4.4, -1.4}, {3.7, -3.2}, {4.3, -5}, {1.4, -5}}, 0.5, 1.7, trigger));
    return grip;
}

// `socket` is the underside of the handle; the fitting hangs below it and the hose trails off to
// -x. For a `pistolGrip` it is the grip's own offset plus (-1.8, -12, 0), the middle of its base:
// the wrench's grip at (-1.6, -3) gives (-3.4, -15). Move the two together.
Model airHose(Vec3 socket, Colour colour) {
    Model hose;
    hose.add(prism(6, 1.2, 1.2, metal(brass))).at(0, -1.2, 0);
    hose.add(bentTube({{0, -1, 0}, {0, -2.6, 0}, {-2.6, -2.6, 0}}, 0.85, 1, metal(brass)));
    hose.add(
        tube({{-2.5, -2.6, 0}, {-6, -2.4, 0}, {-9, 0, -1}, {-13, 0.6, -2}, {-16, -1.6, -2}}, 0.7, plastic(colour)));
    return hose.at(socket);
}

Model vents(int count) {
    Model slots;
    slots.addRow(slab({0.45, 2.6, 0.6}, matte(black)).roll(-12), count, {1, 0, 0});
    return slots;
}

Model drill() {
    const Material shell = plastic(0x14b0b4).dirty(0);
    Model drill;
    drill.add(turnedOnX(rounded({{0, -8}, {3.3, -8}, {3.4, 5}, {2.6, 7}}, 1.4, Ends::Open), shell));
    drill.add(extrusion(cog(18, 2.9, 2.7), 2.2, plastic(amber), 0.1)).turn(90).at(7.6, 0, 0);
    drill.add(turnedOnX({{2.2, 8.6}, {2.3, 11.6}, {1.2, 13.4}, {0, 13.4}}, darkPlastic()));
    drill.add(turnedOnX({{0.8, 13}, {0.6, 14.4}, {0.32, 14.4}, {0.32, 21.4}, {0, 22.2}}, chrome()));
    // A helix grows along +y, so the roll lays it along +x, from 15.4 to 21.4. That is where the
    // shank's straight part ends and its point begins.
    drill.add(helix(0.3, 6, 4, 0.24, metal(brass))).roll(-90).at(15.4, 0, 0);
    drill.add(pistolGrip(shell, plastic(scarlet))).at(-1.6, -2, 0);
    // A slab is centred on its place. This foot spans y from -15.2 to -13.2 and so closes over the
    // grip's base at -14, while the battery below spans -18.7 to -14.9, leaving no gap between
    // them.
    drill.add(slab({10, 2, 6}, shell, 0.8)).at(-1.8, -14.2, 0);
    drill.add(slab({11.6, 3.8, 7}, darkPlastic(), 0.7)).at(-1.4, -16.8, 0);
    drill.add(lettering("18V", 1.9, amber)).at(-1.4, -16.8, 3.5);
    drill.add(vents(3)).at(-6.2, 0, 3);
    drill.add(slab({6, 2, 0.8}, darkPlastic(), 0.4)).at(1, 0, 3.1);
    drill.add(slab({2.4, 0.8, 1.4}, plastic(scarlet))).at(2, 3.4, 0);
    return drill;
}

Model impactWrench() {
    const Material shell = lacquer(scarlet);
    Model gun;
    gun.add(turnedOnX(rounded({{0, -7.5}, {4.2, -7.5}, {4.3, 2}}, 1.6, Ends::Open), shell));
    gun.add(turnedOnX({{4.5, 1.4}, {4.5, 3}, {4.1, 3.2}, {3.9, 6.4}, {2, 9}, {0.9, 9}, {0.9, 11}}, alloy()));
    gun.add(torus(4.3, 0.45, darkPlastic())).roll(90).at(-5.4, 0, 0);
    // A circle of six segments is the hexagonal hole of the socket. The extrusion is centred, so
    // it runs from x = 10.5 to 15.1 and swallows the end of the shank at 11.
    gun.add(extrusion(circle(2.3), {circle(1.7, {}, 6)}, 4.6, metal(slate), 0.2)).turn(90).at(12.8, 0, 0);
    gun.add(torus(2.25, 0.25, plastic(amber))).roll(90).at(11.8, 0, 0);
    gun.add(pistolGrip(shell, chrome())).at(-1.6, -3, 0);
    gun.add(airHose({-3.4, -15, 0}, amber));
    gun.add(decal(Canvas(60, 60).polygon(boltSign({30, 30}, 56), amber), 5, 2)).at(-1.8, 0, 4.2);
    // The first bolt sits at 45 degrees, 4.1 from the x axis, which puts it on the bevelled front
    // edge of the collar; the ring then repeats it on the other diagonals.
    gun.addRing(bolt(0.6).turn(90).at(3, 2.9, 2.9), 4, {1, 0, 0});
    return gun;
}

Model paintGun() {
    Model gun;
    gun.add(plate({{-6, -2}, {5, -2}, {5, 2}, {-6, 2}}, 1.4, 3, chrome()));
    gun.add(plate({{-6, 0}, {-2, 0}, {-3.6, -12}, {-7.6, -12}, {-5.4, -4}}, 1.2, 2.8, metal(azure)));
    gun.add(sweep(rectangle({1.8, 0.6}), curvedPath({{1, 1, 0}, {1, -4, 0}, {0, -7, 0}, {0.6, -10, 0}}), alloy()));
    gun.add(extrusion(cog(18, 2.4, 2.25), 2, metal(scarlet), 0.1)).turn(90).at(6, 0, 0);
    gun.add(turnedOnX({{1.8, 7}, {1.4, 8}, {0.3, 8.6}, {0, 8.6}}, metal(brass)));
    gun.addRow(slab({2, 0.8, 1.2}, metal(brass)).at(8.4, -1.5, 0), 2, {0, 3, 0});
    gun.addRow(knob(0.9, metal(brass)).turn(-90).at(-6.2, -1, 0), 2, {0, 2, 0});
    const Material racingGreen = lacquer(0x159a50);
    Model cup;
    cup.add(cylinder(0.8, 3, metal(brass)));
    cup.add(lathe({{0.8, 2}, {4.2, 5}, {4.5, 9.6}}, racingGreen));
    cup.add(lathe({{4.5, 9.6}, {4.6, 12}}, plastic(white)));
    cup.add(cylinder(4.9, 1.3, darkPlastic(), 0.4)).at(0, 12, 0);
    // Paint runs down the cup: each starts at the rim, 12 high, and ends `run` lower, against a
    // wall of radius 4.5. The longest ends at 9.4, about where the wall starts to narrow, so much
    // longer runs would come away from it.
    for (const auto& [angle, run] : {std::pair{-10, 1.6}, {16, 2.6}, {44, 1.0}}) {
        cup.add(capsule(around(4.5, angle, 12), around(4.5, angle, 12 - run), 0.4, racingGreen));
    }
    gun.add(cup).roll(18).at(2.6, 1.5, 0);
    gun.add(airHose({-5.6, -12, 0}, scarlet));
    return gun;
}

Model sandblaster() {
    const Material shell = lacquer(amber);
    Model gun;
    gun.add(turnedOnX(rounded({{0, -6}, {2.4, -6}, {2.4, 9}, {1.4, 11}}, 0.8, Ends::Open), shell));
    gun.add(turnedOnX({{1.2, 10}, {1.2, 16}, {1.9, 16}, {1.9, 17.6}}, alloy()));
    gun.add(turnedOnX({{1.6, 17.6}, {0.9, 22}, {0.5, 22}, {0.5, 20}}, lacquer(pink)));
    gun.add(pistolGrip(shell, plastic(scarlet))).at(-2, -1.4, 0);
    gun.add(airHose({-3.8, -13.4, 0}, azure));
    Model hopper;
    // The profile goes up the outside, over the rim and 2 cm down the inside. The heap of sand
    // starts at 10.6, above that inner edge, and so hides that the hopper has no inner floor.
    hopper.add(lathe({{1.2, 0}, {1.2, 2}, {6.4, 8}, {6.4, 11}, {6, 11}, {6, 9}}, lacquer(scarlet)));
    hopper.add(torus(6.3, 0.4, chrome())).at(0, 11, 0);
    hopper.add(lathe(curved({{6, 10.6}, {3.4, 12.4}, {1, 14.2}, {0, 14.4}}),
                     material::concrete(0xf0cf84).sized(0.1).dirty(0)));
    gun.add(hopper).at(5, 1.6, 0);
    gun.add(drum(2.1, 1.2, chrome())).at(-2, 0.3, 1.8);
    gun.add(dial(1.9, 0.6)).at(-2, 0.3, 3);
    gun.add(slab({4.4, 0.9, 0.5}, plastic(azure))).roll(-25).at(6.6, -0.4, 2.7);
    return gun;
}

Model cuttingTorch() {
    Model torch;
    torch.add(turnedOnX({{0, -12}, {1.8, -12}, {1.8, 1}, {1.2, 2}}, metal(brass)));
    torch.addRow(torus(1.75, 0.25, darkPlastic()).roll(90).at(-9, 0, 0), 10, {0.85, 0, 0});
    torch.addRow(rod({1, -0.8, 0}, {15, -0.8, 0}, 0.5, chrome()), 2, {0, 1.6, 0});
    torch.add(slab({3, 3.6, 2.6}, metal(brass), 0.6)).at(15.6, 0, 0);
    torch.add(sweep(rectangle({1.6, 0.5}), curvedPath({{3, 1, 0}, {0, 3, 0}, {-9, 4.6, 0}}), chrome()));
    Model tip;
    tip.add(prism(6, 1.4, 1.6, metal(brass)));
    tip.add(cone(1, 0.5, 5, metal(copper)));
    tip.add(lathe(curved({{0.3, 5}, {1.5, 8}, {1.1, 11}, {0.05, 15}}), material::glow(0x3d8cff, 1.1)));
    // The bright core is moved forward to z = 1 so that it reaches 1.7, just through the flame's
    // widest radius of 1.5. On the axis it would be buried inside.
    tip.add(ellipsoid({0.7, 2, 0.7}, material::glow(ice, 1.5))).at(0, 7.6, 1);
    // Together with the final roll of the whole torch this makes -148 + 26 = -122, so the flame
    // ends up pointing forwards and 32 degrees below the horizontal.
    torch.add(tip).roll(-148).at(16, -1, 0);
    // Written as 1.0, `side` is a double; an int variable would be a narrowing error inside the
    // braces of the path. Its terms nest the two hoses 2 cm apart: scarlet turns down at x = -18,
    // apple inside it at -16, so they do not cross.
    for (const auto& [side, colour] : {std::pair{1.0, scarlet}, {-1.0, apple}}) {
        torch.add(knob(1.5, plastic(colour))).tilt(-60 * side).at(-11, 1.6 * side, 1);
        torch.add(tube({{-12, side, 0},
                        {-17 - side, side - 2, 0},
                        {-17 - side, -8 - side, 0},
                        {-10, -12 - side, 0},
                        {-1, -12 - side, 0},
                        {4, -15 - side, 0}},
                       0.75, plastic(colour)));
    }
    return torch.roll(26);
}

// `sign` is in the pixels of the wrap, about ten to the centimetre: 210 go round the can and 150
// up it. It is drawn in the can's own colour, so it shows only on the white disc and should stay
// within 32 of (105, 70).
Model aerosolCan(Colour colour, const Outline& sign) {
    Canvas wrap(210, 150);
    wrap.fill(colour).box({0, 0}, {210, 14}, black).box({0, 128}, {210, 22}, black).disc({105, 70}, 32, white);
    wrap.polygon(sign, colour);
    Model can;
    can.add(cylinder(3.3, 15, lacquer(colour).printed(wrap), 0.1));
    can.addRow(torus(3.25, 0.22, chrome()).at(0, 0.2, 0), 2, {0, 14.8, 0});
    // The dome ends flat at 17.8, the height on which `sprayCan` stands its nozzle. Change both
    // together.
    can.add(lathe(joined({arc({0, 14.6}, 3.1, 0, 62), {{1.4, 17.8}, {0, 17.8}}}), alloy()));
    return can;
}

Model sprayCan(Colour colour) {
    Model can = aerosolCan(colour, dropSign({105, 68}, 46));
    can.add(cylinder(0.85, 1.8, plastic(white), 0.2)).at(0, 17.8, 0);
    can.add(drum(0.3, 0.9, plastic(colour))).at(0, 18.9, 0);
    return can;
}

Model sprayCans() {
    Model cans;
    cans.add(sprayCan(scarlet)).at(-3.8, 0, 1);
    cans.add(sprayCan(amber.darker(0.04))).at(3.6, 0, -1);
    cans.add(cylinder(3.2, 5, lacquer(scarlet), 0.7)).at(9.6, 0, 3);
    return cans;
}

Model airHorn() {
    Model horn = aerosolCan(azure, star(8, 27, 14, {105, 70}));
    horn.add(slab({5, 5, 4.4}, darkPlastic(), 1.2)).at(0, 19.6, 0);
    horn.add(cylinder(1.3, 1.2, plastic(amber), 0.4)).at(0, 22, 0);
    // The profile flares to 5.6 at the mouth and then turns back inside to the axis at 8, which
    // makes the bell hollow. The white ring covers its rim.
    horn.add(turnedOnX(
                 curved({{1.3, 2}, {1.6, 8}, {2.8, 13}, {5.6, 16.4}, {5.6, 16.4}, {5.2, 16.6}, {2.2, 12.6}, {0, 8}}),
                 lacquer(scarlet)))
        .at(0, 19.8, 0);
    horn.add(torus(5.5, 0.3, plastic(white))).roll(90).at(16.5, 19.8, 0);
    return horn;
}

const ItemModels items{exhibit(Item::drill, drill, {16, 12}),
                       exhibit(Item::impactWrench, impactWrench, {28, 12}),
                       exhibit(Item::paintGun, paintGun, {18, 10}),
                       exhibit(Item::sandGun, sandblaster, {16, 16}),
                       exhibit(Item::torchCutter, cuttingTorch, {8, 10}),
                       exhibit(Item::sprayDual, sprayCans, {4, 14}),
                       exhibit(Item::airHorn, airHorn, {26, 10})};

} // namespace
} // namespace painter::item
