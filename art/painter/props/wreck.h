#pragma once

#include "model/kit.h"

// Every car in the yard but Wren's. All are hollow and furnished, so a camera may sit inside: see `driversEye`.
namespace painter {

/// Width, height and length: Sedan 1.8 x 1.45 x 4.6, Wagon 1.8 x 1.5 x 4.7, Hatchback 1.6 x 1.45 x 3.7,
/// Pickup 1.9 x 1.75 x 4.9 (bed floor at y 0.6, from z -0.5 back), Van 1.9 x 2.05 x 4.4, Bubble 1.7 x 1.55 x 3.8.
enum class BodyType { Sedan, Wagon, Hatchback, Pickup, Van, Bubble };
inline constexpr std::array<BodyType, 6> bodyTypes{BodyType::Sedan,  BodyType::Wagon, BodyType::Hatchback,
                                                   BodyType::Pickup, BodyType::Van,   BodyType::Bubble};

/// Without wheels a wreck lies 0.22 lower, on its belly. With one missing, that corner rests on bricks.
enum class WreckWheels { All, OneMissing, None };
enum class WreckGlass { Whole, Broken, None };

struct Wreck {
    BodyType body = BodyType::Sedan;
    Colour colour = palette::teal;
    double rust = 0.36;
    WreckWheels wheels = WreckWheels::OneMissing;
    WreckGlass glass = WreckGlass::Broken;
    /// Degrees open; below 0 it is missing. The driver's door is on the +x side. Under the hood is an engine.
    double driversDoor = 0, passengersDoor = 0, hood = 0, trunk = 0;
    /// Picks the upholstery, the odd-coloured panels and the missing wheel.
    int seed = 0;
};

/// For `boundsOf`, its parts are named "dashboard", "glove box", "steering wheel", "gear lever", "driver's seat",
/// "passenger's seat", "back seat" (not Pickup and Van) and "engine" (when the hood is not shut).
Model wreck(const Wreck& = {});
/// A wreck with everything left to chance.
Model anyWreck(int seed);
/// Where the driver's eyes are in a car that stands on its wheels. Look along +z and a little down, lens 75 to 85.
/// The cabin is dark: give it a `glow` of about 0.3 near the eyes.
Vec3 driversEye(BodyType);

/// Whole and polished.
Model visitorsCar(BodyType, Colour);
/// Polished, with stripes, a number on the doors and a wing.
Model rivalsCar(BodyType, Colour, int number, Colour stripes = palette::white);

/// Flattened to about 0.75 high.
Model crushedCar(int seed);
/// Crushed cars on top of each other, 0.53 to a layer, 2 wide and 4.7 long (along z).
Model wreckStack(int layers, int seed = 0);
/// What comes out of the crusher: 1.2 x 0.9 x 1.0.
Model cubedCar(Colour, int seed = 0);

/// A tire on a steel rim, upright with its hubcap to the front: 0.66 across.
Model spareWheel(Colour rim = palette::cream, double rust = 0.4);
/// A door on its own, upright with its paint to the front: 1.1 wide and 1.1 high.
Model looseDoor(Colour, double rust = 0.4);
/// A front seat with its stuffing coming out: 0.55 wide, sits at 0.26, 0.9 high.
Model tornSeat(Colour = palette::maroon);

} // namespace painter
