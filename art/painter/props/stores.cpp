/*
 * Builds a container, crates, pallets, a skip and lockers by placing small parts into a Model. The
 * helpers in the unnamed namespace make one wall, door or stencil at its own origin, and the
 * public functions repeat, mirror and turn these into place. Chained steps such as turn, mirror
 * and at take effect in the order written, so a door swings about its hinge before it is moved to
 * its frame. Boxes are centred in x and z and stand on y 0.
 */
#include "props/stores.h"

#include "props/scrap.h"

namespace painter {
namespace {

/// Steel with square ribs, in the x-y plane.
Model ribbedWall(double width, double height, const Material& material) {
    // Rounding down to whole ribs lets the wave start and end on a crest: a width of 6 gives 21
    // ribs, 2.3 gives 8. A width under 0.28 would give none, and so no columns for the surface.
    const int ribs = static_cast<int>(width / 0.28);
    const auto point = [&](double u, double v) {
        // The cosine swings by 0.04 but is cut off at 0.022, which makes flat faces with steep
        // flanks.
        return Vec3{(u - 0.5) * width, v * height, std::clamp(0.04 * cosine(360 * u * ribs), -0.022, 0.022)};
    };
    return surface(point, ribs * 8, 1, material.inked(0.25));
}

/// Hinged at x = 0 and reaching towards +x.
Model containerDoor(const Material& paint) {
    const Material bars = material::galvanised(0.35);
    // At 1.11 wide, two doors hung at x -1.12 and 1.12 close with a gap of 0.02 between them.
    Model door = block({0, 0.17, -0.03}, {1.11, 2.46, 0.01}, paint);
    door.addRow(block({0.08, 0.3, 0}, {1.03, 0.58, 0.035}, paint, 0.015), 5, {0, 0.43, 0});
    for (const double x : {0.4, 0.88}) {
        door.add(rod({x, 0.1, 0.06}, {x, 2.53, 0.06}, 0.018, bars));
        door.add(beam({x, 1.08, 0.08}, {x - 0.3, 1.05, 0.07}, 0.015, 0.04, bars));
        door.addRow(box({0.1, 0.06, 0.08}, bars).at(x, 0.25, 0.04), 4, {0, 0.68, 0});
    }
    door.addRow(cylinder(0.03, 0.14, paint).at(0, 0.35, 0.02), 4, {0, 0.6, 0});
    return door;
}

Canvas shippingMark() {
    Canvas mark(300, 100, 512);
    mark.ring({48, 50}, 40, 8, palette::cream).polygon(star(4, 34, 10, {48, 50}), palette::cream);
    mark.text("VELMORA", {198, 38}, 38, palette::cream, {.width = 190});
    return mark.text("204 771-6", {198, 80}, 17, palette::cream, {.face = Face::Mono}).weather(0.2);
}

/// One side of a crate, in the x-y plane with its braces to the front.
Model slattedSide(double width, double height, const Material& wood) {
    const int slats = std::max(2, static_cast<int>(height / 0.14));
    // Stretching the pitch fills the height exactly: 0.6 gives 4 slats at 0.15, of which 0.01
    // stays open between them.
    const double pitch = height / slats;
    const double edge = width / 2 - 0.035;
    const Material brace = wood.coloured(wood.colour.darker(0.15));
    Model side;
    // The slats' front lies at z -0.018 and the braces' front at 0, so a side placed at half the
    // crate's size ends flush with it, and the stencil goes 0.018 further in.
    side.addRow(box({width, pitch - 0.01, 0.016}, wood, 0).at(0, 0, -0.026), slats, {0, pitch, 0});
    side.addPair(box({0.07, height, 0.02}, brace, 0).at(edge, 0, -0.01));
    side.addRow(box({width - 0.14, 0.06, 0.02}, brace, 0).at(0, 0, -0.01), 2, {0, height - 0.06, 0});
    side.addRow(Model(prism(6, 0.007, 0.004, material::iron()).tilt(90).at(edge, 0.03, 0)), 2, {0, height - 0.06, 0});
    return side;
}

Canvas thisWayUp() {
    Canvas mark(100, 60, 192);
    for (const double x : {14, 36}) {
        mark.polygon({{x, 6}, {x + 10, 22}, {x + 3, 22}, {x + 3, 46}, {x - 3, 46}, {x - 3, 22}, {x - 10, 22}},
                     palette::black);
    }
    return mark.box({4, 50}, {42, 5}, palette::black).text("16", {76, 32}, 26, palette::maroon).weather(0.25);
}

Model lockerDoor(const Material& paint, int number) {
    Model door = block({0, 0.12, 0}, {0.37, 1.77, 0.02}, paint);
    for (const double y : {0.25, 1.42}) {
        door.addRow(box({0.22, 0.012, 0.01}, material::matte(palette::black), 0).at(0.185, y, 0.018), 4, {0, 0.04, 0});
    }
    door.add(box({0.025, 0.13, 0.03}, material::steel())).at(0.32, 0.92, 0.03);
    const Canvas tag =
        Canvas(50, 30, 64).fill(palette::cream).text(std::to_string(number), {25, 15}, 18, palette::black);
    door.add(panel(tag, 0.08)).at(0.185, 1.67, 0.022);
    return door;
}

// Lambdas are needed because default arguments are lost when a function is passed by name.
const Models models{
    {"stores/container", [] { return shippingContainer(palette::blue, 0, 100); }},
    {"stores/crate", [] { return crate(); }},
    {"stores/pallets", [] { return palletStack(); }},
    {"stores/skip", [] { return scrapSkip(); }},
    {"stores/lockers", [] { return lockers(3, palette::teal, 1); }},
};

} // namespace

Model shippingContainer(Colour colour, double leftDoor, double rightDoor, double length) {
    static const Model mark = decal(shippingMark(), 2.2, 0.06);
    const Material paint = material::paint(colour, 0.28);
    const double end = length / 2;
    Model side;
    side.add(ribbedWall(length, 2.5, paint)).turn(90).at(1.18, 0.05, 0);
    side.add(mark).turn(90).at(1.2, 1.7, 0);
    side.addRow(block({1.1, 0, -end}, {1.22, 0.14, end}, paint), 2, {0, 2.46, 0});
    side.addRow(block({1.1, 0, -end}, {1.225, 2.6, 0.14 - end}, paint), 2, {0, 0, length - 0.14});
    Model container;
    container.addPair(side);
    container.add(ribbedWall(2.3, 2.5, paint)).at(0, 0.05, 0.04 - end);
    container.add(ribbedWall(length, 2.3, paint)).tilt(-90).turn(90).at(1.15, 2.56, 0);
    container.add(block({-1.15, 0, -end}, {1.15, 0.15, end - 0.02}, material::planks(palette::brown)));
    container.addRow(block({-1.2, 2.46, -end}, {1.2, 2.6, 0.12 - end}, paint), 2, {0, 0, length - 0.12});
    container.add(containerDoor(paint)).turn(-leftDoor).at(-1.12, 0, end);
    // Mirroring after the turn lets the same negative angle swing this door outwards too, on the
    // opposite hinge.
    container.add(containerDoor(paint)).turn(-rightDoor).mirror().at(1.12, 0, end);
    return container;
}

Model crate(Vec3 size, Lid lid, Colour colour) {
    static const Model mark = decal(thisWayUp(), 1, 0.08);
    const Material wood = material::wood(colour);
    Model crate = box({size.x - 0.04, 0.03, size.z - 0.04}, wood, 0);
    crate.addRing(slattedSide(size.x, size.y, wood).at(0, 0, size.z / 2), 2);
    crate.addRing(slattedSide(size.z, size.y, wood).turn(90).at(size.x / 2, 0, 0), 2);
    if (lid == Lid::On) {
        crate.add(slattedSide(size.x, size.z, wood)).tilt(-90).at(0, size.y + 0.005, size.z / 2);
    }
    // The stencil is 1 wide before scaling, so the factor is its width: 0.4 on the default crate,
    // where half of 0.8 is less than 0.9 of 0.6.
    crate.add(mark).scale(std::min(size.x * 0.5, size.y * 0.9)).at(0, size.y / 2, size.z / 2 - 0.018);
    return crate;
}

// The layers add up from the ground: runner board 0.02, blocks 0.08, cross boards 0.02 and deck
// 0.02 make 0.14, the step palletStack uses.
Model pallet(Colour colour) {
    const Material wood = material::wood(colour).dirty(0.4);
    Model runner = box({1.2, 0.02, 0.1}, wood, 0);
    runner.addRow(box({0.12, 0.08, 0.1}, wood, 0).at(-0.54, 0.02, 0), 3, {0.54, 0, 0});
    Model pallet;
    pallet.addRow(runner.at(0, 0, -0.35), 3, {0, 0, 0.35});
    pallet.addRow(box({0.12, 0.02, 0.8}, wood, 0).at(-0.54, 0.1, 0), 3, {0.54, 0, 0});
    pallet.addRow(box({1.2, 0.02, 0.115}, wood, 0).at(0, 0.12, -0.342), 5, {0, 0, 0.171});
    return pallet;
}

Model palletStack(int pallets, int seed) {
    Random random(seed);
    Model stack;
    for (int index = 0; index < pallets; ++index) {
        // Drawn in the order written: colour, turn, offset. A taller stack from the same seed
        // keeps the same pallets at the bottom.
        stack.add(pallet(random.pick({palette::timber, palette::driftwood, palette::tan, palette::blue.faded()})))
            .turn(random.spread(8))
            .at(random.inDisc(0.06) + Vec3{0, index * 0.14, 0});
    }
    return stack;
}

Model scrapSkip(Colour colour, int seed) {
    const Material paint = material::paint(colour, 0.38);
    const Outline profile{{-1.5, 1.2}, {-0.95, 0}, {0.95, 0}, {1.5, 1.2}};
    Model side = extrusion(profile, 0.04, paint);
    side.add(beam({-1.5, 1.17, 0.03}, {1.5, 1.17, 0.03}, 0.08, 0.09, paint));
    side.addRow(box({0.08, 1.15, 0.08}, paint).at(-0.7, 0, 0.03), 3, {0.7, 0, 0});
    Model skip;
    skip.addRing(side.at(0, 0, 0.78), 2);
    // The end plate follows the profile's slope from (0.95, 0) to (1.5, 1.2): its length is 1.32
    // and its lean 24.6 degrees, the arctangent of 0.55 / 1.2. Change the profile and both need
    // working out again.
    skip.addPair(box({0.04, 1.32, 1.56}, material::hazard(0.4)).roll(-24.6).at(0.95, 0, 0));
    skip.add(scrapHeap(1.9, 0.7, seed)).scale(1.35, 1, 0.8).at(0, 0.9, 0);
    return skip;
}

Model lockers(int count, Colour colour, int openOne) {
    const Material paint = material::paint(colour, 0.25);
    const double half = count * 0.2;
    Model row = block({-half, 0, -0.225}, {half, 1.8, -0.21}, paint);
    // Neighbours share an upright, hence one more than the lockers: three lockers have them at
    // -0.6, -0.2, 0.2 and 0.6.
    row.addRow(box({0.02, 1.8, 0.45}, paint).at(-half, 0, 0), count + 1, {0.4, 0, 0});
    row.add(box({2 * half, 0.11, 0.44}, paint));
    row.addRow(box({2 * half, 0.02, 0.44}, paint).at(0, 1.38, 0), 2, {0, 0.4, 0});
    for (int index = 0; index < count; ++index) {
        // A door of 0.37 leaves 0.015 on either side of its 0.4 bay. An openOne outside 0 to count
        // - 1 matches no door, so the row stays shut.
        row.add(lockerDoor(paint, index + 11))
            .turn(index == openOne ? -110 : 0)
            .at(index * 0.4 - half + 0.015, 0, 0.22);
    }
    return row;
}

} // namespace painter
