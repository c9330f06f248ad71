/*
 * Builds a hutch on wheels and shows it in five views. The cage, the roof and the nose are made
 * apart and joined by buildWagon, and wagon keeps the result. The fog lamps, the fluid and the
 * horn are separate models in the wagon's coordinates, so they fit as long as the wagon stands on
 * the stage's origin, as it does in all five views. The steering wheel belongs to the barrow
 * instead, and reaches addLying along with the barrow's transform.
 */
#include "stages/hutch_yard.h"

#include "car/project_car.h"
#include "people/moth.h"
#include "props/house_lamps.h"
#include "props/plants.h"
#include "props/wreck.h"

// The hutch on wheels, and the barrow of tools at its tail.
namespace painter::hutches {
namespace {

// Heights above the ground. The pens between floor and eaves are 1.6 - 0.55 = 1.05 high.
constexpr double floorHeight = 0.55, eaves = 1.6, ridge = 1.8;
// porthole lies 0.02 in front of the hutch's face at z = 0.55 and marks the foot of the hole,
// whose middle is 0.16 higher.
constexpr Vec3 porthole{-0.85, 0.98, 0.57}, hornFoot{1.1, ridge, 0};

// side is 1 or -1 and picks the side of the wagon. The lamps hang unevenly: 1.27 - 0.05 = 1.22 at
// z = 0.52, but 1.32 at z = -0.52.
Vec3 fogLampPlace(double side) {
    return {-1.9, 1.27 - side * 0.05, side * 0.52};
}

/// The hood of some old truck, whose grill now holds hay above a trough of carrots.
Model nose() {
    const Material paint = material::paint(leafPaint, 0.2);
    // The nose is modelled facing +z, with its origin on the ground. buildWagon turns it by -90,
    // so its front points to -x and its x becomes the wagon's z.
    Model nose = box({0.8, 0.66, 0.7}, paint, 0.15).at(0, floorHeight, -0.3);
    nose.add(extrusion(rectangle({0.52, 0.4}, 0.1), 0.04, material::straw())).at(0, 0.95, 0.05);
    nose.add(tube(atDepth(rectangle({0.54, 0.42}, 0.1, {0, 0.95}), 0.075), 0.018, material::chrome(), Ends::Closed));
    nose.addRow(rod({-0.2, 0.76, 0.08}, {-0.2, 1.15, 0.08}, 0.008, material::chrome()), 7, {0.066, 0, 0});
    nose.add(hutchRabbit(1).madeOf(material::metal(palette::brass))).scale(0.3).at(0, 1.2, -0.1);
    for (const double side : {-1.0, 1.0}) {
        // The brackets end 0.15 below the lamps' middles, at 1.07 and 1.17. Taking the height from
        // fogLampPlace keeps lamp and bracket together when either side is moved.
        const double top = fogLampPlace(side).y - 0.15;
        nose.add(bentTube({{side * 0.38, 0.9, -0.05}, {side * 0.52, 0.9, 0}, {side * 0.52, top, 0}}, 0.016, 0.05,
                          material::iron()));
        nose.addRow(box({0.02, 0.2, 0.025}, material::iron()).at(side * 0.4, 0.8, -0.52), 5, {0, 0, 0.07});
    }
    nose.add(box({0.72, 0.24, 0.28}, material::paintedWood(whitewash), 0.02)).at(0, 0.6, 0.22);
    // 0.84 is the top of the trough, 0.6 + 0.24.
    nose.addRow(carrotHeap(11, 4).scale(0.85).turn(20).at(-0.16, 0.84, 0.23), 2, {0.32, 0, 0});
    // addPair mirrors the rod across x = 0, so the two meet in a point at the front, where the
    // next rod props them up.
    nose.addPair(rod({0.35, 0.5, -0.4}, {0, 0.42, 0.55}, 0.025, material::iron(0.4)));
    nose.add(rod({0, 0.44, 0.5}, {0, 0, 0.5}, 0.025, material::iron(0.4)));
    return nose;
}

Model cupola() {
    Model cupola = pen({0.34, 0.26, 0.34}, whitewash, Front::Bedroom);
    cupola.add(cone(0.32, 0.01, 0.18, material::paint(leafPaint))).at(0, 0.26, 0);
    // Starts inside the little roof, whose tip is at 0.26 + 0.18 = 0.44, so no gap shows below the
    // carrot.
    cupola.add(rod({0, 0.4, 0}, {0, 0.58, 0}, 0.007, material::iron()));
    cupola.add(carrot()).at(0, 0.56, 0);
    return cupola;
}

Model roof() {
    // The circle's centre is 1.2 below the ridge, so the bow peaks at exactly 1.8. At 56 and 124
    // degrees it comes down to about 1.595, level with the eaves, and reaches 0.67 to either side,
    // 0.12 beyond the walls.
    const Outline bow = arc({0, ridge - 1.2}, 1.2, 56, 124);
    Model roof = extrusion(bow, 2.56, material::planks(whitewash), 0).turn(90);
    const auto sheet = [&](double length, const Material& tin) {
        // The bow runs out at radius 1.2 and back at 1.18, in the opposite direction, which closes
        // it into a curved strip 0.02 thick.
        return extrusion(joined({bow, arc({0, ridge - 1.2}, 1.18, 124, 56)}), length, tin, 0).turn(90);
    };
    for (int panel = 0; panel < 5; ++panel) {
        // Counted from the middle panel, so the five sit at -1.14, -0.57, 0, 0.57 and 1.14, and
        // panel 2 is the white one.
        const double x = (panel - 2) * 0.57;
        roof.add(sheet(0.57, material::paint(panel == 2 ? whitewash : leafPaint, 0.28))).at(x, 0.006, 0);
        // A narrow strip over the joint with the next panel. At 0.022 it stands above the sheets,
        // which are raised by 0.006.
        roof.add(sheet(0.03, material::galvanised(0.4))).at(x + 0.28, 0.022, 0);
        // The points of the bow serve as rivet places: its x becomes the wagon's z. The bow is
        // symmetrical, so it doesn't matter which way round the sheets were turned.
        for (const Vec2 rivet : bow) {
            roof.add(sphere(0.008, material::steel(0.4))).at(x + 0.23, rivet.y + 0.006, rivet.x);
        }
    }
    // Sunk by 0.03 because the roof curves away: the cupola's corners reach 0.24 from the ridge,
    // where the bow has dropped by about 0.024.
    roof.add(cupola()).turn(40).at(-0.3, ridge - 0.03, 0);
    roof.add(strawLitter({1.2, 0.3}, 4)).at(0.5, ridge - 0.005, 0);
    roof.add(wildFlowers(0)).scale(0.5).at(0.3, ridge - 0.06, 0.3);
    return roof;
}

Model cage() {
    constexpr double width = 1.7, height = eaves - floorHeight;
    Model cage = pen({width, height, 1.1}, carrotOrange);
    // Positions in here count from the cage's own floor, as buildWagon lifts the whole cage
    // afterwards. The shelf's top at 0.53 is where the first rabbit lies, and the beam leads down
    // from it as a ramp.
    cage.add(block({-0.1, 0.5, -0.52}, {0.8, 0.53, -0.2}, material::wood()));
    cage.add(beam({-0.1, 0.51, -0.36}, {-0.7, 0.03, -0.42}, 0.2, 0.02, material::wood()));
    cage.add(hutchRabbit(4, RabbitPose::Lying, 40)).scale(0.8).turn(-80).at(0.2, 0.53, -0.34);
    // wagonCage looks this rabbit up by its name, so the two must agree.
    cage.add(hutchRabbit(2, RabbitPose::Lying, -45)).scale(0.75).turn(80).at(-0.4, 0.02, 0.16).named("lodger");
    cage.add(feedBowl()).at(0.2, 0.02, 0.2);
    cage.add(carrotHeap(5, 1)).turn(30).at(0.15, 0.02, -0.12);
    cage.add(cabbage()).scale(0.8).at(0.62, 0.02, -0.2);
    cage.add(carrotBunch()).at(-0.15, height - 0.04, -0.1);
    cage.add(stormLantern(palette::red, 0.16)).scale(0.7).at(-0.55, 0.72, 0);
    cage.add(feedBowl(palette::red)).at(0.42, 0.02, 0.44);
    return cage;
}

Model buildWagon() {
    Model wagon = cage().at(0.45, floorHeight, 0);
    // Placed from the ground again, since what is added after the cage was moved doesn't move with
    // it. The bedroom ends at -0.85 + 0.45 = -0.4, just where the cage begins.
    wagon.add(pen({0.9, eaves - floorHeight, 1.1}, carrotOrange, Front::Bedroom)).at(-0.85, floorHeight, 0);
    wagon.add(ellipsoid({0.2, 0.2, 0.012}, material::matte(0x1d130d))).at(porthole + Vec3{0, 0.16, 0});
    wagon.add(torus(0.21, 0.025, material::metal(palette::brass))).tilt(90).at(porthole + Vec3{0, 0.16, 0.01});
    // The ledge's top is at porthole's height - 0.05 + 0.03, which is the -0.02 at which
    // wholeWagon stands its runaway.
    wagon.add(box({0.44, 0.03, 0.16}, material::paintedWood(whitewash))).at(porthole + Vec3{0, -0.05, 0.07});
    wagon.add(roof());
    wagon.add(nose()).turn(-90).at(-1.9, 0, 0);
    wagon.add(block({-1.7, 0.4, -0.45}, {1.3, floorHeight - 0.03, 0.45}, material::iron(0.4)));
    for (const double side : {-1.0, 1.0}) {
        // Turns by 0 on the near side and by 180 on the far one, so the same face of the wheel
        // points outwards on both.
        wagon.addRow(spareWheel(palette::yellow, 0.2).scale(0.8).turn(90 - 90 * side).at(-0.95, 0, side * 0.55), 2,
                     {1.8, 0, 0});
    }
    wagon.add(carrotBunch()).turn(-90).at(-1.34, 1.62, 0.3);
    return wagon.anchored();
}

/// The wagon from the side, with a runaway at its porthole.
void wholeWagon(Stage& stage) {
    lookFrom(stage, {-0.9, 1.5, 4.5}, {0, 0, 0.55}, {675, 610});
    stage.sun(-38, 30);
    stage.add(wagon());
    stage.add(runawayRabbit(RabbitPose::Peeking)).at(porthole + Vec3{0, -0.02, 0.13}).subject(5345);
    // The transform is read after the turn, so that the steering wheel, placed in the barrow's
    // coordinates, follows the barrow wherever it is put.
    const Transform barrow = stage.put(toolBarrow(), {1150, 610}).turn(-35).transform();
    stage.add(paintContainer()).turn(65).at(-4.2, 0, -7);
    stage.put(feedSack(), {300, 700}).turn(20);
    stage.put(wateringCan(palette::teal), {980, 690});
    stage.add(sunflower(2, 1)).at(1.9, 0, -0.9);
    stage.add(sunflower(1.7, 2)).at(2.4, 0, -0.7);
    dress(stage);
    addLying(stage, {{9114, fogLampOnWagon(1)}, {9114, fogLampOnWagon(-1)}, {9116, fluidOnWagon()}});
    addLying(stage, {{9119, wheelInBarrow()}}, barrow);
}

/// The nose, with a fog lamp on either side for eyes.
void wagonNose(Stage& stage) {
    lookFrom(stage, {-3.35, 1.35, 0.45}, fogLampPlace(1), {980, 315});
    stage.sun(35, 32);
    stage.add(wagon());
    stage.put(strawBale(), {90, 715}, on::ground).turn(-60);
    stage.put(pitchfork().roll(-3).turn(-60), {115, 590}, on::level(0.33)).subject(5333);
    const Transform garden = stage.put(greenhouse(), {1200, 420}).turn(-100).transform();
    stage.put(carrotCrate(), {1150, 690}).turn(-70);
    dress(stage);
    addLying(stage, {{9112, fogLampOnWagon(1), 5331}, {9112, fogLampOnWagon(-1), 5332}});
    addLying(stage, {{9111, intakesInGreenhouse()}}, garden);
}

/// The cage, where the transmission fluid hangs like a water bottle.
void wagonCage(Stage& stage) {
    lookFrom(stage, {0.45, 1.25, 2.05}, {0.45, floorHeight, 0.16}, {640, 575});
    stage.sun(25, 20);
    stage.add(wagon());
    stage.subject(5341, "lodger");
    // The point in the picture is taken at the height of the cage's floor; on the ground it would
    // mean a different place.
    stage.put(runawayRabbit(RabbitPose::Sitting, 10).scale(0.78).turn(15), {290, 525}, on::level(floorHeight))
        .subject(5340);
    dress(stage);
    addLying(stage, {{9102, fluidOnWagon(), 5342}});
}

/// The tail with the moth on it, and the barrow with the steering wheel.
void gardenTools(Stage& stage) {
    lookFrom(stage, {4.4, 1.45, 2.6}, {1.3, 1.1, 0}, {365, 345});
    stage.sun(30, 30);
    stage.add(wagon());
    // The tail is at 0.45 + 0.85 = 1.3, so the sign hangs 0.005 off the wall.
    stage.add(mothSign(0.46)).turn(90).at(1.305, 1.08, 0).subject(5324);
    // The point is taken at 0.62, the height of the steering wheel in the barrow, and the barrow
    // is then lowered by as much to stand on the ground. So the point tells where the wheel shows,
    // not the barrow's foot.
    const Transform barrow = stage.put(toolBarrow(), {850, 575}, on::level(0.62)).at(0, -0.62, 0).turn(25).transform();
    stage.put(paintContainer().turn(60), {470, 372});
    stage.put(baleStack(2).turn(20), {1150, 480});
    stage.put(flowerPot(), {400, 700});
    stage.put(cabbage(), {250, 690});
    dress(stage);
    addLying(stage, {{9109, fluidOnWagon()}, {9110, hornOnWagon()}});
    addLying(stage, {{9108, wheelInBarrow(), 5323}}, barrow);
}

/// Along the roof, past the air horn to the cupola.
void wagonRoof(Stage& stage) {
    lookFrom(stage, {1.85, 2.1, 0.5}, hornFoot, {745, 612}, 62);
    stage.sun(-50, 28);
    stage.add(wagon());
    stage.put(paintContainer().scale(0.72).turn(30), {1330, 560});
    // Changes a copy, so the other views keep their trees.
    Yard lowTrees = yard;
    lowTrees.trees = 7;
    dress(stage, lowTrees);
    addLying(stage, {{9107, hornOnWagon(), 5317}});
}

// The number on the left selects the view.
const Stages stages{{1666, wholeWagon}, {1665, wagonNose}, {1662, wagonCage}, {1664, gardenTools}, {1663, wagonRoof}};

} // namespace

Model wagon() {
    // The first call builds the wagon; the others reuse it.
    static const Model built = buildWagon();
    return built;
}

Model fogLampOnWagon(double side) {
    return looseFogLamp().centred().scale(1.45).turn(-65).at(fogLampPlace(side));
}

Model fluidOnWagon() {
    Model hung = itemModel(Item::transmissionFluid).centred().scale(1.35).roll(172);
    // Added after the scale and the roll, so the wire keeps its own size and stays upright above
    // the overturned bottle. Its end bends back by 0.06, towards the cage's front.
    hung.add(tube({{0, 0.17, 0}, {0, 0.24, 0}, {0, 0.23, -0.06}}, 0.004, material::steel()));
    return hung.at(0.86, 0.98, 0.64);
}

Model hornOnWagon() {
    // Not centred, unlike the lamps and the fluid, because hornFoot is a point on the ridge for it
    // to stand on.
    return itemModel(Item::airHorn).scale(1.45).turn(55).at(hornFoot);
}

Model toolBarrow() {
    Model barrow = wheelbarrow(palette::teal);
    // The inner model is flipped and raised by 1.3 first, so its former upper end is at the
    // origin. The scale, the lean and the place then apply to the flipped tool as a whole.
    barrow.add(Model(gardenRake().roll(180).at(0, 1.3, 0))).scale(0.8).roll(-32).at(0.2, 0.45, -0.2);
    barrow.add(Model(gardenSpade().roll(180).at(0, 1.3, 0))).scale(0.7).roll(28).at(-0.2, 0.4, -0.2);
    barrow.add(flowerPot()).scale(0.8).roll(12).at(-0.33, 0.6, 0.08);
    // Leaning almost like the pot before it and 0.06 higher, so the two look stacked.
    barrow.add(flowerPot()).scale(0.8).roll(16).at(-0.34, 0.66, 0.08);
    barrow.add(carrot()).turn(20).at(0.3, 0.63, 0.18);
    return barrow;
}

// In the barrow's coordinates: it needs the barrow's transform to land in the right place.
Model wheelInBarrow() {
    return itemModel(Item::steeringWheel).scale(1.5).tilt(-18).turn(10).at(0.08, 0.62, 0.1);
}

} // namespace painter::hutches
