/*
 * Builds the bare steel once from wheel wells, floor and front panels, and gives it the build's
 * inner paint on each call. The pieces are modelled with an empty material, because `structure`
 * sets the real one at the end through `madeOf`. Side pieces are modelled at positive x, and
 * `addPair` supplies the other side.
 */
#include "car/coachwork.h"
#include "car/parts.h"

// The steel under the skin: floor, bulkheads and wheel wells.
namespace painter::car {
namespace {

constexpr double wellRadius = 0.43, wellInside = 0.5;

Model wheelWell(double z) {
    const Outline edge =
        joined({{{z - wellRadius, 0.24}}, arc({z, tireRadius}, wellRadius, 180, 0, 21), {{z + wellRadius, 0.29}}});
    const auto dome = [&](double u, double v) {
        // The grid has `edge.size() - 1` steps along u, so each step lands on one outline point,
        // and rounding absorbs the floating-point error. The outline's x is the car's z. Across v
        // the sheet runs from the inner wall to 0.008 short of the body side.
        const Vec2 point = edge[std::lround(u * (edge.size() - 1))];
        return Vec3{mix(wellInside, flank(onFlank(point)).x - 0.008, v), point.y, point.x};
    };
    Model well;
    well.add(surface(dome, static_cast<int>(edge.size()) - 1, 1, {}));
    const Outline wall = joined({{{z - wellRadius, 0.3}},
                                 arc({z, tireRadius}, wellRadius, 180, 0, 21),
                                 {{z + wellRadius, 0.3}},
                                 {{z + 0.24, 0.3}, {z + 0.16, 0.44}, {z - 0.16, 0.44}, {z - 0.24, 0.3}}});
    // The wall is drawn flat with z as its x, so it has to be turned before it is moved to its
    // place.
    well.add(extrusion(wall, 0.01, {}, 0)).turn(-90).at(wellInside, 0, 0);
    for (const double angle : {30, 60, 120, 150}) {
        const Vec2 bolt = Vec2{z, tireRadius} + polar(0.36, angle);
        well.add(prism(6, 0.013, 0.034, {})).roll(-90).at(wellInside - 0.017, bolt.y, bolt.x);
    }
    return well;
}

Model floorPan() {
    Model pan;
    pan.addPair(block({0.12, 0.255, -0.92}, {0.8, 0.275, 0.9}, {}));
    pan.addPair(block({0.68, sillLevel, -0.92}, {0.8, 0.31, 0.98}, {}));
    // The floor halves start at x = 0.12 and leave a gap 0.24 wide. This half pipe of radius 0.14
    // covers it, and its length of 1.82 from z = 0.9 ends at -0.92, where the floor ends too.
    pan.add(lathe({{0.14, 0}, {0.14, 1.82}}, {}, 180)).tilt(-90).at(0, 0.26, 0.9);
    for (const double z : {-0.75, 0.1}) {
        for (const double x : {0.22, 0.32, 0.54, 0.62}) {
            // The ribs reach down to 0.258 - 0.014 = 0.244, which is 0.011 below the floor's
            // underside. Their tops stay inside the sheet, so they show from below only.
            pan.addPair(capsule({x, 0.258, z}, {x, 0.258, z + 0.62}, 0.014, {}));
        }
    }
    pan.add(block({-0.8, 0.26, -0.93}, {0.8, 0.6, -0.91}, {}));
    pan.add(block({-wellInside, 0.58, -1.8}, {wellInside, 0.6, -0.92}, {}));
    pan.add(block({-0.82, 0.58, -2.22}, {0.82, 0.6, -1.72}, {}));
    pan.add(block({-0.8, 0.26, 0.86}, {0.8, 0.9, 0.88}, {}));
    return pan;
}

Model frontEnd() {
    Model steel;
    steel.add(extrusion(spanning({-0.8, 0.35}, {0.8, 0.8}), {spanning({-0.36, 0.42}, {0.36, 0.75}, 0.03)}, 0.02, {}))
        .at(0, 0, 2.15);
    steel.add(block({-0.68, 0.785, 2.08}, {0.68, 0.81, 2.19}, {}));
    steel.addPair(block({0.38, 0.54, 1.78}, {0.82, 0.56, 2.15}, {}));
    steel.addPair(block({0.4, 0.54, 0.87}, {0.82, 0.56, 1.06}, {}));
    const Outline apron{{0.87, 0.55}, {1.05, 0.55}, {1.2, 0.73},  {1.42, 0.77}, {1.64, 0.73}, {1.79, 0.55},
                        {2.15, 0.55}, {2.15, 0.83}, {1.8, 0.885}, {1.4, 0.91},  {0.87, 0.92}};
    steel.addPair(extrusion(apron, 0.03, {}).turn(-90).at(0.7, 0, 0));
    return steel;
}

Model pressedSteel() {
    Model steel;
    steel.addPair(wheelWell(frontHub.z));
    steel.addPair(wheelWell(rearHub.z));
    steel.add(floorPan());
    steel.add(frontEnd());
    return steel;
}

} // namespace

Model structure(const Build& build) {
    static const Model steel = pressedSteel();
    Model whole;
    whole.add(steel.madeOf(build.innerPaint()));
    // The lamps join after `madeOf`, so they keep their own light instead of being painted like
    // the steel.
    if (build.pose.pitLight) {
        const Model pit = lamp({.colour = 0xfff0dc, .strength = 0.55, .radius = 0.2, .halo = 0});
        const Model arch = lamp({.colour = 0xfff0dc, .strength = 0.2, .radius = 0.12, .halo = 0});
        // Two lamps in a row, at z = -1.1 and z = 1.1.
        whole.addRow(pit.at(0, -0.8, -1.1), 2, {0, 0, 2.2});
        whole.addPair(arch.at(frontHub + Vec3{0.55, 0.1, 0}));
    }
    return whole;
}

} // namespace painter::car
