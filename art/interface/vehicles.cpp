/*
 * Draws cars from the side as flat pictures, painting from back to front so that later shapes hide
 * earlier ones. A car is given as outlines and colours; its details are clipped to the body, and
 * the wheels go on after the bodywork.
 */
#include "interface/vehicles.h"

#include "interface/metalwork.h"

namespace flat_art {
namespace {

constexpr double axleX = 90;
constexpr double wheelRadius = 26;

} // namespace

// The wheel is drawn at a radius of 26 and the placement scales it, so a radius of 13 gives half
// the size.
void wheel(Canvas& canvas, Point centre, double radius, Colour rim) {
    canvas.placed({centre, radius / wheelRadius}, [&] {
        canvas.inked(circle({}, 26), radial({-5, -8}, 34, {0x55555c, 0x38383e, 0x1c1c20}));
        canvas.inked(circle({}, 16), vertical(-16, 16, {mix(rim, white, 0.5), mix(rim, black, 0.3)}), 1.2);
        canvas.fill(circle({}, 13), 0x1c1c20);
        // Steps of 72 degrees give five spokes, from -90 to 198; 270 would draw the first one
        // again.
        for (int degrees = -90; degrees < 270; degrees += 72)
            canvas.stroke(line({}, polar({}, 13, degrees)), rim, 4.5);
        canvas.inked(circle({}, 3), white, 1);
    });
}

void bodywork(Canvas& canvas, const Bodywork& car) {
    canvas.inked(car.body,
                 vertical(-95, -15, {mix(car.paint, white, 0.35), car.paint, car.paint, mix(car.paint, black, 0.4)}),
                 3);
    canvas.clipped(car.body, [&] {
        canvas.fill(car.stripe, car.trim);
        canvas.stroke("M-150 -57 Q0 -62 150 -53", white.at(0.35), 2);
        canvas.stroke("M-26 -64 L-24 -26 L44 -26 Q50 -44 46 -62 M-18 -54 L-8 -54", ink.at(0.6), 1.6);
        // The dark arches are 5 wider than the wheels that roadCar sets on the same centres, which
        // leaves a black gap round the tyre.
        canvas.bothSides([&] { canvas.inked(circle({axleX, -wheelRadius}, wheelRadius + 5), 0x100c0c, 1); });
        canvas.inked(rectangle({134, -52, 24, 10}, 4), 0xfff6c0, 1.5);
        canvas.inked(rectangle({-160, -58, 20, 10}, 2), 0xff3a2a, 1.5);
    });
    canvas.inked(car.windows, vertical(-98, -64, {0x16324a, 0x4f8db0, 0xb4e2ea}));
    canvas.clipped(car.windows, [&] { canvas.stroke("M-2 -60 L18 -110 M-52 -60 L-32 -110", white.at(0.3), 8); });
}

void roadCar(Canvas& canvas, const Bodywork& car) {
    bodywork(canvas, car);
    for (const double x : {-axleX, axleX})
        wheel(canvas, {x, -wheelRadius}, wheelRadius, 0xdde4e8);
}

void coupe(Canvas& canvas) {
    // This goes down before the car, so the body hides its lower edge.
    canvas.inked("M70 -62 L76 -74 L108 -73 L110 -60 Z", 0xc9d2d7);
    roadCar(canvas, {"M-146 -26 L-151 -68 L-116 -67 Q-84 -78 -58 -95 Q-20 -102 18 -96 L52 -67 Q110 -65 148 -56 "
                     "L151 -40 L142 -20 L-110 -18 Z",
                     "M-22 -66 L-22 -91 L14 -90 L41 -66 Z M-80 -69 L-54 -88 L-28 -91 L-28 -66 Z",
                     rectangle({-160, -48, 320, 6}) + rectangle({-160, -39, 320, 2.5}), 0xee5a20, cream});
    canvas.tube("M134 -31 L153 -33 M-152 -33 L-134 -31", 0xdde4e8, 6);
    canvas.inked(circle({12, -44}, 14), cream, 1.2);
    canvas.fill(lettering("7", {12, -36}, 25), ink);
}

} // namespace flat_art
