/*
 * Builds the sheet metal, glass and trim of a car body from one row of measurements per type.
 * `linesOf` holds the rows, and the `Lines` methods turn them into a smooth outer surface. Flanks,
 * lids, wheel arches, window frames and glass take their points from that surface or from the
 * cabin's leaning sides, so neighbours meet along shared edges. `makePanels` gathers the pieces in
 * the car's own coordinates, z forward and y up, with the +x half mirrored where the car is
 * symmetrical. `panelsOf` hands them out by type from a table that lasts for the whole run.
 */
#include "props/wreck_parts.h"

#include "props/variants.h"

namespace painter::coachwork {
namespace {

// Height of the lower edge between the wheels, and the height at which `rise` is 0 in
// `Lines::flank`. `flankPanel` and `wheelHouse` subtract it to turn a height into a `rise`, so all
// three have to agree on it.
constexpr double sill = 0.26;
// Shared by the cut in the flank, the wheel house and its lip, the floor between the axles and the
// door's lining. They fit around the same wheel because they use the same radius.
constexpr double archRadius = 0.41;
constexpr double axleHeight = 0.32;
// Both the width of the rounding at the top of the flank and the cabin's step inwards. At the belt
// `cabinSide` gives `halfWidth` - 0.11, which is where an untapered flank ends.
constexpr double shoulder = 0.11;
// Taken off both ends of a flank panel, so two neighbours leave a gap of 0.016.
constexpr double seam = 0.008;
/// How far the windows lean in for each metre that they rise.
constexpr double lean = 0.26;

const Material paint = material::paint(paintwork);
const Material underside = material::paint(0x453c34, 0.3);
const Material brightwork = material::steel(0.2).coloured(0xd5d9dc).glossy(0.7);

double lowerEdge(const Lines& lines, double z) {
    const double toAxle = std::min(std::abs(z - lines.frontAxle), std::abs(z - lines.rearAxle));
    const double overhang = std::max({0.0, z - lines.frontAxle, lines.rearAxle - z});
    return toAxle < archRadius ? axleHeight + std::sqrt(archRadius * archRadius - toAxle * toAxle)
                               : sill + 0.12 * overhang;
}

Model flankPanel(const Lines& lines, double front, double rear) {
    const auto point = [&](double u, double v) {
        const double z = mix(front - seam, rear + seam, u);
        // `flank` takes a fraction, not a height. Above the Sedan's front axle the cut becomes
        // (0.73 - 0.26) / (0.91 - 0.26), about 0.72. The cap leaves at least the top fifth of the
        // flank over a wheel.
        const double start = std::min(0.8, (lowerEdge(lines, z) - sill) / (lines.topAt(z) - sill));
        // The square crowds the rows towards the top, where the shoulder curves most.
        return lines.flank(z, mix(start, 1, 1 - (1 - v) * (1 - v)));
    };
    return surface(point, static_cast<int>((front - rear) / 0.05) + 2, 9, paint);
}

/// A point on the hood or the trunk; `across` runs from -1 to 1.
Vec3 deck(const Lines& lines, double z, double across) {
    // Starts from the top of the flank, less one seam, so the hood and trunk follow its taper and
    // drop without touching it.
    const Vec3 edge = lines.flank(z, 1);
    const double ridge = 0.014 * smoothstep(0.42, 0.3, std::abs(across));
    return {(edge.x - seam) * across, edge.y + (0.05 + lines.dome * 0.6) * (1 - across * across) + ridge, z};
}

Model lid(const Lines& lines, double front, double rear) {
    return surface([&](double u, double v) { return deck(lines, mix(front, rear, v), 2 * u - 1); }, 18, 10, paint);
}

// A flat wall across the body. The rim has to run around in order: first over the top from -x to
// +x, then downwards with +x points appended and their mirror images put in front. The top stays
// 0.004 below `deck`, so that the wall does not poke through a lid.
Model bulkhead(const Lines& lines, double z, const Material& material) {
    Path rim;
    for (int step = 0; step <= 8; ++step) {
        rim.push_back(deck(lines, z, step / 4.0 - 1) - Vec3{0, 0.004, 0});
    }
    for (const double rise : {0.9, 0.7, 0.45, 0.2}) {
        const Vec3 point = lines.flank(z, rise);
        rim.push_back({point.x - 0.01, point.y, z});
        rim.insert(rim.begin(), {0.01 - point.x, point.y, z});
    }
    return facet(rim, material);
}

/// A point on the side of the cabin, above the belt.
Vec3 cabinSide(const Lines& lines, double z, double y) {
    return {lines.halfWidth - shoulder - (y - lines.belt) * lean, y, z};
}

// An arch over the length of the roof: `roof` - 0.07 halfway along, and lower by `dome` at both
// ends. For the Sedan that is 1.37 and 1.35.
double eaves(const Lines& lines, double z) {
    const double along = (z - lines.roofRear) / (lines.roofFront - lines.roofRear);
    return lines.roof - 0.07 - lines.dome + 4 * lines.dome * along * (1 - along);
}

// Points are (z, y), and a span holds its front end first. Ends that lie beyond the cabin are
// pulled in, further at the top than at the belt, which gives the slant of the pillars. The
// Sedan's first span (2, -0.21) runs from 0.79 at the belt but from 0.37 under the roof.
Outline windowOutline(const Lines& lines, Vec2 span) {
    const double front = std::min(span.x, lines.roofFront - 0.05);
    const double rear = std::max(span.y, lines.roofRear + 0.12);
    const double middle = (front + rear) / 2;
    return rounded({{std::min(span.x, lines.cowl - 0.13), lines.belt + 0.035},
                    {front, eaves(lines, front) - 0.055},
                    {middle, eaves(lines, middle) - 0.055},
                    {rear, eaves(lines, rear) - 0.055},
                    {std::max(span.y, lines.cabinRear + 0.26), lines.belt + 0.035}},
                   0.05 + lines.dome * 0.5);
}

Path onCabinSide(const Lines& lines, const Outline& outline, double out = 0) {
    Path path;
    for (const Vec2 point : outline) {
        path.push_back(cabinSide(lines, point.x, point.y) + Vec3{out, 0, 0});
    }
    return path;
}

// The side is cut flat in (z, y) and then leaned into place. This works because `cabinSide` does
// not depend on z, so the whole side is one plane.
Model pillars(const Lines& lines) {
    Outline edge{{lines.cabinRear, lines.belt - 0.02}, {lines.cowl, lines.belt - 0.02}};
    for (int step = 0; step <= 8; ++step) {
        const double z = mix(lines.roofFront, lines.roofRear, step / 8.0);
        edge.push_back({z, eaves(lines, z)});
    }
    Model side;
    std::vector<Outline> openings;
    for (const Vec2 span : lines.windows) {
        openings.push_back(windowOutline(lines, span));
        side.add(sweep(circle(0.011, {}, 5), onCabinSide(lines, openings.back(), 0.018), brightwork, Ends::Closed));
    }
    // Sends the outline's x to z, moves its y inwards by `lean` per metre, and turns its depth to
    // -x. The origin is `cabinSide` at height 0, so a point lands just where `cabinSide` would put
    // it, and frames and glass fit the openings.
    const Transform leaning{{0, 0, 1}, {-lean, 1, 0}, {-1, 0, 0}, {cabinSide(lines, 0, 0).x, 0, 0}};
    side.add(Part(extrusion(edge, openings, 0.04, paint, 0), leaning));
    return side;
}

// `across` must stay within -1 to 1, or the root has a negative argument. The crown adds 0.085 in
// the middle of the roof but a quarter of that at the front and rear edges, where the screens meet
// it.
Vec3 roofPoint(const Lines& lines, double along, double across) {
    const double z = mix(lines.roofFront, lines.roofRear, along);
    const Vec3 edge = cabinSide(lines, z, eaves(lines, z));
    const double crown = std::sqrt(1 - std::pow(std::abs(across), 3)) * (1 - 0.75 * std::pow(2 * along - 1, 6));
    return {(edge.x + 0.02) * across, edge.y + 0.085 * crown, z};
}

/// The opening of the windscreen (`along` 0) or of the rear window (1).
Path screenOpening(const Lines& lines, double along) {
    // The frame in `shell` and the glass in `makePanels` both use this path. Its last point takes
    // its height from `deck`, so the lower edge bows up with the cowl.
    const double foot = mix(lines.cowl, lines.cabinRear, along);
    const double corner = lines.halfWidth - shoulder - 0.02;
    const Vec3 top = roofPoint(lines, along, 0.97);
    return {{corner, lines.belt + 0.02, foot},  top,
            roofPoint(lines, along, 0),         {-top.x, top.y, top.z},
            {-corner, lines.belt + 0.02, foot}, {0, deck(lines, foot, 0).y, foot}};
}

Model wheelHouse(const Lines& lines, double axle, BodyType type) {
    Model house;
    const double outer = lines.halfWidthAt(axle);
    // A shallow drum on its side, swept a little past half a turn so that it is open below.
    house.add(lathe({{0, 0}, {archRadius, 0}, {archRadius, 0.26}}, underside, 190))
        .tilt(-90)
        .turn(-90)
        .at(outer - 0.33, axleHeight, axle);
    // The flank's grid has a column about every 0.05, which cuts the arch in steps. The lip
    // follows the true circle over that edge, taking its x from `flank` at the same height.
    Path lip;
    for (const Vec2 point : arc({axle, axleHeight}, archRadius, -8, 188, 16)) {
        lip.push_back(
            {lines.flank(point.x, saturate((point.y - sill) / (lines.topAt(point.x) - sill))).x, point.y, point.x});
    }
    house.add(sweep(circle(0.022, {}, 6), lip, paint));
    if (type == BodyType::Bubble) {
        house.add(lathe(curved({{0.53, -0.24}, {0.53, 0}, {0.49, 0.12}, {0.39, 0.17}}, Ends::Open, 3), paint, 185))
            .tilt(-90)
            .turn(-90)
            .scale(1, 1, 1.14)
            .at(outer - 0.03, axleHeight - 0.02, axle);
    }
    return house;
}

Model shell(const Lines& lines, BodyType type) {
    Model half;
    // The seam is added here, and taken from the tail below, to cancel the one in `flankPanel`, so
    // the metal reaches both ends. What stays open between the two panels is the doorway.
    half.add(flankPanel(lines, lines.nose + seam, lines.cowl - 0.1));
    half.add(flankPanel(lines, lines.doorRear, lines.tail - seam));
    half.add(pillars(lines));
    half.add(wheelHouse(lines, lines.frontAxle, type));
    half.add(wheelHouse(lines, lines.rearAxle, type));
    half.add(block({0, sill - 0.04, lines.rearAxle + archRadius},
                   {lines.halfWidth - 0.05, sill + 0.04, lines.frontAxle - archRadius}, underside));
    Model body;
    body.addPair(half);
    // The sine keeps `across` within its range and crowds the points towards the eaves, where the
    // roof curves down steeply.
    body.add(surface([&](double u, double v) { return roofPoint(lines, v, sine(180 * u - 90)); }, 14, 14, paint));
    // Narrower than the body so that it passes between the wheel houses: on the Sedan it ends at
    // 0.54, and the drum's back is at 0.542.
    body.add(block({0.34 - lines.halfWidth, sill, lines.tail + 0.05},
                   {lines.halfWidth - 0.34, lines.floor() + 0.02, lines.nose - 0.05}, underside));
    body.add(bulkhead(lines, lines.nose, paint));
    body.add(bulkhead(lines, lines.tail, paint));
    body.add(bulkhead(lines, lines.cowl, underside));
    body.add(bulkhead(lines, lines.cabinRear, paint));
    for (const double along : {0.0, 1.0}) {
        body.add(sweep(circle(0.03, {}, 6), roundedPath(screenOpening(lines, along), 0.1, Ends::Closed), paint,
                       Ends::Closed));
    }
    if (type == BodyType::Pickup) {
        body.add(
            block({-0.8, 0.54, lines.tail + 0.02}, {0.8, 0.6, lines.cabinRear}, material::planks(palette::driftwood)));
    }
    return body;
}

Model door(const Lines& lines) {
    const double front = lines.cowl - 0.1;
    const double inner = lines.halfWidth - shoulder - 0.02;
    // The lining stops short of the wheel arch. This matters for the Van, whose door starts at 1.4
    // while its arch ends at 1.01; on the others the door's own front edge comes first.
    const double clear = std::min(front, lines.frontAxle - archRadius);
    Model door = flankPanel(lines, front, lines.doorRear);
    door.add(block({inner, sill + 0.08, lines.doorRear + 0.03}, {inner + 0.06, lines.belt - 0.02, clear - 0.03},
                   material::leather(upholstery).dirty(0.5)));
    door.add(box({0.07, 0.05, 0.36}, material::leather(palette::charcoal), 0.02))
        .at(inner - 0.02, lines.belt - 0.3, lines.doorRear + 0.4);
    door.add(rod({inner - 0.02, lines.belt - 0.17, front - 0.3}, {inner - 0.03, lines.belt - 0.24, front - 0.36}, 0.01,
                 brightwork));
    door.add(box({0.04, 0.028, 0.15}, brightwork)).at(lines.flank(lines.doorRear + 0.17, 0.74));
    const Vec3 mirror{lines.halfWidth + 0.05, lines.belt + 0.09, front - 0.14};
    door.add(rod(lines.flank(front - 0.1, 0.95), mirror, 0.01, brightwork));
    door.add(box({0.13, 0.09, 0.035}, brightwork, 0.015)).at(mirror - Vec3{0, 0.03, 0});
    return door;
}

Model headlamp() {
    Model lamp;
    lamp.add(lathe({{0.07, -0.1}, {0.1, 0}, {0.1, 0.03}, {0.082, 0.03}}, brightwork)).tilt(90);
    lamp.add(ellipsoid({0.084, 0.084, 0.035}, material::plastic(0xf4ecc8).glossy(0.8))).at(0, 0, 0.02);
    return lamp;
}

// Built around the middle of the body's end, with its tips reaching 0.3 back along the flanks. The
// rear bumper is the same model turned around.
Model bumper(double reach) {
    const Path course = roundedPath({{-reach, 0, -0.3}, {-reach, 0, 0.07}, {reach, 0, 0.07}, {reach, 0, -0.3}}, 0.16);
    Model bar = sweep(rectangle({0.06, 0.11}, 0.025), course, brightwork);
    bar.addPair(box({0.05, 0.19, 0.08}, brightwork, 0.02).at(0.36, -0.08, 0.09));
    Canvas plate(100, 36, 160);
    plate.fill(palette::cream).frame({3, 3}, {94, 30}, 2, palette::navy, 4);
    bar.add(panel(plate.text("47-208", {50, 18}, 17, palette::navy, {.width = 84}), 0.34,
                  material::paint(palette::cream)))
        .at(0, -0.01, 0.105);
    return bar;
}

Model trim(const Lines& lines, BodyType type) {
    const double front = lines.halfWidthAt(lines.nose);
    const double rear = lines.halfWidthAt(lines.tail);
    const double eyes = lines.topAt(lines.nose) - 0.15;
    Model trim;
    trim.add(bumper(front + 0.03)).at(0, 0.39, lines.nose);
    trim.add(bumper(rear + 0.03)).turn(180).at(0, 0.41, lines.tail);
    // The Bubble's hood drops to 0.52 at the nose, which would put `eyes` at 0.37, so its lamps
    // sit at a fixed height nearer the fenders and it has no grille.
    if (type == BodyType::Bubble) {
        trim.addPair(headlamp().at(0.62, 0.68, lines.frontAxle + 0.5));
    } else {
        const double grille = front - 0.32;
        trim.addPair(headlamp().at(front - 0.19, eyes, lines.nose));
        trim.add(box({2 * grille, 0.23, 0.03}, material::matte(palette::black))).at(0, eyes - 0.12, lines.nose);
        trim.addRow(box({2 * grille, 0.016, 0.05}, brightwork, 0).at(0, eyes - 0.12, lines.nose), 5, {0, 0.055, 0});
        trim.addRow(box({0.02, 0.23, 0.055}, brightwork, 0).at(-grille, eyes - 0.12, lines.nose), 3, {grille, 0, 0});
    }
    const double lights = lines.topAt(lines.tail) - 0.2;
    trim.addPair(box({0.24, 0.11, 0.05}, material::plastic(0xb01d18)).at(rear - 0.24, lights, lines.tail));
    trim.addPair(box({0.08, 0.11, 0.05}, material::plastic(palette::orange)).at(rear - 0.41, lights, lines.tail));
    const Vec3 wiper = deck(lines, lines.cowl + 0.04, 0.5);
    trim.addRow(rod(wiper, wiper + Vec3{-0.36, 0.1, -0.08}, 0.007, underside), 2, {-0.6, 0, 0});
    return trim;
}

Panels makePanels(BodyType type) {
    const Lines& lines = linesOf(type);
    const Material glass = material::glass(0x9fc4c4, 0.2).dirty(0.25);
    // The order follows the members of `Panels`; the empty ones are filled below. The Pickup's
    // trunk stays empty, since its bed is there.
    Panels panels{shell(lines, type), door(lines), lid(lines, lines.nose, lines.cowl), {}, trim(lines, type), {}, {}};
    if (type != BodyType::Pickup) {
        panels.trunk = lid(lines, lines.cabinRear, lines.tail);
    }
    panels.windscreen = facet(screenOpening(lines, 0), glass);
    // The rear window is kept with the side glass, so what is done to `sideGlass` affects it too.
    panels.sideGlass.add(facet(screenOpening(lines, 1), glass));
    for (const Vec2 span : lines.windows) {
        panels.sideGlass.addPair(facet(onCabinSide(lines, windowOutline(lines, span)), glass));
    }
    return panels;
}

} // namespace

// Level with the belt along the cabin, because both fractions are clamped to 0 there. The linear
// part gives a gentle slope and the fifth power a quick drop at the very end: halfway along the
// Sedan's hood 0.026 is lost, at the nose 0.12.
double Lines::topAt(double z) const {
    const double ahead = saturate((z - cowl) / (nose - cowl));
    const double behind = saturate((cabinRear - z) / (cabinRear - tail));
    return belt - noseDrop * (0.4 * ahead + 0.6 * std::pow(ahead, 5)) -
           tailDrop * (0.4 * behind + 0.6 * std::pow(behind, 5));
}

// `tail` is negative, so whichever quotient is positive belongs to the end that z is nearer to.
double Lines::halfWidthAt(double z) const {
    return halfWidth - taper * std::pow(saturate(std::max(z / nose, z / tail)), 5);
}

// The side tucks in by 0.07 at the sill, is upright from 0.6 to 0.68, and then rounds inwards by
// `shoulder`. The Sedan at z 0 goes from 0.81 out to 0.88 and back to 0.77. Clamping keeps the
// root valid for any `rise`.
Vec3 Lines::flank(double z, double rise) const {
    const double tuck = 0.07 * std::pow(saturate(1 - rise / 0.6), 2);
    const double roll = shoulder * (1 - std::sqrt(1 - std::pow(saturate((rise - 0.68) / 0.32), 2)));
    return {halfWidthAt(z) - tuck - roll, mix(sill, topAt(z), rise), z};
}

// Rows are picked by the enumerator's value, so they must keep the order of `BodyType`, and the
// numbers that of the members of `Lines`. Window ends such as 2 and -2 lie past the cabin on
// purpose: `windowOutline` pulls them in.
const Lines& linesOf(BodyType type) {
    // clang-format off
    static const std::array<Lines, bodyTypes.size()> lines{{
        {2.2, 1.42, 0.92, 0.42, -0.25, -0.95, -1.42, -1.28, -2.25, 0.88, 0.93, 1.44, 0.12, 0.08, 0.07, 0.02, {{2, -0.21}, {-0.29, -2}}},
        {2.25, 1.46, 0.96, 0.48, -0.2, -1.92, -2.22, -1.3, -2.3, 0.88, 0.93, 1.48, 0.12, 0.02, 0.06, 0.015, {{2, -0.16}, {-0.24, -1}, {-1.1, -3}}},
        {1.75, 1.16, 0.74, 0.28, -0.42, -1.1, -1.66, -1.12, -1.76, 0.8, 0.9, 1.43, 0.14, 0.03, 0.07, 0.03, {{2, -0.38}, {-0.46, -2}}},
        {2.3, 1.55, 1, 0.68, -0.2, -0.38, -0.48, -1.4, -2.45, 0.94, 1.1, 1.74, 0.12, 0, 0.05, 0.015, {{2, -2}}},
        {2.1, 1.42, 1.5, 1.08, 0.36, -2.05, -2.12, -1.25, -2.18, 0.95, 1.14, 2.02, 0.2, 0.01, 0.05, 0.02, {{2, 0.42}, {0.24, -0.6}}},
        {1.8, 1.15, 0.7, 0.42, -0.38, -0.72, -1.25, -1.12, -1.85, 0.76, 0.97, 1.54, 0.45, 0.42, 0.24, 0.12, {{2, -0.32}, {-0.4, -2}}},
    }};
    // clang-format on
    return lines[static_cast<int>(type)];
}

// The table is filled through `bodyTypes` but read by the enumerator's value, so both must stay in
// the same order.
const Panels& panelsOf(BodyType type) {
    static const auto all = variants<bodyTypes.size()>([](int index) { return makePanels(bodyTypes[index]); });
    return all(static_cast<int>(type));
}

} // namespace painter::coachwork
