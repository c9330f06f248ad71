#pragma once

#include "interface/canvas.h"

// Cars in side view, nose to the right, about 300 long, standing on y = 0 with x = 0 between their wheels.
namespace flat_art {

/// What tells one car from another.
struct Bodywork {
    Path body;
    Path windows;
    Path stripe;
    Colour paint;
    Colour trim;
};

void wheel(Canvas& canvas, Point centre, double radius, Colour rim);
void bodywork(Canvas& canvas, const Bodywork& car);
/// The bodywork on ordinary wheels.
void roadCar(Canvas& canvas, const Bodywork& car);
/// Wren's grandmother's coupe.
void coupe(Canvas& canvas);

} // namespace flat_art
