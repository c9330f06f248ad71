/*
 * Builds single pieces of junk and piles them into heaps. makePiece turns a number into one of 19
 * kinds of thing; centredPiece holds a set of these for the heaps, and scrapPiece holds the same
 * set resting on the ground, from which smallScrap and then spilledScrap draw. heapOf does the
 * piling for both scrap and tires: it shapes a mound, fills it with a solid core and spreads
 * things over its surface. The kind numbers tie makePiece, the two sets and smallScrap together,
 * so they must change together.
 */
#include "props/scrap.h"

#include "props/barrel.h"
#include "props/stores.h"
#include "props/tire.h"
#include "props/variants.h"
#include "props/wreck.h"

namespace painter {
namespace {

// The number of ways through the switch in makePiece: cases 0 to 17 and the default, which is 18.
// A new case needs a higher count here, or the remainder never reaches it.
constexpr int pieceKinds = 19;

Model flangedElbow(const Material& material) {
    Model elbow = bentTube({{0, 0, 0}, {0.8, 0, 0}, {0.8, 0, 0.45}}, 0.07, 0.18, material);
    elbow.add(pipe(0.12, 0.07, 0.03, material)).roll(90);
    elbow.add(pipe(0.12, 0.07, 0.03, material)).tilt(90).at(0.8, 0, 0.45);
    return elbow;
}

Model girder(const Material& material) {
    const Outline half{{0.07, -0.09}, {0.07, -0.07}, {0.01, -0.07}, {0.01, 0.07}, {0.07, 0.07}, {0.07, 0.09}};
    return extrusion(symmetric(half), 1.5, material, 0);
}

Model spokedWheel(const Material& material) {
    Model wheel = torus(0.3, 0.022, material);
    wheel.addRing(rod({}, {0, 0, 0.3}, 0.008, material), 10);
    wheel.add(cylinder(0.04, 0.08, material)).at(0, -0.04, 0);
    return wheel;
}

// The index picks the kind by its remainder and also seeds the colour and rust, so 5, 24 and 43
// are three different springs. Colour and rust are drawn before the switch, even for kinds that
// use neither; another draw ahead of them would change the look of the whole set.
Model makePiece(int index) {
    Random random(index);
    const Colour colour = random.colour();
    const Material paint = material::paint(colour, 0.4);
    const Material bare = material::steel(random.range(0.3, 0.7));
    switch (index % pieceKinds) {
    case 0: return flangedElbow(paint);
    case 1: return spareWheel(colour).tilt(-90);
    case 2: return looseDoor(colour).tilt(-90);
    case 3: return tinSheet({0.7, 1.2}, colour.faded()).tilt(-90);
    case 4: return scrapGear(random.range(0.2, 0.36));
    case 5: return helix(0.1, 0.5, 6, 0.016, paint).roll(90);
    // The first washer of the set is cream; those at 25 and 44 take their drawn colour.
    case 6: return junkWasher(index < pieceKinds ? palette::cream : colour).tilt(-60).scale(0.85);
    case 7: return junkMuffler();
    case 8: return pipe(0.08, 0.012, 1.5, bare).roll(90);
    case 9: return barrel(colour, 0.45).roll(90).scale(0.85);
    case 10: return tire();
    case 11: return girder(material::paint(palette::maroon, 0.6));
    case 12: return crumpled(box({0.9, 0.02, 0.7}, paint, 0), 0.08, 0.4, index);
    case 13: return spokedWheel(paint);
    case 14: return junkRadiator().tilt(-90);
    case 15: return jerryCan(colour).roll(90);
    case 16: return lathe({{0.21, 0}, {0.17, 0.03}, {0.17, 0.13}, {0.21, 0.16}, {0.14, 0.09}, {0.04, 0.11}}, bare);
    case 17: return bentTube({{0, 0, 0}, {0.5, 0.1, 0}, {0.7, 0, 0.4}, {1.2, 0.2, 0.5}}, 0.025, 0.15, bare);
    default: return crumpled(box({0.8, 0.015, 0.5}, material::rust(), 0), 0.07, 0.35, index);
    }
}

const Model& centredPiece(int seed) {
    // Three variants of each kind, 57 in all. They are centred so that a heap can turn and aim
    // them about their middle.
    static const auto pieces = variants<pieceKinds * 3>([](int index) { return makePiece(index).centred(); });
    return pieces(seed);
}

/// A mound with things lying all over it, `perSquareMetre` thick.
Model heapOf(const std::function<Model(int)>& thing, Vec2 size, double perSquareMetre, const Material& core, int seed) {
    Random random(seed);
    // The 0.3 leaves room for things that stick out over the rim. The width must be more than 0.6,
    // or there is no mound left.
    const double radius = size.x / 2 - 0.3;
    const auto onMound = [&](double out, double heading) {
        const Vec3 foot = around(radius * out, heading);
        // The lumps fade to nothing at the top, which keeps its full height. Scaling by the radius
        // gives large and small mounds about as many lumps, and the seed moves the sample so that
        // heaps differ.
        const double lumps = 1 + 0.4 * out * noise(foot * (1.8 / radius) + Vec3{0, seed % 97, 0});
        // Full height in the middle and 0 at the rim. For a heap 2.2 high the top is at 1.95, and
        // a quarter of the way out the mound is still at 0.875 of that, before the lumps.
        return foot + Vec3{0, (size.y - 0.25) * lumps * (1 - std::pow(out, 1.5)), 0};
    };
    // Slightly smaller than the mound, so the core stays below the points where things are placed
    // and shows only in the gaps.
    Model heap = surface([&](double u, double v) { return onMound(v, u * 360) * 0.94; }, 24, 10, core);
    // The area is that of a cone's side. The default scrap heap has a radius of 2.2, so 21.5
    // square metres at 6.5 give 139, and the 3 makes 142; it also keeps a tiny heap from being
    // bare.
    const int count = static_cast<int>(perSquareMetre * pi * radius * std::hypot(radius, size.y)) + 3;
    for (int index = 0; index < count; ++index) {
        // The root gives equal areas equal numbers of things, and steps of 137.5 degrees keep them
        // from lining up in spokes. The order runs from the top outwards.
        const double out = std::sqrt((index + 0.5) / count);
        const double heading = index * 137.5 + random.spread(10);
        // Points up at the top and leans outwards towards the rim, as the slope does; the random
        // part keeps things from lying too neatly.
        const Vec3 lie = around(size.y / radius * out, heading, 1) + random.within({0.7, 0.3, 0.7});
        heap.add(thing(random.seed()))
            .turn(random.angle())
            .aim(lie)
            .at(onMound(out, heading) + Vec3{0, random.range(0.02, 0.2), 0});
    }
    return heap;
}

const Models models{
    {"scrap/heap", [] { return scrapHeap(); }},       {"scrap/spilled", [] { return spilledScrap(); }},
    {"scrap/sheets", [] { return leaningSheets(); }}, {"scrap/washer", [] { return junkWasher(); }},
    {"scrap/fridge", [] { return junkFridge(); }},    {"scrap/tire stack", [] { return tireStack(); }},
    {"scrap/tire pile", [] { return tirePile(); }},
};

} // namespace

Model scrapHeap(double width, double height, int seed) {
    // Heaps narrower than 4.2 get smaller pieces: a width of 1.5 gives 0.55. Dividing the density
    // by the square of the scale makes up for the smaller area that each one covers.
    const double pieceScale = std::min(1.0, 0.3 + width / 6);
    const auto piece = [&](int pieceSeed) -> Model { return centredPiece(pieceSeed).scale(pieceScale); };
    return heapOf(piece, {width, height}, 6.5 / (pieceScale * pieceScale), material::gravel(0x40281a).sized(3), seed);
}

Model spilledScrap(double width, int seed) {
    Random random(seed);
    Model spill;
    for (int index = 0; index < 4 + width * width * 4; ++index) {
        spill.add(smallScrap(random.seed()))
            .scale(random.range(0.7, 1.1))
            .tilt(random.spread(12))
            .turn(random.angle())
            .at(random.inDisc(width / 2 - 0.15));
    }
    return spill;
}

Model scrapPiece(int seed) {
    static const auto pieces = variants<pieceKinds * 3>([](int index) { return centredPiece(index).grounded(); });
    return pieces(seed);
}

Model smallScrap(int seed) {
    // These are case numbers from makePiece, so they must follow if its cases are renumbered.
    constexpr std::array kinds{0, 3, 4, 5, 7, 8, 11, 12, 13, 16, 17, 18};
    Random random(seed);
    const int kind = random.pick(kinds);
    // Adding a multiple of pieceKinds changes the variant but not the kind: 5 + 38 = 43, and 43 %
    // 19 is 5 again.
    return scrapPiece(kind + pieceKinds * random.below(3)).scale(0.55);
}

Model tinSheet(Vec2 size, Colour colour, double rust) {
    // A whole number of ribs ends both edges on a crest. A sheet 0.9 wide gets 8, and six columns
    // to a rib keep the waves from being lost in the mesh.
    const int ribs = std::max(2, static_cast<int>(size.x / 0.11));
    const auto point = [&](double u, double v) {
        const double buckle = 0.025 * noise({u * size.x * 1.2, v * size.y * 1.2, size.y * 9});
        return Vec3{(u - 0.5) * size.x, v * size.y, 0.016 * cosine(360 * u * ribs) + buckle};
    };
    return surface(point, ribs * 6, 5, material::paint(colour, rust).inked(0.6));
}

Model leaningSheets(int seed) {
    Random random(seed);
    Model sheets;
    for (int index = 0; index < 4; ++index) {
        const Vec2 size{random.range(0.7, 1), 1.9 - index * 0.25};
        sheets.add(tinSheet(size, random.colour().faded(), 0.4 + index % 2 * 0.35))
            .roll(random.spread(5))
            .tilt(-15 - index * 3)
            .at((index * 3 % 4) * 0.36 - 0.55, 0, index * 0.06);
    }
    return sheets;
}

Model scrapGear(double radius) {
    std::vector<Outline> holes{circle(0.1, {}, 10)};
    for (int hole = 0; hole < 5; ++hole) {
        holes.push_back(circle(0.19, polar(0.5, hole * 72), 12));
    }
    // Cut at a radius of 1 and scaled afterwards, so the thickness grows with the gear: 0.048 at a
    // radius of 0.3. Grounding comes last because it depends on the final tilt and size.
    return extrusion(cog(16, 1, 0.85), holes, 0.16, material::steel(0.55), 0).tilt(90).scale(radius).grounded();
}

Model junkWasher(Colour colour) {
    Model washer = box({0.6, 0.85, 0.58}, material::paint(colour, 0.3), 0.03);
    washer.add(torus(0.17, 0.028, material::steel())).tilt(90).at(0, 0.4, 0.295);
    washer.add(ellipsoid({0.16, 0.16, 0.03}, material::plastic(palette::black))).at(0, 0.4, 0.29);
    washer.add(box({0.54, 0.1, 0.02}, material::plastic(palette::slate))).at(0, 0.71, 0.29);
    washer.addRow(cylinder(0.028, 0.03, material::plastic(palette::cream)).tilt(90).at(0, 0.76, 0.3), 3, {0.1, 0, 0});
    return washer;
}

Model junkFridge(Colour colour) {
    const Material enamel = material::paint(colour, 0.3);
    Model fridge = box({0.62, 1.4, 0.52}, enamel, 0.07);
    fridge.add(box({0.6, 0.9, 0.09}, enamel, 0.04)).at(0, 0.1, 0.28);
    fridge.add(box({0.6, 0.36, 0.09}, enamel, 0.04)).at(0, 1.02, 0.28);
    fridge.addRow(box({0.03, 0.2, 0.05}, material::chrome()).at(-0.22, 0.76, 0.34), 2, {0, 0.3, 0});
    return fridge;
}

Model junkMuffler() {
    // Squashed after it is laid along x, so the section flattens and not the length. The half
    // height becomes 0.0845, which at y = 0.085 just rests on the ground.
    Model muffler = cylinder(0.13, 0.55, material::steel(0.5), 0.03).roll(90).scale(1, 0.65, 1).at(0.27, 0.085, 0);
    muffler.add(bentTube({{-0.75, 0.03, 0.2}, {-0.5, 0.085, 0}, {0.5, 0.085, 0}, {0.75, 0.16, -0.1}}, 0.028, 0.1,
                         material::rust()));
    return muffler;
}

Model junkRadiator() {
    const Material paint = material::paint(palette::cream, 0.5);
    Model radiator;
    radiator.addRow(extrusion(rectangle({0.16, 0.65}, 0.06), 0.05, paint, 0).turn(90).at(-0.32, 0.325, 0), 9,
                    {0.08, 0, 0});
    radiator.addRow(rod({-0.37, 0.08, 0}, {0.37, 0.08, 0}, 0.03, paint), 2, {0, 0.49, 0});
    return radiator;
}

Model tireStack(int tires, int seed) {
    Random random(seed);
    Model stack;
    for (int index = 0; index < tires; ++index) {
        // Drawn for every tire, painted or not, so the number of draws doesn't depend on the
        // paint.
        const Colour paint = random.pick({palette::cream, palette::red, palette::yellow});
        stack.add(random.chance(0.14) ? tire().madeOf(material::rubber(paint).dirty(0.6)) : tire())
            .turn(random.angle())
            .roll(random.spread(2.5))
            .at(random.inDisc(0.06) + Vec3{0, index * 0.2, 0});
    }
    return stack;
}

Model tirePile(double width, double height, int seed) {
    return heapOf([](int) -> Model { return tire().at(0, -0.05, 0); }, {width, height}, 5,
                  material::rubber(palette::black), seed);
}

} // namespace painter
