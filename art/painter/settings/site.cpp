/*
 * Keeps a record of what already stands on the stage and tells where more can be put. The
 * constructor notes the stage's models, each with its box in its own space, the way there and
 * back, and the box it fills on the screen. The queries then work from these records and the
 * camera, taking the ground to lie at a height of 0.
 */
#include "settings/site.h"

#include "model/node.h"

namespace painter {
namespace {

/// Anything lower is a mark on the ground, which grass may grow through.
constexpr double flat = 0.012;
/// The share of a thing that dressing may cover.
constexpr double mostHidden = 0.12;

// The length that two ranges have in common, or 0 if they are apart: 0 to 5 and 3 to 9 share 2.
double shared(double lowA, double highA, double lowB, double highB) {
    return std::max(0.0, std::min(highA, highB) - std::max(lowA, lowB));
}

} // namespace

// `square_` is the camera's turn about the vertical in degrees, 0 when its right is the x axis. It
// reads `camera_`, which must therefore be declared before it.
Site::Site(Stage& stage)
    : stage_(stage), camera_(stage.camera()), square_(std::atan2(-camera_.right().z, camera_.right().x) * 180 / pi) {
    for (const Part& part : stage.models().node().parts) {
        note(part.model(), part.transform());
    }
}

// Goes down through mere placings first, so that a turned thing keeps a box that is turned with it.
void Site::note(const Model& model, const Transform& place) {
    if (const auto& parts = model.node().parts; parts.size() == 1) {
        note(parts.front().model(), place * parts.front().transform());
        return;
    }
    const Bounds bounds = model.bounds();
    if (const Bounds world = bounds.transformed(place); !bounds.empty() && world.high.y > flat) {
        // Things that start 0.3 or more above the ground are kept too: they do not block it, but
        // `hasRoom` still guards the view of them.
        occupants_.push_back({bounds, place, place.inverse(), seen(bounds, place), world.low.y < 0.3});
    }
}

// The result has pixels in x and y and depth in z.
Bounds Site::seen(const Bounds& bounds, const Transform& place) const {
    Bounds result;
    for (int index = 0; index < 8; ++index) {
        const Vec3 corner = place.point(bounds.corner(index));
        // A corner nearer than 0.1 or behind the camera cannot be projected properly, so it is
        // first pushed forward along the axis: one at depth -2 moves by 2.1.
        const double depth = std::max(camera_.depthOf(corner), 0.1);
        const Vec2 pixel = camera_.project(corner + camera_.forward() * (depth - camera_.depthOf(corner)));
        // Clamping to the screen means that parts outside the picture add no area.
        result.include({std::clamp<double>(pixel.x, 0, wholeScreen.right),
                        std::clamp<double>(pixel.y, 0, wholeScreen.bottom), depth});
    }
    return result;
}

Vec3 Site::spot(double across, double depth) const {
    // `across` runs from -1 to 1 between the edges of the picture. The width is measured at the
    // slanting distance to the ground: 4 away and 3 up makes 5.
    const double halfWidth = wholeScreen.centre().x * camera_.pixelSize() * std::hypot(depth, camera_.position().y);
    return camera_.position() * Vec3{1, 0, 1} + around(-depth, square_) + around(across * halfWidth, square_ + 90);
}

std::optional<Vec3> Site::under(Vec2 pixel, double reach) const {
    const Vec3 way = camera_.through(pixel);
    // How many lengths of `way` reach the ground: from 1.5 up, a fall of 0.1 takes 15. At the
    // horizon or above, the result is negative or infinite and fails the test below.
    const double depth = -camera_.position().y / way.y;
    return depth > 0 && depth < reach ? std::optional(camera_.position() + way * depth) : std::nullopt;
}

double Site::pixelArea(Vec3 point) const {
    // A pixel's width grows with depth, and on the ground its length is also stretched by depth
    // over camera height, hence the cube. Depth 10, pixel size 0.001 and height 2 give 0.0005.
    return std::pow(camera_.depthOf(point), 3) * std::pow(camera_.pixelSize(), 2) / camera_.position().y;
}

bool Site::isVacant(Vec3 point, double radius) const {
    return std::ranges::none_of(occupants_, [&](const Occupant& occupant) {
        const auto [low, high] = occupant.bounds;
        const Vec3 local = occupant.back.point(point);
        // Clamping in the occupant's own space finds the nearest point of a turned box. A point
        // inside is its own nearest, so it is refused even with a radius of 0.
        const Vec3 nearest =
            occupant.place.point({std::clamp(local.x, low.x, high.x), std::clamp(local.y, low.y, high.y),
                                  std::clamp(local.z, low.z, high.z)});
        return occupant.onGround && std::hypot(nearest.x - point.x, nearest.z - point.z) <= radius;
    });
}

bool Site::hasRoom(Vec3 point, double radius, double height) const {
    const Bounds mine = seen({{-radius, 0, -radius}, {radius, height, radius}}, {.origin = point});
    const auto isHidden = [&](const Occupant& occupant) {
        const Bounds& theirs = occupant.seen;
        const double covered = shared(mine.low.x, mine.high.x, theirs.low.x, theirs.high.x) *
                               shared(mine.low.y, mine.high.y, theirs.low.y, theirs.high.y);
        // Only something nearer to the camera can hide an occupant. One that fills 200 by 100
        // pixels may lose 2400 of them.
        return mine.centre().z < theirs.centre().z && covered > mostHidden * theirs.size().x * theirs.size().y;
    };
    // The smaller radius lets the outer rim of the new thing overlap its neighbours a little.
    return isVacant(point, radius * 0.7) && stage_.isClear(point, radius, height) &&
           std::ranges::none_of(occupants_, isHidden);
}

Path Site::skirts(double step) const {
    constexpr double margin = 0.16;
    Path points;
    for (const Occupant& occupant : occupants_) {
        const Bounds& bounds = occupant.bounds;
        const Vec3 stretch = occupant.place.stretch();
        // Leaves out what hangs, what leans more than about 26 degrees, and what is less than 0.5
        // high.
        if (!occupant.onGround || occupant.place.y.y < 0.9 * stretch.y || bounds.size().y * stretch.y < 0.5) {
            continue;
        }
        // Divided by the stretch, so that the margin is the same in the world however the thing is
        // scaled.
        const Vec3 half = bounds.size() / 2 + Vec3{margin / stretch.x, 0, margin / stretch.z};
        // The way round the widened box, over the step: 2 by 1 unscaled gives 7.28, so a step of
        // 0.1 makes 72 points. The step must be above 0.
        const int count = static_cast<int>(4 * (half.x * stretch.x + half.z * stretch.z) / step);
        for (int index = 0; index < count; ++index) {
            const Vec3 way = around(1, 360.0 * index / count);
            // Pushes a point of the circle out to the edge of a square, then scales it to the box:
            // (0.6, 0.8) becomes (0.75, 1). Equal angles make the spacing uneven, so the step
            // holds only on average.
            const Vec3 edge = way * half / std::max(std::abs(way.x), std::abs(way.z));
            points.push_back(occupant.place.point(bounds.centre() + edge) * Vec3{1, 0, 1});
        }
    }
    return points;
}

} // namespace painter
