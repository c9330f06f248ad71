/*
 * Builds a bus with timber decks above and beside it and a house trailer on top, out of small
 * builders that each return a Model. makePalace starts from oldBus and adds the other parts in the
 * bus's coordinates, so their numbers depend on one another. trailerShell stands four flat walls
 * up into a box, and houseTrailer hangs a door in a copy of it. The shell and the default palace
 * are built once and kept, while palaceAround builds anew for the bus it is given.
 */
#include "landmarks/palace.h"

#include "landmarks/fittings.h"

namespace painter {
namespace {

using namespace fitting;

constexpr double halfWidth = 1.68;
constexpr double halfLength = 3.98;
constexpr double floorHeight = 0.3;
constexpr double ceilingHeight = 2.7;

Material pink() {
    return material::paint(0xdf8494, 0.1, 0.35);
}

Outline trailerWindow(double middle, double width = 1.3) {
    return rectangle({width, 0.8}, 0.14, {middle, 1.8});
}

/// Faces +z: cream siding with a pink skirt outside, and panelling inside. A doorway interrupts the trim.
Model trailerWall(double reach, const std::vector<Outline>& windows, const std::vector<Outline>& doorways = {}) {
    const Outline outline = opening({-reach, 0.1}, {reach, ceilingHeight + 0.05}, 0);
    std::vector<Outline> holes = windows;
    holes.insert(holes.end(), doorways.begin(), doorways.end());
    Model trim;
    trim.add(block({-reach, 0.1, 0.02}, {reach, 1.15, 0.035}, pink()));
    trim.addRow(beam({-reach, 0.25, 0.035}, {reach, 0.25, 0.035}, 0.015, 0.02, pink()), 5, {0, 0.18, 0});
    trim.addRow(beam({-reach, 1.18, 0.035}, {reach, 1.18, 0.035}, 0.03, 0.06, material::galvanised()), 2, {0, 1.3, 0});
    for (const Outline& doorway : doorways) {
        const auto [left, right] = std::ranges::minmax(doorway, {}, &Vec2::x);
        const Vec2 span{left.x, right.x};
        // carved() drops what lies where the function is negative: here, between the doorway's
        // sides and below 2.35. There is no lower limit, so the skirt is cut down to its bottom
        // edge, while the upper rail at 2.48 runs on over the door.
        trim = carved(
            trim,
            [span](Vec3 point) {
                return std::max({span.x - point.x, point.x - span.y, point.y - 2.35});
            },
            0.3);
    }
    Model whole = wall(outline, windows, material::paint(palette::cream, 0.1, 0.4), doorways);
    whole.add(extrusion(outline, holes, 0.03, material::planks(0xc0925c), 0)).at(0, 0, -0.045);
    whole.add(trim);
    for (const Outline& window : windows) {
        whole.add(sweep(rectangle({0.05, 0.05}), atDepth(window, 0.03), material::galvanised(), Ends::Closed));
    }
    return whole;
}

// The walls are made facing +z and then turned. On the long sides an outline's x becomes z,
// negated by turn(90) but not by turn(-90). So the +x doorway is given as -2.2 to -1.3 to end up
// at z = 1.3 to 2.2, and the window beside it as 2.4 to end up at z = -2.4.
Model trailerShell() {
    const Outline plan = rectangle({2 * halfWidth, 2 * halfLength});
    const Outline trapdoor = rectangle({0.8, 0.8}, 0, {trailerTrapdoor.x, trailerTrapdoor.z});
    Model shell;
    shell.add(trailerWall(halfLength, {trailerWindow(2.4)}, {opening({-2.2, floorHeight}, {-1.3, 2.35})}))
        .turn(90)
        .at(halfWidth, 0, 0);
    shell.add(trailerWall(halfLength, {trailerWindow(-2.4), trailerWindow(2.4)})).turn(-90).at(-halfWidth, 0, 0);
    shell.add(trailerWall(halfWidth, {trailerWindow(0, 2.2)})).at(0, 0, halfLength);
    shell.add(trailerWall(halfWidth, {})).turn(180).at(0, 0, -halfLength);
    // Tilting by 90 lays the slab flat and turns the outline's y into z, which is why the trapdoor
    // gives its z as y.
    shell.add(extrusion(plan, {trapdoor}, floorHeight, material::tiles(palette::cream, palette::teal.faded()), 0))
        .tilt(90)
        .at(0, floorHeight / 2, 0);
    shell.add(box({3.3, 0.02, 7.9}, material::matte(palette::cream))).at(0, ceilingHeight - 0.02, 0);
    shell.add(box({3.56, 0.3, 8.2}, material::galvanised(0.2), 0.14)).at(0, ceilingHeight, 0);
    for (const double end : {-halfLength, halfLength}) {
        shell.addPair(cylinder(0.06, ceilingHeight, material::galvanised()).at(halfWidth, 0.08, end));
        shell.addPair(roundLamp(0.07, palette::red).turn(end > 0 ? 0 : 180).at(1.3, 0.8, end * 1.018));
    }
    shell.add(louvres({0.5, 0.3}, 4, pink())).turn(90).at(halfWidth + 0.03, 2.1, 3.2);
    shell.add(box({0.8, 0.3, 1}, material::paint(palette::cream), 0.08)).at(0, 2.98, -1.5);
    shell.addPair(beam({1, 0.15, halfLength}, {0, 0.15, 5}, 0.07, 0.12, material::iron(0.5)));
    return shell;
}

/// Boards on joists and posts, with the boards' top at the corners' height.
Model timberDeck(Vec3 corner, Vec3 opposite, const Path& posts, const std::vector<Outline>& holes = {}) {
    const Material timber = material::wood(palette::driftwood);
    Model deck;
    deck.add(extrusion(opening({corner.x, corner.z}, {opposite.x, opposite.z}, 0), holes, 0.06, material::planks(), 0))
        .tilt(90)
        .at(0, corner.y - 0.03, 0);
    // Rounds down, and the row's step divides by the result, so a deck must be at least 1.4 deep
    // in z. The roof deck, 9 deep, gets 6 intervals and 7 joists.
    const int joists = static_cast<int>((opposite.z - corner.z) / 1.4);
    deck.addRow(beam(corner, {opposite.x, corner.y, corner.z}, 0.1, 0.2, timber).at(0, -0.16, 0.05), joists + 1,
                {0, 0, (opposite.z - corner.z - 0.1) / joists});
    deck.add(beam({opposite.x, corner.y, corner.z}, opposite, 0.06, 0.26, timber)).at(0, -0.13, 0);
    for (const Vec3 foot : posts) {
        const Vec3 head{foot.x, corner.y - 0.1, foot.z};
        deck.add(beam(foot, head, 0.16, 0.16, timber));
        // The braces lean toward the deck's middle. The limit of 3 is a palace x, between the
        // posts at 1.6 and 4.5, so it fits only decks placed like these.
        deck.add(beam(head - Vec3{0, 0.7, 0}, head + Vec3{foot.x > 3 ? -0.7 : 0.7, 0, 0}, 0.08, 0.08, timber));
    }
    return deck;
}

// Divides each run into equal bays of at most 1.2: a run of 8.9 gets 8 bays and 9 posts.
// Neighbouring points must differ, as a run without length has no bays to divide by. Fewer than
// two points give an empty model.
Model fence(const Path& path) {
    const Material paint = material::paintedWood(palette::teal);
    Model rails;
    for (std::size_t corner = 1; corner < path.size(); ++corner) {
        const Vec3 run = path[corner] - path[corner - 1];
        const int bays = static_cast<int>(std::ceil(length(run) / 1.2));
        rails.addRow(box({0.08, 1, 0.08}, paint).at(path[corner - 1]), bays + 1, run / bays);
        rails.addRow(beam(path[corner - 1], path[corner], 0.05, 0.1, paint).at(0, 0.5, 0), 2, {0, 0.47, 0});
    }
    return rails;
}

Model stairs() {
    constexpr int steps = 9;
    const Material timber = material::wood();
    Model flight;
    // Each tread is 0.19 lower than the last, and the first has its top at 1.71, so nine treads
    // make ten equal rises out of the deck's 1.9. Another deck height needs another count or drop.
    flight.addRow(box({0.3, 0.05, 1.1}, timber).at(0.15, palaceMiddleDeckHeight - 0.24, 0), steps, {0.26, -0.19, 0});
    flight.addRow(beam({0, palaceMiddleDeckHeight - 0.15, -0.56}, {2.5, 0, -0.56}, 0.05, 0.24, timber), 2,
                  {0, 0, 1.12});
    flight.add(fence({{0, palaceMiddleDeckHeight, 0.6}, {2.4, 0.1, 0.6}}));
    return flight;
}

/// Reaches along +x from the origin, and stands on poles 2.5 below.
Model awning() {
    constexpr int stripes = 14;
    constexpr double pitch = 0.42;
    Model shade;
    for (int index = 0; index < stripes; ++index) {
        const Material canvas = material::cloth(index % 2 == 0 ? palette::green : palette::cream);
        const double place = (index - (stripes - 1) / 2.0) * pitch;
        shade.add(beam({0, 0, place}, {1.9, -0.4, place}, pitch, 0.01, canvas));
        shade.add(sidePlate(arc({}, pitch / 2, 180, 360), 0.01, canvas, 0)).at(1.9, -0.4, place);
    }
    shade.addRow(rod({1.85, -2.65, -2.9}, {1.85, -0.4, -2.9}, 0.025, material::galvanised()), 2, {0, 0, 5.8});
    return shade;
}

Model makePalace(const Bus& bus) {
    constexpr double middle = palaceMiddleDeckHeight;
    constexpr double roof = palaceRoofDeckHeight;
    Model palace = oldBus(bus);
    palace
        .add(timberDeck({-1.2, roof, -4.5}, {4.2, roof, 4.5},
                        {{4.1, 0, -4.4}, {4.1, 0, -2}, {4.1, 0, 2}, {4.1, 0, 4.4}},
                        {rectangle({0.8, 0.8}, 0, {busTrapdoor.x, busTrapdoor.z})}))
        .named("roof deck");
    // Stops at x = 3.6 on the +z side, which leaves the edge open for the ladder at x = 3.05.
    palace.add(fence({{2.4, roof, -4.45}, {4.15, roof, -4.45}, {4.15, roof, 4.45}, {3.6, roof, 4.45}}));
    palace
        .add(timberDeck({1.4, middle, 4.6}, {4.6, middle, 7.6},
                        {{1.6, 0, 4.7}, {4.5, 0, 4.7}, {1.6, 0, 7.5}, {4.5, 0, 7.5}}))
        .named("middle deck");
    palace.add(fence({{1.45, middle, 5.6}, {1.45, middle, 7.55}, {4.55, middle, 7.55}, {4.55, middle, 6.1}}));
    palace.add(stairs()).at(4.6, 0, 5.4).named("stairs");
    // Leans toward -z: at the roof deck's height it is near z = 4.6, just clear of the edge at
    // 4.5.
    palace.add(ladder(2.6, material::wood(), 0.55)).tilt(-14).at(3.05, middle, 5).named("ladder");
    // Moves the trailer by 0.6, so that its trapdoor at x = -0.6 lies over the bus's at 0 and the
    // hole in the deck. Both have z = 0.4, so z stays 0; if one of them moves in z, this must
    // follow.
    palace.add(houseTrailer()).at(busTrapdoor.x - trailerTrapdoor.x, roof, 0).named("trailer");
    // Starts at the trailer's +x wall, which is at 0.6 + 1.68 = 2.28. The poles reach 2.65 below
    // the awning's origin, so this height stands them on the deck.
    palace.add(awning()).at(2.3, roof + 2.65, 0.4).named("awning");
    palace.add(flue(0.1, 4.2)).at(0.7, busCeilingHeight, -4.9);
    Model aerial;
    aerial.add(rod({}, {0, 1.6, 0}, 0.02, material::steel()));
    aerial.add(rod({0, 1.5, -0.6}, {0, 1.5, 0.6}, 0.015, material::steel()));
    aerial.addRow(rod({0, 1.25, -0.5}, {0, 1.75, -0.5}, 0.012, material::steel()), 5, {0, 0, 0.25});
    palace.add(aerial).roll(6).at(0.6, roof + 2.9, 2.8);
    return palace.anchored();
}

const Models models{
    {"landmarks/palace", odosPalace, {.round = 70, .above = 8}},
    {"landmarks/palace-trailer", [] { return houseTrailer(70); }, {.round = 60, .above = 8}},
};

} // namespace

Model houseTrailer(double door) {
    // Built on the first call. The door goes on a copy, so the kept shell stays without one.
    static const Model shell = trailerShell();
    Model leaf =
        wall(opening({0, floorHeight}, {0.9, 2.35}), {circle(0.2, {0.45, 1.8})}, material::paint(palette::mint, 0.1));
    leaf.addRow(sphere(0.035, material::metal(palette::brass)).at(0.8, 1.25, -0.055), 2, {0, 0, 0.11});
    leaf.add(extrusion(rectangle({0.7, 0.3}), 0.06, material::galvanised())).at(0.45, 0.55, 0);
    Model trailer = shell;
    // The leaf runs along +x from its hinge. With the door at 0, the turn of 90 lays it along -z
    // from 2.2 to 1.3, filling the doorway; at 90 degrees it points straight out to +x.
    trailer.add(leaf).turn(90 - door).at(halfWidth, 0, 2.2).named("door");
    return trailer.anchored();
}

Model odosPalace() {
    static const Model model = makePalace({});
    return model;
}

Model palaceAround(const Bus& bus) {
    return makePalace(bus);
}

} // namespace painter
