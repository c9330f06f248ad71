/*
 * Builds bottles, jugs and other containers in centimetres, with their stickers drawn on a Canvas
 * in pixels and then laid on the body as a label, a decal or a printed band. On a Canvas y grows
 * downwards and later strokes cover earlier ones, while in a Model y points up. canister() and
 * screwCap() are shared pieces, so changing them alters several items. The builders go into the
 * table of items for itemModel() to call; coolantTank() also serves filledCoolantTank(), which
 * converts its result to metres.
 */
#include "items/bench.h"
#include "items/items.h"

namespace painter::item {
namespace {

Model screwCap(double radius, Colour colour) {
    // The extrusion is centred on its depth, so after tilting it upright it is raised by half its
    // height to stand on y = 0: radius 2.6 gives a height of 2.86 and a lift of 1.43. Callers can
    // then place it by its base.
    return extrusion(cog(20, radius, radius * 0.93), radius * 1.1, plastic(colour)).tilt(-90).at(0, radius * 0.55, 0);
}

/// A flat jug of four litres with its grip at the right shoulder.
Model canister(Colour body, Colour cap, const Canvas& sticker) {
    const Outline side{{-10, 0}, {10, 0}, {10, 21}, {5, 26}, {-7.5, 26}, {-10, 20}};
    const Outline grip{{0, 19.5}, {7.4, 16.5}, {7.4, 20}, {4, 23.4}, {0, 23.4}};
    Model jug;
    jug.add(extrusion(rounded(side, 2.4), {rounded(grip, 1.4)}, 9, plastic(body).dirty(0), 1.1));
    jug.add(screwCap(2.6, cap)).at(-4.6, 26, 0);
    // A sticker of 150 by 130 becomes 15 by 13, from y = 2.1 to 15.1, which stays below the grip's
    // opening at 16.5. The z of 4.5 is half the jug's depth.
    jug.add(label(sticker, 15)).at(0, 8.6, 4.5);
    return jug;
}

Model syntheticOil() {
    Canvas sticker(150, 130);
    sticker.box({0, 0}, {150, 130}, black, 12).polygon(dropSign({75, 46}, 74), amber);
    sticker.text("5W-40", {75, 107}, 25, white, {.face = Face::Slanted});
    return canister(0xe3b02c, scarlet, sticker);
}

Model coolant() {
    Canvas sticker(150, 130);
    sticker.box({0, 0}, {150, 130}, white, 12).line({{38, 18}, {38, 90}}, 20, navy).disc({38, 100}, 20, navy);
    sticker.line({{38, 62}, {38, 92}}, 9, scarlet).disc({38, 100}, 14, scarlet).text("-40°", {104, 104}, 22, navy);
    for (const double angle : {30, 90, 150}) {
        // Each line runs through the centre to both sides, so three angles make six arms.
        sticker.line({Vec2{102, 46} + polar(32, angle), Vec2{102, 46} - polar(32, angle)}, 8, azure);
    }
    return canister(apple, white, sticker);
}

Model washerFluid() {
    Canvas band(440, 100, 768);
    // The inner arc runs backwards, so that the joined outline goes round the fan without crossing
    // itself.
    band.fill(azure).line(joined({arc({220, 112}, 78, 235, 305), arc({220, 112}, 34, 305, 235)}), 6, white,
                          Ends::Closed);
    band.line({{220, 88}, {240, 46}}, 6, white);
    for (const double x : {196, 220, 244}) {
        band.polygon(dropSign({x, x == 220 ? 15 : 20}, 20), white);
    }
    const Material fluid = lacquer(0xffdf1e).glowing(0.12);
    Model jug;
    jug.add(lathe(rounded({{0, 0}, {7.6, 0}, {7.6, 17}, {2.2, 24}, {2.2, 26}}, 1.8, Ends::Open), fluid));
    // The radius is 0.06 more than the jug's, which keeps the band in front of the wall. Its 48.1
    // by 10.8 is close to the canvas's ratio of 4.4, so the drawing is hardly stretched.
    jug.add(lathe({{7.66, 3.4}, {7.66, 14.2}}, matte(azure).printed(band)));
    jug.add(tube({{2, 23.6, 0}, {7, 24, 0}, {9, 20.5, 0}, {7, 16, 0}}, 1.1, fluid));
    jug.add(screwCap(2.6, azure)).at(0, 25.6, 0);
    return jug;
}

Model transmissionFluid() {
    Outline gear = cog(9, 38, 28);
    for (Vec2& point : gear) {
        // cog() makes its outline around the origin; this moves it to the centre used by the white
        // disc below.
        point = point + Vec2{45, 46};
    }
    Canvas sticker(90, 120);
    sticker.box({0, 0}, {90, 120}, white, 8).polygon(gear, coal).disc({45, 46}, 19, white);
    sticker.polygon(dropSign({45, 45}, 26), scarlet).text("ATF", {45, 102}, 20, scarlet);
    Model bottle;
    bottle.add(plate({{-5.6, 0}, {5.6, 0}, {5.6, 14.5}, {-1, 20}, {-5.6, 20}}, 1.5, 5.6, plastic(scarlet).dirty(0)));
    bottle.add(label(sticker, 8.8)).at(0, 7.6, 2.8);
    bottle.add(screwCap(2, coal)).at(-3.2, 20, 0);
    bottle.add(taperedTube({{-3.2, 22, 0}, {-3.6, 24.5, 0}, {-6.6, 27, 0}}, 1.2, 0.4, plastic(amber)));
    return bottle;
}

Model moonshine() {
    const Material glaze = lacquer(0x7a3f1c);
    Model jug;
    jug.add(cylinder(9, 16, lacquer(cream).glossy(0.5), 1));
    jug.add(
        lathe(curved({{9.1, 15}, {9.1, 16.5}, {7.4, 20.5}, {2.6, 24}, {2.2, 26.4}, {2.9, 27.4}, {1.6, 27.8}}), glaze));
    jug.add(cone(1.6, 2, 3.2, matte(tan))).at(0, 27.4, 0);
    jug.add(hoop(3.2, 1, glaze)).at(5.6, 23.6, 0);
    jug.add(torus(2.5, 0.3, matte(straw))).at(0, 25.2, 0);
    Canvas mark(120, 100);
    mark.polygon(flameSign({60, 26}, 46), scarlet).text("XXX", {60, 74}, 32, black, {.face = Face::Serif});
    // The wall curves back from z = 9 in the middle to 5.7 at x = 7, where a flat label would
    // stand away from it.
    jug.add(decal(mark, 14, 4)).at(0, 8, 8);
    return jug;
}

Model coolantTank() {
    Canvas scale(60, 100, 192);
    for (int mark = 0; mark < 5; ++mark) {
        scale.line({{4, 10 + mark * 20}, {mark % 2 == 0 ? 50 : 30, 10 + mark * 20}}, 5, navy);
    }
    Model tank;
    tank.add(box({17, 17, 11}, plastic(white), 2.6));
    tank.add(box({18, 0.8, 12}, plastic(white), 0.4)).at(0, 12.4, 0);
    tank.add(cylinder(2.4, 2.5, plastic(white))).at(-2, 16.5, 0);
    tank.add(screwCap(3.2, azure)).at(-2, 18.4, 0);
    tank.add(label(scale, 5)).at(-3, 7, 5.6);
    tank.add(label(Canvas(60, 60, 128).polygon(dropSign({30, 30}, 56), apple), 6.5)).at(3.4, 7, 5.6);
    tank.add(tube({{0, 17.8, 0}, {6, 18.4, 0}, {10.4, 15, 0}, {10.6, 5, 2}}, 0.8, rubber()));
    tank.addPair(slab({3, 3.4, 0.6}, alloy()).at(9, 10, -4));
    return tank;
}

Model nitrousBottle() {
    Canvas sticker(200, 80);
    sticker.box({0, 0}, {200, 80}, white, 16).polygon(flameSign({32, 40}, 60), tangerine);
    sticker.text("N2O", {126, 40}, 42, navy, {.face = Face::Slanted});
    Model bottle;
    // The profile gives the radius first and the position along x second: a flat base at -22, a
    // rounded corner out to radius 7, a straight wall from -20 to 9, then the shoulder and the
    // neck. Both straps must stay on the straight wall.
    bottle.add(
        turnedOnX(joined({{{0, -22}}, arc({5, -20}, 2, -90, 0, 5), arc({0, 9}, 7, 0, 72), {{2, 18}}}), lacquer(azure)));
    bottle.add(decal(sticker, 19, 3)).tilt(-14).at(-5.5, 1.5, 6);
    bottle.add(slab({5, 3.4, 3.4}, metal(brass))).at(19.5, 0, 0);
    bottle.add(extrusion(cog(8, 3.2, 2.6), 1.5, lacquer(scarlet), 0.2)).turn(90).at(23, 0, 0);
    bottle.add(rod({19, 0, 0}, {19, 4, 0}, 0.6, metal(brass)));
    bottle.add(drum(2.5, 1.8, chrome())).at(19, 6, -0.9);
    bottle.add(dial(2.3, 0.7)).at(19, 6, 0.9);
    for (const double x : {-18.6, 6.0}) {
        bottle.add(pipe(7.4, 0.5, 2, chrome())).roll(-90).at(x, 0, 0);
        bottle.add(box({2.4, 2.4, 16}, lacquer(coal), 0.4)).at(x + 1, -8.6, 0);
    }
    return bottle;
}

Model battery() {
    Canvas sticker(220, 110);
    sticker.fill(amber)
        .polygon(boltSign({50, 55}, 92), black)
        .text("12V", {148, 55}, 44, black, {.face = Face::Slanted});
    Model battery;
    battery.add(box({25, 16, 16}, darkPlastic(), 0.6));
    battery.add(box({26, 3, 17}, plastic(azure), 0.6)).at(0, 15.4, 0);
    battery.add(label(sticker, 22)).at(0, 8, 8);
    battery.addRow(cylinder(1.3, 0.9, plastic(amber), 0.3).at(-9, 18.4, -3.5), 6, {3.6, 0, 0});
    battery.addPair(cone(1.2, 1, 3.4, metal(brass)).at(9.4, 18.4, 4.2));
    // The posts are a mirrored pair, but their collars differ in colour and are placed one by one.
    // The plus belongs at this scarlet one, so swapping the sides means changing the lettering
    // too.
    battery.add(cylinder(2.3, 1.2, plastic(scarlet), 0.3)).at(9.4, 18.4, 4.2);
    battery.add(cylinder(2.3, 1.2, darkPlastic(), 0.3)).at(-9.4, 18.4, 4.2);
    battery.add(lettering("-    +", 2.6, white)).tilt(-90).at(0, 18.4, 4.2);
    battery.addRow(box({25.6, 13, 1}, darkPlastic(), 0.3).at(0, 1, -5), 3, {0, 0, 5});
    return battery;
}

const ItemModels items{exhibit(Item::fluidOilSynthetic, syntheticOil, {22, 12}),
                       exhibit(Item::fluidRadiator, coolant, {-22, 12}),
                       exhibit(Item::washerFluidYellow, washerFluid, {4, 12}),
                       exhibit(Item::transmissionFluid, transmissionFluid, {22, 12}),
                       exhibit(Item::moonshine, moonshine, {4, 12}),
                       exhibit(Item::fluidContainer, coolantTank, {22, 16}),
                       exhibit(Item::nos, nitrousBottle, {16, 16}),
                       exhibit(Item::battery, battery, {24, 24})};

} // namespace
} // namespace painter::item

namespace painter {

Model filledCoolantTank() {
    Model tank = item::coolantTank();
    // The fluid is 0.075 larger than the tank on its sides, or the tank's own walls would hide it.
    // Its front at z = 5.575 still lies behind the labels at 5.6. It is added before the
    // conversion because its sizes are in centimetres.
    tank.add(box({17.15, 12.4, 11.15}, material::lacquer(item::apple).glowing(0.15), 2.6));
    return item::inMetres(tank).grounded();
}

} // namespace painter
