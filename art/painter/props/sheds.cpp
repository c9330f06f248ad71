/*
 * Builds sheds, single walls, tin roofs, shelters and plank doors out of boxes, beams and
 * extrusions. A shed starts as its floor; four walls are made along x, turned and moved to their
 * sides, and the roof goes on last. One height function shapes the tops of the four walls and the
 * roof is worked out from the same rise, so that they meet. A wall is built from narrow strips
 * that leave out the openings as they are made. Colours and wear come from seeded generators, so
 * the order of the draws is part of the result.
 */
#include "props/sheds.h"

#include "props/scrap.h"
#include "props/variants.h"

namespace painter {
namespace {

const Material framing = material::wood(0x7d5f40);

/// The height of a wall at a place along it.
using WallTop = std::function<double(double)>;

// The origin is the middle of the opening's lower edge, with +z outside. A sill above 0 gets
// crossed bars and a pane. At 0 a door is hung, unless `door` is negative, which leaves the bare
// frame.
Model windowOrDoor(const WallOpening& opening, Colour trim, Colour wall) {
    const Material paint = material::paintedWood(trim, 0.3);
    const auto [width, height] = opening.size;
    Model frame;
    frame.addPair(box({0.09, height, 0.13}, paint).at(width / 2 + 0.03, 0, 0));
    frame.add(box({width + 0.24, 0.1, 0.15}, paint)).at(0, height - 0.01, 0);
    if (opening.sill > 0) {
        frame.add(box({width + 0.26, 0.05, 0.24}, paint)).at(0, -0.04, 0);
        frame.add(box({0.035, height, 0.04}, paint));
        frame.add(box({width, 0.035, 0.04}, paint)).at(0, height / 2, 0);
        frame.add(facet(atDepth(rectangle(opening.size, 0, {0, height / 2}), 0), material::glass().dirty(0.3)));
    } else if (opening.door >= 0) {
        // The leaf is 0.03 narrower than the hole and hinged 0.015 in from its left edge: in a 0.9
        // wide doorway it reaches from -0.435 to 0.435. The turn has to come before the move,
        // because plankDoor has its hinge at x = 0.
        frame.add(plankDoor({width - 0.03, height - 0.03}, wall.mixed(palette::teal, 0.75)))
            .turn(-opening.door)
            .at(0.015 - width / 2, 0.02, 0.05);
    }
    return frame.at(opening.along, opening.sill, 0);
}

/// Fills the wall from `left` to `right` with uprights, leaving out the openings.
void addStrip(Model& wall, Vec2 span, const WallTop& top, const std::vector<WallOpening>& openings, double thickness,
              const Material& material, double depth) {
    const auto piece = [&](double foot, double leftTop, double rightTop) {
        wall.add(extrusion({{span.x, foot}, {span.y, foot}, {span.y, rightTop}, {span.x, leftTop}}, thickness, material,
                           0))
            .at(0, 0, depth);
    };
    double foot = 0;
    for (const WallOpening& opening : openings) {
        // Only the strip's middle is tested, so a strip is cut across its whole width or not at
        // all. With a sill of 1.1 and a height of 0.8, one piece fills 0 to 1.1 and the last one
        // starts at 1.9.
        if (std::abs((span.x + span.y) / 2 - opening.along) < opening.size.x / 2) {
            if (opening.sill > 0) {
                piece(0, opening.sill, opening.sill);
            }
            foot = opening.sill + opening.size.y;
        }
    }
    if (foot < std::min(top(span.x), top(span.y))) {
        piece(foot, top(span.x), top(span.y));
    }
}

Model wallOf(double width, const WallTop& top, const std::vector<WallOpening>& openings, const Shed& style, int seed) {
    Random random(seed);
    const bool tin = style.cladding == Cladding::Tin;
    // The break at 0 puts the edge of a strip under a gable's peak. A strip's top is a straight
    // line between its two edges, so one that spanned the peak would cut it off.
    std::vector<double> breaks{-width / 2, 0, width / 2};
    Model wall;
    for (const WallOpening& opening : openings) {
        breaks.insert(breaks.end(), {opening.along - opening.size.x / 2, opening.along + opening.size.x / 2});
        wall.add(windowOrDoor(opening, style.trim, style.colour));
    }
    std::ranges::sort(breaks);
    for (std::size_t run = 1; run < breaks.size(); ++run) {
        const double reach = breaks[run] - breaks[run - 1];
        // Taking off 0.01 keeps rounding from adding a strip when the run divides evenly, and
        // gives no strips for an empty run, as when an opening's edge falls on 0. A run of 0.75 in
        // boards comes to 3.94, so 4 strips of 0.1875.
        const int strips = static_cast<int>(std::ceil(reach / (tin ? 0.9 : 0.19) - 0.01));
        for (int strip = 0; strip < strips; ++strip) {
            const double left = breaks[run - 1] + reach * strip / strips;
            const Colour colour = random.chance(0.1) ? palette::driftwood : style.colour.faded(random.range(0.05, 0.3));
            const Material skin = tin ? material::corrugated(colour, random.range(0.25, 0.5))
                                      : material::paintedWood(colour, random.range(0.2, 0.42));
            // The 0.004 is the crack between strips, and every second strip stands 0.014 further
            // out.
            addStrip(wall, {left, left + reach / strips - 0.004}, top, openings, 0.024, skin, strip % 2 * 0.014);
        }
    }
    // A wall 4 wide gets 5 bays and so 6 studs, from -1.95 to 1.95; the 0.1 keeps the outer ones
    // within the wall's ends. They go through addStrip too, so that they don't cross a window.
    const int bays = static_cast<int>(std::ceil(width / 0.9));
    for (int stud = 0; stud <= bays; ++stud) {
        const double x = (width - 0.1) * (static_cast<double>(stud) / bays - 0.5);
        addStrip(wall, {x - 0.03, x + 0.03}, top, openings, 0.08, framing, -0.055);
    }
    // This rail is level, so it hangs from the lower of the two corners; otherwise it would stick
    // out above a lean-to's side wall.
    wall.add(box({width, 0.09, 0.08}, framing)).at(0, std::min(top(-width / 2), top(width / 2)) - 0.1, -0.055);
    for (const double corner : {-width / 2, width / 2}) {
        wall.add(box({0.12, top(corner), 0.07}, material::paintedWood(style.trim, 0.35))).at(corner, 0, 0.01);
    }
    return wall;
}

double degreesOfSlope(double rise, double run) {
    return std::atan2(rise, run) * 180 / pi;
}

Model roofOf(const Shed& style, double rise) {
    const auto [width, height, depth] = style.size;
    Model roof;
    if (style.roof == RoofShape::Gable) {
        // The 0.35 is the overhang past the eaves. A shed 4 wide rises by 0.8, so each half is
        // 2.15 + 0.35 long and tilted by 21.8 degrees.
        const double slope = std::hypot(width / 2, rise) + 0.35;
        for (const int side : {0, 1}) {
            // Moving the half by half its length puts one edge on the origin, so the tilt swings
            // it about the ridge and not about its middle.
            const Model half = tinRoof({depth + 0.6, slope}, style.roofColour, style.seed + side).at(0, 0, slope / 2);
            roof.add(half).tilt(degreesOfSlope(rise, width / 2)).turn(90 + side * 180).at(0, height + rise + 0.04, 0);
        }
        roof.add(rod({0, 0, -depth / 2 - 0.32}, {0, 0, depth / 2 + 0.32}, 0.06, material::galvanised(0.5)))
            .at(0, height + rise + 0.05, 0);
    } else if (style.roof == RoofShape::LeanTo) {
        // This roof tilts about its middle, hence half the rise. The minus lifts the +z edge, the
        // side where `shed` makes the walls higher.
        roof.add(tinRoof({width + 0.5, depth + 0.8}, style.roofColour, style.seed))
            .tilt(-degreesOfSlope(rise, depth))
            .at(0, height + rise / 2 + 0.04, 0);
    }
    return roof;
}

const Models models{
    {"shed/boards", [] { return shed(); }},
    {"shed/tin", [] { return shed({.cladding = Cladding::Tin, .colour = palette::sky, .roof = RoofShape::LeanTo}); }},
    {"shed/any", [] { return anyShack(3); }},
    {"shed/shelter", [] { return openShelter(); }},
};

} // namespace

Model shed(const Shed& style) {
    const double width = style.size.x;
    const double depth = style.size.z;
    const double rise = style.roof == RoofShape::Gable ? width / 5 : style.roof == RoofShape::LeanTo ? depth / 7 : 0;
    // With a width of 4, a gable gives 3.3 at x = 0 and 2.5 at x = 2; a lean-to climbs from back
    // to front. Without a roof the rise is 0 and the walls are level.
    const auto heightAt = [&](Vec3 point) {
        return style.size.y +
               rise * (style.roof == RoofShape::Gable ? 1 - std::abs(point.x) * 2 / width : point.z / depth + 0.5);
    };
    Model building = box({width, 0.04, depth}, material::planks(0x80674a).dirty(0.5));
    int heading = 0;
    // The order has to match the headings 0, 90, 180 and 270.
    for (const auto* openings : {&style.front, &style.right, &style.back, &style.left}) {
        const bool gableEnd = heading % 180 == 0;
        const Vec3 middle = around((gableEnd ? depth : width) / 2, heading);
        // This refers to the loop's own variables, so it must be used before `heading` moves on.
        // wallOf calls it and doesn't keep it.
        const WallTop top = [&](double along) { return heightAt(middle + around(along, heading + 90)); };
        building.add(wallOf(gableEnd ? width : depth, top, *openings, style, style.seed + heading))
            .turn(heading)
            .at(middle);
        heading += 90;
    }
    building.add(roofOf(style, rise));
    return building;
}

Model anyShack(int seed) {
    static const auto shacks = variants<8>([](int index) {
        // The fields are initialised in the order written, so moving or adding a draw changes the
        // shacks.
        Random random(index);
        Model shack = shed({.size = {random.range(3.6, 5), 2.5, 3},
                            .cladding = random.pick({Cladding::Boards, Cladding::Tin}),
                            .colour = random.colour(),
                            .roofColour = random.pick({palette::silver, palette::rust, palette::green}),
                            .roof = random.pick({RoofShape::Gable, RoofShape::LeanTo}),
                            .seed = index});
        // The pipe starts at the eaves, below either kind of roof, and comes out through it to end
        // at 3.8, just under its cap.
        shack.add(cylinder(0.08, 1.3, material::iron(0.5))).at(1, 2.5, -0.5);
        shack.add(cone(0.18, 0.01, 0.12, material::iron(0.5))).at(1, 3.82, -0.5);
        return shack;
    });
    return shacks(seed);
}

Model shedWall(Vec2 size, Cladding cladding, Colour colour, const std::vector<WallOpening>& openings, Colour trim,
               int seed) {
    // wallOf reads only the cladding and the two colours from this style, so its default size and
    // roof have no effect.
    return wallOf(
        size.x, [&](double) { return size.y; }, openings, {.cladding = cladding, .colour = colour, .trim = trim}, seed);
}

Model tinRoof(Vec2 size, Colour colour, int seed) {
    Random random(seed);
    // A roof 3.6 wide gets 4 sheets at a pitch of 0.9. Each is 0.06 wider than the pitch to
    // overlap its neighbours, and every second one lies 0.012 higher so that the overlaps don't
    // run into each other.
    const int sheets = std::max(1, static_cast<int>(size.x / 0.85));
    const double pitch = size.x / sheets;
    const Model sheet = tinSheet({pitch + 0.06, size.y});
    Model roof;
    for (int index = 0; index < sheets; ++index) {
        const Colour tone = random.chance(0.2) ? random.colour().faded() : colour;
        roof.add(sheet.madeOf(material::paint(tone, random.range(0.3, 0.6)).inked(0.6)))
            .tilt(-90)
            .at((index + 0.5) * pitch - size.x / 2, 0.03 + index % 2 * 0.012, size.y / 2 + random.spread(0.05));
    }
    roof.addRow(box({0.06, 0.12, size.y - 0.1}, framing).at(0.04 - size.x / 2, -0.14, 0), sheets + 1,
                {(size.x - 0.08) / sheets, 0, 0});
    roof.addRow(box({size.x, 0.04, 0.08}, framing).at(0, -0.04, 0.2 - size.y / 2), 3, {0, 0, size.y / 2 - 0.2});
    return roof;
}

Model openShelter(Vec3 size, Colour roof, int seed) {
    constexpr double fall = 0.4;
    const int bays = static_cast<int>(std::ceil(size.x / 5));
    Model shelter;
    for (const double side : {-1.0, 1.0}) {
        // The posts stop 0.12 below the roof's line, which leaves room for its rafters. By default
        // that is 3.08 at the front and 2.68 at the back.
        const double height = size.y + (side > 0 ? fall : 0) - 0.12;
        const double z = side * size.z / 2;
        shelter.addRow(box({0.14, height, 0.14}, framing).at(-size.x / 2, 0, z), bays + 1, {size.x / bays, 0, 0});
        shelter.add(box({size.x + 0.3, 0.16, 0.1}, framing)).at(0, height - 0.16, z);
        shelter.addPair(
            beam({size.x / 2, height - 0.75, z}, {size.x / 2 - 0.65, height - 0.1, z}, 0.07, 0.08, framing));
    }
    shelter.add(tinRoof({size.x + 0.6, size.z + 0.7}, roof, seed))
        .tilt(-degreesOfSlope(fall, size.z))
        .at(0, size.y + fall / 2, 0);
    return shelter;
}

Model plankDoor(Vec2 size, Colour colour) {
    const Material paint = material::paintedWood(colour, 0.3);
    const int boards = std::max(2, static_cast<int>(size.x / 0.16));
    const double pitch = size.x / boards;
    Model door;
    door.addRow(box({pitch - 0.006, size.y, 0.025}, paint).at(pitch / 2, 0, 0), boards, {pitch, 0, 0});
    Model ledge = block({0.02, 0, 0.01}, {size.x - 0.02, 0.12, 0.035}, paint);
    ledge.add(extrusion({{0, 0.02}, {0.36, 0.06}, {0, 0.1}}, 0.01, material::iron(0.4), 0)).at(0, 0, 0.04);
    // The ledges start 0.22 from the bottom and end 0.22 from the top. The brace runs between
    // them, so the three distances change together.
    door.addRow(ledge.at(0, 0.22, 0), 2, {0, size.y - 0.56, 0});
    door.add(beam({0.08, 0.36, 0.022}, {size.x - 0.08, size.y - 0.36, 0.022}, 0.022, 0.1, paint));
    door.add(torus(0.06, 0.009, material::iron(), 180)).roll(90).at(size.x - 0.09, size.y / 2, 0.015);
    return door;
}

} // namespace painter
