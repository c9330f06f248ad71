/*
 * Defines the curved surface of the car body and the tools that lay flat shapes onto it. A chart
 * takes two flat coordinates to a point in space; the charts finish with the same rake, and those
 * for flank, deck, cabin side and roof share one belt line, so neighbouring panels meet. pressing
 * cuts a flat grid to an outline and then bends it through a chart, while beading sends a line
 * through one and sweeps a tube along it.
 */
#include "car/coachwork.h"

#include "car/project_car.h"

#include <span>

namespace painter::car {
namespace {

constexpr double creaseLevel = 0.72, shoulderLevel = 0.9;
// The crease and the shoulder are multiples of this, so that they fall on lines of the grid and stay crisp.
constexpr double cell = 0.03;

// The lines of the body, from the tail to the nose.
constexpr Vec2 shoulderLine[]{{-2.3, 0.98},   {-2.1, 0.96},   {-1.75, 0.972}, {-1.3, 0.985},
                              {-0.85, 0.955}, {-0.45, 0.905}, {0, 0.895},     {0.66, 0.905},
                              {1.4, 0.895},   {2, 0.845},     {2.3, 0.79}};
constexpr Vec2 widthLine[]{{-2.3, 0.86},  {-1.95, 0.915}, {-1.35, 0.95}, {-0.6, 0.915}, {0, 0.9},
                           {0.66, 0.912}, {1.42, 0.925},  {2, 0.9},      {2.3, 0.86}};
constexpr Vec2 roofLine[]{{-2.3, 1.006},  {-2.12, 0.992}, {-1.9, 1.026}, {-1.5, 1.112}, {-1, 1.218}, {-0.6, 1.277},
                          {-0.25, 1.293}, {0.02, 1.28},   {0.18, 1.24},  {0.42, 1.095}, {0.66, 0.93}};

// A smooth cubic through the points, with the slope at each taken from its neighbours. Points are
// z, then value, and must rise in z without repeats, as the spans are divisors. The curve meets
// them exactly: widthLine at z = 0 gives 0.9.
double along(std::span<const Vec2> line, double z) {
    const Vec2* points = line.data();
    const int last = static_cast<int>(line.size()) - 1;
    int index = 0;
    while (index + 1 < last && z > points[index + 1].x) {
        ++index;
    }
    const auto slope = [&](int at) {
        const Vec2& before = points[at > 0 ? at - 1 : 0];
        const Vec2& after = points[at < last ? at + 1 : last];
        return (after.y - before.y) / (after.x - before.x);
    };
    const Vec2& from = points[index];
    const Vec2& to = points[index + 1];
    const double span = to.x - from.x;
    const double t = (z - from.x) / span;
    return mix(from.y, to.y, t * t * (3 - 2 * t)) +
           span * t * (1 - t) * (slope(index) * (1 - t) - slope(index + 1) * t);
}

// The nose juts forward at the top and in the middle, and the tail is undercut.
Vec3 raked(Vec3 point) {
    // This is 1 on the centre line and reaches 0 at about x = 0.86, the half width at both ends of
    // widthLine.
    const double middle = 1 - point.x * point.x / 0.74;
    const double chin = saturate((0.5 - point.y) / 0.2);
    point.z += smoothstep(1.8, noseEnd, point.z) * (0.09 * middle + 0.2 * (point.y - 0.8) - 0.05 * chin * chin);
    point.z += smoothstep(-1.8, tailEnd, point.z) * (0.14 * (0.98 - point.y) - 0.03 * middle + 0.08 * chin * chin);
    return point;
}

// How far the side falls in from its widest line, the crease.
double tuck(double level) {
    // The side comes in by 0 at the crease, 0.099 at the sill and 0.055 at the shoulder. Above the
    // shoulder it comes in by as much as the level rises, which forms the ledge under the windows.
    if (level < creaseLevel) {
        const double below = (creaseLevel - level) / (creaseLevel - sillLevel);
        return 0.014 * smoothstep(0, 0.14, below) + 0.085 * below * below * below;
    }
    const double above = (std::min(level, shoulderLevel) - creaseLevel) / (shoulderLevel - creaseLevel);
    return 0.03 * above + 0.025 * above * above + std::max(level - shoulderLevel, 0.0);
}

// level is not a height but a place on the side: the range from sillLevel to shoulderLevel is
// stretched to reach shoulderLine at this z, so the crease rises and falls with the shoulder.
// Above that, y gains at most 0.022.
Vec3 plainFlank(double z, double level) {
    const double rise = (std::min(level, shoulderLevel) - sillLevel) / (shoulderLevel - sillLevel);
    const double ledge = saturate((level - shoulderLevel) / (beltLevel - shoulderLevel));
    const double y = mix(sillLevel, along(shoulderLine, z), rise) + 0.022 * ledge * (2 - ledge);
    const double fromHub = std::hypot(z - (z > 0 ? frontHub.z : rearHub.z), y - tireRadius);
    const double flare = 0.03 * smoothstep(archRadius + 0.11, archRadius - 0.02, fromHub);
    return {along(widthLine, z) - tuck(level) + flare, y, z};
}

Vec3 plainDeck(Vec2 at) {
    const Vec3 belt = plainFlank(at.y, beltLevel);
    // x is scaled from topEdge to the width at the belt, and the crown of 0.04 is 0 there, so the
    // deck's edge lands on the flank's upper edge.
    const double across = at.x / topEdge;
    return {across * belt.x, belt.y + 0.04 * (1 - across * across), at.y};
}

// Negative inside.
double distanceTo(const Outline& outline, double x, double y) {
    double nearest = 1e9;
    bool inside = false;
    const Vec2* const end = outline.data() + outline.size();
    for (const Vec2 *from = end - 1, *to = outline.data(); to != end; from = to++) {
        const double edgeX = to->x - from->x, edgeY = to->y - from->y;
        const double offX = x - from->x, offY = y - from->y;
        // The tiny term keeps two equal points in a row from dividing zero by zero.
        const double share = saturate((offX * edgeX + offY * edgeY) / (edgeX * edgeX + edgeY * edgeY + 1e-18));
        const double gapX = offX - edgeX * share, gapY = offY - edgeY * share;
        const double gap = gapX * gapX + gapY * gapY;
        nearest = gap < nearest ? gap : nearest;
        // The first test holds when the edge crosses this height, so edgeY is not 0 in the
        // division. An odd number of crossings means inside.
        inside ^= (from->y > y) != (to->y > y) && offX < edgeX * offY / edgeY;
    }
    return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
}

Model gridUnder(const Outline& outline) {
    Bounds extent;
    for (const Vec2 point : outline) {
        extent.include({point.x, point.y, 0});
    }
    // Grid lines fall on multiples of the cell, with the outer ones clamped to the outline: from
    // 0.05 to 0.1 they are 0.05, 0.06, 0.09 and 0.1.
    const Vec2 first{std::floor(extent.low.x / cell), std::floor(extent.low.y / cell)};
    const Vec2 count = Vec2{std::ceil(extent.high.x / cell), std::ceil(extent.high.y / cell)} - first;
    const auto point = [&](double u, double v) {
        return Vec3{std::clamp((first.x + u * count.x) * cell, extent.low.x, extent.high.x),
                    std::clamp((first.y + v * count.y) * cell, extent.low.y, extent.high.y), 0};
    };
    return surface(point, static_cast<int>(count.x), static_cast<int>(count.y), {});
}

} // namespace

Vec3 flank(Vec2 at) {
    return raked(plainFlank(at.x, at.y));
}

// The reverse of the stretch in plainFlank, from z and real height to z and level. It holds up to
// the shoulder and takes no account of the rake.
Vec2 onFlank(Vec2 at) {
    return {at.x, mix(sillLevel, shoulderLevel, (at.y - sillLevel) / (along(shoulderLine, at.x) - sillLevel))};
}

Vec3 deck(Vec2 at) {
    return raked(plainDeck(at));
}

double cabinHeight(double z) {
    return along(roofLine, z) - plainFlank(z, beltLevel).y;
}

Vec3 cabinSide(Vec2 at) {
    // at.y is the height above the belt. roof draws its edge in with the same 0.32 and 0.35, so
    // change both or a gap opens between them: 0.3 up, the side is in by 0.1275.
    return raked(plainFlank(at.x, beltLevel) + Vec3{-at.y * (0.32 + 0.35 * at.y), at.y, 0});
}

Vec3 roof(Vec2 at) {
    const Vec3 belt = plainFlank(at.y, beltLevel);
    const double height = along(roofLine, at.y) - belt.y;
    const double across = at.x / topEdge;
    const double middle = 1 - across * across;
    // The crown is 0 at the edge, where across is 1. The twelfth power keeps the roof full until
    // close to it: at 0.8 about 0.93 of that part is left.
    const double crown = 0.04 * middle + 0.026 * smoothstep(0, 0.25, height) * (1 - std::pow(across, 12));
    const double bow = 0.15 * smoothstep(-0.7, 0.7, at.y) * middle;
    return raked({across * (belt.x - height * (0.32 + 0.35 * height)), belt.y + height + crown, at.y + bow});
}

Vec3 frontFace(Vec2 at) {
    return raked({at.x, at.y, noseEnd});
}

Vec3 rearFace(Vec2 at) {
    return raked({at.x, at.y, tailEnd});
}

Outline endOutline(double z, double bottom) {
    Outline half;
    // Stopping 0.01 short of the belt avoids a near double point, since the deck's first point
    // lies there. The rake is left to the face charts.
    for (double level = bottom; level < beltLevel - 0.01; level += cell) {
        const Vec3 point = plainFlank(z, level);
        half.emplace_back(point.x, point.y);
    }
    for (int step = 8; step >= 0; --step) {
        const Vec3 point = plainDeck({topEdge * step / 8, z});
        half.emplace_back(point.x, point.y);
    }
    return symmetric(half);
}

Outline spanning(Vec2 corner, Vec2 opposite, double rounding) {
    const Outline corners{corner, {opposite.x, corner.y}, opposite, {corner.x, opposite.y}};
    return rounding > 0 ? rounded(corners, rounding) : corners;
}

Model pressing(Chart chart, const Outline& outline, const std::vector<Outline>& holes) {
    const auto steel = [&](Vec3 point) {
        // Positive depth is metal. Grid points clamped onto the outline are at distance 0, and the
        // 0.0001 keeps them inside. The smallest value wins, so a point 0.02 inside a hole gets
        // -0.02.
        double depth = 1e-4 - distanceTo(outline, point.x, point.y);
        for (const Outline& hole : holes) {
            depth = std::min(depth, distanceTo(hole, point.x, point.y));
        }
        return depth;
    };
    constexpr double noFiner = cell * 1.5;
    // Cutting comes first because the outline and holes are flat; after the bend they would no
    // longer match.
    return deformed(
        carved(gridUnder(outline), steel, noFiner),
        [&](Vec3 point) {
            return chart({point.x, point.y});
        },
        noFiner);
}

Path traced(Chart chart, const Outline& line, Ends ends) {
    Path path;
    for (std::size_t index = 0; index + (ends == Ends::Open ? 1 : 0) < line.size(); ++index) {
        const Vec2 to = line[(index + 1) % line.size()];
        // A stretch of 0.1 gets four steps of 0.025, so no step is longer than a cell and the line
        // bends with the surface.
        const int steps = 1 + static_cast<int>(length(to - line[index]) / cell);
        for (int step = 0; step < steps; ++step) {
            path.push_back(chart(mix(line[index], to, static_cast<double>(step) / steps)));
        }
    }
    if (ends == Ends::Open) {
        path.push_back(chart(line.back()));
    }
    return path;
}

Model beading(Chart chart, const Outline& line, double radius, Ends ends) {
    return sweep(circle(radius, {}, 10), traced(chart, line, ends), {}, ends);
}

} // namespace painter::car
