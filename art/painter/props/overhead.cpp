/*
 * Makes poles, wires, hanging strings and cloth shades. Bunting and string lights differ only in
 * what they hang, and leave the cord, spacing and direction to one helper. The parasol and the
 * awning both map a curved strip of cloth from (u, v), hem it with a scallop and repeat it in two
 * colours. Power lines reuse one pole model and rely on the wires being given the same offsets as
 * its insulators.
 */
#include "props/overhead.h"

namespace painter {
namespace {

// The height at which wires meet the pole. The crossarm and insulators are placed down from it:
// the insulators start 0.14 lower and are 0.15 tall, so their tops just reach the wires.
constexpr double crossarmHeight = 6.9;
constexpr std::array festive{palette::red,   palette::yellow, palette::teal,
                             palette::cream, palette::orange, palette::blue};
const Material poleWood = material::wood(0x5f4a36);

/// Hangs `thing(index)` from a cord at even steps, with its x along the cord.
Model strung(Vec3 from, Vec3 to, double sag, double step, const std::function<Model(int)>& thing) {
    const Vec3 run = to - from;
    // Rounding down makes the real step a little longer than asked: 3 units at 0.32 give 9 steps
    // of 0.333. Nothing hangs at the two ends, so that makes 8 things. The minimum of 2 lets even
    // a very short cord carry one.
    const int count = std::max(2, static_cast<int>(length(run) / step));
    Path cord;
    Model string;
    for (int index = 0; index <= count; ++index) {
        const double along = static_cast<double>(index) / count;
        // A parabola that is zero at both ends and `sag` deep in the middle. With a sag of 0.4, a
        // quarter of the way along hangs 0.3 down.
        cord.push_back(from + run * along - Vec3{0, 4 * sag * along * (1 - along), 0});
        if (index > 0 && index < count) {
            // Only the heading is followed, not the slope of the cord, so things hang upright. The
            // z is negated because a turn about y carries +x towards -z.
            string.add(thing(index)).turn(std::atan2(-run.z, run.x) * 180 / pi).at(cord.back());
        }
    }
    string.add(sweep(circle(0.007, {}, 5), cord, material::matte(palette::charcoal)));
    return string;
}

Model scallop(double width, const Material& cloth) {
    // The lower half of a circle one unit wide, with its flat edge at y = 0 to meet the hem. After
    // scaling it hangs 0.13 down at any width.
    return facet(atDepth(arc({0, 0}, 0.5, 180, 360, 9), 0), cloth).scale(width, 0.26, 1);
}

const Models models{
    {"overhead/lamp post", [] { return lampPost(); }},
    {"overhead/power line",
     [] {
         return powerLine({{-4, 0, 0}, {4, 0, -3}});
     }},
    {"overhead/bunting",
     [] {
         return bunting({-1.5, 1.5, 0}, {1.5, 1.5, 0});
     }},
    {"overhead/string lights",
     [] {
         return stringLights({-1.5, 1.5, 0}, {1.5, 1.5, 0});
     }},
    {"overhead/parasol", [] { return parasol(); }},
    {"overhead/awning", [] { return awning(); }},
};

} // namespace

Model lampPost(double height, Bulbs bulbs) {
    // The shade, bulb and lamp are all placed from this point, so they stay together when the
    // height changes.
    const Vec3 shade{0, height - 0.3, 0.9};
    Model post = cone(0.1, 0.07, height, poleWood);
    post.add(tube({{0, height - 0.7, 0.06}, {0, height - 0.1, 0.35}, {0, height, 0.75}, shade + Vec3{0, 0.1, 0}}, 0.02,
                  material::galvanised(0.4)));
    post.add(
            lathe({{0.27, -0.06}, {0.2, 0.03}, {0.06, 0.08}, {0.05, 0.17}, {0, 0.17}}, material::paint(palette::green)))
        .at(shade);
    post.add(sphere(0.06, bulbs == Bulbs::Lit ? material::glow() : material::plastic(palette::cream)))
        .at(shade - Vec3{0, 0.05, 0});
    post.add(box({0.18, 0.26, 0.1}, material::paint(palette::grey))).at(0, 1.3, 0.12);
    post.add(rod({0, 1.5, 0.1}, {0, height - 0.7, 0.08}, 0.01, material::rubber()));
    if (bulbs == Bulbs::Lit) {
        post.add(lamp({.strength = 5})).at(shade - Vec3{0, 0.05, 0});
    }
    return post;
}

Model powerPole() {
    Model pole = cone(0.14, 0.09, 7.5, poleWood);
    pole.add(box({1.9, 0.11, 0.09}, poleWood)).at(0, crossarmHeight - 0.25, 0.12);
    pole.addPair(rod({0, crossarmHeight - 0.85, 0.12}, {0.6, crossarmHeight - 0.22, 0.12}, 0.016, material::iron()));
    Model insulator;
    insulator.addRow(cone(0.06, 0.025, 0.05, material::plastic(palette::mint)), 3, {0, 0.05, 0});
    pole.addRow(insulator.at(-0.84, crossarmHeight - 0.14, 0.12), 4, {0.56, 0, 0});
    pole.add(cylinder(0.2, 0.6, material::paint(palette::grey), 0.04)).at(0.3, 5.3, 0);
    return pole;
}

// Needs at least one spot. A single one gives a pole with no wires and a heading of 0. All poles
// share the heading from first to last spot, even where the line bends, so that one set of wire
// offsets fits each of them.
Model powerLine(const Path& feet) {
    const Vec3 run = feet.back() - feet.front();
    const double heading = std::atan2(run.x, run.z) * 180 / pi;
    const Model pole = powerPole();
    Model line;
    for (std::size_t index = 0; index < feet.size(); ++index) {
        line.add(pole).turn(heading).at(feet[index]);
        if (index > 0) {
            const Model wire =
                tube(sagging(feet[index - 1], feet[index], 0.6), 0.012, material::matte(palette::black).inked(0));
            // The wire is made from foot to foot, then raised and shifted across the line. The
            // -0.84 and the steps of 0.56 are those of the insulators in `powerPole` and must
            // change with them.
            line.addRow(wire.at(around(-0.84, heading + 90, crossarmHeight)), 4, around(0.56, heading + 90));
        }
    }
    return line;
}

Model bunting(Vec3 from, Vec3 to, double sag) {
    return strung(from, to, sag, 0.32, [](int index) -> Model {
        // The swing of up to 22 degrees comes from the index, so it varies between pennants but is
        // the same on every build. Indices start at 1, so the first pennant is yellow.
        return facet({{-0.12, 0, 0}, {0.12, 0, 0}, {0, -0.3, 0}}, material::cloth(festive[index % festive.size()]))
            .tilt(22 * sine(index * 77));
    });
}

Model stringLights(Vec3 from, Vec3 to, double sag) {
    return strung(from, to, sag, 0.4, [](int index) {
        Model bulb = cylinder(0.016, 0.05, material::rubber()).at(0, -0.05, 0);
        bulb.add(sphere(0.036, material::glow(festive[index % festive.size()].lighter(0.3), 1.8))).at(0, -0.08, 0);
        return bulb;
    });
}

Model parasol(Colour colour, Colour second) {
    constexpr int gores = 10;
    constexpr double radius = 1.1;
    // u goes across one gore and v from the crown to the edge. Going straight between the two ribs
    // keeps each gore flat across, while the power of 1.6 makes it fall faster towards the edge,
    // from 2.3 to 1.88.
    const auto point = [](double u, double v) {
        return mix(around(radius * v, -180.0 / gores), around(radius * v, 180.0 / gores), u) +
               Vec3{0, 2.3 - 0.42 * std::pow(v, 1.6), 0};
    };
    Model parasol = cylinder(0.02, 2.38, material::paint(palette::white));
    parasol.add(cone(0.22, 0.17, 0.14, material::steel(0.5)));
    for (int gore = 0; gore < gores; ++gore) {
        const Material cloth = material::cloth(gore % 2 == 0 ? colour : second);
        Model wedge = surface(point, 1, 6, cloth);
        // As wide as the straight edge of the gore. The gore is centred on +z here, so the scallop
        // faces outwards before both are turned into place.
        wedge.add(scallop(length(point(1, 1) - point(0, 1)), cloth)).at(point(0.5, 1));
        // One rib, along the u = 0 side; the other side gets its rib from the next gore.
        wedge.add(rod({0, 1.75, 0}, point(0, 0.6), 0.005, material::steel()));
        parasol.add(wedge).turn(360.0 * gore / gores);
    }
    return parasol;
}

Model awning(Vec3 size, Colour colour, Colour second) {
    // Setting the lowest bit makes the count odd, so both outer stripes have the first colour, and
    // never zero. A width of 3 gives 10, then 11 stripes.
    const int stripes = static_cast<int>(size.x / 0.28) | 1;
    const double width = size.x / stripes;
    const auto point = [&](double u, double v) {
        // Falls 0.45 from wall to front, with an extra sag of 0.08 halfway. The rod below lies
        // 0.02 under the front edge.
        return Vec3{(u - 0.5) * width, size.y - 0.45 * v - 0.08 * sine(180 * v), size.z * v};
    };
    const Material steel = material::galvanised();
    Model awning =
        rod({-size.x / 2, size.y - 0.47, size.z - 0.02}, {size.x / 2, size.y - 0.47, size.z - 0.02}, 0.015, steel);
    awning.addPair(cylinder(0.02, size.y - 0.4, steel).at(size.x / 2, 0, size.z));
    for (int stripe = 0; stripe < stripes; ++stripe) {
        const Material cloth = material::cloth(stripe % 2 == 0 ? colour : second).dirty(0.3);
        Model band = surface(point, 1, 6, cloth);
        band.add(scallop(width, cloth)).at(point(0.5, 1));
        awning.add(band).at((stripe + 0.5) * width - size.x / 2, 0, 0);
    }
    return awning;
}

} // namespace painter
