/*
 * Paints pictures on 2D canvases and mounts them as shallow models to hang on a wall. Canvas y
 * grows downward and model y grows upward, so a baseline near the foot of a picture has a large y.
 * Later strokes cover earlier ones, which makes the order of drawing calls the order of depth.
 * Seeds go into local generators, so one seed repeats one picture. The curtained window builds on
 * the model that the curtains return, and the seeded framed picture passes its drawing to the
 * general overload.
 */
#include "props/wall_hangings.h"

#include "model/kit.h"

namespace painter {
namespace {

// Sets trees 0.3 of `height` apart and runs a little past the right edge so that the row has no
// gap there. The size of a tree is drawn from 0.65 to 1.1 of `height`, so a height of 50 gives
// trees of 32.5 to 55 units.
void drawPines(Canvas& canvas, double baseline, double height, Colour colour, int seed) {
    Random random(seed);
    for (double x = 0; x < canvas.size().x + height / 4; x += height * 0.3) {
        const double tall = height * random.range(0.65, 1.1);
        for (const double tier : {0.0, 0.25, 0.5}) {
            // Three triangles overlap to make one tree. A tier at 0.5 is half as wide as the
            // lowest and its tip lies at 0.5 + 0.5 = 1, the full height of the tree.
            const double reach = tall * 0.28 * (1 - tier);
            canvas.polygon({{x - reach, baseline - tall * tier},
                            {x, baseline - tall * (tier + 0.5)},
                            {x + reach, baseline - tall * tier}},
                           colour);
        }
    }
}

/// Gran's coupe at full tilt, nose to the right.
Canvas racerDrawing() {
    // Other drawings scale this canvas, so they keep its 160 to 60 proportion. The wheels reach y
    // = 45 + 14.5 = 59.5, just inside the lower edge.
    Canvas car(160, 60);
    const Outline body = rounded({{4, 46}, {2, 24}, {22, 22}, {50, 4}, {88, 4}, {108, 21}, {154, 27}, {158, 46}}, 5);
    car.polygon(body, palette::orange).line(body, 2.5, palette::black, Ends::Closed);
    car.polygon({{38, 21}, {53, 9}, {68, 9}, {68, 21}}, palette::navy)
        .polygon({{72, 21}, {72, 9}, {86, 9}, {99, 21}}, palette::navy);
    car.line({{5, 30}, {154, 33}}, 3, palette::cream)
        .disc({80, 34}, 9.5, palette::cream)
        .text("7", {80, 34}, 12, palette::black);
    for (const double x : {36, 124}) {
        car.disc({x, 45}, 14.5, palette::black).disc({x, 45}, 7.5, palette::silver).disc({x, 45}, 2.5, palette::black);
    }
    return car;
}

// Remainder 1 gives the rabbit and 2 the racer; anything else falls through to the lake. A
// negative seed has a zero or negative remainder in C++, so it gives the lake too.
Canvas keepsakeDrawing(int seed) {
    Canvas picture(120, 90);
    if (seed % 3 == 1) {
        picture.gradient(palette::teal, palette::pine).oval({60, 92}, {26, 26}, palette::white);
        for (const double side : {-1, 1}) {
            picture.oval({60 + side * 11, 24}, {6, 19}, palette::white, side * 12)
                .oval({60 + side * 11, 24}, {3, 13}, palette::pink, side * 12);
        }
        picture.oval({60, 54}, {20, 17}, palette::white)
            .disc({52, 51}, 2.8, palette::black)
            .disc({68, 51}, 2.8, palette::black);
        picture.disc({60, 58}, 2.4, palette::pink)
            .polygon(star(12, 11, 8, {82, 74}), palette::blue)
            .disc({82, 74}, 5, palette::yellow);
        return picture;
    }
    picture.gradient(palette::sky, 0xf7cf8a).disc({92, 26}, 10, palette::cream);
    // Lake and racer share this sky and these pines. The trees stand on y = 54, where the sand or
    // water painted next begins.
    drawPines(picture, 54, 22, palette::pine, seed);
    if (seed % 3 == 2) {
        return picture.box({0, 54}, {120, 36}, palette::sand).draw(racerDrawing(), {12, 44}, {96, 36});
    }
    picture.box({0, 54}, {120, 36}, palette::blue)
        .box({44, 55}, {28, 12}, palette::white)
        .box({55, 46}, {6, 10}, palette::red);
    return picture.polygon({{26, 66}, {94, 66}, {86, 76}, {32, 76}}, palette::maroon)
        .line({{18, 78}, {100, 78}}, 1.5, palette::white);
}

void drawChequers(Canvas& canvas, double top) {
    canvas.box({0, top}, {200, 20}, palette::cream);
    for (int square = 0; square < 20; ++square) {
        // Odd squares drop by 10: square 3 lands at x = 30 in the lower row. The cream band
        // beneath shows through as the light squares.
        canvas.box({square * 10, top + square % 2 * 10}, {10, 10}, palette::black);
    }
}

const Models models{
    {"home/curtainedWindow", [] { return curtainedWindow(); }, {15, 5}},
    {"home/framedPicture",
     [] {
         Model row;
         for (int seed = 0; seed < 3; ++seed) {
             // The integer division puts seeds 0 and 1 side by side and seed 2 above seed 0.
             row.add(framedPicture(seed)).at(seed % 2 * 0.55, seed / 2 * 0.45, 0);
         }
         return row;
     },
     {10, 5}},
    {"home/racePoster", [] { return racePoster(); }, {10, 5}},
};

} // namespace

// Builds the right half only, with cloth, tie, knob and half the rail, and lets `addPair` supply
// its mirror image.
Model curtains(Vec2 opening, Colour colour) {
    const double edge = opening.x / 2 + 0.1;
    const double top = opening.y / 2 + 0.08;
    const double drop = opening.y + 0.2;
    const auto drape = [&](double u, double v) {
        // The share of full width left at depth v: 1 at the rail, 0.3 at the tie at v = 0.65, then
        // back out to 0.5 at the hem. For an opening 1 wide the cloth is 0.42, 0.126 and 0.21
        // across. Both branches give 0.3 at 0.65, so the cloth has no step there.
        const double gathered = v < 0.65 ? mix(1, 0.3, std::pow(v / 0.65, 2.2)) : mix(0.3, 0.5, smoothstep(0.65, 1, v));
        return Vec3{edge - u * opening.x * 0.42 * gathered, top - v * drop, 0.08 + 0.022 * sine(u * 360 * 4.5)};
    };
    Model side = surface(drape, 45, 20, material::plaid(colour, palette::cream).sized(0.5).glowing(0.08));
    // The tie must follow the drape: 0.063 is half of 0.42 * 0.3, the middle of the gathered
    // cloth, and 0.65 is the same depth as above. Change them together.
    side.add(torus(0.04, 0.012, material::cloth(colour.darker())))
        .scale(opening.x * 1.7, 1, 0.8)
        .at(edge - opening.x * 0.063, top - 0.65 * drop, 0.08);
    side.add(sphere(0.024, material::metal(palette::brass))).at(edge + 0.05, top, 0.08);
    // The rail starts at x = 0 so that the two mirrored halves meet in the middle.
    side.add(bentTube({{0, top, 0.08}, {edge + 0.02, top, 0.08}, {edge + 0.02, top, 0}}, 0.011, 0.01,
                      material::metal(palette::brass)));
    Model pair;
    pair.addPair(side);
    return pair;
}

Model curtainedWindow(Vec2 opening, Colour colour) {
    const Material wood = material::paintedWood(palette::white, 0.15);
    // One unit of the opening is 100 canvas units, so the default view is 100 by 80.
    Canvas outside(opening.x * 100, opening.y * 100);
    outside.gradient(0x9cc8ea, 0xfde6b8);
    drawPines(outside, opening.y * 92, opening.y * 50, 0x86a897, 1);
    // The nearer, darker row comes second to cover the first. Its baseline lies at 102% of the
    // height, which puts the feet of the trees below the pane.
    drawPines(outside, opening.y * 102, opening.y * 38, 0x4f7d5c, 2);
    Model window = curtains(opening, colour);
    window.add(panel(outside, opening.x, material::screen(outside).glowing(0.9))).at(0, 0, 0.006);
    window.add(extrusion(rectangle(opening + Vec2{0.1, 0.1}), {rectangle(opening - Vec2{0.02, 0.02})}, 0.04, wood))
        .at(0, 0, 0.02);
    window.add(beam({-opening.x / 2, 0, 0.02}, {opening.x / 2, 0, 0.02}, 0.025, 0.025, wood));
    window.add(box({0.025, opening.y, 0.026}, wood)).at(0, -opening.y / 2, 0.02);
    window.add(box({opening.x + 0.14, 0.03, 0.06}, wood)).at(0, -opening.y / 2 - 0.06, 0.03);
    return window;
}

Model framedPicture(const Canvas& drawing, double width, Colour frame) {
    // Scales both sides by one factor to keep the proportions: a 120 by 90 drawing at width 0.45
    // becomes 0.45 by 0.3375.
    const Vec2 size = drawing.size() * (width / drawing.size().x);
    Model picture = panel(drawing, width).at(0, 0, 0.012);
    picture.add(extrusion(rectangle(size + Vec2{0.07, 0.07}), {rectangle(size)}, 0.03, material::wood(frame), 0.008))
        .at(0, 0, 0.015);
    // The brass strip overlaps the wood by 0.002 and the picture by 0.007 on each side, which
    // hides the seam between them.
    picture
        .add(extrusion(rectangle(size + Vec2{0.004, 0.004}), {rectangle(size - Vec2{0.014, 0.014})}, 0.02,
                       material::metal(palette::brass)))
        .at(0, 0, 0.014);
    return picture;
}

Model framedPicture(int seed, double width) {
    return framedPicture(keepsakeDrawing(seed), width);
}

Canvas racePosterDrawing(int edition) {
    constexpr Vec2 sun{100, 172};
    const Lettering headline{
        .face = Face::Slanted, .angle = -5, .width = 180, .edge = 2.5, .edgeColour = palette::maroon};
    Canvas poster(200, 290, 1024);
    poster.gradient(0xd8431f, 0xfbc43e);
    // Rays 11 degrees wide start every 24 degrees, which makes 15. At 300 long they pass the
    // farthest corner, about 199 from the sun.
    for (double angle = 0; angle < 360; angle += 24) {
        poster.polygon({sun, sun + polar(300, angle), sun + polar(300, angle + 11)}, palette::cream.opacity(0.2));
    }
    poster.disc(sun, 52, 0xfdeab0);
    drawPines(poster, 200, 52, 0x3c6e55, 3);
    drawPines(poster, 208, 36, 0x1f4434, 4);
    poster.box({0, 205}, {200, 85}, 0x6b3f26);
    // The dust grows and rises as it trails left, from radius 10 at x = 44 to radius 22 at x = 0.
    // It is drawn before the car so that the car covers its near end.
    for (int puff = 0; puff < 5; ++puff) {
        poster.disc({44 - puff * 11, 232 - puff * 4}, 10 + puff * 3, 0xe9c48a);
    }
    poster.draw(racerDrawing(), {30, 184}, {160, 60});
    poster.text("BRAKELOOM", {100, 48}, 27, palette::white, headline).text("RUN", {82, 88}, 38, 0xffe04a, headline);
    poster.polygon(star(14, 26, 21, {164, 96}), palette::navy)
        .text(std::to_string(edition), {164, 96}, 20, palette::white);
    poster.text("TORQUEMOOR", {100, 258}, 12, palette::cream);
    drawChequers(poster, 0);
    drawChequers(poster, 270);
    // This veil has to come last, since it fades only what is already painted.
    if (edition < 50) {
        poster.box({0, 0}, poster.size(), palette::cream.opacity(0.28));
    }
    return poster;
}

Model racePoster(double width, int edition) {
    Model poster = panel(racePosterDrawing(edition), width).at(0, 0, 0.004);
    for (const double side : {-1, 1}) {
        // The pair gives left and right, the loop top and bottom. The sheet is 1.45 times as high
        // as wide, so its edge is at 0.725 of the width and the tacks at 0.69 stay on the paper.
        poster.addPair(
            sphere(0.014 * width, material::plastic(palette::red)).at(0.46 * width, side * 0.69 * width, 0.006));
    }
    return poster;
}

} // namespace painter
