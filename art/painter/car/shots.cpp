#include "car/project_car.h"

namespace painter {
namespace {

struct Shot {
    Vec3 from, to;
    double lens;
    CarPose pose;
};

constexpr CarPose inside{.workLight = true};
constexpr CarPose hoodUp{.hood = 62};

// In the order of `CarShot`.
constexpr Shot shots[]{
    {{0, 1.02, 0.4}, {0, 0.98, -1}, 84, inside},
    {{0, 1.2, -0.62}, {0, 0.99, -1.3}, 84, inside},
    {{-0.04, 0.86, -0.42}, {0, 0.47, 0.3}, 68, inside},
    {{0, 1.02, -0.55}, {0, 0.78, 0.45}, 80, inside},
    {{0.4, 0.58, 0.05}, {0.42, 0.43, 0.72}, 62, inside},
    {{0.11, 1.1, -0.6}, {0.06, 0.8, 0.45}, 78, inside},
    {{2.15, 1.5, -0.55}, {0, 1.2, -0.05}, 72, {.driverDoor = 62, .workLight = true}},
    {{0, 1.55, 5.2}, {0, 0.66, 2}, 46, {}},
    {{-4.6, 1.35, 0.15}, {0, 0.74, 0.05}, 60, {}},
    {{0, 1.55, -5.3}, {0, 0.88, -2.2}, 48, {}},
    {{0, 1.85, 2.85}, {0, 0.72, 1.5}, 62, hoodUp},
    {{-0.35, 1.5, 2.45}, {-0.47, 0.74, 1.7}, 56, hoodUp},
    {{0.35, 1.45, 2.6}, {0.48, 0.72, 1.85}, 56, hoodUp},
    {{0, 1.72, -3.15}, {0, 0.8, -1.85}, 62, {.trunk = 72, .workLight = true}},
    {{1.7, 2.05, -2.2}, {0, 1.38, -0.65}, 55, {}},
    {{3.2, 1.35, 0.9}, {0.9, 0.74, 0.1}, 52, {}},
    {{2.45, 0.52, 1.6}, {0.8, 0.44, 1.42}, 54, {}},
    {{2, -1.5, 0.3}, {0, 0.3, 0}, 86, {}},
};

} // namespace

CarCamera carCamera(CarShot which, Vec3 place, double turn) {
    const Shot& shot = shots[static_cast<int>(which)];
    const Transform turned = Transform::rotation({0, 1, 0}, turn);
    return {place + turned.point(shot.from), place + turned.point(shot.to), shot.lens};
}

CarPose carPose(CarShot which) {
    return shots[static_cast<int>(which)].pose;
}

} // namespace painter
