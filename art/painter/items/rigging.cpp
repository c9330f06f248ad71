/*
 * Builds a loose chain with a hook and a cable winch, both in centimetres, and registers them in
 * `items`. The chain and the hook are builders of their own, declared in the header and therefore
 * defined outside the unnamed namespace, after their first use here. The hook's origin is its eye,
 * so callers place it straight at the end of a chain or cable.
 */
#include "items/rigging.h"

namespace painter::item {
namespace {

Model chainAndHook() {
    Model tackle;
    tackle.add(chainAlong({{13, 23, 0},
                           {9, 31, 0},
                           {-2, 34, 0},
                           {-14, 29, 0},
                           {-19, 17, 0},
                           {-15, 5, 0},
                           {-6, 3, 0},
                           {-3, 12, 1},
                           {-8, 18, 2}},
                          alloy()));
    tackle.add(liftingHook(lacquer(scarlet))).scale(1.3).roll(8).at(13.5, 21.5, 0);
    return tackle;
}

Model winch() {
    const Material paint = lacquer(scarlet);
    Model winch;
    winch.add(box({62, 2.5, 30}, lacquer(coal), 0.6));
    winch.add(fourBolts({55, 24}, 1.4)).tilt(-90).at(0, 2.5, 0);
    winch.addPair(plate({{-14, 2}, {14, 2}, {11, 30}, {-11, 30}}, 6, 2.4, paint).turn(90).at(16, 0, 0));
    winch.addPair(turnedOnX({{0, 13}, {12.5, 13}, {12.5, 14}, {0, 14}}, alloy()).at(0, 18, 0));
    // Rolled on its side, the cable fills the drum from x = -12.5 to 12.5, exactly between the
    // inner faces of the two flanges.
    winch.add(helix(9, 25, 14, 0.9, alloy())).roll(-90).at(-12.5, 18, 0);
    winch.add(rod({-14, 18, 0}, {22, 18, 0}, 8.3, darkPlastic()));
    winch.add(extrusion(cog(20, 14, 12), 2.5, metal(amber), 0.2)).turn(90).at(19.5, 18, 0);
    winch.add(bentTube({{20, 18, 0}, {26, 18, 0}, {26, 38, 6}, {30, 38, 6}}, 1.3, 2, chrome()));
    winch.add(capsule({29, 38, 6}, {38, 38, 6}, 2.2, plastic(amber)));
    winch.add(turnedOnX({{0, -32}, {6, -32}, {8.5, -29}, {8.5, -17}}, paint)).at(0, 16, 0);
    winch.addRow(torus(8.5, 0.5, darkPlastic()).roll(90).at(-27, 16, 0), 4, {2.4, 0, 0});
    // Starts on top of the winding, at the axle's 18 plus its radius of 9, and comes down in front
    // to the eye of the hook.
    winch.add(tube({{2, 27, 0}, {2, 26, 9}, {1, 22, 17}, {0, 19, 19}}, 0.9, alloy()));
    winch.add(liftingHook(lacquer(amber))).at(0, 18, 19);
    return winch;
}

const ItemModels items{exhibit(Item::chainAndHook, chainAndHook, {10, 10}),
                       exhibit(Item::winchCompleted, winch, {24, 18})};

} // namespace

Model chainAlong(const Path& points, const Material& material) {
    // The inner length of a link: 4.8 between the centres of its ends, less twice the wire's 0.55.
    // At this spacing each link just bears on the next.
    constexpr double pitch = 3.7;
    const Model link = sweep(circle(0.55, {}, 10), atDepth(rectangle({2.5, 4.8}, 1.2), 0), material, Ends::Closed);
    const Path course = curvedPath(points, Ends::Open, 160);
    Model chain;
    Vec3 last = course.front();
    int count = 0;
    for (const Vec3 point : course) {
        // Walks the finely sampled curve and sets a link whenever the straight distance from the
        // last one reaches the pitch. A remainder shorter than that gets no link.
        if (length(point - last) >= pitch) {
            // Turns alternate between 15 and 105 degrees, so neighbours interlock at right angles.
            // The turn must come before the aim, while the link still stands along y.
            chain.add(link).turn(count++ % 2 * 90 + 15).aim(point - last).at((point + last) / 2);
            last = point;
        }
    }
    return chain;
}

Model liftingHook(const Material& material) {
    Model hook;
    hook.add(hoop(1.9, 0.8, material));
    const Outline bow =
        joined({{{0, -2.2}, {-0.5, -4.6}, {-2, -6.6}}, arc({0.4, -11.2}, 4.4, 145, 360, 9), {{5.4, -8.6}}});
    hook.add(taperedTube(atDepth(bow, 0), 1.7, 0.8, material));
    hook.add(sphere(0.8, material)).at(5.4, -8.6, 0);
    hook.add(beam({0.4, -4.5, 0}, {4.2, -9.8, 0}, 1.2, 0.4, chrome()));
    return hook;
}

} // namespace painter::item
