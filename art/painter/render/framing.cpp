/*
 * Finds a camera by trial: the model is thinned to sample points, these are projected, and the
 * target and distance are corrected round by round towards filling the frame.
 */
#include "render/framing.h"

#include "model/mesh.h"

#include <stdexcept>

namespace painter {

Path silhouettePoints(const Model& model) {
    constexpr std::size_t pointsPerShape = 300;
    Path points;
    model.forEachShape([&](const Mesh& mesh, const Material&, const Transform& transform) {
        // At least 1 and always odd: 100 vertices give 0 | 1 = 1, and 1200 give 4 | 1 = 5.
        const std::size_t stride = mesh.vertices.size() / pointsPerShape | 1;
        for (std::size_t index = 0; index < mesh.vertices.size(); index += stride) {
            points.push_back(transform.point(mesh.vertices[index].position));
        }
    });
    if (points.empty()) {
        throw std::runtime_error("an empty model cannot be framed or fitted");
    }
    return points;
}

Bounds seenBetween(const Camera& camera, const Path& points, const Transform& transform) {
    Bounds seen;
    for (const Vec3 point : points) {
        const Vec2 pixel = camera.project(transform.point(point));
        seen.include({pixel.x, pixel.y, 0});
    }
    return seen;
}

Camera framing(const Model& model, Angle angle, Region frame, double lens) {
    const Path points = silhouettePoints(model);
    const Bounds bounds = model.bounds();
    const Vec3 back = around(cosine(angle.above), angle.round, sine(angle.above));
    Vec3 target = bounds.centre();
    double distance = 3 * length(bounds.size());
    for (int attempt = 0; attempt < 20; ++attempt) {
        const Camera camera(target + back * distance, target, lens);
        const Bounds seen = seenBetween(camera, points);
        const Vec2 miss = Vec2{seen.centre().x, seen.centre().y} - frame.centre();
        const double excess = std::max(seen.size().x / frame.width(), seen.size().y / frame.height());
        // Turns the miss from pixels into metres at the target's depth, and corrects 0.6 of it a
        // round.
        target += (camera.right() * miss.x - camera.up() * miss.y) * (0.6 * camera.pixelSize() * distance);
        // An excess above 1 means the model overflows the frame, so the camera backs away: 2 gives
        // a factor of 1.37. The clamp limits a round that starts far off.
        distance *= std::clamp(std::pow(excess, 0.45), 0.7, 1.4);
    }
    return {target + back * distance, target, lens};
}

} // namespace painter
