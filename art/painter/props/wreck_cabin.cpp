/*
 * Furnishes the cabin, wears it out, and supplies the engine for under the hood. Pieces are
 * modelled around their own origins, then placed by the `Lines` of the body, mostly relative to
 * the cowl, the belt and the floor, so one set of furniture fits the different bodies. The front
 * seats, their damage and the driver's eyes share `seatOffset` and `seatPlace` and therefore move
 * together. `tornSeat` reuses the same seat and damage on its own.
 */
#include "props/variants.h"
#include "props/wreck_parts.h"

namespace painter {
namespace coachwork {
namespace {

// Distance of the front seats from the middle of the car. The driver is at +x, as is the driver's
// door.
constexpr double seatOffset = 0.37;
const Material vinyl = material::leather(0x6a5a4a).dirty(0.55);
const Material bright = material::steel(0.15);

Model seat(double width) {
    const Material cover = material::leather(upholstery).dirty(0.4);
    // Rounded down, so the pleats stay within the cushion: 0.52 gives 5 of them, from x -0.184 to
    // 0.184.
    const int pleats = static_cast<int>(width / 0.1);
    Model pad = box({width, 0.13, 0.54}, cover, 0.05);
    pad.addRow(box({0.092, 0.05, 0.46}, cover, 0.022).at(-0.046 * (pleats - 1), 0.1, 0), pleats, {0.092, 0, 0});
    Model seat;
    seat.add(box({width - 0.1, 0.1, 0.4}, material::iron(0.5), 0));
    seat.add(pad).at(0, 0.1, 0);
    // The cushion again, tipped up by 76 degrees to make the backrest.
    seat.add(pad).tilt(76).at(0, 0.46, -0.38);
    // Only narrow seats get a headrest; the back seat is wider than this in the bodies that have
    // one.
    if (width < 0.7) {
        seat.addPair(rod({0.06, 0.68, -0.38}, {0.06, 0.8, -0.41}, 0.007, bright));
        seat.add(box({0.25, 0.14, 0.09}, cover, 0.04)).tilt(-10).at(0, 0.76, -0.4);
    }
    return seat;
}

// Placed by hand for a seat 0.52 wide, in that seat's own coordinates. The split in the backrest
// has the same tilt of 76 as the backrest in `seat`, so changing one calls for changing the other.
Model seatWounds() {
    const Material foam = material::fur(0xd9b760);
    Model wounds;
    wounds.add(rock({0.2, 0.05, 0.14}, 3, foam)).turn(30).at(0.07, 0.225, 0.08);
    wounds.add(rock({0.1, 0.05, 0.24}, 5, foam)).turn(20).tilt(76).at(-0.1, 0.53, -0.265);
    wounds.add(helix(0.03, 0.11, 4, 0.004, material::rust())).roll(-14).at(0.07, 0.24, 0.08);
    wounds.add(box({0.2, 0.004, 0.05}, material::cloth(palette::silver), 0)).turn(-25).at(-0.1, 0.25, -0.05);
    return wounds;
}

Canvas instruments() {
    Canvas face(230, 80, 512);
    face.box({0, 0}, {230, 80}, palette::black, 16).frame({2, 2}, {226, 76}, 3, palette::silver, 16);
    // Centre and radius of each dial.
    for (const Vec3 dial : {Vec3{80, 40, 31}, {150, 40, 31}, {26, 44, 17}, {204, 44, 17}}) {
        const Vec2 centre{dial.x, dial.y};
        face.disc(centre, dial.z, palette::cream).ring(centre, dial.z, 3, palette::silver);
        // Eleven marks, of which the last two, at 374 and 400, are red. The needle below rests at
        // 135, just short of the first.
        for (int angle = 140; angle <= 400; angle += 26) {
            face.line({centre + polar(dial.z * 0.66, angle), centre + polar(dial.z * 0.86, angle)}, 1.6,
                      angle > 350 ? palette::red : palette::black);
        }
        face.line({centre, centre + polar(dial.z * 0.75, 135)}, 2.2, palette::red).disc(centre, 3, palette::black);
    }
    // Drawn last so that it lies over the dial.
    return face.line({{128, 18}, {148, 34}, {146, 46}, {170, 62}}, 0.8, palette::slate);
}

/// Faces the driver along +z, so the wheel is at -x.
Model dashboard(double width) {
    // The origin is at the height of the belt, with the parts hanging below it. `makeCabin` turns
    // the whole by 180 degrees, which brings -`seatOffset` round to the driver's side.
    Model dash;
    dash.add(box({width, 0.24, 0.26}, material::paint(paintwork), 0.05)).at(0, -0.24, 0);
    dash.add(box({width, 0.05, 0.31}, vinyl, 0.022)).at(0, -0.03, 0.01);
    dash.add(box({0.46, 0.19, 0.2}, vinyl, 0.04)).at(-seatOffset, -0.13, 0.07);
    dash.add(panel(instruments(), 0.39)).at(-seatOffset, -0.035, 0.172);
    dash.add(box({0.36, 0.14, 0.02}, vinyl)).at(seatOffset + 0.03, -0.2, 0.13).named("glove box");
    dash.add(box({0.07, 0.015, 0.02}, bright)).at(seatOffset + 0.03, -0.095, 0.145);
    dash.add(box({0.22, 0.07, 0.02}, bright)).at(0.03, -0.125, 0.13);
    dash.add(box({0.11, 0.03, 0.02}, material::plastic(palette::mustard))).at(0.03, -0.1, 0.134);
    const Model knob = cylinder(0.013, 0.03, material::plastic(palette::cream)).tilt(90);
    dash.addRow(knob.at(-0.055, -0.09, 0.13), 2, {0.17, 0, 0});
    dash.addRow(knob.at(-0.06, -0.17, 0.125), 4, {0.06, 0, 0});
    dash.addPair(
        box({0.08, 0.06, 0.02}, material::corrugated(palette::charcoal).sized(0.1)).at(width / 2 - 0.08, -0.12, 0.125));
    // The pedals. The floor is 0.6 below the belt, so at -0.5 they are 0.1 above it in any body.
    dash.addRow(box({0.06, 0.09, 0.02}, material::rubber()).tilt(-30).at(-seatOffset - 0.12, -0.5, 0), 3, {0.12, 0, 0});
    return dash;
}

// Lies flat with its column pointing down; `makeCabin` tilts both towards the driver.
Model steeringWheel() {
    Model wheel = torus(0.18, 0.015, material::plastic(0x2a2422));
    wheel.addRing(beam({0, -0.03, 0}, {0, 0, 0.175}, 0.03, 0.008, bright), 3);
    wheel.add(cylinder(0.045, 0.04, material::plastic(palette::cream), 0.015)).at(0, -0.04, 0);
    wheel.add(rod({0, -0.36, 0}, {0, -0.03, 0}, 0.025, vinyl));
    return wheel;
}

Model gearLever() {
    Model lever = lathe({{0.07, 0}, {0.05, 0.03}, {0.055, 0.04}, {0.03, 0.06}, {0.035, 0.07}, {0.01, 0.1}}, vinyl);
    lever.add(rod({0, 0, 0}, {0, 0.28, -0.06}, 0.008, bright));
    lever.add(sphere(0.028, material::plastic(palette::cream))).at(0, 0.29, -0.062);
    return lever;
}

// Where the front seats stand along z. For the Sedan this is 0.92 - 0.98 = -0.06.
double seatPlace(const Lines& lines) {
    return lines.cowl - 0.98;
}

Model makeCabin(BodyType type) {
    const Lines& lines = linesOf(type);
    // Leaves 0.01 on either side between the dashboard and the linings of the doors, which begin
    // at `halfWidth` - 0.13.
    const double width = 2 * lines.halfWidth - 0.28;
    const double seats = seatPlace(lines);
    Model cabin;
    cabin.add(dashboard(width)).turn(180).at(0, lines.belt, lines.cowl - 0.15).named("dashboard");
    cabin.add(steeringWheel()).tilt(-62).at(seatOffset, lines.belt - 0.06, lines.cowl - 0.52).named("steering wheel");
    cabin.add(block({-0.12, 0.3, seats - 0.3}, {0.12, lines.floor() + 0.12, lines.cowl}, vinyl, 0.05));
    cabin.add(gearLever()).at(0, lines.floor() + 0.12, lines.cowl - 0.5).named("gear lever");
    cabin.add(seat(0.52)).at(seatOffset, lines.floor(), seats).named("driver's seat");
    cabin.add(seat(0.52)).at(-seatOffset, lines.floor(), seats).named("passenger's seat");
    // The Pickup's cabin ends at -0.48, while a back seat would stand at -0.7. The Van is left
    // empty behind the front seats.
    if (type != BodyType::Pickup && type != BodyType::Van) {
        cabin.add(seat(width - 0.3)).at(0, lines.floor() - 0.05, seats - 0.72).named("back seat");
    }
    // Set so that the rod just meets the front edge of the roof: in the Sedan it ends at 1.37, and
    // the roof there is at 1.371.
    const Vec3 mirror{0, lines.roof - lines.dome - 0.18, lines.roofFront};
    cabin.add(box({0.2, 0.06, 0.02}, material::chrome())).at(mirror);
    cabin.add(rod(mirror + Vec3{0, 0.04, 0.012}, mirror + Vec3{0, 0.13, 0}, 0.007, vinyl));
    return cabin;
}

} // namespace

Model cabin(BodyType type) {
    static const auto cabins = variants<bodyTypes.size()>([](int index) { return makeCabin(bodyTypes[index]); });
    return cabins(static_cast<int>(type));
}

// Uses the coordinates of `cabin`, so the two can be laid over each other without moving either.
// The damage is mirrored onto the passenger's seat.
Model cabinDecay(BodyType type) {
    static const Model wounds = seatWounds();
    const Lines& lines = linesOf(type);
    Model decay;
    decay.addPair(wounds.at(seatOffset, lines.floor(), seatPlace(lines)));
    Vec3 start{0.05, lines.belt - 0.22, lines.cowl - 0.25};
    for (const Colour colour : {palette::red, palette::yellow, palette::blue}) {
        // The further out a wire starts, the deeper it sags: 0.105, 0.13 and 0.155. Otherwise the
        // three would hang as parallel copies.
        decay.add(
            tube(sagging(start, start + Vec3{-0.2, 0, 0.03}, 0.08 + start.x * 0.5), 0.004, material::plastic(colour)));
        start.x += 0.05;
    }
    return decay;
}

Model deadEngine(BodyType type) {
    const Lines& lines = linesOf(type);
    Model engine = box({0.42, 0.32, 0.62}, material::iron(0.5));
    engine.add(box({0.26, 0.09, 0.58}, material::paint(palette::orange, 0.5), 0.03)).at(0, 0.32, 0);
    engine.add(cylinder(0.15, 0.06, material::steel(0.4))).at(0.05, 0.41, -0.05);
    engine.addRow(tube({{-0.2, 0.27, -0.2}, {-0.3, 0.24, -0.2}, {-0.33, 0.05, -0.2}}, 0.025, material::rust()), 4,
                  {0, 0, 0.13});
    engine.add(box({0.7, 0.36, 0.06}, material::corrugated(palette::charcoal).sized(0.2))).at(0, 0, 0.44);
    engine.add(tube({{0.1, 0.3, 0.28}, {0.2, 0.38, 0.35}, {0.2, 0.32, 0.43}}, 0.022, material::rubber()));
    engine.add(box({0.16, 0.2, 0.24}, material::plastic(palette::cream).dirty(0.6))).at(0.38, 0.16, -0.1);
    // Shrinks the engine to fit a short or strongly domed hood, but does not enlarge it. The
    // Sedan's 1.28 / 1.15 - 0.04 is cut to 1, while the Van's 0.6 / 1.15 - 0.04 gives 0.48.
    const double room = std::min(1.0, (lines.nose - lines.cowl) / 1.15 - lines.dome * 2);
    // Scaled while still at the origin, so the size does not shift its place on the floor.
    return engine.scale(room).at(0, lines.floor(), mix(lines.cowl, lines.nose, 0.42));
}

} // namespace coachwork

Model tornSeat(Colour colour) {
    // Built on the first call and then kept; callers get a recoloured model and `torn` itself
    // stays as it is.
    static const Model torn = [] {
        Model seat = coachwork::seat(0.52);
        seat.add(coachwork::seatWounds());
        return seat;
    }();
    return torn.recoloured(colour);
}

// Tied to the seat and the belt, so the view over the dashboard is alike in each body: 0.61 behind
// the middle of the steering wheel and 0.31 above it. For the Sedan this gives (0.37, 1.18,
// -0.21).
Vec3 driversEye(BodyType type) {
    const coachwork::Lines& lines = coachwork::linesOf(type);
    return {coachwork::seatOffset, lines.belt + 0.25, coachwork::seatPlace(lines) - 0.15};
}

} // namespace painter
