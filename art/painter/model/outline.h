#pragma once

#include "model/space.h"

#include <vector>

namespace painter {

/// Points in a plane: the edge of a plate, the profile of something turned, a line on a canvas.
using Outline = std::vector<Vec2>;
/// Points in space: the course of a pipe, a rib of a hull.
using Path = std::vector<Vec3>;

enum class Ends { Open, Closed };

Outline circle(double radius, Vec2 centre = {}, int points = 32);
/// Centred on `centre`, with rounded corners if `corner` is a radius.
Outline rectangle(Vec2 size, double corner = 0, Vec2 centre = {});
/// Anticlockwise from +x, both ends included.
Outline arc(Vec2 centre, double radius, double fromDegrees, double toDegrees, int points = 12);
/// Points alternate between two radii; the first points up.
Outline star(int tips, double outer, double inner, Vec2 centre = {});
Outline cog(int teeth, double outer, double inner);
/// One run of points after another.
Outline joined(const std::vector<Outline>& runs);
/// Completes the right half of a shape with its mirror image.
Outline symmetric(const Outline& half);
/// Rounds every corner off, by as much of `radius` as there is room for.
Outline rounded(const Outline&, double radius, Ends = Ends::Closed);
Path roundedPath(const Path&, double radius, Ends = Ends::Open);
/// A flowing curve through the points. A point given twice stays a corner.
Outline curved(const Outline&, Ends = Ends::Open, int steps = 6);
Path curvedPath(const Path&, Ends = Ends::Open, int steps = 6);
/// The outline stood up in the plane at depth `z`.
Path atDepth(const Outline&, double z);
/// The outline laid flat at height `y`; its own y becomes z.
Path atHeight(const Outline&, double y);
/// A rope or cable that hangs between two points.
Path sagging(Vec3 from, Vec3 to, double sag);

} // namespace painter
