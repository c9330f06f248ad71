/*
 * Aims a camera by repeated correction, and adds the things of a shared corner whose overlays
 * show.
 */
#include "staging/arranging.h"

namespace painter {

void lookFrom(Stage& stage, Vec3 position, Vec3 point, Vec2 pixel, double lens) {
    constexpr int corrections = 12;
    Vec3 target = point;
    for (int round = 0; round < corrections; ++round) {
        const Camera trial(position, target, lens);
        // The bracket is the gap between `point` and the pixel's ray at its depth; turning the
        // camera shifts that ray, so more rounds follow.
        target += (point - position - trial.through(pixel) * trial.depthOf(point)) * 0.8;
    }
    stage.camera(position, target, lens);
}

void addLying(Stage& stage, const std::vector<Lying>& things, const Transform& corner) {
    for (const Lying& thing : things) {
        if (!stage.shows(thing.overlay)) {
            continue;
        }
        Part& part = stage.add(thing.model, corner);
        if (thing.link != 0) {
            part.subject(thing.link);
        }
    }
}

} // namespace painter
