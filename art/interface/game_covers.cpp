/*
 * Draws nine small landscape scenes, each with a vehicle or a building in it, and hands them out
 * as framed covers or as one enlarged picture. A table ties a name, a title and a title colour to
 * a scene function, and both public functions go through it and then through the same step that
 * paints the scene and letters the title on top. Scenes paint from back to front, so the order of
 * calls is the order of depth. Vehicles are drawn around their own origin, and the scene places,
 * scales and tilts them.
 */
#include "interface/game_covers.h"

#include "interface/metalwork.h"
#include "interface/noise.h"
#include "interface/vehicles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace flat_art {
namespace {

// Many paths below write 500 and 300 out as plain numbers, so changing these two constants alone
// would not resize the scenes.
constexpr int coverWidth = 500;
constexpr int coverHeight = 300;

/// Covers everything from `top` down.
void band(Canvas& canvas, double top, std::initializer_list<Colour> colours) {
    // The gradient starts at the top of the band and not of the canvas, so the colours share the
    // height that is left: a band from 238 fits them all into 62 units.
    canvas.fill(rectangle({0, top, coverWidth, coverHeight - top}), vertical(top, coverHeight, colours));
}

// The stops scale with the alpha of the colour: 0.6 at the centre gives 0.18 and then 0. Ending at
// zero keeps the rim of the circle from showing.
void glow(Canvas& canvas, Point centre, double radius, Colour colour) {
    canvas.fill(circle(centre, radius), radial(centre, radius, {colour, colour.at(colour.alpha * 0.3), colour.at(0)}));
}

/// Calls `draw` with points strewn over a box, each with a size from 0 to 1.
void strew(Box box, int count, const std::function<void(Point, double)>& draw) {
    // Across, down and size each use their own second argument, for 24 points 24, 1024 and 2024,
    // so that the three do not move in step. As the count is part of it, changing the count can
    // shift the points already there.
    for (int index = 0; index < count; ++index)
        draw({box.x + box.width * scatter(index, count), box.y + box.height * scatter(index, count + 1000)},
             scatter(index, count + 2000));
}

// No dot shrinks to nothing: with a largest radius of 6 they run from 1.8 to 6.
void dots(Canvas& canvas, Box box, int count, double largest, Colour colour) {
    strew(box, count, [&](Point at, double size) { canvas.fill(circle(at, largest * (0.3 + 0.7 * size)), colour); });
}

// Sizes from 0 to 1 give 12 to 52 along and 0.7 to 1.7 across, which makes flat streaks. The box
// bounds only their centres, so the ends may stick out of it.
void dashes(Canvas& canvas, Box box, int count, Colour colour) {
    strew(box, count, [&](Point at, double size) { canvas.fill(ellipse(at, 12 + 40 * size, 0.7 + size), colour); });
}

// The parts are joined into one path and filled once, so a translucent cloud does not get denser
// where they overlap. The light colour is given twice to keep the shade near the foot.
void cloud(Canvas& canvas, Point foot, double scale, Colour light, Colour dark) {
    canvas.placed({foot, scale}, [&] {
        canvas.fill(circle({-38, -14}, 18) + circle({-8, -26}, 28) + circle({26, -18}, 21) +
                        rectangle({-70, -16, 136, 20}, 10),
                    vertical(-46, 6, {light, light, dark}));
    });
}

/// A range of hills or mountains whose crest wanders about `crest`.
void ridge(Canvas& canvas, double crest, double height, Colour top, Colour foot) {
    // The outline starts in the bottom left corner, climbs to the crest, and is closed along the
    // bottom edge after the last crest point at x 500.
    Path path = line({0, coverHeight}, {0, crest});
    // Since y grows downwards, a noise value of 0 puts the point a full height below the crest,
    // 0.5 on it and 1 a full height above: 220, 170 and 120 for crest 170 and height 50. The crest
    // also feeds the noise, so moving a ridge changes its shape as well.
    for (int x = 0; x <= coverWidth; x += 10)
        path += "L" + std::to_string(x) + " " +
                std::to_string(crest + height * (1 - 2 * cloudNoise(x / 70.0, crest, 6))) + " ";
    canvas.fill(path + "L500 300 Z", vertical(crest - height / 2, crest + 60, {top, foot}));
}

// The beam points to the right and dips, with 30 units of spread above the lamp and 44 below. Its
// far corners lie a little over 190 away, where the gradient has already run out, so the end of
// the triangle leaves no edge. Call it inside the placement of the vehicle to make it tilt along.
void headlight(Canvas& canvas, Point lamp, Colour colour) {
    canvas.fill(triangle(lamp, {lamp.x + 190, lamp.y - 30}, {lamp.x + 190, lamp.y + 44}),
                radial(lamp, 190, {colour.at(0.8), colour.at(0)}));
    glow(canvas, lamp, 26, colour);
}

// The origin is on the ground between the wheels: a centre at -33 with radius 33 touches y 0.
// Change both together, or the machine floats or sinks.
void motorbike(Canvas& canvas) {
    const Colour leather = 0x3a2438, chrome = 0xf2dcc8;
    for (const double x : {-72.0, 76.0})
        wheel(canvas, {x, -33}, 33, chrome);
    canvas.tube("M76 -33 L44 -108 L28 -112 M-72 -33 L-30 -72 L48 -92 L22 -30 Z", chrome, 4);
    canvas.inked(rectangle({-22, -66, 46, 36}, 8), 0x8a8490);
    canvas.stroke("M-14 -59 L18 -59 M-14 -53 L18 -53 M-14 -47 L18 -47", ink, 2);
    canvas.tube("M20 -52 Q30 -22 0 -23 L-96 -30", chrome, 6);
    canvas.inked(
        "M-12 -72 C-10 -98 34 -104 44 -86 Q30 -68 -12 -72 Z M-110 -56 Q-86 -88 -40 -72 L-36 -58 Q-80 -76 -110 -56 Z",
        vertical(-100, -60, {0xff7a50, 0xc41e1e}));
    canvas.tube("M-34 -86 L4 -74 L-8 -42 L6 -40", 0x34466e, 14);
    canvas.inked("M-16 -130 Q-46 -146 -58 -132 Q-72 -124 -90 -136 Q-78 -112 -54 -121 Q-36 -128 -18 -120 Z", cream);
    canvas.tube("M-34 -90 L-14 -120", leather, 25);
    canvas.tube("M-10 -120 L8 -106 L28 -111", 0x54364e, 10);
    canvas.inked(circle({0, -143}, 16), 0xd93226);
    canvas.inked("M2 -149 L17 -148 L16 -137 L5 -138 Z", 0xffd890, 1.5);
    canvas.inked(circle({60, -96}, 8), 0xfff6c0);
}

void emberRider(Canvas& canvas) {
    band(canvas, 0, {0x3c1a4e, 0xb83a4a, 0xff8a3a, 0xffc060});
    glow(canvas, {250, 170}, 220, 0xffb040);
    // The disc reaches down to 268, but the ground band from 238 is painted later and cuts it off,
    // so it seems to stand behind the horizon. The rocks run on to 250 for the same reason, which
    // leaves no gap.
    canvas.fill(circle({250, 172}, 96), vertical(76, 240, {0xfff2b0, 0xffa030}));
    canvas.fill("M0 150 L44 150 L52 184 L70 190 L74 164 L88 164 L96 204 L140 240 L350 240 L392 200 L400 142 L446 138 "
                "L452 176 L500 196 L500 250 L0 250 Z",
                vertical(140, 240, {0x6a2448, 0xb84a48}));
    band(canvas, 238, {0x7a2c3c, 0x2c1230});
    dashes(canvas, {0, 246, 500, 44}, 22, {0xffa050, 0.4});
    canvas.stroke("M448 270 L448 196 M448 240 Q430 240 430 216 M448 230 Q465 230 465 208", 0x24102a, 10);
    cloud(canvas, {100, 270}, 0.8, {0xf0a070, 0.7}, {0xb85a50, 0.1});
    canvas.fill(ellipse({250, 274}, 120, 6), black.at(0.4));
    canvas.placed({{252, 268}, 1.08, -5}, [&] { motorbike(canvas); });
}

void neonMile(Canvas& canvas) {
    band(canvas, 0, {0x0a0c30, 0x2c1660, 0xb02c8c, 0xff6aa0});
    for (int tower = 0; tower < 14; ++tower) {
        // Towers are 34 wide at steps of 37, which leaves gaps of 3, and run from -6 to 509, past
        // both edges. Their tops lie between 88 and 168, so with a height of 160 even the highest
        // ends at 248, hidden by the road from 228.
        const Box box{tower * 37.0 - 6, 88 + 80 * scatter(tower, 3), 34, 160};
        canvas.fill(rectangle(box), tower % 2 == 0 ? 0x141040 : 0x201858);
        for (int window = 0; window < 48; ++window) {
            // The 48 windows form 4 columns and 12 floors: number 13 is column 1 on floor 3. The
            // last floor ends 121 below the roof, well inside the tower.
            const int column = window % 4, floor = window / 4;
            if (scatter(tower, window) > 0.58)
                canvas.fill(rectangle({box.x + 4 + column * 7, box.y + 6 + floor * 10, 4, 5}),
                            Colour(tower % 3 == 0 ? 0x60e8ff : 0xffd890, 0.75));
        }
    }
    band(canvas, 228, {0x2c1858, 0x080820});
    dashes(canvas, {0, 232, 500, 60}, 30, {0x50e0ff, 0.4});
    canvas.blurred(ellipse({235, 260}, 190, 15), 0xff2ca0, 6);
    canvas.placed({{232, 266}, 1.15}, [&] {
        // Inked before the car so that the body covers its foot.
        canvas.inked("M-132 -64 L-140 -82 L-156 -84 L-154 -91 L-116 -85 L-128 -82 L-120 -64 Z", 0xff3ca8);
        roadCar(canvas, {"M-148 -16 L-150 -62 L-104 -68 Q-50 -98 0 -90 Q26 -84 56 -64 Q120 -62 150 -44 L154 -12 Z",
                         "M-76 -68 Q-50 -84 -28 -85 L-26 -65 Z M-20 -85 Q12 -86 42 -63 L-20 -65 Z",
                         "M-150 -52 L-20 -46 L-34 -38 L130 -30 L-70 -24 L-56 -34 L-150 -38 Z", 0x14c4e0, 0xff3ca8});
        headlight(canvas, {144, -46}, 0xc8f8ff);
    });
}

void mudlark(Canvas& canvas) {
    band(canvas, 0, {0x14505a, 0x5aa890, 0xe8e8a0, 0xe8e8a0});
    ridge(canvas, 170, 50, 0x3c8070, 0x8cb888);
    // Only the right side is written out, measured from the middle of the picture. The second pass
    // mirrors it about x 250, so any change shows on both sides.
    for (const bool mirrored : {false, true})
        canvas.placed({.at = {250, 0}, .mirrored = mirrored}, [&] {
            canvas.fill("M196 250 Q222 190 216 0 L240 0 Q236 170 256 250 Z" + ellipse({220, 14}, 96, 44), 0x123c38);
            canvas.stroke("M170 40 L170 110 M186 50 L186 134 M202 50 L202 100", 0x245a48, 5);
        });
    band(canvas, 244, {0x6a4a28, 0x2c1c10});
    dashes(canvas, {0, 250, 500, 44}, 20, {0xd8d090, 0.35});
    canvas.placed({{262, 258}, 0.88, -9}, [&] {
        canvas.tube("M-90 -44 L-50 -96 L0 -62 L50 -96 L90 -44 Z", 0xe8c030, 6);
        // The inner placement lifts the body 66 units above the frame, so its paths keep their own
        // origin: its lower edge at -24 ends up at -90.
        canvas.placed({{0, -66}}, [&] {
            canvas.tube("M-84 -66 L-52 -104 L-40 -104", 0xdde4e8, 6);
            bodywork(canvas, {"M-148 -24 L-148 -68 L-38 -68 L-32 -112 L30 -112 L56 -72 L142 -66 L150 -24 Z",
                              "M-22 -72 L-20 -103 L25 -103 L45 -72 Z",
                              "M150 -60 L20 -58 L60 -50 L-30 -44 L50 -38 L10 -28 L150 -28 Z", 0x86cc24, 0x5a2c8c});
        });
        // The wheels come after the body and overlap it. The gear goes first and is larger, 57
        // against 47, so its teeth show around the wheel as tread.
        for (const double x : {-90.0, 90.0}) {
            canvas.inked(gear({x, -40}, 57, 7, 16), 0x2a2628);
            wheel(canvas, {x, -40}, 47, 0xe8c030);
        }
    });
    // Everything from here on is painted after the vehicle and therefore stands in front of it.
    canvas.inked("M40 290 Q70 262 34 222 Q78 236 96 256 Q94 222 78 196 Q128 226 146 266 Q170 256 200 272 Q230 268 "
                 "270 304 Z",
                 vertical(200, 290, {0xa8763c, 0x54361c}));
    dots(canvas, {24, 150, 110, 90}, 24, 6, 0x6a4422);
    strew({420, 226, 70, 34}, 8, [&](Point at, double) {
        // Each stalk runs to the bottom edge of the picture whatever height its head has, and the
        // head is inked second to cover the upper end.
        canvas.stroke(line(at, {at.x - 8, 300}), 0x4c7c24, 2.5);
        canvas.inked(ellipse(at, 3, 10), 0x6a3c1c, 1);
    });
}

void frostline(Canvas& canvas) {
    band(canvas, 0, {0x081838, 0x14487c, 0x4ca0c0, 0x4ca0c0});
    // Painted before both ridges, so that they cut off its lower part.
    canvas.blurred("M0 130 Q120 40 250 100 Q380 150 500 50 L500 10 Q380 110 250 66 Q120 10 0 96 Z",
                   Colour(0x50ffb8, 0.65), 6);
    ridge(canvas, 148, 90, 0xf0faff, 0x4880b8);
    ridge(canvas, 200, 40, 0x24588c, 0x78b0d8);
    // The slope rises 54 units over 500, about 6 degrees, which is the tilt given to the car
    // below. Change one and the other must follow.
    canvas.fill("M0 270 Q250 226 500 216 L500 300 L0 300 Z", vertical(220, 300, {white, 0x98c4e8}));
    canvas.fill(ellipse({250, 264}, 150, 9), Colour(0x305888, 0.5));
    canvas.placed({{250, 260}, 1.02, -6}, [&] {
        canvas.inked("M-104 -104 L-140 -116 L-138 -102 L-108 -94 Z", 0x1c6ad0);
        roadCar(canvas, {"M-136 -20 L-140 -64 L-110 -106 L14 -106 L56 -70 L136 -60 L146 -46 L144 -18 Z",
                         "M-116 -70 L-100 -97 L-32 -97 L-32 -70 Z M-24 -70 L-24 -97 L11 -97 L42 -70 Z",
                         "M-150 -20 L-150 -62 L-70 -62 L-30 -34 L150 -34 L150 -10 Z", 0xeef4fa, 0x1c6ad0});
        canvas.fill(lettering("12", {14, -39}, 27), ink);
        canvas.inked(circle({128, -68}, 8) + circle({148, -52}, 7), 0xfff2a0);
        headlight(canvas, {140, -58}, 0xfff2b0);
    });
    // Cloud and flakes come last so that they also pass in front of the car.
    cloud(canvas, {78, 286}, 1.15, white, 0xa8ccec);
    dots(canvas, {0, 0, 500, 300}, 90, 2.2, white.at(0.85));
}

void saltComet(Canvas& canvas) {
    band(canvas, 0, {0x1660c0, 0x68b8f0, 0xe8f6ff, white});
    cloud(canvas, {410, 128}, 0.8, white, 0xb0d8f8);
    cloud(canvas, {70, 112}, 0.55, white, 0xb0d8f8);
    ridge(canvas, 172, 36, 0x7880c0, 0xe0e4f8);
    band(canvas, 196, {white, 0xe8dccc});
    dashes(canvas, {0, 200, 500, 96}, 46, {0x9890a8, 0.4});
    canvas.fill(ellipse({280, 258}, 190, 8), Colour(0x484870, 0.5));
    canvas.placed({{296, 256}}, [&] {
        // The glow and the flame come first, because the hull starts at -164 and must cover the
        // place where the flame leaves it at -160.
        glow(canvas, {-190, -46}, 90, {0xff9020, 0.7});
        canvas.fill("M-160 -64 Q-210 -76 -262 -62 L-236 -56 L-292 -44 L-238 -38 L-258 -26 Q-200 -18 -160 -30 Z",
                    linear({-160, 0}, {-290, 0}, {white, 0xffd030, 0xff7a1c, 0xe83018}));
        canvas.inked("M-146 -64 L-168 -142 L-136 -138 L-70 -72 Z", vertical(-140, -70, {0xff5a3c, 0xc01c1c}), 3);
        canvas.fill(star({-134, -104}, 14, 6, 5), white);
        canvas.inked("M-20 -76 C0 -110 56 -102 84 -66 Z", vertical(-102, -68, {0xc8f0ff, 0x245888}), 3);
        // Drawn before the hull, which hides the upper part of each wheel.
        for (const double x : {-100.0, 104.0})
            wheel(canvas, {x, -22}, 22, signalRed);
        // The hull is kept by name because it is used twice, to draw the body and to clip the red
        // flash, which runs on to x 190, past the nose at 184.
        const Path hull = "M-164 -62 C-60 -88 110 -86 184 -32 C120 -12 -60 -16 -164 -30 Z";
        canvas.inked(hull, vertical(-82, -16, {0xa8c8e8, white, 0xd0dae4, 0x68788c, 0xc8c4c0}), 3);
        canvas.clipped(
            hull, [&] { canvas.fill("M136 -80 Q122 -50 -150 -46 Q122 -40 136 -10 L190 -10 L190 -80 Z", signalRed); });
        rivetRow(canvas, {-140, -57}, {90, -61}, 14, 1.5);
    });
}

void biplane(Canvas& canvas) {
    const Paint yellow = vertical(-60, 50, {0xffe880, 0xf8c020, 0xd0880c});
    canvas.inked("M-104 -12 C-120 -72 -158 -70 -150 -4 Z", signalRed, 3);
    canvas.tube("M40 24 L56 62 L74 22", 0x6a4a30, 4);
    wheel(canvas, {56, 64}, 15, cream);
    canvas.inked("M-14 -34 Q-44 -50 -56 -38 Q-70 -32 -84 -42 Q-72 -20 -50 -28 Q-34 -34 -14 -24 Z", white);
    canvas.inked(circle({-8, -36}, 13), 0x7a4828);
    canvas.inked(circle({0, -37}, 5), 0x9ce0f0, 1.5);
    // The body comes after the pilot and the scarf, so that they seem to sit inside it.
    canvas.inked("M-150 -12 L-26 -26 Q-8 -12 12 -28 L104 -28 L104 28 Q0 42 -150 2 Z", yellow, 3);
    canvas.fill("M-140 -6 L104 -8 L104 2 Z", 0x16787c);
    canvas.inked(rectangle({92, -30, 28, 60}, 12) + ellipse({124, 0}, 11, 8), signalRed, 3);
    canvas.fill(ellipse({126, 0}, 8, 66), white.at(0.55));
    canvas.inked(ellipse({-128, 0}, 32, 6), 0xffe070);
    // Wires and struts end at the wing heights, near 30 and -60. The wings are painted after them
    // and hide the ends.
    canvas.stroke("M8 30 L84 -60 M70 30 L22 -60", ink, 1.2);
    canvas.tube("M8 30 L22 -60 M70 30 L84 -60", 0xa87040, 4);
    // Both wings are the same drawing at two origins, the upper one 18 units further forward; a
    // change to the patches alters both.
    for (const Point at : {Point{52, -62}, Point{34, 30}})
        canvas.placed({at}, [&] {
            canvas.inked("M-72 14 L-48 -12 Q20 -20 66 -10 Q66 8 44 14 Q-10 20 -72 14 Z",
                         vertical(-16, 18, {0xfff0a0, 0xf0b018}), 3);
            canvas.stroke("M-30 -13 L-50 15 M-8 -15 L-28 16 M14 -15 L-6 16 M36 -14 L18 16", 0xb8780c, 1.4);
            canvas.inked("M-26 -7 L-2 -8 L-12 9 L-36 9 Z", 0x2c9ca0, 1);
            canvas.inked("M28 -8 L48 -6 L40 6 L20 5 Z", 0xe86848, 1);
        });
}

void patchwing(Canvas& canvas) {
    band(canvas, 0, {0x0e6470, 0x48b0b0, 0xffecc0});
    // Rays and glow share the centre 420, 250 and have to be moved together.
    canvas.fill(rays({420, 250}, 620, 18), white.at(0.09));
    glow(canvas, {420, 250}, 190, 0xfff4c0);
    strew({0, 270, 500, 16}, 9,
          [&](Point at, double size) { cloud(canvas, at, 0.9 + size * 0.5, 0xffe8c8, 0xe8b898); });
    // This row closes the lower edge. At scale 1.15 a cloud reaches about 80 to the left and 76 to
    // the right, more than half of the 120 between neighbours, so they overlap.
    for (const double x : {20.0, 140.0, 260.0, 380.0, 490.0})
        cloud(canvas, {x, 308}, 1.15, white, 0xf8d8b8);
    dashes(canvas, {30, 130, 70, 100}, 6, white.at(0.6));
    canvas.placed({{262, 178}, 1.04, -9}, [&] { biplane(canvas); });
}

void brimwold(Canvas& canvas) {
    band(canvas, 0, {0x0c0c2c, 0x242868, 0x4c5498, 0x4c5498});
    dots(canvas, {0, 0, 500, 200}, 70, 1.4, cream);
    glow(canvas, {96, 150}, 110, {0xd0d8ff, 0.6});
    canvas.fill(circle({96, 150}, 34), 0xf4f0d8);
    canvas.fill(circle({86, 142}, 7) + circle({108, 160}, 9) + circle({106, 134}, 4), 0xdcd8c0);
    cloud(canvas, {150, 190}, 0.75, 0x585c9c, 0x383c7c);
    band(canvas, 222, {0x24306c, 0x080c28});
    dashes(canvas, {50, 228, 100, 60}, 14, cream.at(0.5));
    dashes(canvas, {0, 228, 500, 70}, 30, {0x7890d8, 0.4});
    // The beams start where the lamp will be: the tower is placed at 366, 240 and its lamp is 134
    // higher, which gives 366, 106. Move the tower and these numbers must move too. They are
    // painted first so that the tower covers their meeting point.
    canvas.fill("M366 106 L0 70 L0 150 Z M366 106 L500 88 L500 130 Z",
                radial({366, 106}, 380, {{0xffe080, 0.9}, {0xffe080, 0}}));
    canvas.placed({{366, 240}}, [&] {
        const Path tower = "M-30 0 L-18 -118 L18 -118 L30 0 Z";
        canvas.inked("M-86 2 L-86 -28 L-24 -28 L-24 2 Z", 0xb8b0c0);
        canvas.inked("M-94 -28 L-76 -50 L-22 -50 L-22 -28 Z", 0x7c2434);
        canvas.inked(tower, cream);
        // The stripes are drawn wider than the tower and trimmed by the clip. The shading must
        // follow them, as it darkens cream and red alike towards the right.
        canvas.clipped(tower, [&] {
            canvas.stroke("M-40 -8 L40 -28 M-40 -50 L40 -70 M-40 -92 L40 -112", 0xd03030, 20);
            canvas.fill(tower, linear({-20, 0}, {30, 0}, {{0x101040, 0}, {0x101040, 0.7}}));
        });
        canvas.inked(rectangle({-13, -146, 26, 26}) + rectangle({-72, -20, 10, 11}) + rectangle({-50, -20, 10, 11}) +
                         rectangle({-4, -84, 8, 13}, 4),
                     0xffe070, 1.5);
        canvas.inked("M-19 -146 L0 -164 L19 -146 Z" + rectangle({-25, -123, 50, 6}), 0x7c2434);
        glow(canvas, {0, -134}, 50, 0xfff4c0);
        // The rock is inked last to cover the foot of the tower and of the house.
        canvas.inked("M-170 64 L-138 26 L-116 22 L-98 -2 L40 -4 L66 16 L96 20 L140 64 Z",
                     vertical(0, 60, {0x383858, 0x10101e}));
        canvas.stroke("M-98 0 L-80 26 L-96 50 M10 0 L-8 24 L14 50 M66 18 L52 40", 0x545480, 2);
    });
}

void submarine(Canvas& canvas) {
    // One gradient serves the turret and the hull, so their shades agree at the height where they
    // meet.
    const Paint brass = vertical(-70, 66, {0xfff0a8, 0xe8b040, 0xb87820, 0x6a4014});
    headlight(canvas, {104, 8}, 0xfff4b0);
    canvas.inked(ellipse({-128, -17}, 7, 18) + ellipse({-128, 17}, 7, 18), 0xd8e0e0);
    canvas.inked("M-70 -30 L-108 -58 L-116 -10 L-130 0 L-116 10 L-108 58 L-70 30 Z", 0xc84428, 3);
    canvas.tube("M14 -70 L14 -96 L32 -96", 0xd8a038, 8);
    // Reaches down to -40, below the top of the hull, which is painted next and hides the lower
    // edge.
    canvas.inked(rectangle({-30, -80, 62, 40}, 10), brass, 3);
    const Path hull = "M-116 0 C-90 -76 106 -84 108 0 C106 80 -90 74 -116 0 Z";
    canvas.inked(hull, brass, 3);
    weather(canvas, hull, 0.45);
    canvas.stroke("M-66 -42 Q-76 0 -66 41 M40 -55 Q28 0 40 53", 0x6a4014, 2);
    rivetRow(canvas, {-52, 32}, {22, 40}, 7, 2.2);
    rivetRow(canvas, {-52, -36}, {22, -44}, 7, 2.2);
    for (const auto& [x, radius] : {std::pair{-44.0, 13.0}, {2.0, 13.0}, {70.0, 23.0}}) {
        // The ring lies 2 outside the radius and the glass 1 inside, so the two meet under the
        // ring. The light is centred 4 to the left and 6 above the middle, which makes the glass
        // look round.
        canvas.tube(circle({x, -2}, radius + 2), 0xf8d878, 4, 1.5);
        canvas.fill(circle({x, -2}, radius - 1), radial({x - 4, -8}, radius * 1.4, {white, 0xa0f0e0, 0x28a0a8}));
    }
}

void plimsollDeep(Canvas& canvas) {
    band(canvas, 0, {0x1ca8b0, 0x0c6078, 0x062440});
    canvas.fill(rays({150, -160}, 560, 30), vertical(0, 280, {white.at(0.22), white.at(0)}));
    ridge(canvas, 268, 34, 0x0c4458, 0x041828);
    // The position also picks the size: each x feeds scatter, which gives a scale between 0.7 and
    // 1.3 for values from 0 to 1. Shifting a plant may therefore resize it. The roots lie at 304,
    // just below the picture.
    for (const double x : {22.0, 48.0, 74.0, 440.0, 470.0})
        canvas.placed({{x, 304}, 0.7 + 0.6 * scatter(static_cast<int>(x), 1)}, [&] {
            canvas.fill("M-5 0 C-26 -40 14 -60 -6 -96 Q-16 -122 6 -150 Q0 -122 10 -98 C28 -58 -8 -40 7 0 Z",
                        vertical(-150, 0, {0x48c070, 0x0c4c40}));
        });
    strew({390, 96, 90, 56}, 7, [&](Point at, double size) {
        canvas.placed({at, 0.7 + size * 0.5},
                      [&] { canvas.fill("M-11 0 Q0 -10 9 -1 L16 -6 L16 6 L9 1 Q0 10 -11 0 Z", 0xff9048); });
    });
    strew({60, 90, 60, 110}, 13,
          [&](Point at, double size) { canvas.stroke(circle(at, 2 + 5 * size), white.at(0.6), 1.4); });
    canvas.placed({{252, 196}, 1.04, 6}, [&] { submarine(canvas); });
}

void locomotive(Canvas& canvas) {
    const Paint iron = vertical(-84, -20, {0x6a5880, 0x241c34, 0x141020});
    canvas.inked(rectangle({-290, -76, 170, 62}, 8), vertical(-76, -14, {0x9c3448, 0x4c1830}));
    canvas.inked("M70 -70 L64 -104 L92 -104 L86 -70 Z" + rectangle({-46, -76, 150, 46}, 14) +
                     rectangle({-112, -92, 68, 70}) + rectangle({-120, -98, 84, 8}, 4),
                 iron);
    canvas.inked("M8 -76 C8 -98 34 -98 34 -76 Z", 0xe8b048);
    canvas.stroke("M-16 -75 L-16 -32 M48 -75 L48 -32", 0xe8b048, 3);
    canvas.inked("M-116 -30 L108 -30 L132 -2 L100 -2 L96 -22 L-116 -22 Z", 0xc03434);
    // The test on x tells the cab window, at -92, from the four carriage windows further left; it
    // sits 18 units higher.
    for (const double x : {-262.0, -226.0, -190.0, -154.0, -92.0})
        canvas.inked(rectangle({x, x > -100 ? -82.0 : -64.0, 24, 22}, 4), 0xffd878, 1.5);
    // Large and small wheels both stand on y 0, since each centre is as high as its radius. The
    // rod is drawn after them to lie on top.
    for (const double x : {-74.0, -24.0, 26.0})
        wheel(canvas, {x, -22}, 22, 0xd84038);
    for (const double x : {-240.0, -150.0, 78.0})
        wheel(canvas, {x, -11}, 11, 0xd84038);
    canvas.tube("M-68 -15 L32 -15 L70 -28", 0xd8d0d8, 3, 1.2);
    headlight(canvas, {106, -58}, 0xffeca0);
}

void duskExpress(Canvas& canvas) {
    band(canvas, 0, {0x281858, 0x7c3c90, 0xf08888, 0xffd0a0});
    dots(canvas, {0, 0, 500, 90}, 30, 1.2, cream);
    glow(canvas, {430, 200}, 170, 0xffe0a0);
    ridge(canvas, 210, 56, 0x8c4c90, 0xe89090);
    ridge(canvas, 268, 36, 0x54307c, 0x9c5890);
    // Counts down so that the oldest and largest puff, at x 66 with scale 0.88, is painted first
    // and the smallest, at x 330 with 0.36, last. The chimney top comes out near 356, 125, so the
    // trail must be moved along with the train.
    for (int puff = 4; puff >= 0; --puff)
        cloud(canvas, {330 - puff * 66.0, 122 - std::sqrt(puff) * 3}, 0.36 + puff * 0.13, 0xffe4d8, 0xc888b0);
    // Arches are 91 wide at steps of 90; the shared unit avoids a seam. Six of them, from -20 to
    // 521, span the picture.
    for (double x = -20; x < coverWidth; x += 90)
        canvas.placed({{x, 232}}, [&] {
            canvas.fill("M0 0 L91 0 L91 70 L78 70 C78 4 12 4 12 70 L0 70 Z", vertical(0, 70, {0x44285c, 0x201434}));
        });
    canvas.stroke("M0 233 L500 233", 0xd88898, 3);
    canvas.placed({{276, 231}, 1.02}, [&] { locomotive(canvas); });
}

// A scene may count on a drawing space of 500 by 300 units, whatever the size of the canvas in
// pixels.
struct Game {
    std::string_view name;
    const char* title;
    Colour titleColour;
    void (*scene)(Canvas&);
};

// The order here is the order of the covers. The name serves both as the key for the artwork and
// as the file name, so it has to be unique. With fewer than nine rows the rest would hold a null
// scene, which would then be called.
const std::array<Game, 9> games{{
    {"brev", "EMBER RIDER", 0xffb040, emberRider},
    {"gult", "NEON MILE", 0xff5cc0, neonMile},
    {"nopa", "MUDLARK", 0xa8e030, mudlark},
    {"zenk", "FROSTLINE", 0x80d8ff, frostline},
    {"tarv", "SALT COMET", 0xff7a5c, saltComet},
    {"wesk", "PATCHWING", 0xffd030, patchwing},
    {"brimwold", "BRIMWOLD", 0xf0c050, brimwold},
    {"plim", "PLIMSOLL DEEP", 0xf0c060, plimsollDeep},
    {"dask", "DUSK EXPRESS", 0xffa890, duskExpress},
}};

// The scene must come first, as it fills the whole picture and would bury the title.
void titledScene(Canvas& canvas, const Game& game) {
    game.scene(canvas);
    canvas.haloed(shadow, 2, 3, [&] {
        canvas.inked(lettering(game.title, {coverWidth / 2.0, 66}, 54), vertical(28, 68, {white, game.titleColour}),
                     3.5);
    });
}

Canvas cover(const Game& game) {
    Canvas canvas(coverWidth, coverHeight);
    const Path card = rectangle(canvas.bounds().inset(5), 14);
    // The clip rounds the corners of the scene. The frame follows the same path after the clip has
    // ended, so it keeps its full width and covers the cut edge.
    canvas.clipped(card, [&] { titledScene(canvas, game); });
    canvas.tube(card, linear({}, {200, 330}, {white, 0xaab4ba, 0xe4eaee, 0x77838b}), 5);
    return canvas;
}

} // namespace

std::vector<GameCover> gameCovers() {
    std::vector<GameCover> covers;
    for (const Game& game : games)
        covers.push_back({std::string(game.name) + ".png", cover(game)});
    return covers;
}

Canvas gameArtwork(std::string_view name) {
    constexpr int enlargement = 2;
    // Names are compared whole: "brev" is found, while "brev.png" ends in the exception.
    const auto game = std::ranges::find(games, name, &Game::name);
    if (game == games.end())
        throw std::runtime_error("there is no game called " + std::string(name));
    Canvas canvas(coverWidth * enlargement, coverHeight * enlargement);
    // The drawing is scaled, not a finished picture, so curves and letters are rendered at the
    // full 1000 by 600 while the scene still works in 500 by 300 units.
    canvas.placed({{0, 0}, enlargement}, [&] { titledScene(canvas, *game); });
    return canvas;
}

} // namespace flat_art
