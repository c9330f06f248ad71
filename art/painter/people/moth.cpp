/*
 * Draws a moth flat on a Canvas and builds three models from it: a decal, an enamel sign and a
 * furry moth. drawSide() paints one half in coordinates measured from the body's axis;
 * mothDrawing() calls it for both sides and then covers the seam with the body. The sign and the
 * furry moth are built one unit across and scaled last, so their inner measures are fractions of
 * the size asked for.
 */
#include "people/moth.h"

#include "model/kit.h"

namespace painter {
namespace {

constexpr Colour ink = 0x1c1210;
constexpr Colour ivory = 0xfbeecb;
constexpr Vec2 sheet{260, 190};

/// One side's wings and feeler. `side` is 1 for the right and -1 for the left.
void drawSide(Canvas& canvas, double side, Colour wings) {
    // Here x counts outwards from the axis: 82 lands at 212 on the right and at 48 on the left.
    // The points come by value, so the caller's outline is left alone.
    const auto placed = [side](Outline points) {
        for (Vec2& point : points) {
            point.x = sheet.x / 2 + side * point.x;
        }
        return points;
    };
    const auto shape = [&](const Outline& corners, Colour colour, double edge) {
        const Outline outline = placed(curved(corners, Ends::Closed));
        canvas.polygon(outline, colour).line(outline, edge, ink, Ends::Closed);
    };
    const auto eyeSpot = [&](Vec2 spot, double radius) {
        const Vec2 centre = placed({spot}).front();
        canvas.disc(centre, radius + 2, ink).disc(centre, radius, ivory).disc(centre, radius * 0.5, ink);
    };
    // The hind wing goes first, as the fore wing and the markings are painted over it.
    shape({{6, 92}, {6, 92}, {82, 102}, {82, 102}, {82, 132}, {58, 156}, {50, 184}, {50, 184}, {22, 148}},
          wings.darker(0.12), 4);
    shape({{8, 60},
           {8, 60},
           {60, 33},
           {121, 25},
           {121, 25},
           {115, 68},
           {88, 106},
           {88, 106},
           {45, 104},
           {8, 92},
           {8, 92}},
          wings, 4);
    for (const Vec2 end : Outline{{104, 38}, {104, 66}, {84, 96}, {72, 122}, {48, 160}}) {
        // Veins that end above 100 start at 76, in the fore wing; those to (72, 122) and (48, 160)
        // start at 102, in the hind wing.
        canvas.line(placed({{10, end.y < 100 ? 76 : 102}, end}), 1.2, wings.darker(0.4));
    }
    canvas.line(placed(curved({{98, 42}, {89, 52}, {92, 63}, {82, 72}, {84, 83}, {78, 94}})), 3, ivory);
    eyeSpot({60, 68}, 12);
    eyeSpot({48, 128}, 7);
    shape({{4, 44}, {4, 44}, {14, 18}, {40, 6}, {40, 6}, {32, 32}}, 0xf59a6c, 2.5);
    canvas.line(placed({{4, 44}, {34, 12}}), 1.5, ink);
}

Canvas sideDrawing(double side) {
    Canvas canvas(sheet.x, sheet.y);
    drawSide(canvas, side, 0xd93420);
    return canvas;
}

const Models models{{"moth/sign", [] { return mothSign(); }, {15, 10}}, {"moth/live", [] { return moth(); }, {15, 10}}};

} // namespace

Canvas mothDrawing(Colour wings) {
    Canvas canvas(sheet.x, sheet.y, 512);
    drawSide(canvas, -1, wings);
    drawSide(canvas, 1, wings);
    const Outline body =
        curved({{130, 56}, {143, 72}, {142, 115}, {130, 152}, {130, 152}, {118, 115}, {117, 72}}, Ends::Closed);
    canvas.polygon(body, ivory).line(body, 3, ink, Ends::Closed);
    for (const double y : {100, 114, 128}) {
        // The stripes shorten with the tapering body: 11, 9.25 and 7.5 to each side.
        const double reach = 11 - (y - 100) / 8;
        canvas.line(curved({{130 - reach, y}, {130, y + 4}, {130 + reach, y}}), 3, wings.darker(0.2));
    }
    canvas.disc({130, 52}, 12.5, ink).disc({130, 52}, 10, ivory).disc({125, 51}, 3, ink).disc({135, 51}, 3, ink);
    return canvas;
}

Model mothDecal(double width) {
    return decal(mothDrawing(), width);
}

Model mothSign(double diameter) {
    Model sign;
    sign.add(cylinder(0.5, 0.02, material::paint(ivory, 0.08, 0.1))).tilt(90);
    sign.add(torus(0.49, 0.018, material::paint(palette::maroon))).tilt(90).at(0, 0, 0.018);
    sign.addRing(sphere(0.018, material::steel()).at(0, 0.43, 0.02), 4, {0, 0, 1});
    sign.add(mothDecal(0.8)).at(0, -0.02, 0.02);
    // Thickness scales too: at 0.4 across, the plate is 0.008 thick.
    return sign.scale(diameter);
}

Model moth(double wingspan) {
    const Material down = material::fur(ivory);
    Model moth;
    // The drawing fills one half of the sheet, so the panel turns about the body's axis. Turned by
    // 18 degrees, a wing tip 0.465 out rises about 0.14 from the wall.
    moth.addPair(panel(sideDrawing(1), 1, material::matte(palette::white).glowing(0.15)).turn(-18).at(0, 0, 0.04));
    moth.add(ellipsoid({0.052, 0.19, 0.05}, down)).at(0, -0.03, 0.05);
    moth.add(sphere(0.045, down)).at(0, 0.165, 0.06);
    moth.addPair(sphere(0.014, material::plastic(ink)).at(0.022, 0.175, 0.095));
    moth.addRow(torus(0.045, 0.008, material::fur(palette::red)).at(0, -0.11, 0.05), 3, {0, 0.045, 0});
    return moth.scale(wingspan);
}

} // namespace painter
