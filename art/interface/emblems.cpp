/*
 * Draws the maker's logo in two colours, the crest with the coupe, and the trophy and medal for
 * the game networks. Crest, trophy and medal are drawn about the origin, so watermark,
 * programIcon, networkBanner and badge can place and scale them as they need. Wings, handles and
 * ribbons are given for one side and mirrored with bothSides.
 */
#include "interface/metalwork.h"
#include "interface/pictures.h"
#include "interface/vehicles.h"

namespace flat_art {
namespace {

/// The wing and feeler on the right of a moth that is 240 across.
void mothHalf(Canvas& canvas, Colour colour) {
    const Colour deep = mix(colour, black, 0.55), bright = mix(colour, 0xffe9b0, 0.55);
    const Path hindWing = "M6 4 L78 8 C92 34 76 56 56 62 Q48 76 50 92 C30 78 12 52 6 4 Z";
    const Path foreWing = "M6 -22 C36 -56 84 -70 120 -62 C116 -34 106 -4 88 14 C60 22 28 14 6 4 Z";
    // The hind wing comes first, so the fore wing overlaps it.
    for (const Path& wing : {hindWing, foreWing}) {
        canvas.inked(wing, radial({0, -5}, 120, {bright, colour, colour, deep}), 3);
        canvas.clipped(wing, [&] {
            canvas.stroke("M8 -10 Q60 -50 112 -56 M8 -8 L104 -26 M8 -4 L88 6 M8 6 L72 44 M8 8 L46 70", deep.at(0.6),
                          1.6);
            // Half of this stroke falls outside the clip, so a dark rim 5.5 wide remains along the
            // inside of the edge.
            canvas.stroke(wing, deep.at(0.55), 11);
        });
    }
    canvas.stroke("M104 -54 Q92 -44 98 -34 Q86 -26 90 -16 Q78 -10 80 4", cream, 3);
    canvas.inked(circle({60, -22}, 13) + circle({48, 38}, 8), cream, 1.6);
    canvas.fill(circle({61, -22}, 7) + circle({48, 38}, 4), ink);
    canvas.fill(circle({58.5, -25}, 2.2), white);
    canvas.inked("M4 -42 C4 -64 20 -80 40 -82 C36 -64 22 -50 4 -42 Z", bright);
    canvas.stroke("M4 -42 Q18 -66 38 -80 M12 -54 L10 -62 M12 -54 L21 -55 M20 -64 L19 -72 M20 -64 L29 -65", deep, 1.4);
}

Canvas makerLogo(Colour colour) {
    Canvas canvas(400, 260);
    canvas.haloed(shadow, 3, 3, [&] {
        canvas.placed({{200, 96}}, [&] {
            canvas.bothSides([&] { mothHalf(canvas, colour); });
            // The wings begin 6 from the middle; the body, drawn after both, covers the gap and
            // their roots.
            canvas.inked("M11 -4 C15 24 8 48 0 60 C-8 48 -15 24 -11 -4 Z" + ellipse({0, -14}, 14, 20) +
                             circle({0, -37}, 10),
                         linear({-14, 0}, {14, 0}, {white, cream, 0xc9a46c}), 2.5);
            canvas.stroke("M-11 10 Q0 16 11 10 M-10 23 Q0 29 10 23 M-7 36 Q0 41 7 36", mix(colour, black, 0.3), 3);
            canvas.fill(circle({-6, -39}, 3) + circle({6, -39}, 3), ink);
        });
        // The name is drawn outside the placement, in the canvas's own coordinates, but within the
        // same halo, so moth and letters cast one shadow.
        canvas.inked(lettering("TINDERMOTH", {200, 238}, 56),
                     vertical(200, 240, {white, cream, mix(colour, cream, 0.45)}), 4);
    });
    return canvas;
}

/// The coupe before a sunset in a gear, 380 across, about the origin.
void crest(Canvas& canvas) {
    canvas.haloed(shadow, 3, 3, [&] { plate(canvas, gear({}, 184, 24, 16), hazardYellow, 0.7); });
    const Path window = circle({}, 132);
    canvas.inked(window, vertical(-132, 50, {0x2f78b0, 0x8cc0d4, 0xffe2a0}), 5);
    canvas.clipped(window, [&] {
        canvas.fill(rays({0, 10}, 200, 16), white.at(0.16));
        canvas.fill(circle({0, -16}, 66), 0xfff3c4);
        // The trees grow towards the sides and keep the middle open for the sun: index 0 has the
        // scale 0.78, index 1 has 0.622 and index 6 has 1.572. A negative odd index gives -1, not
        // 1, as its remainder, so the test compares with 0.
        for (int index = -6; index <= 6; ++index)
            canvas.placed({{index * 22.0, 44}, 0.6 + index * index * 0.022 + (index % 2 == 0 ? 0.18 : 0)}, [&] {
                canvas.fill("M0 -110 L13 -72 L7 -73 L21 -40 L13 -41 L28 0 L-28 0 L-13 -41 L-21 -40 L-7 -73 L-13 -72 Z",
                            index % 2 == 0 ? 0x24543c : 0x357050);
            });
        // The ground starts at 42 and hides the feet of the trees, which stand at 44.
        canvas.fill(rectangle({-140, 42, 280, 100}), vertical(42, 130, {0xb98a52, 0x5c3c22}));
    });
    for (int degrees = 0; degrees < 360; degrees += 45)
        rivet(canvas, polar({}, 152, degrees), 6);
    // The coupe is drawn after the clip has ended, so it may reach beyond the window.
    canvas.haloed(shadow, 3, 5, [&] { canvas.placed({{2, 68}, 1.1, -5}, [&] { coupe(canvas); }); });
}

Canvas watermark() {
    Canvas canvas(400, 400);
    canvas.placed({{200, 196}}, [&] {
        crest(canvas);
        canvas.placed({{0, 112}, 1, -5}, [&] {
            canvas.haloed(shadow, 3, 4, [&] { plate(canvas, rectangle(centred({}, 368, 62), 9), darkSteel, 0.3); });
            canvas.inked(lettering("TORQUEMOOR", {0, 15}, 46), vertical(-16, 16, {white, cream, hazardYellow}));
            cornerRivets(canvas, centred({}, 346, 40), 3.5);
        });
    });
    return canvas;
}

Canvas programIcon() {
    Canvas canvas(256, 256);
    // At 0.65 the crest's 380 units become 247, which fits into 256.
    canvas.placed({{128, 126}, 0.65}, [&] { crest(canvas); });
    return canvas;
}

void trophy(Canvas& canvas) {
    const Paint gold = linear({-14, 0}, {14, 0}, {0xffd75a, 0xfff3b8, hazardYellow, 0xb9770c});
    // The handles start at x = 12, inside the bowl, which is drawn next and hides their ends.
    canvas.bothSides([&] { canvas.tube("M12 -14 C26 -17 23 0 9 1", hazardYellow, 2.6, 1.3); });
    canvas.inked(
        "M-14 -19 L14 -19 C14 -2 10 4 3 7 L3 13 L11 16 L11 21 L-11 21 L-11 16 L-3 13 L-3 7 C-10 4 -14 -2 -14 -19 Z",
        gold, 1.5);
    canvas.fill(star({0, -8}, 7, 3, 5), 0x8a520a);
}

void medal(Canvas& canvas) {
    canvas.bothSides([&] { canvas.inked("M-5 -4 L5 -23 L17 -21 L6 0 Z", signalRed, 1.5); });
    canvas.inked(gear({0, 7}, 17, 3, 12), vertical(-10, 24, {0xfff3b8, hazardYellow, 0xb9770c}), 1.5);
    canvas.fill(star({0, 7.5}, 10, 4.3, 5), 0x8a520a);
}

/// The caption is 350 wide and stands against the right edge.
Canvas networkBanner() {
    Canvas canvas(470, 116);
    // Plate and recess run past the upper and right edges, so the lower left corner is the only
    // one of each that shows on the canvas.
    canvas.haloed(shadow, 2, 2, [&] { plate(canvas, rectangle({50, -20, 450, 126}, 16), hazardYellow); });
    recess(canvas, {70, -20, 430, 118}, 10);
    canvas.placed({{58, 54}}, [&] {
        canvas.haloed(shadow, 2, 2, [&] { plate(canvas, gear({}, 51, 7, 14), 0x8a969d); });
        canvas.inked(circle({}, 37), radial({0, -10}, 50, {0x4fb85a, 0x1c5c30}));
        canvas.placed({{}, 1.25}, [&] { trophy(canvas); });
    });
    return canvas;
}

} // namespace

void drawEmblems(const Folder& folder) {
    constexpr int networkButtonSize = 110; // It lies on a stock button of 130.
    folder.save("quarnel/tindermoth.logo.red.png", makerLogo(0xe03c24));
    folder.save("quarnel/tindermoth.logo.blue.png", makerLogo(0x2c86e0));
    folder.save("quarnelflexibles/watermark.icon.png", watermark());
    folder.save("icon.png", programIcon());
    folder.save("quarnel/gamecenter.banner.google.png", networkBanner());
    folder.save("quarnel/gamecenter.btn.google.png", badge(networkButtonSize, 0x2c8442, trophy));
    folder.save("quarnel/gamecenter.btn.apple.png", badge(networkButtonSize, 0x2c64a8, medal));
}

} // namespace flat_art
