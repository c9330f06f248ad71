/*
 * Assembles household furniture from boxes, blocks, lathed legs and extruded panels, each piece
 * standing on y = 0 with its front towards +z. The desk and the cupboard share one helper for
 * their fronts, while the bookcase fills its shelves through `bookRow`, which builds its volumes
 * one by one from a single random stream. Seeds are passed down that chain, so adding, removing or
 * reordering a random draw changes every book drawn after it. The table of models calls the public
 * functions through lambdas, because a plain function pointer would lose their default arguments.
 */
#include "props/furniture.h"

#include "model/kit.h"

namespace painter {
namespace {

/// A door or drawer front with a raised panel, centred, and its knob at `knob`.
Model panelledFront(Vec2 size, Vec2 knob, const Material& wood) {
    // The raised panel is 0.1 narrower and 0.08 lower than the front, so `size` must exceed both:
    // a 0.14 high drawer keeps a panel of 0.06.
    Model front = extrusion(rectangle(size), 0.022, wood);
    front.add(extrusion(rectangle(size - Vec2{0.1, 0.08}), 0.036, wood.coloured(wood.colour.lighter(0.18)), 0.008));
    front.add(sphere(0.017, material::metal(palette::brass))).at(knob.x, knob.y, 0.034);
    return front;
}

Model book(Random& random, double thickness) {
    const double height = random.range(0.18, 0.27);
    const Colour colour = random.colour().darker(0.15);
    Model book = box({thickness, height, 0.17}, material::leather(colour), 0.004);
    // The pages stand 0.001 above the cover, so that cream shows at the top instead of two faces
    // sharing one plane.
    book.add(box({thickness * 0.7, height + 0.001, 0.15}, material::matte(palette::cream), 0));
    const Material gilt = material::matte(random.chance(0.5) ? palette::brass : palette::cream).inked(0);
    book.add(box({thickness * 0.7, 0.04, 0.002}, gilt, 0)).at(0, height * 0.6, 0.085);
    book.add(box({thickness, 0.007, 0.002}, gilt, 0)).at(0, 0.025, 0.085);
    return book;
}

const Models models{
    {"home/woodenTable", [] { return woodenTable(); }},     {"home/writingDesk", [] { return writingDesk(); }},
    {"home/cupboard", [] { return cupboard(); }},           {"home/bookshelf", [] { return bookshelf(); }},
    {"home/wovenRug", [] { return wovenRug(); }, {20, 45}},
};

} // namespace

Model woodenTable(Vec3 size, Colour legs) {
    // `height` is the underside of the top, 0.71 for the default table. The leg profile is given
    // in fractions of it, so the turnings keep their places at other heights.
    const Material painted = material::paintedWood(legs);
    const double height = size.y - 0.04;
    const Model leg = lathe({{0.018, 0},
                             {0.034, height * 0.62},
                             {0.022, height * 0.68},
                             {0.038, height * 0.73},
                             {0.03, height * 0.78},
                             {0.036, height * 0.8},
                             {0.036, height}},
                            painted);
    Model table = box({size.x, 0.04, size.z}, material::planks()).at(0, height, 0);
    table.add(box({size.x - 0.14, 0.1, size.z - 0.14}, painted)).at(0, height - 0.1, 0);
    // The loop takes the two ends in z and `addPair` the two sides in x, which makes four legs.
    for (const double side : {-1, 1}) {
        table.addPair(leg.at(size.x / 2 - 0.08, 0, side * (size.z / 2 - 0.08)));
    }
    return table;
}

Model writingDesk(Colour colour) {
    const Material painted = material::paintedWood(colour, 0.2);
    Model desk = box({1.3, 0.04, 0.65}, material::wood()).at(0, 0.71, 0);
    desk.add(block({0.18, 0.04, -0.3}, {0.62, 0.71, 0.29}, painted));
    desk.add(block({0.2, 0, -0.28}, {0.6, 0.04, 0.25}, material::wood(palette::brown)));
    // Fronts 0.19 high at a pitch of 0.21 leave gaps of 0.02. Their centres at 0.17, 0.38 and 0.59
    // fill the pedestal from 0.075 to 0.685.
    desk.addRow(panelledFront({0.38, 0.19}, {}, painted).at(0.4, 0.17, 0.295), 3, {0, 0.21, 0});
    desk.addRow(box({0.05, 0.71, 0.05}, painted).at(-0.59, 0, -0.27), 2, {0, 0, 0.54});
    desk.add(block({-0.6, 0.61, -0.28}, {0.18, 0.71, 0.28}, painted));
    return desk;
}

Model cupboard(Vec3 size, Colour colour) {
    const Material painted = material::paintedWood(colour, 0.2);
    Model cupboard = box({size.x, size.y - 0.09, size.z}, painted.coloured(colour.darker(0.15))).at(0, 0.06, 0);
    cupboard.add(box({size.x - 0.04, 0.06, size.z - 0.08}, material::wood(palette::brown)));
    cupboard.add(box({size.x + 0.04, 0.035, size.z + 0.05}, material::wood())).at(0, size.y - 0.035, 0.01);
    // Drawers need a low and deep body. They take 0.17 more from the door height, which leaves a
    // gap of 0.03 between door and drawer.
    const bool hasDrawers = size.y < 1.2 && size.z > 0.4;
    // Bays come out near 0.45 wide: 0.9 gives two doors. The minimum of one keeps a very narrow
    // cupboard from dividing by zero below.
    const int doors = std::max(1, static_cast<int>(std::lround(size.x / 0.45)));
    const double bay = size.x / doors;
    const double doorHeight = size.y - (hasDrawers ? 0.32 : 0.15);
    for (int door = 0; door < doors; ++door) {
        const double x = (door + 0.5) * bay - size.x / 2;
        // Even doors have the knob at the right and odd ones at the left, so neighbours 0 and 1
        // open from the middle. Under drawers the knob moves up, within easier reach.
        const Vec2 knob{(bay / 2 - 0.04) * (door % 2 ? -1 : 1), hasDrawers ? doorHeight * 0.3 : 0};
        cupboard.add(panelledFront({bay - 0.03, doorHeight}, knob, painted))
            .at(x, 0.09 + doorHeight / 2, size.z / 2 + 0.005);
        if (hasDrawers) {
            cupboard.add(panelledFront({bay - 0.03, 0.14}, {}, painted)).at(x, size.y - 0.13, size.z / 2 + 0.005);
        }
    }
    return cupboard;
}

Model bookRow(double width, int seed) {
    Random random(seed);
    Model row;
    // `x` is the left edge of the next book. Stopping 0.06 short of the end leaves room for the
    // thickest one, so no book overshoots; a width of 0.06 or less gives an empty row.
    for (double x = -width / 2; x < width / 2 - 0.06;) {
        const double thickness = random.range(0.028, 0.06);
        // The first book never leans, having no neighbour to lean on. A leaning one first moves
        // 0.06 along, about what the top of a 0.2 high book travels at 17 degrees, and needs 0.2
        // of room for that.
        const bool leans = x < width / 2 - 0.2 && x > -width / 2 && random.chance(0.1);
        x += leans ? 0.06 : 0;
        const double recess = random.spread(0.012);
        row.add(book(random, thickness)).roll(leans ? 17 : 0).at(x + thickness / 2, 0, recess);
        x += thickness + 0.002;
    }
    return row;
}

Model bookshelf(double width, int shelves, int seed) {
    constexpr double pitch = 0.36;
    const Material wood = material::wood(0x8a5a34);
    const double height = shelves * pitch + 0.08;
    Model bookcase = box({width, height, 0.015}, material::planks(palette::brown)).at(0, 0, -0.145);
    bookcase.addPair(box({0.03, height, 0.3}, wood).at(width / 2 - 0.015, 0, 0));
    // One board more than there are shelves closes the top: with four, the last runs from 1.49 to
    // 1.52, the full height.
    bookcase.addRow(box({width + 0.02, 0.03, 0.31}, wood).at(0, 0.05, 0), shelves + 1, {0, pitch, 0});
    Random random(seed);
    for (int shelf = 0; shelf < shelves; ++shelf) {
        const double filled = (width - 0.07) * random.range(0.7, 1);
        // The shift keeps the left end of each row fixed while its length varies. At width 0.9, a
        // row of 0.6 is centred at -0.115 and so starts at -0.415, just inside the side board at
        // -0.42.
        bookcase.add(bookRow(filled, random.seed())).at((filled - width + 0.07) / 2, 0.08 + shelf * pitch, 0.04);
    }
    return bookcase;
}

Model wovenRug(Vec2 size, Colour colour) {
    // The canvas has the 3:2 shape of the default rug, one unit to 0.01.
    Canvas weave(180, 120, 512);
    weave.fill(colour).frame({7, 7}, {166, 106}, 5, palette::cream).frame({16, 16}, {148, 88}, 4, palette::navy);
    const auto diamond = [&](Vec2 centre, double reach, Colour dye) {
        weave.polygon({centre + Vec2{-reach * 0.75, 0}, centre + Vec2{0, -reach}, centre + Vec2{reach * 0.75, 0},
                       centre + Vec2{0, reach}},
                      dye);
    };
    for (const double x : {46, 90, 134}) {
        // Largest first, as each diamond covers the middle of the last; the smallest in the rug's
        // own colour looks like a hole.
        for (const auto& [reach, dye] :
             {std::pair{30, palette::mustard}, {22, palette::navy}, {14, palette::cream}, {7, colour}}) {
            diamond({x, 60}, reach, dye);
        }
    }
    for (double x = 30; x < 160; x += 12) {
        diamond({x, 25}, 4, palette::cream);
        diamond({x, 95}, 4, palette::cream);
    }
    Model rug = extrusion(rectangle(size, 0.02), 0.012, material::cloth(colour).dirty(0.3).printed(weave))
                    .tilt(-90)
                    .at(0, 0.006, 0);
    Model fringe;
    // The count is cut to a whole number: a rug 1.0 deep gets 33 tassels. Each reaches 0.005 under
    // the rug, so no gap shows.
    fringe.addRow(box({0.07, 0.005, 0.012}, material::cloth(palette::cream).inked(0.2), 0),
                  static_cast<int>(size.y / 0.03), {0, 0, 0.03});
    rug.addPair(fringe.at(size.x / 2 + 0.03, 0, 0.015 - size.y / 2));
    return rug;
}

} // namespace painter
