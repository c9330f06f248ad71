/*
 * Draws the carousel's backdrop, two popups and a pointing hand and saves each of them as a
 * picture. drawCarouselScreens passes each drawing function to aboutCentre, which puts the origin
 * in the middle, so negative coordinates lie to the left and above. Later calls cover earlier
 * ones, so the functions work from the back to the front.
 */
#include "interface/metalwork.h"
#include "interface/pictures.h"

// The carousel lays its texts and touch areas out from the middle of the screen, so these are drawn about it too.
namespace flat_art {
namespace {

Canvas aboutCentre(int width, int height, void (*drawing)(Canvas&)) {
    Canvas canvas(width, height);
    canvas.placed({{width / 2.0, height / 2.0}}, [&] { drawing(canvas); });
    return canvas;
}

void rollerDoor(Canvas& canvas) {
    constexpr int slatHeight = 40;
    // The loop makes 26 slats, the last from 480 to 520. Each gets a gradient over its own height,
    // while weather and the radial light below go over all of them at once.
    for (double y = -520; y < 520; y += slatHeight)
        canvas.fill(rectangle({-712, y, 1424, slatHeight}),
                    vertical(y, y + slatHeight, {0x4a6470, 0x324a56, 0x2c424d, 0x2c424d, 0x263943, 0x121c22}));
    weather(canvas, rectangle(centred({}, 1424, 1040)), 0.35);
    canvas.fill(rectangle(centred({}, 1424, 1040)),
                radial({0, -30}, 820, {{0xffd890, 0.45}, {0xffc070, 0.18}, black.at(0.35), black.at(0.75)}));
}

/// The icons ride on it: their lower edge is 135 below the middle.
void conveyor(Canvas& canvas) {
    canvas.haloed(black, 5, 6, [&] { plate(canvas, rectangle({-720, 137, 1440, 34}), 0x30363b, 0.5); });
    for (double x = -700; x <= 700; x += 50) {
        canvas.inked(circle({x, 154}, 11), vertical(143, 165, {0xb4bec4, 0x4a545b}), 1.5);
        rivet(canvas, {x, 154}, 3.5);
    }
}

void backdrop(Canvas& canvas) {
    rollerDoor(canvas);
    conveyor(canvas);
    // The poles end at -280, just behind the sign's upper edge at -288, so they have to be drawn
    // before it.
    canvas.bothSides([&] { canvas.tube("M380 -530 L380 -280", 0x8a969d, 6); });
    canvas.haloed(black, 5, 6, [&] {
        plate(canvas, rectangle({-470, -288, 940, 112}, 16), hazardYellow, 0.7);
        hazardStripes(canvas, rectangle({-720, 312, 1440, 30}), 30);
        for (const double x : {-172.0, 170.0})
            pushButton(canvas, centred({x, 228}, 320, 78));
    });
    recess(canvas, {-432, -277, 864, 90}, 9);
    cornerRivets(canvas, {-451, -268, 902, 72}, 6);
}

/// A steel panel with a strip for a title.
void popupPanel(Canvas& canvas, double height, double titleY) {
    // Four units stay free on every side: a height of 524 gives a panel from -258 to 258.
    const Box panel = centred({}, 950, height - 8);
    plate(canvas, rectangle(panel, 20), steel, 0.52);
    recess(canvas, {-456, titleY - 27, 800, 54}, 8);
    hazardStripes(canvas, rectangle({358, titleY - 25, 92, 50}, 4), 20);
    cornerRivets(canvas, panel.inset(14), 5.5);
}

void showcase(Canvas& canvas) {
    popupPanel(canvas, 524, -204);
    recess(canvas, centred({-180, -15}, 504, 304), 16);
    recess(canvas, {102, -167, 342, 232}, 8);
    for (const double y : {110.0, 185.0})
        pushButton(canvas, centred({270, y}, 346, 66));
    // A corner radius of 27 is half the height, so the ends are round; its centre, (-180, 178), is
    // the origin for the two arrowheads.
    recess(canvas, {-392, 151, 424, 54}, 27);
    canvas.placed({{-180, 178}},
                  [&] { canvas.bothSides([&] { plate(canvas, "M172 -15 L196 0 L172 15 Z", hazardYellow, 0); }); });
}

void endPopup(Canvas& canvas) {
    popupPanel(canvas, 484, -182);
    recess(canvas, {-440, -138, 880, 228}, 10);
    // The rays reach 260 from (260, 0), far past the recess, so they are clipped to the recess's
    // own rectangle.
    canvas.clipped(rectangle({-440, -138, 880, 228}, 10), [&] {
        canvas.fill(rays({260, 0}, 260, 14), radial({260, 0}, 170, {hazardYellow.at(0.6), hazardYellow.at(0)}));
    });
    canvas.bothSides([&] {
        pushButton(canvas, centred({160, 130}, 300, 60));
        // Chequered flags.
        canvas.inked(rectangle({328, 106, 112, 48}), cream);
        // Seven squares make a row, an odd number, so steps of two change columns from row to row:
        // square 6 is the last of row 0 and square 8 the second of row 1.
        for (int square = 0; square < 21; square += 2) {
            const int column = square % 7, row = square / 7;
            canvas.fill(rectangle({328 + column * 16.0, 106 + row * 16.0, 16, 16}), 0x221e1c);
        }
        weather(canvas, rectangle({328, 106, 112, 48}), 0.5);
    });
    recess(canvas, centred({0, 193}, 300, 40), 8);
}

/// A work glove that points up and to the left.
void pointingHand(Canvas& canvas) {
    canvas.haloed(shadow, 2, 4, [&] {
        // The glove is drawn upright; the turn of -28 degrees leans the finger to the left.
        canvas.placed({{2, 0}, 1, -28}, [&] {
            const Path glove = "M-26 42 C-34 28 -50 16 -52 4 C-50 -8 -36 -6 -26 8 L-27 -62 C-27 -78 -6 -78 -6 -62 "
                               "L-5 -22 C-2 -32 12 -31 14 -19 C18 -27 30 -25 32 -13 C38 -19 48 -15 48 -3 "
                               "C50 18 44 32 34 42 Z";
            canvas.inked(glove, linear({-30, -40}, {40, 40}, {white, cream, 0xe0c290}), 3);
            canvas.bevel(glove, 3, 0.45);
            canvas.stroke("M-5 -22 L-5 -6 M14 -19 L14 -4 M32 -13 L31 0 M-26 8 L-24 16", ink, 2.5);
            canvas.stroke("M-6 12 L-4 30 M8 12 L7 30 M22 13 L18 30", 0xb08a54, 2.5);
            hazardStripes(canvas, rectangle({-31, 42, 70, 24}, 5), 13);
        });
    });
}

} // namespace

void drawCarouselScreens(const Folder& folder) {
    folder.save("quarnel/carousel.back.jpg", aboutCentre(1424, 1040, backdrop));
    // popupPanel derives its size from the height it is given, so 524 and 484 must match the
    // heights passed inside showcase and endPopup.
    folder.save("quarnel/carousel.showcase.png", aboutCentre(958, 524, showcase));
    folder.save("quarnel/carousel.gameover.png", aboutCentre(958, 484, endPopup));
    folder.save("quarnel/carousel.hand.png", aboutCentre(160, 180, pointingHand));
}

} // namespace flat_art
