/*
 * Smooths a course into a line, lays one broad strip along it with two darker ones on top, and
 * reserves the ground around each point of the line so that later dressing stays off.
 */
#include "settings/trail.h"

namespace painter {

void layTrail(Stage& stage, const Path& course, double width, Colour colour) {
    const Path line = curvedPath(course, Ends::Open, 16);
    const int steps = static_cast<int>(line.size()) - 1;
    const auto strip = [&](double from, double to, double height, Colour shade) {
        const auto place = [&](double u, double v) {
            // At v = 1 the product is `steps` itself; the clamp keeps `step + 1` inside the line.
            const int step = std::min(static_cast<int>(v * steps), steps - 1);
            const Vec3 along = line[step + 1] - line[step];
            const Vec3 across = normalised(cross(along, {0, 1, 0})) * width;
            const Vec3 point = line[step] + along * (v * steps - step) + across * mix(from, to, u);
            return point + across * (0.22 * (to - from) * layeredNoise(point * 0.9, 3)) + Vec3{0, height, 0};
        };
        stage.add(surface(place, 1, steps * 4, material::earth(shade, shade.darker(0.08)).inked(0)));
    };
    // The two narrow strips lie 3 mm above the broad one, so that it cannot cover them.
    strip(-0.5, 0.5, 0.003, colour);
    strip(-0.3, -0.18, 0.006, colour.darker(0.16));
    strip(0.18, 0.3, 0.006, colour.darker(0.16));
    const Vec3 reach{0.35 * width, 1, 0.35 * width};
    for (const Vec3 point : line) {
        stage.keepClear(Bounds{point - reach, point + reach});
    }
}

} // namespace painter
