/*
 * Draws the arrows, round icons and the button sheet for the controls and saves them. The arrows
 * share sign, which lays a pale line, an ink line and a plate over one another; the icon functions
 * draw about the origin and are handed to badge together with a size and a colour. drawControls
 * ties each picture to its file name.
 */
#include "interface/metalwork.h"
#include "interface/pictures.h"

namespace flat_art {
namespace {

// A shift arrow's centre lies half a turn arrow and 40 above that arrow's, so it may be 80 high at most.
constexpr int arrowSize = 88;
constexpr int shiftArrowHeight = 72;
constexpr int cornerIconSize = 80;
constexpr int stateIconSize = 75;

/// A cut-out sign. The pale line around its ink keeps it readable in dark rooms as well as against the sky.
void sign(Canvas& canvas, const Path& outline, Colour colour) {
    // Strokes straddle the outline: 9 wide reaches 4.5 outwards and 6 wide reaches 3, so 1.5 of
    // the pale line shows beyond the ink. The plate comes last and covers the inner halves.
    canvas.haloed(shadow, 1, 2, [&] {
        canvas.stroke(outline, cream.at(0.9), 9);
        canvas.stroke(outline, ink, 6);
    });
    plate(canvas, outline, colour, 0.55);
}

Canvas turnArrow(bool mirrored) {
    Canvas canvas(arrowSize, arrowSize);
    canvas.placed({.at = {44, 43}, .mirrored = mirrored}, [&] {
        sign(canvas, "M-37 -9 L-5 -36 L-5 -21 C24 -22 38 -2 36 16 Q35 27 28 35 L10 35 C19 20 15 4 -5 4 L-5 19 Z",
             hazardYellow);
        // The clip follows the arrow's tail, so the stripes can simply run past its edges.
        canvas.clipped("M36 16 Q35 27 28 35 L10 35 Q16 24 15 16 L34 4 Z",
                       [&] { canvas.stroke("M8 24 L40 8 M8 38 L40 22", ink.at(0.9), 6); });
        rivet(canvas, {-18, -9}, 3.2);
        rivet(canvas, {13, -7}, 3.2);
    });
    return canvas;
}

Canvas shiftArrow(bool mirrored) {
    Canvas canvas(arrowSize, shiftArrowHeight);
    canvas.placed({.at = {44, 35}, .mirrored = mirrored}, [&] {
        // The chevrons are 32 apart, which leaves 12 to 13 between their outlines, room for the
        // pale lines of both.
        for (const double x : {16.0, -16.0})
            canvas.placed({{x, 0}}, [&] {
                sign(canvas, "M-21 0 L1 -26 L20 -26 L-1 0 L20 26 L1 26 Z", 0xdde6ea);
                rivet(canvas, {-10, 0}, 2.8);
            });
    });
    return canvas;
}

Canvas straightArrow(double degrees) {
    Canvas canvas(arrowSize, arrowSize);
    canvas.placed({{44, 43}, 1, degrees}, [&] {
        sign(canvas, "M0 -35 L36 5 L17 5 L17 35 L-17 35 L-17 5 L-36 5 Z", hazardYellow);
        hazardStripes(canvas, rectangle({-17, 19, 34, 16}), 9);
    });
    // The rivet goes on outside the placement, so its position has to be turned along with the
    // arrow here.
    rivet(canvas, polar({44, 43}, 13, degrees - 90), 3.4);
    return canvas;
}

Canvas noteArrow() {
    Canvas canvas(64, 76);
    // The origin is at the top edge here. The outline's lowest point is 69, not the control
    // point's 74, and the pale line takes it to 73.5 of the 76.
    canvas.placed({{32, 0}}, [&] {
        sign(canvas, "M0 7 L25 39 L10 37 L8 64 Q0 74 -8 64 L-10 37 L-25 39 Z", 0xf2662a);
        rivet(canvas, {0, 61}, 3.4);
    });
    return canvas;
}

// The body stays left of x = 0, which leaves the right half for the waves or the cross.
void loudspeaker(Canvas& canvas, Colour colour) {
    canvas.inked("M-21 -7 L-12 -7 L0 -18 L0 18 L-12 7 L-21 7 Z", colour, 1.5);
}

void soundOn(Canvas& canvas) {
    loudspeaker(canvas, hazardYellow);
    canvas.tube("M7 -7 Q12 0 7 7 M14 -14 Q25 0 14 14", hazardYellow, 3.6, 1.2);
}

void soundOff(Canvas& canvas) {
    loudspeaker(canvas, 0xb5bec3);
    // Both bars form one outline, so all the ink is laid before the colour and no ink line cuts
    // through the crossing.
    canvas.tube("M8 -7 L21 7 M21 -7 L8 7", 0xff5a40, 4.5, 1.2);
}

void foldedMap(Canvas& canvas) {
    canvas.inked("M-21 -13 L-7 -18 L7 -13 L21 -18 L21 13 L7 18 L-7 13 L-21 18 Z", cream, 1.5);
    canvas.fill("M-7 -18 L7 -13 L7 18 L-7 13 Z", 0xd9bf8c);
    canvas.stroke("M-16 10 C-12 -8 -2 12 6 1", 0x4b7a45, 2.4);
    canvas.stroke("M9 -9 L17 -1 M17 -9 L9 -1", signalRed, 3);
}

void padlock(Canvas& canvas) {
    // The shackle's ends reach -3, below the body's upper edge at -4, and the body drawn next
    // hides them.
    canvas.tube("M-9 -3 L-9 -10 C-9 -23 9 -23 9 -10 L9 -3", 0x8d979d, 4.5, 1.5);
    canvas.inked(rectangle({-15, -4, 30, 23}, 4), vertical(-4, 19, {0x9aa4aa, 0x666f76}), 1.5);
    canvas.fill(circle({0, 5}, 3.5) + rectangle({-1.5, 5, 3, 9}), ink);
}

void wrench(Canvas& canvas) {
    canvas.placed({{}, 1, 45}, [&] {
        canvas.fill("M-5 -26 C-17 -21 -16 -7 -5 -3 L-5 21 C-5 28 5 28 5 21 L5 -3 C16 -7 17 -21 5 -26 L5 -15 L0 -12 "
                    "L-5 -15 Z",
                    0x23201e);
        canvas.fill(circle({0, 20}, 2.2), hazardYellow);
    });
}

void cross(Canvas& canvas) {
    canvas.tube("M-12 -12 L12 12 M12 -12 L-12 12", cream, 9);
}

Canvas stockSheet() {
    Canvas canvas(480, 120);
    // Both states share one picture, side by side, each 240 wide with 2 free all round.
    pushButton(canvas, Box{0, 0, 240, 120}.inset(2), ButtonLook::normal);
    pushButton(canvas, Box{240, 0, 240, 120}.inset(2), ButtonLook::pressed);
    return canvas;
}

} // namespace

void drawControls(const Folder& folder) {
    for (const std::string side : {"left", "right"}) {
        folder.save("quarnelflexibles/button." + side + ".png", turnArrow(side == "right"));
        folder.save("quarnelflexibles/button." + side + ".shift.png", shiftArrow(side == "right"));
    }
    folder.save("quarnelflexibles/button.up.png", straightArrow(0));
    folder.save("quarnelflexibles/button.back.png", straightArrow(180));
    folder.save("quarnelflexibles/notes.arrow.png", noteArrow());
    folder.save("quarnelflexibles/button.mute.true.png", badge(cornerIconSize, darkSteel, soundOn));
    folder.save("quarnelflexibles/button.mute.false.png", badge(cornerIconSize, darkSteel, soundOff));
    folder.save("quarnelflexibles/map.icon.png", badge(cornerIconSize, darkSteel, foldedMap));
    folder.save("quarnelflexibles/button.stocksheet.png", stockSheet());
    folder.save("quarnel/checklist.unavailable.png", badge(stateIconSize, darkSteel, padlock));
    folder.save("quarnel/checklist.available.png", badge(stateIconSize, 0xffc21c, wrench));
    folder.save("quarnel/checklist.completed.png", badge(stateIconSize, signalGreen, tick));
    folder.save("quarnel/news.close.button.png", badge(120, signalRed, cross));
}

} // namespace flat_art
