#pragma once

#include "car/project_car.h"
#include "people/cast.h"
#include "people/rabbit.h"
#include "settings/yard.h"
#include "staging/stage.h"

/// What the cut scenes share. Their line is printed across rows 531 to 621, so whatever matters stays above that.
namespace painter::film {

/// The picture of a frame such as "1_3". Each gets a sky of its own.
Still cutScene(const std::string& frame, void (*set)(Stage&));

/// A low golden sun, at a bearing as `Stage::sun` takes it.
void evening(Stage&, double bearing, double elevation = 16);
/// Softens what lies behind a face, and lights it from beside the camera.
void favour(Stage&, Vec3 face);

/// Dust or smoke that billows from one point to another, growing to this radius and thinning out.
void plume(Stage&, Vec3 from, Vec3 to, double radius, Colour = Puff{}.colour);
/// What the back wheels throw up behind a car that drives along +z.
void wheelDust(Stage&, Vec3 car, double radius, Colour = Puff{}.colour);
/// The camera travels along z with the parts that are named `Effects::followed`, and the rest streaks by.
void travel(Stage&, double streak);
/// Scraps of coloured paper in the air, within `reach` of the origin.
Model confetti(Vec3 reach, int count);

using Actor = Model (*)(const Pose&, Mood);
/// Somebody at the coupe's wheel, in the car's own space.
Model driver(Actor, Mood, double glance = 0);
/// The same, with the head and a fist out of the window.
Model driverLeaningOut(Actor, Mood, double glance);
Model passenger(Actor, Mood, double glance = 0);
/// Leaning into something whose back is at z = 0, with the hands at this height.
Model pusher(Actor, Mood, double height, double glance = 0);
/// Wren on the forklift, with the car across its forks and their tops at this height.
Model forkliftCarrying(CarStage, double forkHeight, Mood);
/// The crane, turned by `turn` and stood so that its magnet is at `magnet`, with the load's origin on the magnet.
Model underTheCrane(const Model& load, Vec3 magnet, double turn);
/// A print from Wren's camera, 0.11 wide, centred and facing +z. The later the step, the further on the car.
Model snapshot(int step);

/// A dirt road along z through the pines, with everything around it.
void forestRoad(Stage&, double width);

} // namespace painter::film
