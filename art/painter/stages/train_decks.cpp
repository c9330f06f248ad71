/*
 * Builds eight views aboard the train, each a function that fills the stage it is given, and lists
 * them by number in the table at the end. A view sets its camera first, because pixel positions,
 * patches and depths can only be turned into places in the scene once the camera is known. The
 * sun, the shared furniture and the yard follow, and pieces tied to an overlay are added or left
 * out according to stage.shows. Helpers for the bays, the doorway wall and the scrap pile return
 * models or transforms in their own local frames, so a camera and the things it looks at can use
 * the same coordinates.
 */
#include "stages/train.h"

#include "car/project_car.h"
#include "items/items.h"
#include "landmarks/catapult.h"
#include "landmarks/crane.h"
#include "landmarks/fittings.h"
#include "landmarks/tower.h"
#include "landmarks/train.h"
#include "people/rabbit.h"
#include "props/barrel.h"
#include "props/crockery.h"
#include "props/fences.h"
#include "props/house_lamps.h"
#include "props/keepsakes.h"
#include "props/machinery.h"
#include "props/overhead.h"
#include "props/scrap.h"
#include "props/seating.h"
#include "props/signs.h"
#include "props/stores.h"
#include "props/timber.h"
#include "props/workshop.h"
#include "props/wreck.h"
#include "stages/ferry.h"
#include "stages/scrap_pile.h"

// The train's decks and its workshop bays.
namespace painter {
namespace {

using namespace aboard;

// There is no turn here, so the bay faces along the train: its back wall lies at deck z = -6.2 and
// its 3.8 of width runs from x = -5.4 to -1.6.
Transform rightBayPlace() {
    return {.origin = onDeck(-3.5, -6.2)};
}

// The empty model is there only so that turn and at can be combined into a Transform in the same
// way as for a placed piece. The quarter turn makes the bay's z point along the deck's +x, so its
// back wall is at x = -6.3 and it opens towards the car.
Transform leftBayPlace() {
    return Part(Model()).turn(90).at(onDeck(-6.3, -1.4)).transform();
}

/// Along the deck to the engine stand and the locomotive.
void alongTheDeck(Stage& stage) {
    // The lens is turned until a point 0.8 above the stand falls on pixel (830, 345), so moving
    // the camera place keeps the stand where its overlays expect it.
    aim(stage, onDeck(-1.45, -5.8, 1.95), standPlace() + Vec3{0, 0.8, -0.3}, {830, 345}, 70);
    stage.sun(25, 52);
    addTrain(stage);
    addEngineCorner(stage);
    stage.add(workbench(1.8, 1)).turn(90).at(onDeck(-3.7, 0));
    stage.add(steelToolbox()).turn(100).at(onDeck(-3.7, -0.2, 0.9));
    stage.add(stormLantern(palette::red, 0)).at(onDeck(-3.7, 0.5, 0.9));
    stage.add(barrel(palette::red)).at(onDeck(-3.2, -1.6));
    // A barrel's lid is 0.88 above the deck and the workbench top 0.9, so whatever rests on them
    // repeats those heights.
    stage.add(oilTin()).turn(160).at(onDeck(-3.2, -1.6, 0.88));
    stage.add(jerryCan()).turn(60).at(onDeck(-2.7, -1.2));
    stage.add(rollingToolChest()).turn(120).at(onDeck(-3.4, 2.6));
    stage.add(oddsAndEnds(4)).turn(20).at(onDeck(-2.6, 0.9));
    stage.add(stringLights({1.75, 5.2, 5.9}, {1.5, 4, -5.9}, 0.6));
    dressYard(stage, yard);
    // The car belongs to the plain picture here and is left out when this overlay shows. In the
    // views over the yard and of the shelves it is the other way round: the car comes with its
    // overlay.
    if (!stage.shows(9415))
        stage.add(dressedCar()).at(carPlace());
    // The list must stay in building order, since the last entry that shows decides. With 9409 and
    // 9410 both showing, the step is installedTurboIntakes and the engine is drawn as it is after
    // that. With none showing, the result is phaseEngineMods and the stand stays empty.
    const Flag step = lastStep(stage, {{9409, Flag::mountedEngine},
                                       {9410, Flag::installedTurboIntakes},
                                       {9412, Flag::installedTurboCooler},
                                       {9414, Flag::installedBlower}});
    stage.subject(5393, subjectName(6095));
    if (step != Flag::phaseEngineMods)
        stage.add(engineOnStand(carAfter(step)).shadowless()).subject(5393);
}

/// The catapult's site from afar. Its pieces are set out where their overlays are.
void addCatapultSite(Stage& stage, Vec3 site) {
    // Two states are kept apart. This one tells the stage what the picture depicts, so its debris
    // counts as cleared exactly when overlay 9418 is not showing.
    GameState shown = stage.state();
    shown.set(Flag::clearedDebris, !stage.shows(9418));
    stage.depicts(things::catapult, shown);
    // The model itself is built with the debris gone and no winch, whatever the game says, because
    // the heap and the winch are fitted to their own patches below. Taking them from the state as
    // well would draw them twice.
    GameState state = stage.state();
    state.set(Flag::clearedDebris);
    state.set(Flag::installedWinch, false);
    stage.add(lakeBed::distantCatapult(state).shadowless()).scale(0.95).turn(180).at(site);
    if (stage.shows(9418))
        stage.fit(Model(scrapHeap(5, 1, 8)).shadowless(), stage.patch(9418));
    if (stage.shows(9421))
        stage.fit(tireStack(2).shadowless(), stage.patch(9421));
    if (stage.shows(9430))
        stage.fit(itemModel(Item::winchCompleted).shadowless().turn(-70), stage.patch(9430));
    if (stage.shows(9424)) { // Odo runs up a flag when the building starts.
        // A swallowtail: the fly edge is notched back from x = 10 to x = 6 at mid height. The
        // depth of 36 matches the white pole in addScrapPile, so the flag meets its pole; change
        // both together.
        const Canvas flag = Canvas(10, 16).polygon({{0, 0}, {10, 3}, {6, 8}, {10, 13}, {0, 16}}, palette::red);
        stage.fit(panel(flag, 1).turn(-90), stage.patch(9424), on::depth(36));
    }
}

/// Odo's lookout at the rail: a coin telescope, and a barrel for his coffee.
void addLookout(Stage& stage) {
    stage.add(pile::coinTelescope()).turn(-108).at(onDeck(1.05, -3.45));
    stage.add(barrel(palette::teal)).at(onDeck(1.1, -4.25));
    stage.add(houseplant()).at(onDeck(1.15, -4.35, 0.88));
    stage.add(coffeeMug(palette::white)).at(onDeck(0.95, -4.1, 0.88));
    stage.add(bunting(onDeck(1.5, -5.9, 3.3), onDeck(1.5, 2.5, 3.9), 0.3).shadowless());
}

/// The scrap pile from above: the hazard shed, the plank fence behind the catapult, and the crane beyond the heaps.
void addScrapPile(Stage& stage) {
    // The pole's top is found from a pixel, and multiplying by (1, 0, 1) drops it straight to the
    // ground for the foot: a top at (36, 5, 2) gives a foot at (36, 0, 2).
    const Vec3 flagTop = stage.point({506, 143}, on::depth(36));
    stage.add(rod(flagTop * Vec3{1, 0, 1}, flagTop, 0.06, material::paint(palette::white)));
    stage.add(fenceBetween(FenceKind::Planks, stage.point({300, 294}), stage.point({850, 290}), 2.6, 4, palette::sky));
    // From here on things are set down by pixel, so these numbers hold only for the camera of
    // overTheYard. Another eye, lens or aim would shift the heaps and wrecks about the yard.
    stage.put(crawlerCrane({.boom = 55}).turn(-170), {1000, 296});
    stage.put(scrapHeap(10, 5, 2), {880, 338});
    stage.put(scrapHeap(7, 3.4, 4), {330, 322});
    stage.put(pile::distantShed().turn(-70), {170, 358});
    stage.put(wreckStack(4, 2).turn(20), {1190, 400});
    stage.put(wreck({.body = BodyType::Van, .colour = palette::orange}).turn(25), {1060, 455});
    stage.put(wreck({.body = BodyType::Bubble, .colour = palette::sky, .hood = 40}).turn(-30), {800, 470});
    stage.put(scrapSkip(palette::yellow).turn(100), {830, 392});
    stage.put(tirePile(3, 1.2, 2), {60, 470});
    stage.put(pipeStack(), {230, 455});
    stage.put(barrel(palette::red), {450, 440});
    stage.put(junkFridge().turn(-70), {660, 450});
    stage.put(junkWasher().turn(-100), {615, 458});
    stage.put(spilledScrap(2.5, 1), {540, 490});
    stage.put(groundPatch(GroundKind::Gravel, 13, 1), {640, 690});
    stage.put(railTrack(30).at(0, -0.1, 0), {640, 570});
}

/// Over the rail to the scrap pile and the catapult.
void overTheYard(Stage& stage) {
    const Vec3 eye = onDeck(-2.9, -2.1, 2.35);
    // The target is one step along +x at eye height, which puts the horizon through row 236. The
    // views wayOut and shelves set their horizons in the same way.
    aim(stage, eye, eye + Vec3{1, 0, 0}, {640, 236}, 70);
    stage.sun(-48, 36);
    addTrain(stage);
    addLookout(stage);
    addScrapPile(stage);
    const Vec3 site = stage.point({540, 352});
    // The clearings have to be reserved before pile::dress fills the yard. The first is a box in
    // the scene around the catapult; the other two are pixel areas given as left, right, top,
    // bottom, and the last of them contains the site's own pixel, (540, 352).
    stage.keepClear(Bounds{site - Vec3{8, 0, 3.5}, site + Vec3{2, 3, 5.5}});
    stage.keepClear(Region{190, 255, 345, 390});
    stage.keepClear(Region{430, 700, 260, 360});
    // A copy, so that the wider clearing and boundary apply to this view alone and not to other
    // users of pile::yard.
    Yard far = pile::yard;
    far.clearing = 66;
    far.boundary = 84;
    far.trees = 10;
    pile::dress(stage, far);
    addCatapultSite(stage, site);
    if (stage.shows(9420))
        stage.fit(itemModel(Item::hoodRadu).shadowless().tilt(55).turn(-90), stage.patch(9420));
    if (stage.shows(9422))
        stage.add(dressedCar().shadowless()).at(carPlace());
}

// Coordinates run down from the top left, 100 wide and 62 high, and later shapes cover earlier
// ones. The order is therefore sky and sun, mesas, ground and cactus, motorcycle, rider, title.
Canvas emberRiderPicture() {
    constexpr Colour dusk = 0x24102a;
    Canvas picture(100, 62, 900);
    picture.gradient(0x6a2450, 0xffa040).spray({50, 36}, 44, 0xffb040).disc({50, 36}, 19, 0xffe9a0);
    picture.polygon({{0, 30},
                     {9, 30},
                     {11, 38},
                     {19, 40},
                     {28, 50},
                     {70, 50},
                     {78, 41},
                     {80, 28},
                     {90, 28},
                     {92, 37},
                     {100, 40},
                     {100, 52},
                     {0, 52}},
                    0x8a3048);
    picture.box({0, 50}, {100, 12}, 0x4a1c36)
        .line({{89, 57}, {89, 41}}, 2, dusk)
        .line({{86, 45}, {86, 50}, {92, 48}, {92, 43}}, 1.6, dusk);
    // The front hub is at y = 48 and the rear at y = 50, so the front wheel is slightly lifted.
    for (const Vec2 hub : {Vec2{35, 50}, Vec2{66, 48}})
        picture.ring(hub, 6, 2.8, dusk).polygon(star(6, 5, 1, hub), palette::cream);
    picture.line({{35, 50}, {52, 51}, {60, 36}, {66, 48}}, 1.3, palette::cream)
        .line({{60, 36}, {58, 31}, {55, 31}}, 1, palette::cream);
    picture.box({45, 41}, {9, 8}, palette::slate, 2)
        .oval({53, 38}, {6, 3}, palette::red, -15)
        .disc({63, 34}, 2, 0xfff2b0);
    picture.line(curved({{26, 46}, {32, 41}, {42, 41}}), 2.4, palette::red);
    // Leg, body and arm go over the machine. The arm ends at (56, 31), on the handlebar drawn
    // above, so the two must be moved together.
    picture.line({{42, 39}, {49, 41}, {48, 48}}, 3.6, palette::navy)
        .line({{42, 38}, {46, 29}}, 6, dusk)
        .line({{46, 29}, {51, 33}, {56, 31}}, 2.4, dusk);
    picture.line(curved({{44, 27}, {39, 27}, {34, 29}, {29, 26}}), 1.8, palette::cream);
    picture.disc({48, 23}, 3.8, palette::red).box({48, 21.5}, {4, 2.4}, 0xfff2b0, 1);
    return picture.text("EMBER RIDER", {50, 9}, 8.5, 0xffd070, {.width = 88, .edge = 1.2, .edgeColour = dusk});
}

Model calendar() {
    Canvas page(108, 104, 1100);
    page.fill(palette::cream).draw(emberRiderPicture(), {4, 5}, {100, 62});
    for (int day = 1; day <= 31; ++day) {
        // The added 1 starts the month in the third column: day 1 gives column 2 of week 0, and
        // day 31 gives column 4 of week 4, the fifth and last row. Column 6 is printed red, which
        // makes it days 5, 12, 19 and 26.
        const int column = (day + 1) % 7, week = (day + 1) / 7;
        const Vec2 place{12 + column * 14, 72.5 + week * 6.6};
        page.text(std::to_string(day), place, 3.8, column == 6 ? palette::red : palette::charcoal);
        // Days 1 to 11 are struck out.
        if (day < 12)
            page.line({place + Vec2{-4, 2}, place + Vec2{4, -2}}, 0.5, palette::blue);
        if (day == 24)
            page.ring(place, 4.4, 0.7, palette::red);
    }
    Model sheet = panel(page, 0.56);
    // Twenty-one rings at steps of 0.025 reach from x = -0.25 to 0.25 along the sheet's top edge.
    // The cord below peaks at y = 0.34, where the nail is.
    sheet.addRow(torus(0.009, 0.002, material::steel()).roll(90).at(-0.25, 0.267, 0), 21, {0.025, 0, 0});
    sheet.add(bentTube({{-0.12, 0.27, 0}, {0, 0.34, 0}, {0.12, 0.27, 0}}, 0.002, 0.005, material::cloth(palette::red)));
    sheet.add(sphere(0.009, material::iron())).at(0, 0.34, 0);
    return sheet;
}

/// The wall with the workshop's doorway, seen from inside: x runs along it from the calendar, and z into the room.
Transform doorWall() {
    // The frame's origin is 1.6 above the deck, at the calendar, and its z points along the deck's
    // -x. Heights on this wall count from there, so the floor is at y = -1.6.
    return Part(Model()).turn(-90).at(onDeck(1.51, -8.62, 1.6)).transform();
}

// This adds the train too, so views that call it do not call addTrain themselves.
void addDoorway(Stage& stage) {
    Model wall = calendar().roll(1.5);
    wall.add(box({0.9, 0.03, 0.2}, material::wood())).at(-0.1, -0.55, 0.1);
    wall.add(smallPartsRow(0.8, 6)).scale(0.8).at(-0.1, -0.52, 0.1);
    wall.add(stormLantern(palette::yellow, 0.1)).at(-0.5, -0.1, 0.13);
    wall.add(rod({-0.5, 0.3, 0}, {-0.5, 0.3, 0.16}, 0.006, material::iron()));
    wall.add(crate({0.7, 0.5, 0.4})).at(-0.15, -1.6, 0.25);
    wall.add(bucket(material::paint(palette::red))).at(0.1, -1.1, 0.25);
    wall.add(lockers(2, palette::red)).at(-1.15, -1.6, 0.27);
    wall.add(gasCylinder(palette::yellow)).at(1.85, -1.6, 0.17);
    wall.add(warningBoard(Warning::FallingLoad)).scale(0.55).at(1.95, 0.1, 0.03);
    wall.add(stickers(0.3, 1)).at(0.15, -0.85, 0);
    addTrain(stage);
    stage.add(wall, doorWall());
    stage.glow(doorWall().point({0.3, 0.5, 1.3}), 2.2);
}

/// The stairs down, and the top of the tower above the containers for as long as it stands.
void wayOut(Stage& stage) {
    const Vec3 eye = onDeck(0.1, -7.6, 1.85);
    aim(stage, eye, eye + Vec3{1, 0, 0}, {815, 98}, 88);
    stage.sun(60, 35);
    addDoorway(stage);
    // The pixel fixes how high the stack reaches. Two containers scaled by skyline.y / 5.2 are
    // each half of skyline.y high, so the upper one ends level with the point: at skyline.y = 3.9
    // the scale is 0.75 and the tiers start at 0 and 1.95.
    const Vec3 skyline = stage.point({695, 63}, on::depth(24));
    for (int tier = 0; tier < 2; ++tier)
        stage.add(shippingContainer(tier ? palette::orange : palette::blue))
            .scale(skyline.y / 5.2)
            .at(skyline.x + 1.2, tier * skyline.y / 2, skyline.z);
    stage.put(shippingContainer(palette::green).turn(-50), {990, 235});
    stage.put(lockers(3, palette::yellow).turn(-80), {620, 290});
    stage.put(barrel(palette::red), {1010, 370});
    stage.put(plankStack().turn(70), {640, 400});
    stage.put(cableDrum().turn(-50), {930, 300});
    stage.put(scrapSkip().turn(-70), {790, 225});
    // The pallets form a path that bends gently: x goes 3.9, 5.15, 6.4, 7.65, the turn eases from
    // -14 to -2 degrees, and z drifts by the square of the index, from -7.55 to -7.235.
    for (int board = 0; board < 4; ++board)
        stage.add(pallet()).turn(board * 4 - 14).at(3.9 + board * 1.25, 0, -7.55 + board * board * 0.035);
    Yard low = yard;
    low.trees = 5;
    dressYard(stage, low);
    if (!stage.shows(9416)) {
        // The tower is hung from its tip. It is taken as 30 high, so at a scale of 0.34 its base
        // goes 10.2 below the point seen at pixel (695, 5). The containers stand nearer, at depth
        // 24 in the same column, and hide its lower part.
        const Vec3 tip = stage.point({695, 5}, on::depth(31));
        constexpr double shrink = 0.34;
        stage.add(partsTower().shadowless()).scale(shrink).at(tip - Vec3{0, 30 * shrink, 0});
    }
}

/// The calendar beside the doorway.
void calendarWall(Stage& stage) {
    // Both points are in the wall's frame, so the close-up follows the calendar if doorWall moves.
    stage.camera(doorWall().point({-0.1, 0.03, 1.02}), doorWall().point({0, 0.01, 0}), 56);
    stage.sun(60, 35);
    addDoorway(stage);
    dressDistance(stage, yard);
}

/// The shelves of small parts, with the left bay beyond their end.
void shelves(Stage& stage) {
    const Vec3 eye = onDeck(1.45, -3.05, 1.55);
    aim(stage, eye, eye - Vec3{1, 0, 0}, {640, 300}, 70);
    stage.sun(30, 40);
    addTrain(stage);
    stage.add(leftBay(), leftBayPlace());
    stage.add(barrel(palette::orange)).at(onDeck(-3.6, 0.1));
    stage.add(stormLantern(palette::red, 0)).at(onDeck(-3.6, 0.1, 0.88));
    stage.add(oddsAndEnds(5)).turn(70).at(onDeck(-3, -0.5));
    // The rack is built facing +z and turned as a whole at the end, when its x runs to the right
    // in the picture. The two shelf units, 1.1 wide, leave a gap of 0.04 at the middle.
    Model rack = steelWall(3.6).at(0.6, 0, 0);
    rack.add(partsShelving(1.1, 5, 1, palette::red)).at(-0.57, 0, 0.27);
    rack.add(partsShelving(1.1, 5, 3, palette::red)).at(0.57, 0, 0.27);
    rack.add(box({2.4, 0.04, 0.4}, material::wood())).at(0, 2.1, 0.25);
    // The board starts at 2.1 and is 0.04 thick, so the things on it stand at 2.14.
    rack.add(oddsAndEnds(1)).at(-0.7, 2.14, 0.25);
    rack.add(bottleClutter(0.5, 1)).at(0.1, 2.14, 0.25);
    rack.add(steelToolbox(palette::green)).at(0.8, 2.14, 0.25);
    rack.add(ladder(2.4)).tilt(-12).at(1.5, 0, 0.58);
    rack.add(bucket()).at(1.25, 0, 0.9);
    rack.add(stickers(0.7, 4)).at(2, 1.6, 0.02);
    rack.add(propaneBottle()).at(2, 0, 0.5);
    stage.add(rack).turn(90).at(onDeck(-2.7, -3.45));
    dressDistance(stage, yard);
    if (stage.shows(9417))
        stage.add(dressedCar().shadowless()).at(carPlace());
}

/// Back along the train, past the car's nose.
void lookingBack(Stage& stage) {
    aim(stage, onDeck(-2.25, 5.3, 1.6), carPlace() + Vec3{0, 0.95, 1.55}, {1196, 470}, 70);
    stage.sun(-30, 48);
    addTrain(stage);
    stage.add(rightBay(), rightBayPlace());
    Model tools = steelWall(1.3);
    tools.add(rollingToolChest()).scale(1.1).at(0.25, 0, 0.32);
    tools.add(steelToolbox(palette::blue)).turn(-8).at(0.25, 1.1, 0.3);
    tools.add(toolPegboard(1.1, 2)).at(0, 1.8, 0.06);
    tools.add(gasCylinder()).at(-0.42, 0, 0.25);
    stage.add(tools).turn(32).at(onDeck(-3.6, 1.75));
    stage.add(shopStool()).at(onDeck(-2.6, -1));
    stage.add(oddsAndEnds(2)).turn(30).at(onDeck(-1.7, -3.4));
    stage.add(tireStack(3, 2)).at(onDeck(-1.2, -5));
    stage.add(lockers(4, palette::red)).at(onDeck(0, -11.1));
    stage.add(pendantLamp(0.4, palette::green, 4)).at(onDeck(0, -7.6, 2.7));
    stage.add(warningSign(Warning::Arrow)).at(onDeck(-0.6, -6.3));
    dressYard(stage, yard);
    if (!stage.shows(9504))
        stage.add(dressedCar()).at(carPlace());
    if (stage.shows(9503)) {
        // The search goes down from above the bonnet to whatever lies beneath, so the car has to
        // be on the stage already. The chain then lies 0.02 above that point, sunk into the
        // flattened cushion.
        const Vec3 hood = stage.below(carPlace() + Vec3{-0.36, 1.3, 1.98});
        stage.add(cushion(material::cloth(palette::red)).shadowless()).scale(0.8, 0.2, 0.8).at(hood);
        stage.add(itemLying(Item::chainAndHook).shadowless().sized(0.34)).turn(-30).at(hood + Vec3{0, 0.02, 0});
    }
}

/// The cab fittings. A rabbit warms itself by the stove.
void stoveBay(Stage& stage) {
    const Transform place = leftBayPlace();
    // Camera and target are given in the bay's own coordinates, 4.1 and 0.2 out from its back
    // wall, and carried over by the transform that also places the bay and the rabbit.
    aim(stage, place.point({0, 1.5, 4.1}), place.point({1.08, 0.85, 0.2}), {920, 460}, 60);
    stage.indoors();
    stage.sun(-18, 22);
    stage.add(leftBay(), place);
    stage.add(runawayRabbit(RabbitPose::Sitting, -20).scale(0.66).turn(30).at(-0.42, 0.5, 0.95), place).subject(5374);
}

/// The soda machine, where Odo sits down to think.
void sodaBay(Stage& stage) {
    const Transform place = rightBayPlace();
    aim(stage, place.point({0, 1.5, 5.2}), place.point({1.1, 0, 0.8}), {895, 636}, 60);
    stage.indoors();
    stage.sun(20, 20);
    addTrain(stage);
    stage.add(rightBay(), place);
}

// Each number picks the function that paints that view, so a new view needs an entry here to be
// reached; the order of entries does not follow the numbers.
const Stages stages{{1727, alongTheDeck}, {1732, overTheYard}, {1729, wayOut},   {1728, calendarWall},
                    {1730, shelves},      {1740, lookingBack}, {1731, stoveBay}, {1741, sodaBay}};

} // namespace
} // namespace painter
