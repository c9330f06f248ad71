/*
 * Draws the same portrait with five expressions and saves each under its number. expressions
 * supplies the parts that differ, such as eyes, brows, mouth, gaze and tilt; portrait draws the
 * frame and the backdrop and calls drawWren, which layers hair, shoulders, head and features from
 * back to front.
 */
#include "interface/metalwork.h"
#include "interface/pictures.h"

#include <vector>

// Wren's portrait. It is drawn 300 units square, with x = 0 down the middle of her face.
namespace flat_art {
namespace {

constexpr int portraitSize = 160;
constexpr Colour skin = 0xf6c49a;
constexpr Colour skinShadow = 0xd98f68;
constexpr Colour hair = 0xa8431e;
constexpr Colour hairShadow = 0x692412;
constexpr Colour hairLight = 0xe07c3a;
constexpr Colour lineColour = 0x35160f;
constexpr Colour overalls = 0x2f6f96;

/// An eye about its own centre, with its outer corner towards +x. A shut one has lashes alone.
struct Eye {
    Path opening;
    Path lashes;
};

enum class Teeth { hidden, shown };

// expressions() fills the fields by position, so a new one belongs at the end, or the lists have
// to be changed with it.
struct Expression {
    Eye leftEye;
    Eye rightEye;
    // Added to the iris's position; positive values look to the right of the picture and down, in
    // both eyes.
    Point gaze;
    Path leftBrow; ///< Like the eyes, brows are given for the right side and mirrored.
    Path rightBrow;
    // A single open line when the teeth are hidden, a closed shape when they show.
    Path mouth;
    Teeth teeth = Teeth::hidden;
    double tilt = 0;
    double blush = 0.3;
    Colour backdrop;
    void (*flourish)(Canvas&) = nullptr;
};

void drawShoulders(Canvas& canvas) {
    const Path neck = "M-22 215 L-24 256 Q0 290 24 256 L22 215 Z";
    canvas.inked("M-112 310 C-108 272 -74 262 -30 252 L30 252 C74 262 108 272 112 310 Z", 0xefe4cc, 3);
    canvas.inked(neck, skin, 3);
    canvas.clipped(neck, [&] { canvas.fill(ellipse({4, 226}, 44, 26), skinShadow); });
    canvas.bothSides([&] {
        canvas.inked("M46 256 L70 262 L66 310 L40 310 Z", overalls, 3);
        canvas.inked(circle({54, 286}, 6), hazardYellow, 2);
    });
    canvas.inked("M-30 244 Q0 266 30 244 L37 257 Q22 280 0 296 Q-22 280 -37 257 Z",
                 vertical(246, 296, {0xffd040, 0xe59c10}), 3);
    canvas.stroke("M-22 262 Q0 276 20 264 M-8 280 Q2 283 10 277", 0xb06c0a, 2.5);
}

void drawHairBehind(Canvas& canvas) {
    // The ponytail goes first, since the mass of hair drawn after it has to cover its root.
    canvas.inked("M58 66 C76 28 122 34 128 78 C132 106 122 122 136 146 Q120 146 112 134 Q112 156 120 170 "
                 "C88 160 86 120 84 98 Z",
                 linear({70, 50}, {125, 160}, {hairLight, hair, hairShadow}), 3);
    canvas.stroke("M92 56 C116 66 106 104 112 134 M96 84 Q96 120 104 146", hairShadow, 2.5);
    canvas.inked("M0 30 C60 30 92 70 90 130 C90 165 86 190 92 210 Q78 210 70 200 Q68 218 56 228 L-56 228 "
                 "Q-68 218 -70 200 Q-80 212 -96 208 C-86 190 -90 165 -90 130 C-92 70 -60 30 0 30 Z",
                 vertical(60, 200, {hair, hairShadow}), 3);
}

void drawHead(Canvas& canvas, double blush) {
    // The ears go first, so that the face covers their inner edges at x = 68.
    canvas.bothSides([&] {
        canvas.inked("M68 152 C88 138 94 172 68 186 Z", skin, 3);
        canvas.stroke("M75 160 Q83 156 77 172", skinShadow, 3);
    });
    const Path face = "M-72 130 C-74 80 -42 60 0 60 C42 60 74 80 72 130 C74 162 72 186 58 205 C44 224 18 238 0 238 "
                      "C-18 238 -44 224 -58 205 C-72 186 -74 162 -72 130 Z";
    canvas.inked(face, radial({-18, 160}, 110, {0xffd9b4, skin, 0xeeb084}), 3);
    canvas.clipped(face, [&] {
        canvas.fill("M66 120 C68 180 56 214 4 238 L90 240 L90 120 Z", skinShadow.at(0.55));
        canvas.fill("M-80 150 Q-50 126 -34 104 Q0 126 40 118 Q56 130 80 156 L80 60 L-80 60 Z", skinShadow.at(0.6));
        canvas.bothSides([&] {
            const Colour pink = 0xf0584a;
            // The last colour is fully transparent at 26, the circle's own radius, so the blush
            // has no visible rim. With a blush of 0.3 the opacity falls from 0.3 through 0.18 to
            // 0.
            canvas.fill(circle({46, 190}, 26),
                        radial({46, 190}, 26, {pink.at(blush), pink.at(blush * 0.6), pink.at(0)}));
            canvas.fill(circle({30, 184}, 1.9) + circle({40, 189}, 1.9) + circle({48, 183}, 1.7) +
                            circle({20, 180}, 1.5),
                        Colour(0xa85a32, 0.8));
        });
        canvas.stroke("M-60 200 L-42 196 M-54 207 L-41 203", Colour(0x3b3338, 0.42), 5); // Grease.
    });
    canvas.fill("M3 168 Q12 184 7 189 L-4 190 Q6 184 3 168 Z", skinShadow);
    canvas.stroke("M-7 187 Q0 193 8 187", 0x9c5334, 3);
}

void drawEye(Canvas& canvas, const Eye& eye, Point gaze, bool mirrored) {
    const double side = mirrored ? -1 : 1;
    canvas.placed({.at = {side * 34, 158}, .scale = 1.06, .mirrored = mirrored}, [&] {
        canvas.stroke(eye.opening, 0x8a4a30, 3);
        canvas.fill(eye.opening, vertical(-20, 4, {0xbdb4c4, white}));
        // In the mirrored eye, x runs to the left, so the gaze changes sign to cancel that: a gaze
        // of 5 moves both irises to the right by about 5.3. The -1 is not adjusted, so it brings
        // each iris a little towards the nose.
        canvas.clipped(eye.opening, [&] {
            // Mirrored back, so that both eyes look the same way and catch the same light.
            canvas.placed({.at = {side * gaze.x - 1, gaze.y}, .mirrored = mirrored}, [&] {
                canvas.inked(ellipse({}, 11.5, 13.5), vertical(-12, 13, {0x12402e, 0x2c8a54, 0x9ada70}), 1.3);
                canvas.fill(ellipse({}, 6, 7.5), ink);
                canvas.fill(circle({-4.5, -5}, 4.2) + circle({5, 6}, 2), white);
            });
        });
        canvas.fill(eye.lashes, lineColour);
        canvas.stroke(eye.lashes, lineColour, 2);
    });
}

void drawMouth(Canvas& canvas, const Expression& expression) {
    if (expression.teeth == Teeth::hidden) {
        canvas.stroke("M-6 221 Q1 224 8 220", skinShadow, 3.5);
        canvas.stroke(expression.mouth, 0x7a2a1e, 4.2);
        return;
    }
    // The dark mouth is filled first, then the tongue and the teeth are cut to its shape, and the
    // line drawn last covers their edges.
    canvas.fill(expression.mouth, 0x641a1a);
    canvas.clipped(expression.mouth, [&] {
        canvas.fill(ellipse({2, 230}, 17, 13), 0xea6f68);
        canvas.fill("M-34 190 L34 190 L34 202 Q0 217 -34 204 Z", white);
    });
    canvas.stroke(expression.mouth, 0x5a1c14, 3.2);
}

void drawFringe(Canvas& canvas) {
    const Path fringe = "M-80 172 C-98 100 -70 38 0 38 C70 38 98 100 80 172 C72 156 66 136 62 112 Q56 118 58 128 "
                        "Q42 118 34 100 Q28 114 12 122 Q17 112 14 102 Q-2 120 -24 120 Q-14 112 -14 102 "
                        "Q-34 116 -60 114 C-66 132 -70 154 -80 172 Z";
    canvas.inked(fringe, vertical(40, 170, {hair, 0xc05424, hair, hairShadow}), 2.6);
    canvas.stroke("M-66 104 Q-46 102 -32 92 M-6 104 Q4 98 8 90 M22 102 L26 90 M46 104 L40 90 M-76 112 L-77 134",
                  hairLight, 4);
    canvas.inked("M-8 38 C-14 22 -28 16 -42 20 Q-28 24 -26 40 Z", hair, 2.4);
}

void drawGoggles(Canvas& canvas) {
    canvas.tube("M-80 90 Q0 42 80 90", 0x4a3428, 14, 3);
    canvas.tube("M-10 62 Q0 55 10 62", 0xb98a34, 6, 2.5);
    // Each lens is tilted by a third of its x, about 11 degrees outwards, to follow the curve of
    // the strap.
    for (const double x : {-34.0, 34.0})
        canvas.placed({{x, 64}, 1, x / 3}, [&] {
            canvas.fill(ellipse({2, 7}, 29, 25), hairShadow.at(0.7));
            canvas.inked(ellipse({}, 26, 22), linear({-16, -20}, {16, 20}, {0xffe9a0, 0xd9a030, 0x8a5a18}), 3);
            canvas.inked(ellipse({}, 18, 14.5), vertical(-14, 14, {0x1f5f7c, 0x55b8d0, 0xc4f2ee}), 2);
            canvas.stroke("M-10 3 L-1 -8 M-2 7 L8 -5", white.at(0.75), 3.2);
        });
}

void questionMark(Canvas& canvas) {
    // The last line is only half a unit long; the round caps turn it into the question mark's dot.
    canvas.placed({{-112, 66}, 1, -14},
                  [&] { canvas.tube("M-13 -16 C-12 -36 18 -34 15 -15 C13 -5 0 -4 0 9 M0 26 L0 26.5", cream, 9, 3); });
}

void fuming(Canvas& canvas) {
    canvas.placed({{-108, 54}}, [&] {
        // The four circles form one outline: all their ink is laid first and the fill then hides
        // the lines between them, which leaves one cloud.
        canvas.inked(circle({-13, 2}, 13) + circle({0, -9}, 15) + circle({15, 1}, 13) + circle({1, 7}, 12), 0x555a68,
                     3);
        canvas.inked("M0 10 L-10 32 L-1 31 L-6 50 L12 24 L3 25 L9 10 Z", hazardYellow, 2.2);
    });
}

void sparkles(Canvas& canvas) {
    canvas.inked(star({-112, 58}, 28, 8, 4) + star({-120, 200}, 16, 5, 4) + star({116, 212}, 20, 6, 4), 0xfffbe0, 2.2);
}

/// Plain, pleased, puzzled, put out and delighted: the order of the faces' numbers.
std::vector<Expression> expressions() {
    const Eye open{"M-18 6 C-19 -20 16 -24 20 1 C18 18 -10 20 -18 6 Z",
                   "M-19 5 C-21 -23 14 -27 21 -7 L28 -9 L21 3 C15 -21 -17 -19 -19 5 Z"};
    const Eye smiling{"M-18 8 C-19 -19 16 -23 20 4 Q2 14 -18 8 Z",
                      "M-19 7 C-21 -22 14 -26 21 -5 L28 -7 L21 5 C15 -20 -17 -18 -19 7 Z"};
    const Eye narrowed{"M-18 2 Q0 -7 20 -6 C20 16 -10 20 -18 2 Z", "M-20 2 Q0 -12 27 -11 L20 -3 Q0 -5 -20 2 Z"};
    const Eye squinting{"M-18 4 C-14 -14 14 -15 20 1 C14 14 -10 15 -18 4 Z",
                        "M-19 4 C-16 -17 12 -19 20 -5 L27 -6 L21 3 C13 -13 -13 -12 -19 4 Z"};
    const Eye laughing{"", "M-18 7 C-12 -16 14 -17 21 -1 L28 -2 L21 8 C12 -9 -9 -9 -18 7 Z"};
    const Path level = "M16 130 Q34 120 54 130 Q34 125 16 133 Z";
    const Path raised = "M16 126 Q34 110 55 125 Q34 116 16 129 Z";
    const Path knitted = "M13 137 Q32 135 55 129 Q34 139 14 142 Z";
    const Path lowered = "M14 137 Q34 132 54 136 Q34 137 14 141 Z";
    return {
        {open, open, {1, 0}, level, level, "M-16 208 Q1 216 18 206", Teeth::hidden, -2, 0.25, 0x3f9aa0},
        {smiling,
         smiling,
         {1, 0},
         level,
         raised,
         "M-25 203 Q2 208 27 199 C22 224 -16 228 -25 203 Z",
         Teeth::shown,
         5,
         0.45,
         0x62ae4e},
        {squinting,
         open,
         {-5, -4},
         lowered,
         raised,
         "M-12 213 Q-4 206 4 210 Q11 213 17 207",
         Teeth::hidden,
         10,
         0.2,
         0x7a74c0,
         questionMark},
        {narrowed,
         narrowed,
         {5, 2},
         knitted,
         knitted,
         "M-17 215 Q-2 202 16 212",
         Teeth::hidden,
         -5,
         0.55,
         0xb8463c,
         fuming},
        {laughing,
         laughing,
         {},
         raised,
         raised,
         "M-29 199 Q0 204 29 198 C28 240 -27 241 -29 199 Z",
         Teeth::shown,
         -8,
         0.6,
         0xffb52e,
         sparkles},
    };
}

void drawWren(Canvas& canvas, const Expression& expression) {
    constexpr double neckY = 230;
    // Read from the inside out: the drawing moves up by 230, is turned, and is moved down by 232.
    // The point (0, 230) at the neck is thus the pivot and sits 2 lower afterwards, whatever the
    // tilt.
    const auto tilted = [&](const Canvas::Drawing& drawing) {
        canvas.placed({{0, neckY + 2}, 1, expression.tilt}, [&] { canvas.placed({{0, -neckY}}, drawing); });
    };
    tilted([&] { drawHairBehind(canvas); });
    // The shoulders stay upright between the two tilted parts, behind the head but in front of the
    // back hair.
    drawShoulders(canvas);
    tilted([&] {
        drawHead(canvas, expression.blush);
        drawEye(canvas, expression.leftEye, expression.gaze, true);
        drawEye(canvas, expression.rightEye, expression.gaze, false);
        drawMouth(canvas, expression);
        drawFringe(canvas);
        drawGoggles(canvas);
        const auto brow = [&](const Path& path) {
            canvas.fill(path, 0x4f1c0e);
            canvas.stroke(path, 0x4f1c0e, 2.6);
        };
        // The brows come last so that the fringe and goggles cannot hide them.
        brow(expression.rightBrow);
        canvas.placed({.mirrored = true}, [&] { brow(expression.leftBrow); });
    });
}

Canvas portrait(const Expression& expression) {
    Canvas canvas(portraitSize, portraitSize);
    // From 4 to 157 across and from 4 to 155 down: more room stays below, where the shadow drops
    // by 2.
    const Box frame{4, 4, portraitSize - 7, portraitSize - 9};
    const Path window = rectangle(frame.inset(5), 11);
    canvas.haloed(shadow, 1, 2, [&] { plate(canvas, rectangle(frame, 15), hazardYellow); });
    canvas.clipped(window, [&] {
        // The scale is 160 / 310, about 0.52, so 300 units take up 155 pixels; the origin is at
        // the top in the middle.
        canvas.placed({{portraitSize / 2.0, 1}, portraitSize / 310.0}, [&] {
            const Colour backdrop = expression.backdrop;
            canvas.fill(circle({0, 150}, 230),
                        radial({0, 150}, 210, {cream, mix(backdrop, cream, 0.25), mix(backdrop, black, 0.3)}));
            canvas.fill(rays({0, 150}, 260, 14), white.at(0.12));
            // The surrounding clip does not reach the halo's own layer, but it does apply when the
            // layer is painted back, so the hair cannot spill over the frame.
            canvas.haloed(black.at(0.45), 2, 2, [&] { drawWren(canvas, expression); });
            if (expression.flourish)
                expression.flourish(canvas);
        });
    });
    // Drawn after the clip, or the outer half of the line would be missing.
    canvas.stroke(window, ink, 2);
    cornerRivets(canvas, frame.inset(7), 3.4);
    return canvas;
}

} // namespace

void drawFaces(const Folder& folder) {
    // expressions() is called once and its vector lives until the loop ends, so the reference
    // stays valid.
    for (int number = 1; const Expression& expression : expressions())
        folder.save("quarnelflexibles/message.board.expression." + std::to_string(number++) + ".png",
                    portrait(expression));
}

} // namespace flat_art
