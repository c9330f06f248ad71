/*
 * Builds a greenhouse and a side hutch with an office bay, and shows each from several sides. Both
 * are made in their own coordinates and added at the origin, so the items, which have functions of
 * their own, fit without a transform. The computer stays out of the shared hutch because its
 * screen depends on the view, and each view that wants it adds it after the dressing. The
 * functions at the end lend the greenhouse, its intakes and a locked office to other views.
 */
#include "stages/hutch_yard.h"

#include "people/moth.h"
#include "props/crockery.h"
#include "props/electronics.h"
#include "props/house_lamps.h"
#include "props/keepsakes.h"
#include "props/overhead.h"
#include "props/sheds.h"
#include "props/timber.h"
#include "props/trees.h"
#include "props/wall_hangings.h"

// The garden: the greenhouse, and the big hutch with Odo's office in it.
namespace painter::hutches {
namespace {

// Tops of the beds, the desk and the tin roof, on which other things are set. The roof sheet is
// 0.04 thick and is placed at roofHeight - 0.04, just under which the bay and the flats both end
// at 1.93.
constexpr double bedHeight = 0.25, deskHeight = 0.75, roofHeight = 1.96;
constexpr Vec3 intakesPlace{0, 0.78, 1.02}, computerPlace{0.17, deskHeight, -0.05}, malletPlace{0.55, roofHeight, 0.2};

/// White ribs with a last few panes in them.
Model greenhouseFrame() {
    const Material white = material::paintedWood(whitewash, 0.3);
    // Holds the side at positive x only, and addPair makes the other from it. What stands in the
    // middle or differs between the sides goes straight into the frame, or it would come out
    // twice.
    Model half;
    for (const double z : {-1.6, -0.55, 0.5, 1.55}) {
        half.add(box({0.07, 1.9, 0.07}, white)).at(2.3, 0, z);
        half.add(beam({2.36, 1.87, z}, {0, 2.85, z}, 0.06, 0.08, white));
    }
    // Rails at half the wall, the eaves, the middle of the rafter and the ridge. The third is the
    // mean of the two ends: x = 2.3 / 2 = 1.15, and y = (1.88 + 2.85) / 2, or about 2.37.
    for (const Vec2 rail : {Vec2{2.3, 0.9}, {2.3, 1.88}, {1.15, 2.37}, {0.02, 2.85}}) {
        half.add(beam({rail.x, rail.y, -1.65}, {rail.x, rail.y, 1.6}, 0.05, 0.05, white));
    }
    half.addRow(beam({0, 1.9, -1.6}, {2.3, 1.9, -1.6}, 0.05, 0.06, white), 2, {0, 0, 3.15});
    half.add(beam({0, 1.9, 1.55}, {1.15, 2.37, 1.55}, 0.04, 0.04, white));
    half.add(box({0.05, 2.5, 0.05}, white)).at(0.77, 0, -1.6);
    half.add(facet({{2.3, 1.93, 1.55}, {1.3, 1.93, 1.55}, {1.15, 2.37, 1.55}}, material::glass(0xbfe6df, 0.4)));
    Model frame;
    frame.addPair(half);
    frame.add(box({0.05, 1.2, 0.05}, white)).at(0, 1.9, 1.55);
    frame.add(houseplant(Houseplant::Trailing, 1)).at(-0.85, 1.5, 1.55);
    // Cords from the tie beam at y = 1.9, one for the trailing plant at the left and one for the
    // carrots at the right.
    frame.addPair(rod({0.85, 1.68, 1.55}, {0.85, 1.9, 1.55}, 0.005, material::iron()));
    frame.add(carrotBunch()).at(0.85, 1.72, 1.55);
    return frame;
}

Model buildGreenhouse() {
    Model beds;
    beds.addRow(raisedBed({1.1, bedHeight, 2.9}).at(-1.5, 0, 0.2), 3, {1.5, 0, 0});
    // The crops are planted as if the soil were at y = 0, and raised together by bedHeight once
    // all are in. The frame is added to the beds afterwards, so it stays on the ground.
    Model crops;
    for (int row = 0; row < 3; ++row) {
        const double z = 0.75 - row * 0.8;
        // The first row's plant stands at x = 0, close behind the intakes. The other two go to
        // 0.25 and -0.25, so the middle bed's tomatoes don't hide one another in a straight line.
        crops.add(tomatoPlant(row)).at(row == 0 ? 0 : 0.75 - row * 0.5, 0, z);
        crops.add(tomatoPlant(row + 1)).turn(90).at(1.35 + row % 2 * 0.35, 0, z);
    }
    crops.addRow(beanWigwam().at(-1.5, 0, 0.55), 2, {0, 0, -1.2});
    crops.addRow(cabbage().at(-1.76, 0, 1.35), 2, {0.5, 0, 0});
    crops.addRow(cabbage(0x8a5a9c).at(1.25, 0, 1.35), 2, {0.5, 0, 0});
    for (int place = 0; place < 6; ++place) {
        crops.add(growingCarrot(place)).at(place * 0.17 - 0.43, 0, 1.48 - place % 2 * 0.1);
    }
    for (int row = 0; row < 5; ++row) {
        crops.addPair(cabbage(0x9fce58).scale(0.62).at(0.35, 0, 1.1 - row * 0.42));
    }
    crops.add(rod({0.02, 0, 0.98}, {0.02, 0.75, 0.95}, 0.012, material::wood()));
    beds.add(crops).at(0, bedHeight, 0);
    beds.add(greenhouseFrame());
    for (int flower = 0; flower < 5; ++flower) {
        beds.add(sunflower(1.9 + flower % 2 * 0.35, flower)).at(flower * 1.05 - 2, 0, -2);
    }
    return beds.anchored();
}

/// Three beds under the frame.
void beds(Stage& stage) {
    lookFrom(stage, {0.35, 1.7, 6.2}, intakesPlace, {660, 420}, 66);
    stage.sun(-48, 30);
    stage.add(greenhouse());
    stage.add(wateringCan(carrotOrange)).scale(1.2).at(0.85, 0, 2.2);
    stage.add(flowerPot()).at(-1.1, 0, 2.3);
    stage.add(flowerPot()).roll(95).turn(30).at(-1.3, 0.11, 2.5);
    stage.add(gardenSpade()).roll(8).at(2.55, -0.08, 1.7);
    stage.add(carrotCrate()).turn(-20).at(1.9, 0, 2.5);
    stage.add(hutchRabbit(2, RabbitPose::Standing, 30)).turn(150).at(-0.45, 0, 2.15);
    stage.put(wagon().turn(20), {-120, 425});
    // The wheel belongs to the barrow's coordinates, so it needs this transform, while the intakes
    // share the origin with the greenhouse.
    const Transform barrow = stage.put(toolBarrow(), {130, 470}).transform();
    dress(stage);
    addLying(stage, {{8976, intakesInGreenhouse()}});
    addLying(stage, {{8977, wheelInBarrow()}}, barrow);
}

/// The tomato that leans on the turbo intakes.
void stakedTomato(Stage& stage) {
    lookFrom(stage, {-0.3, 0.95, 2.55}, intakesPlace, {630, 360}, 64);
    stage.sun(-35, 30);
    stage.add(greenhouse());
    dress(stage);
    addLying(stage, {{8975, intakesInGreenhouse(), 5304}});
}

/// The moth, and under it a count of the runaways behind a padlock, or with a tick once all are found.
Canvas officeScreen(bool isUnlocked) {
    const Colour ink = isUnlocked ? 0x14532a : 0xffc65a;
    Canvas screen(120, 90, 512);
    screen.gradient(isUnlocked ? 0xe4f8c8 : 0x1d3560, isUnlocked ? 0x7fd67c : 0x0d1730);
    screen.draw(mothDrawing(), {26, 5}, {68, 50}).frame({14, 59}, {92, 24}, 1.5, ink, 4);
    // Two ovals, a disc and a slanted oval draw a small rabbit beside the count. Its ears start at
    // about y = 60, just inside the frame's top edge at 59.
    screen.oval({27, 75}, {7, 5}, ink).disc({34, 71}, 3.6, ink).oval({32, 65}, {1.4, 4.5}, ink, -15);
    screen.oval({35.5, 65}, {1.4, 4.5}, ink, 10).text(isUnlocked ? "35/35" : "?/35", {62, 71}, 10, ink, {.width = 40});
    if (isUnlocked) {
        return screen.line({{87, 71}, {92, 77}, {101, 64}}, 3.5, ink);
    }
    // The box covers the lower half of the ring and leaves the upper half as the shackle. The
    // keyhole is a disc in the dark colour that ends the locked screen's gradient.
    return screen.ring({94, 68}, 4, 1.8, ink).box({87.5, 69}, {13, 10}, ink, 1.5).disc({94, 73.5}, 1.6, 0x0d1730);
}

Model computer(bool isUnlocked) {
    return desktopComputer(officeScreen(isUnlocked)).turn(-8).at(computerPlace);
}

/// The middle bay: a desk, a shelf, and a rabbit that sleeps on the papers.
Model officeBay() {
    Model bay = pen({1.3, 1.9, 0.9}, leafPaint, Front::Open).at(0, 0.03, 0);
    bay.add(block({-0.62, deskHeight - 0.04, -0.42}, {0.62, deskHeight, 0.46}, material::wood()));
    // The shelf's top at 1.16 is the height at which gpsOnShelf sets its item, so the two numbers
    // must change together.
    bay.add(block({-0.44, 1.13, -0.42}, {-0.1, 1.16, 0.04}, material::wood()));
    bay.add(rod({-0.27, 1.13, -0.02}, {-0.27, 0.9, -0.42}, 0.01, material::iron()));
    bay.add(framedPicture(1, 0.3)).at(0.3, 1.55, -0.42);
    bay.add(racePoster(0.28, 31)).roll(3).at(-0.3, 1.58, -0.415);
    bay.add(trophyCup(1)).scale(0.7).at(-0.28, deskHeight, -0.25);
    bay.add(coffeeMug(carrotOrange)).at(-0.15, deskHeight, 0.02);
    bay.add(box({0.3, 0.012, 0.22}, material::matte(palette::white))).turn(15).at(-0.33, deskHeight, 0.3);
    bay.add(hutchRabbit(3, RabbitPose::Lying, -40))
        .scale(0.58)
        .turn(70)
        .at(-0.35, deskHeight + 0.01, 0.3)
        .named("clerk");
    bay.add(carrotHeap(6, 3)).scale(0.75).turn(100).at(0.53, deskHeight, 0.27).named("lunch");
    bay.add(pendantLamp(0.18, palette::green, 0.35)).scale(0.7).at(0, 1.88, 0.2);
    bay.add(feedSack()).scale(0.9).at(-0.3, 0.04, 0.1);
    bay.add(oddsAndEnds(3)).at(0.28, 0.04, 0.1);
    return bay;
}

Model buildSideHutch() {
    Model hutch = officeBay();
    // Storeys 0.6 high start at 0.09, 0.71 and 1.33, so the last ends at 1.93, level with the bay.
    // At x = 1.28 their left side, at 0.655, just clears the bay's right side at 0.65.
    for (int storey = 0; storey < 3; ++storey) {
        hutch.add(flat({1.25, 0.6, 0.9}, storey == 1 ? whitewash : carrotOrange, storey * 2 + 4))
            .at(1.28, 0.09 + storey * 0.62, 0);
    }
    hutch.add(box({2.8, 0.04, 1.2}, material::corrugated(palette::sky, 0.15).sized(0.5)))
        .at(0.64, roofHeight - 0.04, 0);
    hutch.add(strawBale(2)).turn(-20).at(1.4, roofHeight, -0.1).named("roof bale");
    hutch.add(strawLitter({1.2, 0.9}, 8)).at(1.2, roofHeight, 0.05);
    hutch.add(houseplant(Houseplant::Geranium, 2)).at(-0.05, roofHeight, -0.2).named("roof plant");
    hutch.add(plankStack()).scale(0.3).turn(8).at(0.55, roofHeight, -0.38);
    for (int nail = 0; nail < 6; ++nail) {
        // The nails lie flat, and the extra 0.005 in height keeps a rod of radius 0.004 from
        // sinking into the roof.
        hutch.add(rod({}, {0.07, 0, 0}, 0.004, material::steel(0)))
            .turn(nail * 70)
            .at(0.1 + nail * 0.03, roofHeight + 0.005, 0.35 + nail % 3 * 0.05);
    }
    hutch
        .add(shed({.size = {1.1, 1.8, 1.3},
                   .cladding = Cladding::Tin,
                   .colour = palette::mustard,
                   .roof = RoofShape::LeanTo,
                   .front = {{0, {0.7, 1.55}}},
                   .right = {}}))
        .at(-1.3, 0, 0);
    hutch.add(sunflower(1.15, 3)).at(-0.85, 0, 0.8).named("sunflower");
    hutch.add(bucket()).at(-1.25, 0, 0.95).named("bucket");
    hutch.add(baleStack(2)).turn(-12).at(2.1, 0, 1).named("straw");
    return hutch.anchored();
}

constexpr Vec3 chassisPlace{-3.9, 0, -3.1};

void addSideHutch(Stage& stage) {
    static const Model hutch = buildSideHutch();
    stage.add(hutch);
    stage.add(fenceBetween(FenceKind::Planks, {-10, 0, -3.6}, {2.5, 0, -3.6}, 2.2, 2, carrotOrange));
}

Model malletOnRoof() {
    // The mallet is grounded after the scale and the tilt, since its lowest point depends on both,
    // and only then lifted to the roof.
    return itemModel(Item::mallet).scale(1.5).tilt(-55).grounded().at(malletPlace);
}

Model gpsOnShelf() {
    return itemModel(Item::gps).scale(1.3).turn(8).at(-0.26, 1.16, -0.04);
}

Model antennaOnDesk() {
    return itemModel(Item::antenna).scale(1.2).turn(-70).at(-0.53, deskHeight, 0.08);
}

/// The big hutch, with the new chassis against the fence.
void sideHutch(Stage& stage) {
    lookFrom(stage, {-2.3, 1.7, 6.2}, {0, 0, 0.45}, {790, 570}, 64);
    stage.sun(-35, 32);
    addSideHutch(stage);
    stage.put(carrotCrate().turn(20), {230, 690});
    stage.put(hutchRabbit(6, RabbitPose::Sitting, 20).turn(-40), {960, 660}).subject(5288);
    stage.put(cabbage(), {880, 675});
    stage.put(wateringCan(), {480, 660});
    stage.keepClear(Region{150, 540, 280, 520});
    dress(stage);
    addLying(stage, {{9070, malletOnRoof()}, {9071, leaningChassis().at(chassisPlace), 5280}});
    // The screen is always locked in this view, whichever pictures are shown, unlike in the office
    // and at the desk.
    stage.add(computer(false));
}

/// The roof, where Odo left off mending.
void hutchTop(Stage& stage) {
    lookFrom(stage, {1.05, 2.75, 1.55}, malletPlace, {640, 480}, 66);
    stage.sun(50, 32);
    addSideHutch(stage);
    stage.subject(5282, "roof plant");
    stage.subject(5283, "roof bale");
    stage.keepClear(Region{0, 400, 0, 400});
    dress(stage);
    addLying(stage, {{9056, malletOnRoof(), 5281}, {9057, leaningChassis().at(chassisPlace)}});
}

/// The office bay, between the tool shed and the straw.
void office(Stage& stage) {
    lookFrom(stage, {-0.35, 1.45, 4.7}, {0, 1.05, 0.45}, {540, 375}, 66);
    stage.sun(28, 26);
    addSideHutch(stage);
    stage.subject(5269, "bucket");
    stage.subject(5273, "sunflower");
    stage.add(runawayRabbit(RabbitPose::Sitting, -10)).scale(0.75).turn(-20).at(1.46, 0.38, 0.9).subject(5270);
    stage.add(fenceBetween(FenceKind::Planks, {1.8, 0, -1.2}, {3.5, 0, -1.2}, 1.7, 3, carrotOrange));
    const Transform far = stage.add(shedSide()).turn(-38).at(10.6, 0, -4.6).transform();
    stage.keepClear(Region{1050, 1280, 250, 450});
    dress(stage);
    // The same model serves both states of the screen: it is unlocked when picture 9069 is among
    // those shown, and locked otherwise.
    stage.add(computer(stage.shows(9069)));
    addLying(stage, {{9065, malletOnRoof()}, {9066, gpsOnShelf()}, {9067, antennaOnDesk()}});
    addLying(stage, {{9068, pedalsInAlley()}}, far);
}

/// The desk, with the computer.
void desk(Stage& stage) {
    // The aim is 0.345 above the desk and 0.18 in front of the computer's origin, so the camera
    // centres on its screen and not on its foot.
    lookFrom(stage, {-0.12, 1.25, 1.42}, computerPlace + Vec3{0, 0.345, 0.18}, {860, 300});
    stage.sun(-25, 22);
    addSideHutch(stage);
    stage.subject(5267, "clerk");
    stage.subject(5266, "lunch");
    dress(stage);
    stage.add(computer(stage.shows(9062))).subject(5263);
    addLying(stage, {{9060, gpsOnShelf(), 5262}, {9059, antennaOnDesk(), 5264}});
}

const Stages stages{{1651, beds},     {1652, stakedTomato}, {1657, sideHutch},
                    {1654, hutchTop}, {1655, office},       {1656, desk}};

} // namespace

Model greenhouse() {
    static const Model built = buildGreenhouse();
    return built;
}

Model lockedOffice() {
    // Builds a hutch of its own, because the computer is added to it and must not get into the one
    // that addSideHutch keeps for its views. Each call therefore does the whole work again.
    Model office = buildSideHutch();
    office.add(computer(false));
    return office;
}

Model intakesInGreenhouse() {
    // Centred first, so that the roll turns the intakes about their middle and the place given is
    // where that middle comes to lie.
    return itemModel(Item::turboIntakes).centred().scale(1.6).roll(25).at(intakesPlace + Vec3{0, 0, 0.08});
}

} // namespace painter::hutches
