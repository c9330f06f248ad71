/*
 * Builds an old bus in metres, with the front at +z and the passenger doors on the +x side. Sides,
 * roof, front, back and running gear are each made in a convenient frame and then turned and moved
 * to their place. They fit because they share the heights and lengths below, so a seam is moved by
 * changing a constant. `oldBus` puts them together, with one unbroken side at -x and a side in
 * pieces round the doors at +x.
 */
#include "landmarks/fittings.h"
#include "landmarks/palace.h"

namespace painter {
namespace {

using namespace fitting;

constexpr double halfWidth = 1.3;
constexpr double halfLength = 5.4;
constexpr double skirt = 0.5;
constexpr double waist = 1.78;
constexpr double cantRail = 2.9;
constexpr double frontAxle = 3.6;
constexpr double rearAxle = -3.2;

Material cream() {
    return material::paint(palette::cream, 0.13, 0.4);
}

Outline wheelArch(double place) {
    // Runs from 168 down to 12 degrees, so from lower to higher x, as `busSide` needs for its
    // lower edge. The ends are at 0.38 + 0.56 sin 12 = 0.496, practically on the skirt at 0.5.
    return arc({place, 0.38}, 0.56, 168, 12);
}

/// The wall between two places along the bus, with x for z: colour up to the waist, and windows above.
Model busSide(double from, double to, int windowCount, const Material& paint) {
    Outline lower{{from, skirt}};
    // The axles must be listed from back to front, because the edge is drawn in that order. Only
    // those within the piece get an arch: -5.4 to -0.5 has the rear one, 0.5 to 4.4 the front one.
    for (const double axle : {rearAxle, frontAxle}) {
        if (from < axle && axle < to) {
            lower = joined({lower, wheelArch(axle)});
        }
    }
    // Windows share the length evenly with 0.18 between them: nine over 10.8 give a pitch of 1.2
    // and panes 1.02 wide.
    const double pitch = (to - from) / windowCount;
    std::vector<Outline> windows;
    Model side;
    for (int index = 0; index < windowCount; ++index) {
        const double middle = from + pitch * (index + 0.5);
        windows.push_back(rectangle({pitch - 0.18, 0.85}, 0.12, {middle, 2.33}));
        side.add(box({pitch - 0.18, 0.025, 0.04}, material::steel())).at(middle, 2.5, 0);
        side.add(rivets({middle - pitch / 2 + 0.04, 1.05, -0.025}, {middle - pitch / 2 + 0.04, 1.7, -0.025}, 7, paint,
                        0.012));
    }
    side.add(wall(joined({lower, {{to, skirt}, {to, waist}, {from, waist}}}), {}, paint));
    side.add(wall(opening({from, waist}, {to, cantRail}, 0), windows, cream()));
    side.addRow(beam({from, 1.2, -0.03}, {to, 1.2, -0.03}, 0.03, 0.05, material::paint(palette::maroon)), 3,
                {0, 0.28, 0});
    side.add(block({from, busFloorHeight, 0.025}, {to, waist, 0.045}, material::planks(palette::timber)));
    // After this turn local x runs along the bus and local -z faces out. That is why the trim and
    // rivets above have negative z, and the inner planks positive.
    return side.turn(-90).at(halfWidth, 0, 0);
}

/// Hinged at the origin, and reaching along +x.
Model busDoor(double width, const Material& paint) {
    Model door =
        wall(opening({0, 0.9}, {width, cantRail - 0.02}, 0.03), {opening({0.1, 1.85}, {width - 0.1, 2.72})}, paint);
    door.add(capsule({width - 0.08, 1.5, 0.05}, {width - 0.08, 1.7, 0.05}, 0.016, material::chrome()));
    door.add(capsule({width - 0.08, 1.5, -0.05}, {width - 0.08, 1.7, -0.05}, 0.016, material::chrome()));
    door.addRow(cylinder(0.035, 0.14, material::iron()).at(0, 1.15, 0), 3, {0, 0.7, 0});
    return door;
}

Model busRoof() {
    // The corner of the roof is a quarter circle that rises from the cant rail to the ceiling;
    // `flat` is what remains of the half width for the level part.
    constexpr double bend = busCeilingHeight - cantRail;
    constexpr double flat = halfWidth - bend;
    const Outline cove = joined({arc({}, bend + 0.04, 0, 90, 7), arc({}, bend - 0.02, 90, 0, 7)});
    Model roof;
    roof.addPair(extrusion(cove, 2 * halfLength, cream()).at(flat, cantRail, 0));
    // The hole takes the trapdoor's z as its second coordinate, which the tilt then lays along the
    // bus.
    roof.add(extrusion(rectangle({2 * flat, 2 * halfLength}),
                       {rectangle({0.8, 0.8}, 0, {busTrapdoor.x, busTrapdoor.z})}, 0.05, cream(), 0))
        .tilt(90)
        .at(0, busCeilingHeight + 0.015, 0);
    const Outline gable = symmetric(joined({{{0, 0}}, arc({flat, 0}, bend + 0.04, 0, 90, 7), {{0, bend + 0.04}}}));
    roof.addRing(extrusion(gable, 0.3, cream(), 0.1).at(0, cantRail - 0.01, halfLength - 0.05), 2);
    const Path hoop{
        {-1.25, waist, 0}, {-1.25, busCeilingHeight - 0.03, 0}, {1.25, busCeilingHeight - 0.03, 0}, {1.25, waist, 0}};
    // These follow the window posts on the +x side, such as -5.4 + 1.225 = -4.175 and 0.5 + 1.3 =
    // 1.8. They are not derived, so they must be changed along with the window counts in `oldBus`.
    for (const double place : {-4.17, -2.95, -1.72, -0.55, 1.8, 3.1, 4.35}) {
        roof.add(bentTube(hoop, 0.025, bend, material::paint(palette::maroon, 0.1))).at(0, 0, place);
    }
    return roof;
}

Model busFront(const Material& paint) {
    const Material chrome = material::chrome().rusty(0.15);
    Model front;
    front.add(wall(opening({-halfWidth, waist}, {halfWidth, cantRail}, 0),
                   {opening({-1.2, 1.87}, {-0.04, 2.8}, 0.16), opening({0.04, 1.87}, {1.2, 2.8}, 0.16)}, cream()));
    front.add(block({-1.33, skirt, -0.12}, {1.33, waist + 0.04, 0.24}, paint, 0.16));
    front.add(louvres({1.1, 0.55}, 6, chrome)).at(0, 1.12, 0.24);
    front.addPair(roundLamp(0.16).at(0.92, 1.15, 0.26));
    front.addPair(roundLamp(0.06, palette::orange).at(0.92, 1.5, 0.25));
    front.add(box({2.75, 0.2, 0.2}, chrome, 0.07)).at(0, skirt, 0.28);
    front.add(panel(Canvas(120, 24).fill(palette::black).text("13", {60, 12}, 16, palette::cream), 0.95))
        .at(0, 3.02, 0.105);
    front.addPair(rod({0.5, 1.86, 0.05}, {0.85, 2.35, 0.05}, 0.01, material::rubber()));
    front.addPair(rod({1.3, 2.7, 0}, {1.55, 2.5, 0.15}, 0.012, chrome));
    front.addPair(box({0.18, 0.32, 0.04}, chrome, 0.018).at(1.55, 2.2, 0.15));
    front.add(block({-1.25, 1.5, -0.42}, {0.2, 1.85, -0.05}, material::paint(palette::maroon, 0.1), 0.07));
    front.addRow(gauge(0.06, 0).turn(180).at(-1, 1.7, -0.425), 4, {0.2, 0, 0});
    front.add(steeringWheel(0.27, 0.95)).tilt(-25).at(-0.7, 1.85, -0.68).named("steering wheel");
    front.add(seat(0.55, palette::pine)).at(-0.7, 1.3, -1.25).named("driver's seat");
    front.add(cylinder(0.12, 0.36, material::iron())).at(-0.7, busFloorHeight, -1.25);
    // Everything above has the windscreen at z = 0 with the outside at +z, so the dashboard, wheel
    // and seat have negative z.
    return front.at(0, 0, halfLength);
}

Model busBack(const Material& paint) {
    Model half;
    half.add(wall(opening({0.45, waist}, {halfWidth, cantRail}, 0), {opening({0.56, 1.95}, {1.18, 2.72})}, cream()));
    half.add(wall(opening({0.45, skirt}, {halfWidth, waist}, 0), {}, paint));
    half.addRow(roundLamp(0.08, palette::red).at(1, 1.2, 0.08), 2, {0, 0.24, 0});
    Model back;
    back.addPair(half);
    // Hinged at -0.45 and 0.9 wide, the door fills the gap between the two halves. The final turn
    // moves the hinge to +0.45.
    back.add(busDoor(0.9, paint)).at(-0.45, 0, 0).named("back door");
    back.add(box({2.7, 0.4, 0.2}, material::iron(0.5), 0.05)).at(0, skirt, 0.05);
    return back.turn(180).at(0, 0, -halfLength);
}

Model runningGear(const Bus& bus) {
    const Model tire = wheel(0.46, 0.32, palette::cream);
    Model gear;
    gear.add(block({-1.28, busFloorHeight - 0.04, -halfLength}, {1.28, busFloorHeight, halfLength},
                   material::planks(palette::brown.lighter(0.1))));
    gear.add(block({-0.65, 0.45, -5.2}, {0.65, 0.91, 5.2}, material::iron(0.5)));
    gear.addRow(sprungAxle(2).at(0, 0.44, rearAxle), 2, {0, 0, frontAxle - rearAxle});
    gear.addPair(tire.at(1.14, 0.44, rearAxle));
    // The front wheels are added one by one, because the one on the +x side is there only if
    // `bus.frontWheel` says so.
    gear.add(tire).mirror().at(-1.14, 0.44, frontAxle);
    if (bus.frontWheel) {
        gear.add(tire).at(1.14, 0.44, frontAxle);
    }
    for (const double axle : {rearAxle, frontAxle}) {
        gear.addPair(tube(atDepth(wheelArch(0), 0), 0.035, material::rubber()).turn(90).at(1.33, 0, axle));
    }
    return gear;
}

const Models models{{"landmarks/bus", [] { return oldBus({.door = 60}); }, {.round = 50, .above = 10}}};

} // namespace

Model oldBus(const Bus& bus) {
    const Material paint = material::paint(bus.colour, 0.18, 0.45);
    const Material doorPaint = material::paint(palette::teal, 0.15);
    Model body = runningGear(bus);
    body.add(busSide(-halfLength, halfLength, 9, paint)).mirror();
    // From back to front this side has a wall to -0.5, the middle door, a wall from 0.5 to 4.4,
    // the front door, and a corner post from 5.28. The steps and doors below use the same places.
    body.add(busSide(-halfLength, -0.5, 4, paint));
    body.add(busSide(0.5, 4.4, 3, paint));
    body.add(block({1.27, skirt, 5.28}, {1.33, cantRail, halfLength}, cream()));
    body.addRow(block({1.2, skirt, -0.5}, {1.42, 0.9, 0.5}, material::treadPlate()), 2, {0, 0, 4.85});
    // At `bus.door` = 0 the turn of 90 lays the door along the side, from its hinge at z = 0.5
    // back to -0.5. Larger angles swing it outwards: 60 leaves a turn of 30.
    body.add(busDoor(1, doorPaint)).turn(90 - bus.door).at(halfWidth, 0, 0.5).named("door");
    Model folding;
    // Two leaves of 0.45 reach from 5.3 back to 4.4, where the wall ends.
    folding.addRow(busDoor(0.45, paint), 2, {0.45, 0, 0});
    body.add(folding).turn(90).at(halfWidth, 0, 5.3).named("front door");
    body.add(busRoof());
    body.add(busFront(paint));
    body.add(busBack(paint));
    return body.anchored();
}

} // namespace painter
