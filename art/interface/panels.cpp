/*
 * Draws the interface's larger surfaces: the bubble, the cards and panels, and the full-screen
 * backgrounds. drawPanels is the way in; the bubble saves its own three slices, while the other
 * picture functions return a finished Canvas that is saved at once. Drawing runs from back to
 * front, so the order of calls decides what covers what. Shapes often run past the picture or a
 * clip on purpose, so that their far edges, ink and bevels do not show.
 */
#include "interface/metalwork.h"
#include "interface/pictures.h"

namespace flat_art {
namespace {

constexpr int screenWidth = 1280;
constexpr int screenHeight = 720;

/// The bubble is drawn whole and cut up. Its middle is stretched across the screen, so only the ends carry detail.
/// Text starts 22 from the left and 15 from the other edges.
void drawBubble(const Folder& folder) {
    constexpr int height = 134, endWidth = 56, width = 300;
    Canvas canvas(width, height);
    // The body's left edge lies at x 11 and the tail's tip at x 2, while the right edge is 4 from
    // the picture's side. That is why text needs a wider margin on the left.
    const Path outline = "M24 5 L283 5 Q296 5 296 18 L296 113 Q296 126 283 126 L24 126 Q11 126 11 113 L11 102 L2 100 "
                         "L11 82 L11 18 Q11 5 24 5 Z";
    canvas.haloed(shadow, 1, 3, [&] {
        canvas.fill(outline, vertical(5, 126, {{0x323c44, 0.96}, {0x1e252b, 0.95}, {0x161b20, 0.95}}));
        canvas.tube(outline, vertical(5, 126, {0xffdb62, hazardYellow, 0xd48f0c}), 3.5, 1.5);
    });
    canvas.stroke("M22 10.5 L285 10.5", white.at(0.14), 1);
    for (const double y : {5.5, 125.5})
        rivetRow(canvas, {30, y}, {277, y}, 2, 3.8);
    folder.save("quarnelflexibles/message.board.left.png", canvas.cropped({0, 0, endWidth, height}));
    // Between the rivets at x 30 and 277 the bubble does not change along x, so this strip from
    // 140 to 156 meets both ends without a seam. Detail moved into it would be smeared across the
    // screen.
    folder.save("quarnelflexibles/message.board.repeat.png", canvas.cropped({140, 0, 16, height}));
    folder.save("quarnelflexibles/message.board.right.png", canvas.cropped({width - endWidth, 0, endWidth, height}));
}

/// Holds four lines. The arrow is pinned to the picture's corner, so the card fills the picture.
Canvas noteCard() {
    Canvas canvas(360, 150);
    // The stripes are laid over the whole card; the dark field, inset by 10, then leaves a rim 8
    // wide.
    hazardStripes(canvas, rectangle(canvas.bounds().inset(2), 10), 14);
    canvas.inked(rectangle(canvas.bounds().inset(10), 5), vertical(10, 140, {0x1a2025, 0x0b0e11}), 1.5);
    cornerRivets(canvas, canvas.bounds().inset(9), 4);
    return canvas;
}

/// The last 250 stay beyond the screen's edge, but for the bounce. The title is centred on y 37, the text on 112.
Canvas objectivePopup() {
    Canvas canvas(800, 200);
    // The box ends at x 828 in a picture 800 wide, so the right-hand corners, ink and bevel are
    // cut off and the plate seems to run on. The recess and the green band overrun in the same
    // way.
    canvas.haloed(shadow, 2, 3, [&] { plate(canvas, rectangle({8, 6, 820, 182}, 16), steel); });
    recess(canvas, {36, 14, 800, 166}, 6);
    // The fade ends at 560, near the 550 that normally show, so the visible part runs through
    // nearly the whole gradient.
    canvas.fill(rectangle({38, 16, 800, 44}, 4), linear({38, 0}, {560, 0}, {0x3c9437, 0x22602a, 0x1a4524}));
    canvas.stroke(line({38, 61}, {800, 61}), hazardYellow, 2);
    hazardStripes(canvas, rectangle({14, 70, 15, 92}, 2), 11);
    rivet(canvas, {22, 175}, 4);
    canvas.haloed(shadow, 2, 2, [&] { plate(canvas, gear({40, 36}, 33, 6, 12), hazardYellow, 0.3); });
    canvas.inked(circle({40, 36}, 21), vertical(15, 57, {0x5cc24e, 0x2c7f2c}), 1.5);
    // The tick reaches from -20 to 22, so its middle is 1 right of its origin; placed at 39 and
    // scaled by 0.72, it comes to 39.72, about the gear's centre at 40.
    canvas.placed({{39, 36}, 0.72}, [&] { tick(canvas); });
    return canvas;
}

/// Drawn about the middle of its foot.
void checklistTab(Canvas& canvas) {
    canvas.haloed(shadow, 2, 0, [&] {
        // Both plates run down to y 6, past the foot at 0. The caller's clip cuts that off along
        // with the lower ink line, so the tab has no edge where it meets the panel. The highest
        // point, -57, lands at y 3 of the picture.
        plate(canvas, "M-224 6 L-204 -38 Q-200 -46 -190 -46 L190 -46 Q200 -46 204 -38 L224 6 Z", steel);
    });
    canvas.bothSides([&] {
        hazardStripes(canvas, "M78 -32 L176 -32 L186 -10 L86 -10 Z", 13);
        rivet(canvas, {193, -33}, 3.6);
        rivet(canvas, {203, -11}, 3.6);
    });
    canvas.haloed(shadow, 2, 1, [&] {
        plate(canvas, "M-72 6 L-58 -50 Q-56 -57 -48 -57 L48 -57 Q56 -57 58 -50 L72 6 Z", hazardYellow, 0.35);
    });
    for (const double y : {-44.0, -28.0, -12.0})
        canvas.placed({{0, y}}, [&] {
            canvas.fill(rectangle({-12, -3.5, 48, 7}, 2), ink);
            // The rows at -44 and -28 get a tick, the one at -12 an empty box.
            if (y < -20)
                canvas.stroke("M-35 0 L-30 5 L-21 -5", ink, 4);
            else
                canvas.stroke(rectangle({-33, -5, 10, 10}), ink, 2.6);
        });
}

/// The top 60 show during play. Open, the title is centred on y 86 and the list covers x 120 to 1080, y 138 to 714.
Canvas checklistPanel() {
    Canvas canvas(1200, 800);
    // The clip hides the tops of the plate and the title field, which begin at y 40 and 30, and
    // keeps the panel out of the strip that belongs to the tab. The plates' lower ends, at y 840,
    // fall outside the picture.
    canvas.clipped(rectangle({0, 60, 1200, 740}), [&] {
        canvas.haloed(black, 4, 0, [&] { plate(canvas, rectangle({14, 40, 1172, 800}), 0x46525b, 0.62); });
        // Leaves 8 at the sides of the list and 7 above and below it, so the two must move
        // together.
        recess(canvas, {112, 131, 976, 590}, 10);
        recess(canvas, {260, 30, 680, 86}, 12);
        canvas.placed({{600, 0}}, [&] {
            canvas.bothSides([&] {
                hazardStripes(canvas, rectangle({356, 72, 132, 36}, 3), 20);
                // Here x counts from the picture's middle: 522 to 586 is 1122 to 1186 in the
                // picture, flush with the big plate's right edge at 14 + 1172.
                plate(canvas, rectangle({522, 40, 64, 800}), 0xe0a414, 0.72);
            });
        });
        hazardStripes(canvas, rectangle({112, 738, 976, 28}, 3), 26);
        // These are the middles of the two yellow side plates, which cover x 14 to 78 and 1122 to
        // 1186.
        for (const double x : {46.0, 1154.0})
            rivetRow(canvas, {x, 90}, {x, 752}, 9, 8);
    });
    canvas.clipped(rectangle({0, 0, 1200, 60}), [&] { canvas.placed({{600, 60}}, [&] { checklistTab(canvas); }); });
    return canvas;
}

void vignette(Canvas& canvas) {
    // The centre and radius are fixed for a 1280 by 720 screen. The farthest corner is about 766
    // from the centre, so the darkest stop at 860 is not quite reached.
    canvas.fill(rectangle(canvas.bounds()),
                radial({640, 300}, 860, {cream.at(0.07), black.at(0.05), black.at(0.35), black.at(0.8)}));
}

void edgeRails(Canvas& canvas) {
    canvas.haloed(black, 5, 0, [&] {
        // Each rail is 50 wide with 10 of it off the screen, so 40 show and the outer edge stays
        // hidden.
        for (const double x : {-10.0, screenWidth - 40.0}) {
            plate(canvas, rectangle({x, -10, 50, 740}), steel, 0.7);
            // The stripes go on the rail's inner edge: x 30 to 40 on the left, 1240 to 1250 on the
            // right.
            hazardStripes(canvas, rectangle({x < 0 ? 30 : x, -10, 10, 740}), 18);
        }
    });
    for (const double x : {14.0, screenWidth - 14.0})
        rivetRow(canvas, {x, 40}, {x, 680}, 9, 5.5);
}

/// The pegboard of a tool wall.
Canvas inventoryBackground() {
    Canvas canvas(screenWidth, screenHeight);
    canvas.fill(rectangle(canvas.bounds()), 0x2b353c);
    weather(canvas, rectangle(canvas.bounds()), 0);
    for (double y = 20; y < screenHeight; y += 40)
        for (double x = 20; x < screenWidth; x += 40) {
            // The light disc sits a little lower than the hole and is drawn first, so that just a
            // thin bright crescent is left under the hole.
            canvas.fill(circle({x + 0.4, y + 1.2}, 3.4), white.at(0.09));
            canvas.fill(circle({x, y}, 3.2), black.at(0.42));
        }
    edgeRails(canvas);
    // Comes last so that it darkens the rails along with the board.
    vignette(canvas);
    return canvas;
}

/// A workshop drawing of gears.
Canvas hintBackground() {
    Canvas canvas(screenWidth, screenHeight);
    canvas.fill(rectangle(canvas.bounds()), 0x1b3a54);
    weather(canvas, rectangle(canvas.bounds()), 0);
    for (int index = 0; index < screenWidth / 20; ++index) {
        const double at = index * 20 + 0.5;
        canvas.stroke(line({at, 0}, {at, screenHeight}) + line({0, at}, {screenWidth, at}),
                      white.at(index % 5 == 0 ? 0.1 : 0.04), 1);
    }
    const auto draft = [&](Point centre, int teeth) {
        // A radius in proportion to the teeth gives the gears the same tooth spacing, so they can
        // mesh. The first two have radii 176 and 96 and centres about 257 apart: 15 less than the
        // sum, within the tooth depth of 17.
        const double radius = teeth * 8;
        Path path = gear(centre, radius, 17, teeth) + circle(centre, radius * 0.72) + circle(centre, radius * 0.2);
        for (int degrees = 0; degrees < 360; degrees += 60)
            path += circle(polar(centre, radius * 0.46, degrees), radius * 0.16);
        canvas.stroke(path, Colour(0xbfe2ff, 0.24), 2);
    };
    draft({150, 600}, 22);
    draft({385, 705}, 12);
    draft({1130, 90}, 20);
    draft({905, 15}, 11);
    draft({1150, 590}, 13);
    draft({170, 50}, 12);
    edgeRails(canvas);
    vignette(canvas);
    return canvas;
}

/// A print, strapped down at its corners, with a name plate for the two lines centred on y 602 and 644.
Canvas photoFrame() {
    Canvas canvas(screenWidth, screenHeight);
    const auto border = [&] {
        canvas.fill(rectangle(canvas.bounds()), 0xf4ead2);
        weather(canvas, rectangle(canvas.bounds()), 0);
        // Opens the window for the photo, x 24 to 1256 and y 24 to 650. It belongs to the same
        // halo group as the fill, so that the shadow follows the window's edge too.
        canvas.erase(rectangle({24, 24, 1232, 626}, 6));
    };
    canvas.haloed(shadow, 3, 1, border);
    canvas.haloed(shadow, 2, 2, [&] {
        for (const bool mirrored : {false, true})
            canvas.placed({{mirrored ? screenWidth - 44.0 : 44.0, 44}, 1, -45, mirrored}, [&] {
                // At 45 degrees and 200 long, the strap's ends lie outside the picture, so it
                // seems to wrap round the corner.
                plate(canvas, rectangle(centred({}, 200, 36)), hazardYellow, 0.7);
                rivetRow(canvas, {-30, 0}, {30, 0}, 2, 6);
            });
        plate(canvas, rectangle({110, 560, 1060, 128}, 18), hazardYellow, 0.7);
    });
    recess(canvas, {150, 571, 980, 106}, 10);
    // The rivets stand at x 130 and 1150, halfway between the edges of the yellow plate and the
    // recess.
    cornerRivets(canvas, {130, 582, 1020, 84}, 7);
    return canvas;
}

} // namespace

void drawPanels(const Folder& folder) {
    drawBubble(folder);
    folder.save("quarnelflexibles/notes.background.png", noteCard());
    folder.save("quarnelflexibles/objective.popup.png", objectivePopup());
    folder.save("quarnel/checklist.background.png", checklistPanel());
    // The two backgrounds fill their whole canvas and can do without transparency; the camera
    // frame has an erased window and needs PNG.
    folder.save("quarnelflexibles/inventory.background.jpg", inventoryBackground());
    folder.save("quarnelflexibles/hints.background.jpg", hintBackground());
    folder.save("quarnelflexibles/camera.template.png", photoFrame());
}

} // namespace flat_art
