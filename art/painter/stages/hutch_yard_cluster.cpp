/*
 * Builds one huddle of hutches and shows it in four views. The huddle is a single model, made on
 * first use and added at the origin in each view, while the loose rabbits and items are separate
 * models placed in the same coordinates, so they land in it. A view sets its camera and sun, adds
 * the huddle, marks parts by the names they were given in the building, then dresses the yard and
 * lays the items. The table at the end ties view numbers to these functions.
 */
#include "stages/hutch_yard.h"

#include "props/keepsakes.h"
#include "props/overhead.h"
#include "props/plants.h"
#include "props/scrap.h"
#include "props/signs.h"
#include "props/trees.h"

// The huddle of hutches, from which the rabbits ran away.
namespace painter::hutches {
namespace {

// Height of the long hutch's floor above the ground. The legs and the places of the rabbits and
// the straw follow it, but the roofs in buildHuddle are plain numbers and don't.
constexpr double floorHeight = 0.6;
constexpr auto emptyPlace = "It shows the place of a thing that was taken, as the view's own picture does";
constexpr Vec3 usbPlace{0.3, floorHeight + 0.09, 0.2}, mountPlace{-0.75, 0.02, 1.35};
constexpr Vec3 lodgerPlace{1.05, floorHeight + 0.02, 0.08}, runawayPlace{0.88, floorHeight + 0.02, -0.17};

/// The door that the runaways left open, with what they left of its latch. It is hinged at the origin.
Model gnawedDoor() {
    // The shift by half of the 0.8 width brings one edge to x = 0, so that a later turn swings the
    // door about its hinges.
    Model door = netting({0.8, 0.62}).at(-0.4, 0, 0);
    const Outline latch{{0, -0.03}, {0, 0.03},       {-0.13, 0.03}, {-0.1, 0.015},
                        {-0.14, 0}, {-0.09, -0.012}, {-0.12, -0.03}};
    door.add(extrusion(latch, 0.06, material::wood(0xe2bd7e), 0)).at(-0.72, 0.3, 0);
    door.addRow(box({0.12, 0.035, 0.035}, material::iron(0.4)).at(-0.04, 0.1, 0), 2, {0, 0.38, 0});
    return door;
}

/// One long room with two ways in: a hatch propped open at the left, and the door at the right.
Model longHutch() {
    Model hutch = pen({1.9, 0.7, 0.75}, carrotOrange, Front::Open);
    hutch.add(box({0.06, 0.68, 0.05}, material::paintedWood(whitewash))).at(0.08, 0, 0.375);
    hutch
        .add(extrusion(
            {{-0.03, -0.03}, {0.08, -0.03}, {0.05, -0.01}, {0.09, 0.005}, {0.05, 0.015}, {0.07, 0.03}, {-0.03, 0.03}},
            0.025, material::wood(0xe2bd7e), 0))
        .at(0.08, 0.32, 0.41)
        .named("latch");
    hutch.add(gnawedDoor()).turn(125).at(0.93, 0.03, 0.4).named("door");
    hutch.add(netting({0.98, 0.4})).tilt(68).at(-0.44, 0.68, 0.39);
    hutch.add(carrotBunch()).at(-0.7, 0.66, -0.28);
    hutch.add(carrotHeap(4, 6)).turn(40).at(0.68, 0.02, -0.12);
    hutch.add(cabbage()).scale(0.7).at(-0.68, 0.02, -0.15);
    hutch.add(lamp({.strength = 0.07, .halo = 0})).at(-0.1, 0.52, 0.25);
    // The legs start one floorHeight below the hutch's own floor, so it stands on the ground only
    // when the caller raises it by that amount.
    for (const double z : {-0.35, 0.35}) {
        hutch.addPair(box({0.07, floorHeight, 0.07}, material::paintedWood(whitewash)).at(0.92, -floorHeight, z));
    }
    return hutch;
}

/// A geranium on its side, and the soil that fell out of its pot.
Model spill() {
    Model spill =
        houseplant(Houseplant::Geranium, 3).scale(1.3).roll(78).turn(12).at(-0.3, 0.13, 0).named("fallen plant");
    const Material soil = material::gravel(0x4a3524).sized(0.5);
    spill.add(crumpled(ellipsoid({0.5, 0.05, 0.36}, soil), 0.025, 0.15)).at(0.15, 0, 0.05);
    Random random(4);
    for (int clod = 0; clod < 26; ++clod) {
        spill.add(rock({0.05, 0.035, 0.045}, clod % 4, soil)).at(random.inDisc(0.6) + Vec3{0.25, 0.015, 0.1});
    }
    spill.add(flowerPot()).roll(-100).turn(-30).at(0.42, 0.12, 0.12);
    return spill;
}

// Heights are stacked by hand. Floor 0.6 plus room 0.7 puts the first roof at 1.3, and the upper
// flat at 1.38 plus its 0.55 puts the red roof at 1.93. A changed size must be carried up through
// all that stands on it.
Model buildHuddle() {
    Model huddle = longHutch().at(0.85, floorHeight, 0);
    huddle.add(hutchRoof({1.9, 0.75})).at(0.85, 1.3, 0);
    huddle.add(flat({1.3, 0.55, 0.6}, leafPaint, 2)).at(1.05, 1.38, -0.08);
    huddle.add(hutchRoof({1.3, 0.6}, palette::red)).at(1.05, 1.93, -0.08);
    huddle.add(houseplant(Houseplant::Trailing, 2)).at(0.12, 1.35, -0.1);
    Model tower;
    // Storeys are 0.55 high and 0.57 apart, each 0.07 narrower than the one below. The last starts
    // at 0.06 + 3 * 0.57 = 1.77 and ends at 2.32, where the gable sits.
    for (int storey = 0; storey < 4; ++storey) {
        const std::array colours{whitewash, palette::mustard, palette::teal, carrotOrange};
        tower.add(flat({1.25 - storey * 0.07, 0.55, 0.65}, colours[storey], storey + 5)).at(0, 0.06 + storey * 0.57, 0);
    }
    tower.add(extrusion({{-0.65, 0}, {0.65, 0}, {0, 0.42}}, 0.8, material::planks(palette::red))).at(0, 2.32, 0);
    huddle.add(tower).turn(-22).at(2.75, 0, -0.3);
    huddle.add(rabbitHutch({whitewash, 1.3, 0.9})).turn(14).at(-1, 0, -2);
    huddle.add(hutchRabbit(8)).at(-0.8, 0.9, -2);
    huddle.add(bunting({-1.5, 1.6, -1.55}, {2.3, 2.6, 0}, 0.12));
    huddle.add(scrapHeap(1.5, 1.1, 3)).at(-0.62, 0, -0.95);
    huddle.add(baleStack(1)).at(1.1, 0, 0);
    huddle.add(feedSack()).scale(0.85).at(0.25, 0, 0.05);
    huddle.add(spill()).at(mountPlace.x, 0, mountPlace.z).named("spill");
    huddle.add(bucket()).at(0.15, 0, 0.85).named("bucket");
    return huddle.anchored();
}

void addHuddle(Stage& stage) {
    static const Model huddle = buildHuddle();
    stage.add(huddle);
}

// The rabbit comes already in its place, and a caller's further at() adds to that: at(0.3, 0, 0.1)
// takes it from x = 1.05 to 1.35 and leaves it on the floor.
Model lodger() {
    return hutchRabbit(2, RabbitPose::Lying, 35).scale(0.72).turn(-60).at(lodgerPlace);
}

Model runaway() {
    return runawayRabbit().scale(0.85).at(runawayPlace);
}

Model usbInStraw() {
    return itemModel(Item::usbRadu).centred().sized(0.22).tilt(50).roll(14).turn(-15).at(usbPlace);
}

Model mountInSoil() {
    return itemModel(Item::tabletMount).scale(1.7).roll(-14).tilt(-12).at(mountPlace + Vec3{0, 0.02, 0.08});
}

/// Runner beans over a hoop, where the path leaves for the garden.
Model gardenArch() {
    Model arch;
    arch.addPair(beanWigwam(1).scale(0.7, 1.15, 0.7).at(0.95, 0, 0));
    // The arc's radius of 0.95 meets the beans at either side, and its top at 1.6 + 0.95 = 2.55 is
    // where the carrots hang.
    arch.add(tube(atDepth(arc({0, 1.6}, 0.95, 0, 180), 0), 0.035, material::paintedWood(whitewash)));
    arch.add(carrotBunch()).scale(1.4).at(0, 2.55, 0);
    return arch;
}

/// The whole huddle, with the path to the garden at its left.
void wholeHuddle(Stage& stage) {
    lookFrom(stage, {-0.5, 1.6, 5.3}, {0.85, floorHeight, 0.375}, {810, 425}, 64);
    stage.sun(-40, 30);
    addHuddle(stage);
    stage.subject(5260, "spill");
    stage.put(gardenArch().turn(15), {235, 440});
    for (int step = 0; step < 9; ++step) {
        // The growing divisor crowds the stones together with distance. The first lies at y = 695,
        // and the last at x = 234 and y = 438, by the arch's foot at {235, 440}. Odd steps go 14
        // to the right, for a winding path.
        stage.put(rock({0.6, 0.07, 0.42}, step), {330 - step * 12 + step % 2 * 14, 395 + 300 / (1 + step * 0.75)});
    }
    stage.put(fence(FenceKind::Planks, 9, 2.2, 2, carrotOrange), {220, 352});
    // The empty model only lends its transform, by which the chassis is laid at this far spot
    // below.
    const Transform far = stage.put(Model(), {235, 356}).transform();
    stage.put(houseplant(Houseplant::Tree, 1), {1215, 600}).subject(5829);
    stage.put(sunflower(1.7, 4), {50, 520}).subject(5830);
    stage.put(cabbage().scale(1.3), {160, 600}).subject(5831);
    stage.keepClear(Region{130, 350, 250, 480});
    dress(stage);
    addLying(stage, {{9091, mountInSoil()}, {9100, lodger().at(0.3, 0, 0.1)}});
    stage.excuse(9097, emptyPlace);
    addLying(stage, {{9092, leaningChassis()}}, far);
}

/// The fallen plant, with the tablet mount in the spill.
void fallenPlant(Stage& stage) {
    lookFrom(stage, {-1.35, 1, 2.85}, mountPlace, {560, 600}, 74);
    stage.sun(-45, 32);
    addHuddle(stage);
    stage.subject(5253, "fallen plant");
    stage.subject(5254, "bucket");
    stage.add(lodger());
    // The pipe is modelled in the shed's coordinates, so it must be laid with this transform to
    // meet its barrel.
    const Transform far = stage.add(shedSide()).turn(15).at(-2.3, 0, -5).transform();
    stage.keepClear(Region{0, 400, 150, 400});
    dress(stage);
    addLying(stage, {{9072, mountInSoil(), 5252}, {9074, usbInStraw()}});
    stage.excuse(9080, emptyPlace);
    addLying(stage, {{9073, pipeOnBarrel()}}, far);
}

/// Under the hatch: the USB stick in the straw, and a runaway behind the lodger.
void underTheHatch(Stage& stage) {
    lookFrom(stage, {-0.02, 1.02, 1.0}, usbPlace, {570, 500}, 72);
    stage.sun(-15, 20);
    addHuddle(stage);
    stage.add(runaway()).at(-0.12, 0, 0).subject(5249);
    dress(stage);
    stage.excuse(9087, emptyPlace);
    addLying(stage, {{9083, lodger().at(-0.25, 0, 0.04), 5246},
                     {9084, usbInStraw(), 5247},
                     {9085, feedBowl().at(0.48, floorHeight + 0.02, -0.24)}});
}

/// The open door and its gnawed latch, with the same two rabbits behind it.
void openDoor(Stage& stage) {
    lookFrom(stage, {1.55, 1.05, 1.75}, lodgerPlace, {560, 540}, 62);
    stage.sun(-30, 20);
    addHuddle(stage);
    stage.subject(5240, "door");
    stage.subject(5241, "latch");
    stage.add(lodger()).at(0.25, 0, 0.05).subject(5238);
    stage.add(runaway()).at(0.14, 0, 0).subject(5239);
    dress(stage);
}

const Stages stages{{1660, wholeHuddle}, {1658, fallenPlant}, {1661, underTheHatch}, {1659, openDoor}};

} // namespace
} // namespace painter::hutches
