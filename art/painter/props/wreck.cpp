/*
 * Assembles cars, whole or scrapped, from the panels of a body type. Those panels carry marker
 * colours for paint and upholstery, and a repainting step swaps the markers for the real coat, so
 * costly shapes can be kept in function statics and coloured per call. Wrecks and clean cars share
 * one assembly routine, and the amount of rust decides whether worn materials stay worn. Crushed
 * cars and cubes are deformed first and painted afterwards.
 */
#include "props/wreck.h"

#include "props/tire.h"
#include "props/variants.h"
#include "props/wreck_parts.h"

namespace painter {
namespace {

using namespace coachwork;

// The height of the underside. It is the zero level when a body is flattened and the distance a
// car without wheels is lowered to lie on the ground.
constexpr double bellyHeight = 0.22;

// Replaces materials by exact colour match. Paintwork becomes the whole coat, rust included, and
// upholstery takes the seat colour but keeps its other properties. A coat without rust also clears
// rust and dirt from the rest, so a clean car has no worn trim. A marker colour that has been
// tinted no longer matches and stays as it is.
Model painted(const Model& model, const Material& coat, Colour seats = palette::brown) {
    return model.restyled([&](const Material& old) {
        if (old.colour.linear() == paintwork.linear()) {
            return coat;
        }
        const Material aged = coat.rust > 0 ? old : old.rusty(0).dirty(0);
        return old.colour.linear() == upholstery.linear() ? aged.coloured(seats) : aged;
    });
}

// Shifts the hinge to the origin and back so that the panel turns about the hinge line. Zero
// leaves it shut, and a negative angle means the panel is gone and gives an empty model.
Model swung(const Model& panel, Vec3 hinge, Vec3 axis, double degrees) {
    const Model onHinge = panel.at(-hinge);
    return degrees < 0 ? Model() : Model(onHinge.at(hinge).rotate(axis, degrees));
}

Model runningGear(const Lines& lines, WreckWheels wheels, double rust, int missing) {
    const Model wheel = spareWheel(rust > 0 ? palette::cream : palette::silver, rust);
    static const Model drum = cylinder(0.14, 0.1, material::rust()).roll(-90);
    Model gear;
    // Even corners are on the +x side, and corners 0 and 1 are at the front. `missing` uses this
    // numbering and matters only for `OneMissing`.
    for (int corner = 0; corner < 4; ++corner) {
        const double side = corner % 2 == 0 ? 1 : -1;
        const double axle = corner < 2 ? lines.frontAxle : lines.rearAxle;
        const Vec3 foot{side * (lines.halfWidth - 0.11), 0, axle};
        if (wheels == WreckWheels::All || (wheels == WreckWheels::OneMissing && corner != missing)) {
            gear.add(wheel).turn(90 * side).at(foot);
            continue;
        }
        // Reached only where there is no wheel. The bare drum shows there, and bricks go under it
        // only if the car still stands on its other wheels.
        gear.add(drum).scale(side, 1, 1).at(side * (lines.halfWidth - 0.25), 0.37, axle);
        if (wheels == WreckWheels::OneMissing) {
            gear.add(box({0.3, 0.24, 0.36}, material::bricks())).at(foot - Vec3{0.08 * side, 0, 0});
        }
    }
    return gear;
}

Model shattered(BodyType type) {
    static const auto screens = variants<bodyTypes.size()>([](int index) {
        const Model& screen = panelsOf(bodyTypes[index]).windscreen;
        const Vec3 blow = screen.bounds().centre() + Vec3{0.15, 0, 0};
        const auto hole = [&](Vec3 point) {
            const Vec3 out = (point - blow) * Vec3{0.6, 1, 1};
            // A distance that is negative inside the hole. The 0.6 stretches the hole sideways, to
            // about 0.26 / 0.6 = 0.43 from the centre before the noise. The noise depends on
            // direction alone, so it gives the edge jagged points.
            return length(out) - 0.26 - 0.2 * noise(normalised(out) * 4);
        };
        return carved(screen, hole, 0.06).madeOf(material::glass(0xb5d2cc, 0.35).dirty(0.3));
    });
    // The screens are built in the order of `bodyTypes`, so this index is right only while that
    // list follows the order of the enumerators.
    return screens(static_cast<int>(type));
}

Model bodywork(const Wreck& car, const Material& coat) {
    const Lines& lines = linesOf(car.body);
    const Panels& panels = panelsOf(car.body);
    Random random(car.seed);
    const Colour seats = random.pick({palette::maroon, palette::tan, palette::brown, palette::teal.darker()});
    // On a rusty car with a nonzero seed, a door or the hood has one chance in four of a faded
    // colour of its own, as if taken from another car. Seed 0 keeps them matching.
    const auto replaced = [&](const Model& panel) {
        const bool odd = car.rust > 0 && car.seed != 0 && random.chance(0.25);
        return painted(panel, odd ? coat.coloured(random.colour().faded()) : coat, seats);
    };
    const Vec3 doorHinge = lines.flank(lines.cowl - 0.1, 0.6);
    Model body;
    body.add(painted(panels.shell, coat));
    body.add(painted(panels.trim, coat));
    // The colour is drawn even when the panel is missing, so taking a door off does not change the
    // colour of the hood. The order of these calls does matter, as they share one generator.
    body.add(swung(replaced(panels.door), doorHinge, {0, -1, 0}, car.driversDoor));
    // Uses the driver's panel and hinge and mirrors the result, so both doors open outwards for a
    // positive angle.
    body.add(swung(replaced(panels.door), doorHinge, {0, -1, 0}, car.passengersDoor)).mirror();
    body.add(swung(replaced(panels.hood), {0, lines.belt, lines.cowl}, {-1, 0, 0}, car.hood));
    body.add(swung(painted(panels.trunk, coat), {0, lines.belt, lines.cabinRear}, {1, 0, 0}, car.trunk));
    body.add(painted(cabin(car.body), coat, seats));
    // The engine is left out only under a shut hood; a missing one, at -1, shows it too.
    if (car.hood != 0) {
        body.add(deadEngine(car.body)).named("engine");
    }
    if (car.glass == WreckGlass::Whole) {
        body.add(panels.windscreen);
        body.add(panels.sideGlass);
    } else if (car.glass == WreckGlass::Broken) {
        body.add(shattered(car.body));
    }
    body.add(runningGear(lines, car.wheels, car.rust, random.below(4)));
    return body;
}

Model flattened(int index) {
    const Lines& lines = linesOf(bodyTypes[index]);
    const Panels& panels = panelsOf(bodyTypes[index]);
    Model whole;
    for (const Model& panel :
         {panels.shell, panels.door, Model(panels.door.mirror()), panels.hood, panels.trunk, panels.trim}) {
        whole.add(panel);
    }
    // Maps the belly to 0, the belt to 0.53 and the roof to 0.53 + 0.22 = 0.75 before the folds
    // are added. The space between belt and roof also bulges sideways by up to a tenth and slides
    // back.
    const auto squash = [&](Vec3 point) {
        const double above = saturate((point.y - lines.belt) / (lines.roof - lines.belt));
        // The clamp stops this part at the belt. Without it the cabin would go on rising at the
        // rate of the lower body and would not collapse.
        const double height = (std::min(point.y, lines.belt) - bellyHeight) / (lines.belt - bellyHeight);
        // The offset by `index` gives each body type different folds.
        const Vec3 folds = noiseVector(point * 2.6 + Vec3{index, 0, 0});
        return Vec3{point.x + 0.1 * sine(180 * above) * point.x, 0.53 * height + 0.22 * above, point.z - 0.15 * above} +
               Vec3{std::abs(folds.x) - 0.3, folds.y * 0.6, folds.z * 0.5} * (0.09 + 0.05 * above);
    };
    return deformed(whole, squash, 0.3);
}

Model pressedBlock(int seed) {
    Random random(seed);
    Model cube;
    for (int layer = 0; layer < 7; ++layer) {
        // Layers 1 and 4 are bare steel. The others carry the marker paint, which the finished
        // cube replaces with its own colour.
        const Material sheet = layer % 3 == 1 ? material::steel(0.6) : material::paint(paintwork);
        cube.add(box({1.15, 0.125, 0.95}, sheet, 0.04)).at({random.spread(0.02), layer * 0.125, random.spread(0.02)});
    }
    Model block = crumpled(cube, 0.075, 0.22, seed);
    // The tire, ring and pipe are added after the crumpling, so they keep clean shapes on the
    // front of the block.
    block.add(tire()).tilt(90).scale(0.8, 0.5, 0.5).at(-0.2, 0.3, 0.43);
    block.add(torus(0.08, 0.02, material::chrome())).tilt(80).at(0.33, 0.62, 0.5);
    block.add(
        tube({{-0.5, 0.7, 0.5}, {-0.1, 0.6, 0.52}, {0.5, 0.3, 0.52}, {0.62, 0.35, 0.1}}, 0.03, material::steel()));
    return block;
}

const Models models{
    {"wreck/sedan", [] { return wreck(); }},
    {"wreck/wagon", [] { return wreck({.body = BodyType::Wagon, .colour = palette::mustard, .hood = 50}); }},
    {"wreck/hatchback", [] { return wreck({.body = BodyType::Hatchback, .colour = palette::red, .driversDoor = 60}); }},
    {"wreck/pickup", [] { return wreck({.body = BodyType::Pickup, .colour = palette::sky, .seed = 3}); }},
    {"wreck/van", [] { return wreck({.body = BodyType::Van, .colour = palette::green, .wheels = WreckWheels::None}); }},
    {"wreck/bubble", [] { return wreck({.body = BodyType::Bubble, .colour = palette::yellow}); }},
    {"wreck/cabin", [] { return painted(cabin(BodyType::Sedan), material::paint(palette::teal)); }, {140, 30}},
    {"wreck/visitor", [] { return visitorsCar(BodyType::Wagon, palette::navy); }, {140, 20}},
    {"wreck/rival", [] { return rivalsCar(BodyType::Hatchback, palette::purple, 23); }},
    {"wreck/stack", [] { return wreckStack(4); }, {60, 12}},
    {"wreck/cube", [] { return cubedCar(palette::blue); }},
    {"wreck/door", [] { return looseDoor(palette::orange); }},
};

} // namespace

Model wreck(const Wreck& car) {
    Model body = bodywork(car, material::paint(car.colour, car.rust, 0.35));
    body.add(cabinDecay(car.body));
    return body.at(0, car.wheels == WreckWheels::None ? -bellyHeight : 0, 0);
}

// Braced values are evaluated in order, so moving a field changes what every seed looks like.
// Repeated zeros act as weights: a driver's door is shut in half of the cases and missing in a
// quarter.
Model anyWreck(int seed) {
    Random random(seed);
    return wreck({.body = random.pick(bodyTypes),
                  .colour = random.colour(),
                  .rust = random.range(0.25, 0.45),
                  .wheels = random.pick({WreckWheels::OneMissing, WreckWheels::None}),
                  .glass = random.pick({WreckGlass::Broken, WreckGlass::None}),
                  .driversDoor = random.pick({0.0, 0.0, 35.0, -1.0}),
                  .passengersDoor = random.pick({0.0, 0.0, 20.0, -1.0}),
                  .hood = random.pick({0.0, 8.0, 50.0, -1.0}),
                  .trunk = random.pick({0.0, 0.0, 30.0}),
                  .seed = seed});
}

Model visitorsCar(BodyType body, Colour colour) {
    // Filled by position, so it depends on the field order of `Wreck`. The 0 is the rust, which
    // rules out odd panels and clears the wear. Skipping `wreck` also leaves out the cabin decay.
    return bodywork({body, colour, 0, WreckWheels::All, WreckGlass::Whole}, material::lacquer(colour));
}

Model rivalsCar(BodyType body, Colour colour, int number, Colour stripes) {
    const Lines& lines = linesOf(body);
    Model car = visitorsCar(body, colour);
    Canvas roundel(100, 100, 192);
    roundel.disc({50, 50}, 48, palette::white)
        .text(std::to_string(number), {50, 50}, 46, palette::black, {.width = 70});
    car.addPair(decal(roundel, 0.44, 0.08).turn(90).at(lines.flank(mix(lines.cowl, lines.doorRear, 0.55), 0.48)));
    const auto stripe = [&](double front, double rear, double height, double depth) {
        Canvas band(0.44, front - rear, 256);
        // Two bands of 0.17 with 0.1 between them fill the 0.44 width. The length 9 merely exceeds
        // the canvas, so the bands run its full length.
        band.box({0, 0}, {0.17, 9}, stripes).box({0.27, 0}, {0.17, 9}, stripes);
        car.add(decal(band, 0.44, depth)).tilt(-90).at(0, height, (front + rear) / 2);
    };
    stripe(lines.nose, lines.cowl + 0.03, lines.belt, 0.35);
    stripe(lines.roofFront, lines.roofRear, lines.roof, 0.14);
    // With less than 0.3 of deck behind the cabin there is no place for the wing, so it goes on
    // the roof.
    const bool onRoof = lines.cabinRear - lines.tail < 0.3;
    const Vec3 foot = onRoof ? Vec3{0.45, lines.roof - 0.08, lines.roofRear + 0.1}
                             : Vec3{0.45, lines.topAt(lines.tail + 0.25), lines.tail + 0.25};
    car.addPair(beam(foot, foot + Vec3{0, 0.24, -0.1}, 0.02, 0.1, material::lacquer(palette::black)));
    car.add(box({1.5, 0.03, 0.3}, material::lacquer(stripes))).tilt(10).at(0, foot.y + 0.23, foot.z - 0.12);
    return car;
}

Model crushedCar(int seed) {
    static const auto shapes = variants<bodyTypes.size()>(flattened);
    // Eighteen painted cars share the flattened shapes. Colours repeat after eleven, so index 12
    // is teal again.
    static const auto cars = variants<18>([](int index) {
        using namespace palette;
        constexpr std::array colours{red, teal, yellow, blue, cream, orange, green, sky, maroon, mint, mustard};
        return painted(shapes(index), material::paint(colours[index % colours.size()], 0.37));
    });
    return cars(seed);
}

Model wreckStack(int layers, int seed) {
    Random random(seed);
    Model stack;
    for (int layer = 0; layer < layers; ++layer) {
        // Drawn in a statement of its own because C++ does not fix the order in which the operands
        // of + are evaluated. Two draws inside `turn` could make one seed give different stacks.
        const double heading = random.pick({0, 180});
        stack.add(crushedCar(seed * 7 + layer * 5))
            .roll(random.spread(layer > 0 ? 3 : 0))
            .turn(heading + random.spread(7))
            .at({random.spread(0.12), layer * 0.53, random.spread(0.3)});
    }
    return stack;
}

Model cubedCar(Colour colour, int seed) {
    // Three block shapes serve all colours, since only the painting depends on the call.
    static const auto blocks = variants<3>(pressedBlock);
    return painted(blocks(seed), material::paint(colour, 0.35));
}

Model spareWheel(Colour rim, double rust) {
    static const Model dish =
        lathe({{0.2, 0.19}, {0.185, 0.19}, {0.165, 0.13}, {0.11, 0.16}, {0, 0.16}}, material::paint(paintwork));
    static const Model hub = [] {
        Model cap = ellipsoid({0.085, 0.04, 0.085}, material::chrome()).at(0, 0.16, 0);
        cap.addRing(prism(8, 0.017, 0.012, material::matte(palette::black)).at(0, 0.143, 0.135), 8);
        return cap;
    }();
    Model wheel = tire();
    wheel.add(dish.madeOf(material::paint(rim, rust)));
    wheel.add(hub);
    // Stands the wheel up with its hub towards +z. `runningGear` then turns it by 90 degrees
    // either way so that the hub faces outwards.
    return wheel.tilt(90).at(0, 0.33, -0.105);
}

Model looseDoor(Colour colour, double rust) {
    static const Model door = [] {
        Model framed = panelsOf(BodyType::Sedan).door;
        // The window frame uses the marker paint so that it takes the same coat as the door.
        framed.add(bentTube({{0.77, 0.9, 0.8}, {0.68, 1.35, 0.38}, {0.68, 1.35, -0.22}, {0.77, 0.9, -0.22}}, 0.022,
                            0.08, material::paint(paintwork)));
        return framed.turn(-90).grounded();
    }();
    return painted(door, material::paint(colour, rust));
}

} // namespace painter
