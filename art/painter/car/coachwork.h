#pragma once

#include "model/kit.h"

// The coupe's shape. Each face of the body is a chart that wraps a flat drawing onto it, so that panels, windows,
// stripes and trim are all drawn flat and still fit one another.
namespace painter::car {

using Chart = Vec3 (*)(Vec2);

constexpr double noseEnd = 2.3, tailEnd = -2.3, cowl = 0.66;
constexpr double sillLevel = 0.2, beltLevel = 0.96;
constexpr double archRadius = 0.4;
/// The half width of `deck` and `roof` in their drawings.
constexpr double topEdge = 0.8;

/// The driver's side, drawn as (z, level). Levels are about heights, but follow the body's lines.
Vec3 flank(Vec2);
/// Where a true (z, y) lies in the drawing of the `flank`.
Vec2 onFlank(Vec2);
/// The hood and the tops of the fenders, drawn as (x, z).
Vec3 deck(Vec2);
/// From the foot of the windshield to the tail, drawn as (x, z).
Vec3 roof(Vec2);
/// The side windows and their pillars, drawn as (z, height above the belt).
Vec3 cabinSide(Vec2);
/// How far the roof's edge is above the belt.
double cabinHeight(double z);
/// The two ends, drawn as (x, y).
Vec3 frontFace(Vec2);
Vec3 rearFace(Vec2);
/// The edge of the end at `noseEnd` or `tailEnd`, down to `bottom`.
Outline endOutline(double z, double bottom);

Outline spanning(Vec2 corner, Vec2 opposite, double rounding = 0);
/// A piece of sheet steel or glass. It has no material yet.
Model pressing(Chart, const Outline&, const std::vector<Outline>& holes = {});
/// The course of a drawn line over the body.
Path traced(Chart, const Outline&, Ends = Ends::Closed);
/// A round strip along a drawn line: a window frame, a seam.
Model beading(Chart, const Outline&, double radius, Ends = Ends::Closed);

} // namespace painter::car
