/*
 * Splits a model by what the camera sees inside overlay boxes, carving it with a signed distance
 * in pixels. The stage's camera is copied when the test is made, so it must be set beforehand.
 */
#include "stages/glimpse.h"

namespace painter {
namespace {

constexpr double cutDetail = 0.08;

/// How far inside the nearest box a point is seen, in pixels; negative outside all of them.
std::function<double(Vec3)> insideness(const Stage& stage, const std::vector<story::PictureId>& overlays) {
    std::vector<Region> boxes;
    for (const story::PictureId overlay : overlays) {
        boxes.push_back(stage.patch(overlay));
    }
    return [camera = stage.camera(), boxes](Vec3 point) {
        // Points behind or almost at the camera, and all points when there are no overlays, count
        // as far outside.
        double most = -wholeScreen.width();
        if (camera.depthOf(point) < 0.05) {
            return most;
        }
        const Vec2 seen = camera.project(point);
        for (const Region& box : boxes) {
            // For a box from 100 to 200 both ways, the point (110, 150) gives 10, its distance to
            // the nearest edge.
            most = std::max(most,
                            std::min({seen.x - box.left, box.right - seen.x, seen.y - box.top, box.bottom - seen.y}));
        }
        return most;
    };
}

} // namespace

Model withinPatches(const Stage& stage, const Model& model, const std::vector<story::PictureId>& overlays) {
    return carved(model, insideness(stage, overlays), cutDetail).shadowless();
}

Model outsidePatches(const Stage& stage, const Model& model, const std::vector<story::PictureId>& overlays) {
    return carved(
        model, [inside = insideness(stage, overlays)](Vec3 point) { return -inside(point); }, cutDetail);
}

} // namespace painter
