/*
 * Holds one row per `CarShot`: camera position, the point it looks at, the lens and the car's
 * pose. Both functions index this table with the enumerator's integer value, so a shot added to
 * the enum needs its row at the same position, or the later shots take each other's camera and
 * pose.
 */
#include "car/project_car.h"

namespace painter {
namespace {

struct Shot {
    Vec3 from, to;
    double lens;
    CarPose pose;
};

constexpr CarPose inside{.workLight = true};
constexpr CarPose below{.pitLight = true};
constexpr CarPose hoodUp{.hood = 62, .workLight = true};

// In the order of `CarShot`.
constexpr Shot shots[]{
    {{0, 1.02, 0.4}, {0, 0.98, -1}, 84, inside},
    {{0, 1.2, -0.62}, {0, 1.02, -1.3}, 88, inside},
    {{0, 1.04, -0.3}, {0.01, 0.45, 0.17}, 70, inside},
    {{0, 1.02, -0.55}, {0.02, 0.79, 0.45}, 80, inside},
    {{0.4, 0.58, -0.04}, {0.42, 0.42, 0.6}, 66, inside},
    {{0.11, 1.1, -0.6}, {0.06, 0.8, 0.45}, 78, inside},
    {{2, 1.3, -0.3}, {0, 1.3, -0.05}, 80, {.driverDoor = 62, .workLight = true}},
    {{0, 1.6, 5.3}, {0, 0.76, 2}, 50, {}},
    {{-4.6, 1.35, 0.1}, {0, 0.72, 0}, 64, {}},
    {{0, 1.55, -5.3}, {0, 0.95, -2.2}, 52, {}},
    {{0, 1.85, 2.85}, {0, 0.72, 1.5}, 62, hoodUp},
    {{-0.35, 1.5, 2.45}, {-0.47, 0.74, 1.7}, 56, hoodUp},
    {{0.35, 1.45, 2.6}, {0.48, 0.72, 1.85}, 56, hoodUp},
    {{0, 2.05, -2.85}, {0, 0.82, -1.9}, 60, {.trunk = 72, .workLight = true}},
    {{1.7, 2.05, -2.2}, {0, 1.38, -0.65}, 55, {}},
    {{3.4, 1.4, -0.3}, {0.9, 0.76, 0.15}, 54, {}},
    {{2.45, 0.52, 1.6}, {0.8, 0.44, 1.42}, 54, below},
    {{1.5, -1.6, 0.1}, {0.1, 0.3, 0}, 92, below},
};

} // namespace

CarCamera carCamera(CarShot which, Vec3 place, double turn) {
    const Shot& shot = shots[static_cast<int>(which)];
    // Both points are turned about the car's own vertical axis before `place` is added. Adding it
    // first would swing the camera around the world's origin instead of around the car.
    const Transform turned = Transform::rotation({0, 1, 0}, turn);
    return {place + turned.point(shot.from), place + turned.point(shot.to), shot.lens};
}

CarPose carPose(CarShot which) {
    return shots[static_cast<int>(which)].pose;
}

} // namespace painter
