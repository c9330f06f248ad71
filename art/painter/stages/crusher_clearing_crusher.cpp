/*
 * Builds five views of the crusher corner from one shared set. Each view fixes its camera and sun
 * first, since things put by pixel depend on them, then calls crusherCorner for the scenery,
 * dresses the surroundings, and last adds the pieces that hang on which picture is shown. The
 * wrench and the switch are modelled in the doomed car's own frame and reach the world through
 * inTheJaws, as do the cabin lights and the cameras of the two interior views.
 */
#include "stages/crusher_clearing.h"

#include "car/project_car.h"
#include "items/items.h"
#include "items/rigging.h"
#include "landmarks/crusher.h"
#include "landmarks/fittings.h"
#include "props/barrel.h"
#include "props/birds.h"
#include "props/crockery.h"
#include "props/electronics.h"
#include "props/ground.h"
#include "props/keepsakes.h"
#include "props/scrap.h"
#include "props/seating.h"
#include "props/sheds.h"
#include "props/signs.h"
#include "props/stores.h"
#include "props/timber.h"
#include "props/workshop.h"
#include "props/wreck.h"
#include "stages/corner.h"

// The crusher, the car in its jaws, and the hoist beside it.
namespace painter {
namespace {

using clearing::yard;
using namespace corner;

/// The doomed car lies with its nose to the right and its passenger's side to the front.
const Transform inTheJaws = placed({0, crusherBedHeight, 0.2}, 90);
const Transform hoistPlace = placed({-5.5, 0, 1.5}, 35);
// The pallets, the oil stain, the old engine and a glow are all placed from this point. The hoist
// has its own place, so moving one without the other takes the hook away from the pallets.
constexpr Vec3 enginePallet{-4.15, 0, 2.95};

// Sits at the origin, facing +z, and is about 0.3 tall before scaling. Ears, arms, legs and eyes
// are modelled at +x, and addPair supplies the other side.
Model teddyBear() {
    const Material plush = material::fur(0xb9803f);
    Model bear = blob({{{0, 0.09, 0}, Vec3{0.075, 0.095, 0.065}}, {{0, 0.22, 0.005}, 0.062}}, 0.02, plush, 24);
    bear.addPair(sphere(0.025, plush).at(0.048, 0.272, 0));
    bear.addPair(capsule({0.06, 0.14, 0}, {0.11, 0.08, 0.05}, 0.025, plush));
    bear.addPair(capsule({0.04, 0.03, 0.02}, {0.08, 0.03, 0.12}, 0.03, plush));
    bear.add(sphere(0.027, material::fur(palette::cream))).at(0, 0.207, 0.053);
    bear.add(sphere(0.01, material::plastic(palette::black))).at(0, 0.215, 0.078);
    bear.addPair(sphere(0.007, material::plastic(palette::black)).at(0.024, 0.238, 0.058));
    // Rolled by 90 degrees, the cone runs from its wide end at x = 0.04 to its narrow end at x =
    // 0, where it meets its twin to make a bow tie.
    bear.addPair(cone(0.022, 0.004, 0.04, material::cloth(palette::blue)).roll(90).at(0.04, 0.162, 0.058));
    return bear;
}

Model furryDice() {
    Canvas five(60, 60, 96);
    for (const Vec2 pip : {Vec2{15, 15}, {45, 15}, {30, 30}, {15, 45}, {45, 45}}) {
        five.disc(pip, 6, palette::black);
    }
    const Model die = box({0.055, 0.055, 0.055}, material::cloth(palette::cream).printed(five), 0.008).centred();
    Model dice;
    for (const Vec3 end : {Vec3{-0.03, -0.1, 0}, {0.035, -0.135, 0}}) {
        dice.add(rod({}, end, 0.0015, material::cloth(palette::red)));
        // The turn and roll come from the string's end, so that the two dice hang differently: -30
        // and -27 degrees for the first, -40.5 and 31.5 for the second. The die is centred, so its
        // string ends in its middle.
        dice.add(die).turn(end.y * 300).roll(end.x * 900).at(end);
    }
    return dice;
}

/// Thrown over the back seat's backrest.
Model travelBlanket() {
    // One profile of the cloth, from behind the backrest, over its top and down the front. The
    // ripple shifts just the last two points, so the hem waves while the top edge stays straight.
    const auto drape = [](double x, double ripple) {
        return Path{{x, 0.85, -1.22},
                    {x, 1.045, -1.15},
                    {x, 1.04, -1.03},
                    {x, 0.85, -0.97 + ripple},
                    {x, 0.63, -0.915 + ripple}};
    };
    return skin({drape(-0.38, 0), drape(-0.2, 0.015), drape(0, 0), drape(0.2, 0.015)},
                material::plaid(palette::cream, palette::green).sized(0.6));
}

/// Stands on its long edge.
Model suitcase() {
    Model luggage = box({0.62, 0.46, 0.18}, material::leather(palette::maroon), 0.03);
    // The straps are 0.01 larger than the case in height and depth, and lowered by 0.005, so they
    // stand 0.005 proud on top, bottom, front and back.
    luggage.addPair(box({0.04, 0.47, 0.19}, material::leather(palette::tan), 0.012).at(0.2, -0.005, 0));
    luggage.add(torus(0.06, 0.012, material::leather(palette::tan))).tilt(90).at(0, 0.46, 0);
    luggage.add(stickers(0.22, 1)).at(0, 0.33, 0.09);
    return luggage;
}

/// A yellow wagon whose near doors have been cut away, with what its last owners left in it.
Model doomedCar() {
    // Built on the first call and kept, because carving and furnishing the wagon need not be
    // repeated for each view. Callers get a copy.
    static const Model car = [] {
        const auto backDoor = [](Vec3 point) {
            // Negative outside a circle of radius 0.5 about the rear wheel. Taking the maximum
            // with the other terms spares the wheel arch from the cut.
            const double arch = 0.5 - std::hypot(point.z + 1.3, point.y - 0.32);
            // A point is cut away where all four terms are negative: x below -0.6, z from -1.16 to
            // -0.28, y from 0.36 to 1.36, and clear of the arch.
            return std::max({point.x + 0.6, std::abs(point.z + 0.72) - 0.44, std::abs(point.y - 0.86) - 0.5, arch});
        };
        Model wagon = carved(wreck({.body = BodyType::Wagon,
                                    .colour = palette::mustard,
                                    .rust = 0.3,
                                    .wheels = WreckWheels::All,
                                    .driversDoor = -1,
                                    .passengersDoor = -1,
                                    .hood = 7}),
                             backDoor, 0.12);
        // Must come before the props are added: it recolours every leather surface in the model,
        // and would turn the maroon suitcase blue along with the seats.
        wagon = clearing::upholstered(wagon, 0x6f9fb4);
        wagon.add(teddyBear()).scale(1.25).tilt(-12).turn(-50).at(0.16, 0.53, -0.84);
        wagon.add(cushion(material::plaid(palette::orange, palette::cream))).tilt(65).turn(-50).at(0.5, 0.7, -0.8);
        wagon.add(cassetteStack(4, 2)).turn(20).at(0.06, 0.53, -0.6);
        wagon.add(travelBlanket()).at(-0.12, 0, 0);
        wagon.add(stickers(0.3, 7)).turn(-90).at(0.74, 0.8, -0.5);
        wagon.add(suitcase()).turn(-8).at(0.3, 0.72, -1.36);

        wagon.add(perchedCrow()).scale(0.9).turn(-115).at(0.2, 0.98, 1.3);
        wagon.add(houseplant(Houseplant::Cactus, 1)).scale(0.38).at(-0.6, 0.95, 0.7);
        wagon.add(furryDice()).at(0.04, 1.28, 0.46);
        wagon.add(coffeeMug(palette::orange)).at(-0.08, 0.95, 0.8);
        wagon.add(cassetteStack(3, 5)).turn(40).at(0.1, 0.95, 0.76);
        wagon.add(stickers(0.3, 3)).turn(180).at(-0.42, 0.8, 0.68);
        wagon.add(oddsAndEnds(3)).turn(80).at(-0.3, 0.72, -1.65);
        wagon.add(graffiti(0.9, 2)).turn(-90).at(-0.87, 0.68, -1.9);
        return wagon;
    }();
    return car;
}

// In the car's frame, so callers add it with inTheJaws. The height 0.53 is that of the bear and
// the cassettes on the same seat.
Model impactWrenchOnTheSeat() {
    return itemModel(Item::impactWrench).sized(0.33).tilt(-38).turn(-72).grounded().at(-0.27, 0.53, -0.78);
}

Model switchOnTheDashboard() {
    return itemModel(Item::nosSwitch).sized(0.2).turn(228).at(-0.36, 0.95, 0.71);
}

/// Odo keeps spare chains on the hoist, so there is still one when Wren has taken hers.
Model hoist() {
    const Material steel = material::steel(0.12);
    // Keeps the eye's x and z but sets the height to 1.7, so the chain hangs plumb and the hook
    // sits at its end.
    const Vec3 end = crusherHoistEye * Vec3{1, 0, 1} + Vec3{0, 1.7, 0};
    Model hoist = crusherHoist();
    hoist.add(fitting::chain({crusherHoistEye, end}, 0.11));
    hoist.add(item::liftingHook(material::paint(palette::red, 0.08).sized(0.3)))
        .scale(0.028)
        .turn(-35)
        .at(end)
        .subject(4995);
    hoist.add(fitting::chain(sagging(crusherHoistEye + Vec3{0, 0.2, -0.12}, {0, 2.2, 0.12}, 1), 0.09));
    hoist.add(rod({0, 2.2, 0}, {0, 2.25, 0.2}, 0.015, steel));
    return hoist;
}

// Always the engine of the coupe as a wreck, whatever the stage's own state. It rests at 0.28, the
// top of two pallets of 0.14 each; another layer of pallets would need this raised too.
Model oldEngine() {
    const Model engine = carPart(carAt(CarStage::Wreck), CarPart::Engine).turn(55).grounded();
    return engine.at(enginePallet + Vec3{0, 0.28, 0});
}

/// A wall of pale boards, against which the chain and hook stand out.
Model plainBackdrop() {
    Model wall = shedWall({4.6, 2.7}, Cladding::Boards, palette::mint.faded());
    wall.add(tinRoof({4.9, 0.8})).tilt(14).at(0, 2.75, 0.15);
    wall.add(toolPegboard(0.9, 2)).at(-0.75, 1.45, 0.06);
    wall.add(looseDoor(palette::red)).tilt(-10).at(1.6, 0, 0.35);
    return wall;
}

/// The operator's place: a stool, a drum for a table, and the radio.
Model operatorsPlace() {
    Model place = barrel(palette::red);
    place.add(tableRadio()).turn(-15).at(-0.03, 0.88, -0.04);
    place.add(coffeeMug(palette::cream)).at(0.13, 0.88, 0.17);
    place.add(shopStool(palette::yellow)).at(-0.7, 0, 0.2);
    return place;
}

void crusherCorner(Stage& stage) {
    stage.add(carCrusher(1.85));
    stage.add(doomedCar(), inTheJaws);
    stage.add(hoist(), hoistPlace);
    for (const int layer : {0, 1}) {
        stage.add(pallet()).turn(8 - 14 * layer).at(enginePallet + Vec3{0, 0.14 * layer, 0});
    }
    stage.add(oilStain(2.2, 3)).at(enginePallet);
    stage.add(operatorsPlace()).at(3.7, 0, 2.4);
    stage.add(plainBackdrop()).at(-5.6, 0, -0.9);
    stage.add(cubedCar(palette::yellow, 2)).turn(-5).at(-7.1, 0, 0.1);
    stage.add(cubedCar(palette::blue, 3)).turn(6).at(-7.15, 0.88, 0.05);
    stage.add(rollingToolChest()).turn(25).at(-6.05, 0, 2.3);
    stage.add(pumpOilCan(palette::yellow)).turn(20).at(-6.05, 1, 2.3);
    stage.add(bucket()).at(-5.2, 0, 2.4);
    stage.add(jerryCan()).turn(-20).at(-3, 0, 1.9);
    stage.add(spilledScrap(2.2, 4)).at(1.2, 0, 2.3);
    stage.add(spareWheel()).tilt(-14).at(-1.9, 0, 1.55);
}

void lightTheCabin(Stage& stage) {
    // A glow takes a world position, so points inside the car are converted first. One lights the
    // back seat and the other the front.
    stage.glow(inTheJaws.point({-0.5, 1.25, -0.65}), 0.28);
    stage.glow(inTheJaws.point({-0.55, 1.25, 0.15}), 0.35);
}

/// The whole crusher, with the coupe's tail at the left edge.
void crusherYard(Stage& stage) {
    stage.camera({-2.6, 1.9, 13}, {-0.9, 2.1, 0}, 63);
    stage.sun(28, 25);
    crusherCorner(stage);
    stage.put(warningSign(Warning::FallingLoad).turn(-15), {1160, 560});
    stage.put(cubedCar(palette::green, 5).turn(-25), {1120, 700});
    stage.put(tireStack(2, 3), {925, 690});
    stage.put(trafficCone(), {820, 610});
    stage.put(trafficCone().roll(96).turn(40).grounded(), {745, 640});
    stage.put(oilStain(2, 2), {560, 650});
    stage.put(junkMuffler().turn(20), {520, 680});
    stage.add(wreckStack(6, 3)).turn(75).at(8.6, 0, -2.5);
    stage.add(wreckStack(6, 6)).turn(100).at(-10, 0, -3);
    // Holds the lower left corner free for the coupe's tail, which is added after the dressing.
    stage.keepClear(Region{0, 420, 420, 720});
    Yard behind = yard;
    behind.clearing = 19;
    behind.dappled = false;
    behind.weeds = 0.6;
    behind.seed = 1;
    dressYard(stage, behind);

    if (stage.shows(8343))
        stage.add(oldEngine());
    // Picture 8344 takes the coupe away altogether, and so overrides 8342, which merely swaps the
    // wreck for the car with its trunk fixed.
    if (!stage.shows(8344)) {
        const GameState car = stage.shows(8342) ? carAfter(Flag::fixedTrunk) : carAt(CarStage::Wreck);
        stage.put(projectCar(car).turn(-62), {-275, 745});
    }
}

/// The doomed car from the side, between the teeth.
void betweenTheJaws(Stage& stage) {
    stage.camera({-0.1, 1.95, 4.75}, {0, 1.68, 1}, 64);
    stage.sun(-28, 17);
    crusherCorner(stage);
    lightTheCabin(stage);
    dressYard(stage, yard);
    if (stage.shows(8338))
        stage.add(impactWrenchOnTheSeat(), inTheJaws);
    if (stage.shows(8339))
        stage.add(switchOnTheDashboard(), inTheJaws);
}

// Eye and target are given in the car's frame, so these shots follow the car if inTheJaws changes.
void insideTheDoomedCar(Stage& stage, Vec3 eye, Vec3 target, double sunBearing) {
    stage.camera(inTheJaws.point(eye), inTheJaws.point(target), 70);
    stage.sun(sunBearing, 22);
    crusherCorner(stage);
    lightTheCabin(stage);
    dressDistance(stage, yard);
}

/// Its back seat, where a teddy bear minds the impact wrench.
void doomedBackSeat(Stage& stage) {
    // The eye is outside the body at x = -0.88 and looks in through the opening cut by doomedCar:
    // its z of -0.43 and y of 1.08 both fall within the cut.
    insideTheDoomedCar(stage, {-0.88, 1.08, -0.43}, {-0.05, 0.63, -0.88}, 25);
    if (stage.shows(8336))
        stage.add(impactWrenchOnTheSeat(), inTheJaws).subject(4984);
}

/// Its dashboard, with the nitrous switch on top.
void doomedFrontSeat(Stage& stage) {
    insideTheDoomedCar(stage, {-0.62, 1.17, -0.05}, {-0.16, 0.97, 0.72}, 20);
    // Stands ahead of the dashboard, over the hood, so its light falls on the switch from the
    // front.
    stage.glow(inTheJaws.point({-0.5, 1.5, 1.5}), 0.9);
    if (stage.shows(8337))
        stage.add(switchOnTheDashboard(), inTheJaws).subject(4987);
}

/// The hoist's chain and hook, over the pallets that wait for the old engine.
void chainAndHook(Stage& stage) {
    stage.camera({-4.55, 1.4, 5.65}, {-4.3, 1.02, 2.8}, 64);
    stage.sun(20, 32);
    crusherCorner(stage);
    stage.keepClear(Region{488, 910, 303, 720});
    stage.glow(enginePallet + Vec3{-0.3, 1.2, 1.3}, 0.5);
    dressYard(stage, yard);
    if (stage.shows(8340))
        stage.add(oldEngine()).subject(4994);
}

// The view functions are local to this file, so a view is reachable just through its picture
// number here.
const Stages stages{
    {1553, crusherYard}, {1551, betweenTheJaws}, {1549, doomedBackSeat}, {1550, doomedFrontSeat}, {1552, chainAndHook}};

} // namespace
} // namespace painter
