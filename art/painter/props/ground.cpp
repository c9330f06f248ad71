/*
 * Covers the ground and marks it: base materials, ragged patches, painted ruts, stains and cracks,
 * and small loose things. Marks are drawn on a canvas, then laid flat as decals, while patches and
 * water are thin facets a few millimetres up. Where only size and seed vary, a few variants are
 * kept in function statics at unit width and scaled for each call; marks with a free colour or
 * length are painted anew. Scaling leaves y at 1, so that the depth of a mark doesn't grow with
 * its width.
 */
#include "props/ground.h"

#include "props/variants.h"

namespace painter {
namespace {

constexpr double markDepth = 0.015;
constexpr Colour mud = 0x3d2c1c;

Model laidFlat(const Canvas& canvas, double width) {
    return decal(canvas, width, markDepth).tilt(-90);
}

// The noise is sampled along a circle, so the outline closes without a step between 356 and 0
// degrees. The seed moves that circle to another part of the noise; the same seed gives the same
// shape at any radius, which `puddle` relies on.
Outline ragged(double radius, Vec2 centre, int seed, double roughness = 0.45) {
    Outline edge;
    for (int angle = 0; angle < 360; angle += 4) {
        const double swell = layeredNoise(around(0.9, angle, seed * 3.7), 3);
        edge.push_back(centre + polar(radius * (1 + roughness * swell), angle));
    }
    return edge;
}

Canvas stain(Colour colour, int seed) {
    Random random(seed);
    Canvas canvas(100, 100, 256);
    // Opacities are multiplied by the colour's own alpha, so a translucent colour gives a fainter
    // stain. The blots overlap, which makes the middle darkest.
    canvas.spray({50, 50}, 48, colour.opacity(0.5 * colour.alpha));
    for (const double radius : {30, 24, 16}) {
        canvas.polygon(ragged(radius, {50, 50}, random.below(50)), colour.opacity(0.4 * colour.alpha));
    }
    for (int drip = 0; drip < 16; ++drip) {
        // The furthest drip, 46 out with a radius of 2.2, ends at 48.2 and so isn't cut off by the
        // canvas edge at 50.
        const double away = random.range(26, 46);
        const Vec2 spot = Vec2{50, 50} + polar(away, random.angle());
        canvas.disc(spot, random.range(0.5, 2.2), colour.opacity(0.7 * colour.alpha));
    }
    return canvas;
}

Model makeRuts(int seed) {
    Canvas canvas(240, 1400, 1536);
    for (double y = 0; y < 1400; y += 9) {
        // Ruts fade in and out over 220 units at each end, so they don't stop at a hard line, and
        // noise makes them uneven in between.
        const double strength = smoothstep(0, 220, std::min(y, 1400 - y)) * (0.75 + 0.4 * noise({y / 130, seed, 0}));
        for (const double track : {42, 198}) {
            // Both tracks sway by the same amount and so keep their distance of 156 units, which
            // is 1.56 on the ground. The seed shifts the sway by a third of a turn.
            const double x = track + 16 * sine(y * 0.25 + seed * 120);
            canvas.spray({x, y}, 24, mud.opacity(0.17 * strength));
            canvas.line({{x - 11, y + 5}, {x - 1.5, y}}, 3.6, mud.opacity(0.5 * strength));
            // The right-hand tread sits 4.5 lower, half the step of 9, so the two sides alternate.
            canvas.line({{x + 11, y + 9.5}, {x + 1.5, y + 4.5}}, 3.6, mud.opacity(0.5 * strength));
            canvas.spray({x + 19, y}, 6, palette::cream.opacity(0.25 * strength));
        }
    }
    return laidFlat(canvas.weather(0.2, seed), 2.4);
}

// The edges of a honeycomb whose corners were pushed about.
Model makeCracks(int seed) {
    constexpr double cell = 26;
    Canvas canvas(400, 400, 1024);
    // The push depends only on the position, so lines that share a corner still meet there after
    // it has moved.
    const auto shifted = [&](Vec2 point) {
        const Vec3 push = noiseVector({point.x / 17, point.y / 17, seed * 5});
        return point + Vec2{push.x, push.y} * 9;
    };
    for (int row = 0; row < 19; ++row) {
        for (int column = 0; column < 17; ++column) {
            // The rows form a grid of triangles, 0.866 being the height of one with sides of 1.
            // Three arms of 0.577 from each point reach the triangles' centres, and together they
            // draw every edge of the honeycomb once.
            const Vec2 corner{(column + row % 2 * 0.5) * cell, row * cell * 0.866};
            // The edges are given in falling order: full strength within 110 of the middle, none
            // beyond 185, so the cracks fade out before the border at 200.
            const double strength = smoothstep(185, 110, length(corner - Vec2{200, 200}));
            for (const int angle : {90, 210, 330}) {
                const Vec2 end = corner + polar(cell * 0.577, angle);
                canvas.line({shifted(corner), shifted(mix(corner, end, 0.5)), shifted(end)}, 0.3 + strength,
                            mud.opacity(0.75 * strength));
            }
        }
    }
    return laidFlat(canvas, 1);
}

// Kinds 0 to 8 have a case and 9 falls to the default, which makes the ten that `litter` asks for;
// a new case needs that number raised. Things that are tipped over are grounded last, because
// turning them changes their lowest point.
Model makeLitter(int kind) {
    const Material rusted = material::steel(0.55);
    Model thing;
    switch (kind) {
    case 0: return extrusion(circle(0.028, {}, 6), {circle(0.013, {}, 10)}, 0.02, rusted, 0).tilt(90).grounded();
    case 1:
        thing.add(rod({0, 0.012, 0}, {0.11, 0.008, 0}, 0.008, rusted));
        thing.add(prism(6, 0.017, 0.014, rusted)).roll(90).at(0, 0.015, 0);
        return thing;
    case 2: return crumpled(cylinder(0.033, 0.11, material::paint(palette::red)), 0.01, 0.06).roll(90).grounded();
    case 3:
        return facet({{0, 0.004, 0}, {0.17, 0.02, 0.03}, {0.12, 0.004, 0.11}, {0.03, 0.015, 0.08}}, material::rust());
    case 4:
        thing.add(tube({{0, 0.008, 0}, {0.14, 0.014, 0.02}, {0.32, 0.008, -0.01}}, 0.007, material::bark()));
        thing.add(rod({0.14, 0.014, 0.02}, {0.22, 0.01, 0.09}, 0.004, material::bark()));
        return thing;
    case 5:
        thing.addRow(cone(0.014, 0.026, 0.014, material::wood(palette::brown)), 5, {0, 0.014, 0});
        return thing.roll(85).grounded();
    case 6: return crumpled(box({0.14, 0.002, 0.1}, material::matte(palette::cream), 0), 0.015, 0.07).grounded();
    case 7: return helix(0.018, 0.11, 7, 0.003, rusted).roll(90).grounded();
    case 8: return pipe(0.032, 0.018, 0.005, material::galvanised());
    default:
        return tube({{0, 0.005, 0}, {0.1, 0.02, 0.08}, {0.16, 0.005, 0}, {0.08, 0.02, -0.02}, {0.28, 0.005, 0.12}},
                    0.004, material::plastic(palette::blue));
    }
}

Model samples() {
    Model ground = box({9, 0.01, 9}, groundMaterial(GroundKind::Dirt)).at(0, -0.008, 0);
    ground.add(tireRuts()).at(-3, 0, 0);
    ground.add(puddle()).at(0, 0, 3);
    ground.add(oilStain()).at(2.5, 0, 3);
    ground.add(mudCracks()).at(1, 0, 0);
    ground.add(groundPatch(GroundKind::Gravel, 2.5)).at(0, 0, -3);
    ground.add(groundPatch(GroundKind::Asphalt, 2.5)).at(3, 0, -3);
    return ground;
}

const Models models{{"ground/marks", samples, {10, 45}}};

} // namespace

Material groundMaterial(GroundKind kind) {
    // Without a default, compilers can warn about a kind that has no case. A value that matches
    // none gets a default material.
    switch (kind) {
    case GroundKind::Dirt: return material::earth(0xab8759);
    case GroundKind::Gravel: return material::gravel(0x9c8f7a);
    case GroundKind::LakeBed: return material::earth(0xc4a87c, 0xa39a58);
    case GroundKind::Grass: return material::earth(0x66802f, 0x4f7a2e);
    case GroundKind::Asphalt: return material::concrete(0x5a5856).inked(0.4);
    case GroundKind::Concrete: return material::concrete(0xa39a88).inked(0.4);
    case GroundKind::ForestFloor: return material::earth(0x70502f, 0x4d6e2c);
    }
    return {};
}

Model groundPlane(GroundKind kind) {
    return facet(atHeight(rectangle({700, 700}), 0), groundMaterial(kind));
}

Model groundPatch(GroundKind kind, double width, int seed) {
    // The seed also picks one of five heights, 0.0004 apart, so that overlapping patches need not
    // share a plane and flicker. Seed 7 lies at 0.002 + 2 * 0.0004 = 0.0028.
    return facet(atHeight(ragged(width / 2, {}, seed % 100), 0.002 + seed % 5 * 0.0004), groundMaterial(kind).inked(0));
}

Model tireRuts(int seed) {
    static const auto ruts = variants<3>(makeRuts);
    return ruts(seed);
}

Model puddle(double width, int seed) {
    static const auto puddles = variants<4>([](int index) {
        Canvas wet(100, 100, 256);
        // Six outlines of one shape, each a little larger, add up to mud that is darkest by the
        // water. The smallest, 29 units, is 0.493 on the ground, just outside the water's 0.48.
        for (double radius = 29; radius < 38; radius += 1.5) {
            wet.polygon(ragged(radius, {50, 50}, index), mud.opacity(0.2));
        }
        Model pool = decal(wet, 1.7, 0.002).tilt(-90);
        pool.add(facet(atHeight(ragged(0.48, {}, index), 0.003), material::water(0x46524c)));
        return pool;
    });
    return puddles(seed).scale(width, 1, width * 0.7);
}

Model oilStain(double width, int seed) {
    // The canvas is 1.4 times the nominal width, since the main blot fills only about 60 of its
    // 100 units and the rest is for drips.
    static const auto stains = variants<4>([](int index) { return laidFlat(stain(0x17130f, index), 1.4); });
    return stains(seed).scale(width, 1, width);
}

Model groundStain(Colour colour, double width, int seed) {
    return laidFlat(stain(colour, seed), width * 1.4);
}

Model mudCracks(double width, int seed) {
    static const auto cracks = variants<2>(makeCracks);
    return cracks(seed).scale(width, 1, width);
}

Model roadLine(double length, Colour colour) {
    // The canvas is measured in ground units, so its width and the width it is laid at must be the
    // same 0.12; otherwise the length would be scaled too.
    return laidFlat(Canvas(0.12, length, 1024).fill(colour).weather(0.3), 0.12);
}

Model pebbles(int seed) {
    static const auto handfuls = variants<5>([](int index) {
        Random random(index);
        Model stones;
        for (int stone = 0; stone < 9; ++stone) {
            // The fourth power makes most stones small: 0.5 gives 0.031, and only draws close to 1
            // come near 0.125.
            const Vec3 size = Vec3{1, 0.6, 0.8} * (0.025 + 0.1 * std::pow(random.unit(), 4));
            const Colour colour = random.pick({Colour(0x9a9284), Colour(0xb5a488), Colour(0x77716a)});
            stones.add(rock(size, random.seed(), material::concrete(colour).inked(0.5)))
                .turn(random.angle())
                .at(random.inDisc(0.5));
        }
        return stones;
    });
    return handfuls(seed);
}

Model litter(int seed) {
    static const auto things = variants<10>(makeLitter);
    return things(seed);
}

} // namespace painter
