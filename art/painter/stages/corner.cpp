/*
 * Turns a model's parts and carries them onto a stage; the origin is set after the rotation, so
 * the turn never shifts it.
 */
#include "stages/corner.h"

#include "model/node.h"

namespace painter::corner {

Transform placed(Vec3 place, double turn) {
    Transform transform = Transform::rotation({0, 1, 0}, turn);
    transform.origin = place;
    return transform;
}

void setUp(Stage& stage, const Model& corner, const Transform& place) {
    for (const Part& piece : corner.node().parts) {
        stage.add(piece, place);
    }
}

} // namespace painter::corner
