/*
 * Draws the edges of the holes and seams in the body as lists of points, which `glazing.cpp` turns
 * into panes and beading. Those along the side of the car read as place along z, then height. The
 * order of the points matters, since other outlines replace an end point or carry on from the last
 * one.
 */
#include "car/openings.h"

#include "car/project_car.h"

namespace painter::car {
namespace {

Outline arch(double z) {
    // Runs from rear to front, so `front()` is the foot towards the tail and `back()` the one
    // towards the nose; the two callers rely on this.
    Outline edge = joined({{{z - archRadius - 0.015, sillLevel}},
                           arc({z, tireRadius}, archRadius, 180, 0, 25),
                           {{z + archRadius + 0.015, sillLevel}}});
    for (Vec2& point : edge) {
        point = onFlank(point);
    }
    return edge;
}

} // namespace

// The arches as the flank's lower edge has them: the overhangs end higher than the sills.
Outline rearArch() {
    Outline edge = arch(rearHub.z);
    edge.front().y = 0.28;
    return edge;
}

Outline frontArch() {
    Outline edge = arch(frontHub.z);
    edge.back().y = 0.27;
    return edge;
}

Outline doorEdge() {
    return rounded({{doorFront, beltLevel},
                    {doorFront, doorBottom},
                    {doorRear + 0.08, doorBottom},
                    {doorRear, 0.6},
                    {doorRear, beltLevel}},
                   0.08, Ends::Open);
}

Outline hoodEdge() {
    return spanning({-0.69, hoodRear}, {0.69, hoodFront}, 0.06);
}

Outline trunkEdge() {
    return spanning({-0.68, trunkRear}, {0.68, trunkFront}, 0.06);
}

Outline windshield() {
    return spanning({-0.735, 0.17}, {0.735, 0.63}, 0.05);
}

Outline backWindow() {
    return rounded({{-0.6, -1.52}, {0.6, -1.52}, {0.66, -0.78}, {-0.66, -0.78}}, 0.09);
}

// A line under the roof's edge, from front to back.
Outline underRoof(double from, double to, double drop) {
    Outline line;
    // `from` has to lie more than 0.06 ahead of `to`, or there are no steps to divide by. From 0.5
    // to -0.48 gives 16 steps of 0.06125, so both ends are met.
    const int steps = static_cast<int>((from - to) / 0.06);
    for (int step = 0; step <= steps; ++step) {
        const double z = mix(from, to, static_cast<double>(step) / steps);
        line.emplace_back(z, cabinHeight(z) - drop);
    }
    return line;
}

Outline doorWindow() {
    return joined({{{0.58, 0.012}}, underRoof(0.5, -0.48, 0.03), {{doorRear + 0.015, 0.012}}});
}

// The window's hole runs on down into the door's.
Outline doorOpening() {
    return joined({doorWindow(), {{doorRear + 0.015, -0.1}, {0.58, -0.1}}});
}

Outline quarterWindow() {
    // Starts 0.04 behind the door window, at the foot (-0.585 against -0.545) and under the roof
    // (-0.52 against -0.48), which leaves room for the pillar.
    return joined({{{doorRear - 0.025, 0.012}}, underRoof(-0.52, -0.72, 0.03), {{-1.04, 0.05}, {-1.03, 0.012}}});
}

Outline grillOpening() {
    return spanning({-0.775, 0.55}, {0.775, 0.762}, 0.06);
}

Outline tailCove() {
    return spanning({-0.77, 0.68}, {0.77, 0.92}, 0.06);
}

} // namespace painter::car
