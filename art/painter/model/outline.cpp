/*
 * Makes and reshapes lists of points, flat ones as outlines and ones in space as paths. Rounding
 * and curving are templates shared by both kinds, and differ between closed and open lists only in
 * what they take for a point's neighbours. A closed list does not repeat its first point at the
 * end; whoever uses it joins the last point to the first. The functions return new lists and leave
 * their input alone.
 */
#include "model/outline.h"

namespace painter {
namespace {

// The index may lie just outside the list. With four points, -1 and 5 mean points 3 and 1 when
// closed, and points 0 and 3 when open. The list must not be empty.
template <class Point>
Point neighbour(const std::vector<Point>& points, int index, Ends ends) {
    const int count = static_cast<int>(points.size());
    return points[ends == Ends::Closed ? (index + count) % count : std::clamp(index, 0, count - 1)];
}

template <class Point>
std::vector<Point> roundCorners(const std::vector<Point>& points, double radius, Ends ends) {
    constexpr int steps = 5;
    std::vector<Point> result;
    for (int index = 0; index < std::ssize(points); ++index) {
        const Point corner = points[index];
        const Point back = neighbour(points, index - 1, ends) - corner;
        const Point ahead = neighbour(points, index + 1, ends) - corner;
        // Taking just under half of each side keeps the curves of neighbouring corners from
        // overlapping: on a side of 10, a radius of 8 is cut to 4.9. The radius is thus the length
        // taken off each side, not that of a true arc.
        const double cut = std::min({radius, length(back) * 0.49, length(ahead) * 0.49});
        // The ends of an open list are their own neighbours, so their cut is 0 and they stay where
        // they are, as do points given twice. Corners that bend by less than about 14 degrees are
        // also left as they are.
        if (cut <= 0 || dot(normalised(back), normalised(ahead)) < -0.97) {
            result.push_back(corner);
            continue;
        }
        for (int step = 0; step <= steps; ++step) {
            const double t = static_cast<double>(step) / steps;
            // A quadratic curve with the corner as its control point. It starts `cut` back along
            // one side and ends `cut` ahead along the other, running along each side as it leaves
            // it.
            result.push_back(corner + normalised(back) * (cut * (1 - t) * (1 - t)) + normalised(ahead) * (cut * t * t));
        }
    }
    return result;
}

template <class Point>
std::vector<Point> spline(const std::vector<Point>& points, Ends ends, int steps) {
    if (points.size() < 3) {
        return points;
    }
    std::vector<Point> result;
    const int spans = static_cast<int>(points.size()) - (ends == Ends::Closed ? 0 : 1);
    for (int span = 0; span < spans; ++span) {
        const Point before = neighbour(points, span - 1, ends);
        const Point from = points[span];
        const Point to = neighbour(points, span + 1, ends);
        const Point after = neighbour(points, span + 2, ends);
        // Tangents are scaled to the span, so that unevenly spaced points do not make the curve overshoot.
        const double reach = length(to - from);
        // With a span of 1 after one of 3 on a straight line, this is 4 * 1 / 4 = 1, the length of
        // the span itself. At an open end `before` equals `from`, and the curve sets off straight
        // towards the next point. The tiny minimum only guards against points that coincide.
        const Point leaving = (to - before) * (reach / std::max(reach + length(from - before), 1e-12));
        const Point arriving = (after - from) * (reach / std::max(reach + length(after - to), 1e-12));
        // Each span leaves out its end, which the next one supplies as its start. Four points in 5
        // steps give 20 when closed, and 16 when open with the last point added below.
        for (int step = 0; step < steps; ++step) {
            const double t = static_cast<double>(step) / steps;
            result.push_back(mix(from, to, t * t * (3 - 2 * t)) + leaving * (t * (1 - t) * (1 - t)) -
                             arriving * (t * t * (1 - t)));
        }
    }
    if (ends == Ends::Open) {
        result.push_back(points.back());
    }
    return result;
}

} // namespace

Outline circle(double radius, Vec2 centre, int points) {
    // Stops one step short of the full turn, so that the first point is not repeated: 12 points
    // run from 0 to 330 degrees.
    return arc(centre, radius, 0, 360 - 360.0 / points, points);
}

Outline rectangle(Vec2 size, double corner, Vec2 centre) {
    const Vec2 half = size / 2;
    const Vec2 other{half.x, -half.y};
    return rounded({centre - half, centre + other, centre + half, centre - other}, corner);
}

Outline arc(Vec2 centre, double radius, double fromDegrees, double toDegrees, int points) {
    Outline result;
    for (int index = 0; index < points; ++index) {
        result.push_back(centre + polar(radius, mix(fromDegrees, toDegrees, index / (points - 1.0))));
    }
    return result;
}

Outline star(int tips, double outer, double inner, Vec2 centre) {
    Outline result;
    for (int index = 0; index < 2 * tips; ++index) {
        result.push_back(centre + polar(index % 2 == 0 ? outer : inner, 90 + index * 180.0 / tips));
    }
    return result;
}

Outline cog(int teeth, double outer, double inner) {
    Outline result;
    for (int index = 0; index < 4 * teeth; ++index) {
        // Four points make a tooth: two on the outer radius, then two on the inner. With 9 teeth
        // they lie 10 degrees apart, so the tops, the gaps and the sloping flanks all take the
        // same angle.
        result.push_back(polar(index % 4 < 2 ? outer : inner, index * 90.0 / teeth));
    }
    return result;
}

// Nothing is merged: where one run ends on the point at which the next begins, that point stays in
// twice.
Outline joined(const std::vector<Outline>& runs) {
    Outline result;
    for (const Outline& run : runs) {
        result.insert(result.end(), run.begin(), run.end());
    }
    return result;
}

Outline symmetric(const Outline& half) {
    Outline result = half;
    // Walks back along the half, so that the mirrored side carries on from its last point. Points
    // exactly on the axis are not doubled: (0, 2), (1, 1), (0, 0) gains only (-1, 1).
    for (std::size_t index = half.size(); index-- > 0;) {
        if (half[index].x != 0) {
            result.emplace_back(-half[index].x, half[index].y);
        }
    }
    return result;
}

Outline rounded(const Outline& outline, double radius, Ends ends) {
    return roundCorners(outline, radius, ends);
}
Path roundedPath(const Path& path, double radius, Ends ends) {
    return roundCorners(path, radius, ends);
}
Outline curved(const Outline& outline, Ends ends, int steps) {
    return spline(outline, ends, steps);
}
Path curvedPath(const Path& path, Ends ends, int steps) {
    return spline(path, ends, steps);
}

Path atDepth(const Outline& outline, double z) {
    Path result;
    for (const Vec2 point : outline) {
        result.emplace_back(point.x, point.y, z);
    }
    return result;
}

Path atHeight(const Outline& outline, double y) {
    Path result;
    for (const Vec2 point : outline) {
        // The outline's y becomes depth, so the ring lies level.
        result.emplace_back(point.x, y, point.y);
    }
    return result;
}

Path sagging(Vec3 from, Vec3 to, double sag) {
    constexpr int steps = 8;
    Path result;
    for (int step = 0; step <= steps; ++step) {
        const double t = static_cast<double>(step) / steps;
        // A parabola: 4t(1 - t) is 0 at both ends, 0.75 a quarter of the way along and 1 in the
        // middle, so the lowest drop below the straight line is exactly `sag`.
        result.push_back(mix(from, to, t) - Vec3{0, 4 * sag * t * (1 - t), 0});
    }
    return result;
}

} // namespace painter
