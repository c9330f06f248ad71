/*
 * Paints the shared metal look by layering calls on a Canvas: plate lays an inked base colour,
 * weather mottles and rusts it, and the bevels go on last so that stains do not cover the edge
 * light. Hazard stripes, buttons and badges reuse these steps, and buttons and badges add rivets.
 * Nothing is kept between calls; what is drawn later lies over what came before.
 */
#include "interface/metalwork.h"

#include "interface/noise.h"

#include <cmath>

namespace flat_art {

void weather(Canvas& canvas, const Path& path, double wear) {
    canvas.shade(path, [](double x, double y) {
        // The second noise is sampled about 27 times more finely in y than in x, which draws it
        // out into level streaks. Above 0 the stain lightens with cream, below 0 it darkens.
        const double stain = cloudNoise(x / 46, y / 46, 1) - 0.5 + 0.35 * (cloudNoise(x / 40, y / 1.5, 2) - 0.5);
        return stain > 0 ? cream.at(stain * 0.16) : Colour(0x1c0e04, -stain * 0.5);
    });
    canvas.shade(path, [wear](double x, double y) {
        // Both noises average 0.5, so the value hovers about 0.36 at wear 0 and about 0.70 at wear
        // 1, just short of 0.705, where the paint starts to chip.
        const double rust =
            0.55 * cloudNoise(x / 9, y / 8, 3) + 0.45 * cloudNoise(x / 60, y / 50, 4) + 0.34 * wear - 0.14;
        const double chip = ramp(0.705, 0.72, rust);
        // A faint stain starts at 0.62, ahead of the chip; inside the chip the rust darkens from
        // its rim at 0.71 to its middle at 0.76.
        return mix(0xa8541e, 0x552612, ramp(0.71, 0.76, rust)).at(0.8 * chip + 0.2 * ramp(0.62, 0.72, rust));
    });
}

void plate(Canvas& canvas, const Path& path, Colour colour, double wear) {
    canvas.inked(path, colour);
    weather(canvas, path, wear);
    canvas.bevel(path, 9, 0.3);
    canvas.bevel(path, 1, 1.15);
}

void recess(Canvas& canvas, Box box, double cornerRadius) {
    const Path field = rectangle(box, cornerRadius);
    // The fill covers the inner half of this line; the outer half, dark above and light below,
    // makes the field look sunk.
    canvas.stroke(field, vertical(box.y, box.bottom(), {black.at(0.4), cream.at(0.3)}), 6);
    canvas.inked(field, vertical(box.y, box.bottom(), {0x161b20, 0x20272d}), 1.5);
    canvas.shade(field, [](double x, double y) { return black.at(cloudNoise(x / 90, y / 60, 5) * 0.6 - 0.18); });
    canvas.clipped(field, [&] { canvas.haloed(black, 4, 3, [&] { canvas.stroke(field, ink, 3); }); });
}

void hazardStripes(Canvas& canvas, const Path& path, double stripeWidth) {
    canvas.inked(path, hazardYellow, 1.5);
    canvas.shade(path, [stripeWidth](double x, double y) {
        // With a width of 14, x + y = 28 gives 0 and stays yellow, while 20 gives 8, which is 1
        // past half the width and so fully dark.
        const double fromMiddle = std::abs(std::remainder(x + y, 2 * stripeWidth));
        return Colour(0x221e1c, ramp(-1, 1, fromMiddle - stripeWidth / 2));
    });
    weather(canvas, path, 0.65);
    canvas.bevel(path, 1, 0.8);
}

void rivet(Canvas& canvas, Point centre, double radius) {
    canvas.placed({centre, radius}, [&] {
        canvas.fill(circle({0.15, 0.4}, 1.7), radial({0.15, 0.4}, 1.7, {black, black.at(0.6), black.at(0)}));
        canvas.inked(circle({}, 1), radial({-0.35, -0.45}, 1.5, {0xffffff, 0xa9b3b8, 0x59636a, 0x2a2f34}), 0.2);
    });
}

void rivetRow(Canvas& canvas, Point from, Point to, int count, double radius) {
    for (int index = 0; index < count; ++index) {
        // Needs a count of 2 or more, as 1 would divide 0 by 0.
        const double share = index / (count - 1.0);
        rivet(canvas, {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)}, radius);
    }
}

void cornerRivets(Canvas& canvas, Box box, double radius) {
    for (const double y : {box.y, box.bottom()})
        rivetRow(canvas, {box.x, y}, {box.right(), y}, 2, radius);
}

void pushButton(Canvas& canvas, Box box, ButtonLook look) {
    const bool pressed = look == ButtonLook::pressed;
    plate(canvas, rectangle(box, 14), pressed ? Colour(0xc4860c) : hazardYellow, 0.6);
    const Path face = rectangle(box.inset(6), 9);
    canvas.inked(face,
                 pressed ? vertical(box.y, box.bottom(), {0x12161a, 0x272e34})
                         : vertical(box.y, box.bottom(), {0x4d5962, 0x323b42, 0x20262b}),
                 1.5);
    weather(canvas, face, 0);
    canvas.bevel(face, 1, pressed ? -0.5 : 0.7);
    // The rivets' soft shadows reach 2.1 radii down, so 14 + 2.6 * 2.1 = 19.46 from the rim,
    // within the 21 that the header promises.
    cornerRivets(canvas, box.inset(14), 2.6);
}

Canvas badge(int size, Colour face, const std::function<void(Canvas&)>& symbol) {
    Canvas canvas(size, size);
    // The steel disc is 76 of these 88 units across, which leaves 6 on each side for ink and
    // shadow.
    canvas.placed({{size / 2.0, size / 2.0 - 1}, size / 88.0}, [&] {
        canvas.haloed(shadow, 1, 2, [&] { plate(canvas, circle({}, 38), 0x8a969d, 0.55); });
        canvas.inked(circle({}, 30), vertical(-30, 30, {mix(face, white, 0.15), mix(face, black, 0.25)}), 1.5);
        weather(canvas, circle({}, 30), 0.1);
        canvas.bevel(circle({}, 30), 2, -0.5);
        for (int degrees = 0; degrees < 360; degrees += 60)
            rivet(canvas, polar({}, 34.5, degrees), 1.9);
        canvas.haloed(black.at(0.5), 1, 1.5, [&] { symbol(canvas); });
    });
    return canvas;
}

void tick(Canvas& canvas) {
    canvas.inked("M-20 2 L-12 -6 L-5 3 L14 -19 L22 -11 L-5 19 Z", cream);
}

} // namespace flat_art
