/*
 * Sets up five pictures of the car's place at the start line, one function per picture, reached
 * through the table at the end. Each function points the camera first, because pixels are turned
 * into places through it, and then adds scenery, the car and last the overlays that the story has
 * switched on. The side, roof and trunk views share pit(), which builds the surroundings for a car
 * on the origin. The other two work out a transform for the car and lay the grid slot with it too.
 * In three of the views one picture number swaps the car for placeKeepers().
 */
#include "stages/start_line.h"

#include "car/project_car.h"
#include "items/items.h"
#include "landmarks/fittings.h"
#include "landmarks/rivals.h"
#include "landmarks/start_gantry.h"
#include "landmarks/trucks.h"
#include "props/barrel.h"
#include "props/crockery.h"
#include "props/overhead.h"
#include "props/scrap.h"
#include "props/seating.h"
#include "props/signs.h"
#include "props/stores.h"
#include "props/trees.h"
#include "props/workshop.h"
#include "stages/corner.h"
#include "stages/glimpse.h"

// The views of the start line that show Wren's car, or the place that is kept for it.
namespace painter {
namespace {

using namespace raceway;
using corner::placed;
using corner::setUp;

/// What keeps the car's place free until it comes.
Model placeKeepers() {
    // Laid out around the origin like the car itself, so that either one can be added with the
    // same transform.
    Model keepers;
    keepers.add(roadBarrier()).turn(65).at(-0.1, 0, -0.7);
    keepers.add(trafficCone()).at(0.6, 0, 1.5);
    keepers.add(trafficCone()).at(-0.6, 0, 1.7);
    keepers.add(trafficCone()).at(0.6, 0, -1.7);
    return keepers;
}

/// The makers of the racing parts each put a sticker in the box. It goes onto whatever is seen in the overlay's box.
void stickerFor(Stage& stage, story::PictureId overlay, double facing) {
    // The spot is looked up on the scenery already in the stage, so the car has to be added before
    // this is called.
    const Target box = stage.patch(overlay);
    const Vec3 spot = stage.point(box.centre(), on::scenery);
    constexpr Colour colours[]{palette::red, palette::yellow, palette::sky, palette::orange};
    Canvas badge(100, 70, 192);
    // Colour and emblem both follow from the number, so a sticker looks the same each time it is
    // drawn. For 9350 the remainder by 4 is 2, which gives sky, and the remainder by 3 is 2, which
    // gives the black polygon; 9351 gets orange with chequers and 9352 red with a star.
    badge.box({0, 0}, {100, 70}, palette::white, 22).box({6, 6}, {88, 58}, colours[overlay % 4], 17);
    if (overlay % 3 == 0) {
        badge.draw(fitting::chequers(8, 2), {6, 24}, {88, 22});
    } else if (overlay % 3 == 1) {
        badge.polygon(star(5, -27, -11, {50, 37}), palette::white);
    } else {
        badge.polygon({{14, 46}, {52, 14}, {50, 30}, {86, 24}, {46, 58}, {48, 41}}, palette::black);
    }
    // The tightest of three limits in pixels wins, and is then turned into metres at the spot's
    // distance. A box of 100 by 40 allows 85, 44 and 62, so the badge is 44 pixels wide and, at
    // 100 to 70, about 31 high. The badge is then moved toward the camera by 0.3 of its width, to
    // stand clear of a curved panel.
    const double width = stage.metres(std::min({box.width() * 0.85, box.height() * 1.1, 62.0}), spot);
    if (stage.shows(overlay))
        stage.add(panel(badge, width).shadowless())
            .turn(facing)
            .at(spot + normalised(stage.camera().position() - spot) * (width * 0.3));
}

/// The four cars abreast before the gantry.
void lineOfCars(Stage& stage) {
    stage.cameraWithHorizon(290, 3.2);
    stage.sun(-38, 36);
    stage.put(saltComet().turn(52), {205, 575}).subject(4410);
    stage.put(mudlark().turn(4), {478, 492}).subject(4407);
    stage.put(frostline().turn(-12), {672, 575}).subject(4406);
    stage.put(decal(fitting::chequers(18, 2).weather(0.08), 5.4, 0.02).tilt(-90), {300, 655});
    stage.put(startGantry(15), {640, 432});
    stage.put(teamFlag(Team::SaltComet), {185, 470});
    stage.put(teamFlag(Team::Frostline), {690, 478});
    stage.put(teamFlag(Team::Mudlark), {330, 455});
    setUp(stage, trackside(), placed(stage.point({800, 402})));
    // The pixel marks the top of the roof, not the ground. The point is found at roof height,
    // dropped to the ground by the factor {1, 0, 1}, and the car is then shifted along its own
    // length by roofTop.z, so that its roof and not its origin ends up there. The right-hand
    // transform acts first, before the turn by -40.
    const Transform ours = placed(stage.point({1005, 477}, on::level(car::roofTop.y)) * Vec3{1, 0, 1}, -40) *
                           placed({0, 0, -car::roofTop.z});
    stage.add(gridSlot(), ours);
    // Found at height 1, where the wrench is put down later, and then used only for x and z so
    // that the chest stands on the ground.
    const Vec3 chestTop = stage.point({1251, 493}, on::level(1));
    stage.add(rollingToolChest()).turn(-20).at(chestTop.x, 0, chestTop.z);
    stage.put(tireWall(3).turn(-10), {90, 740});
    // Set ahead of dressYard(), as in the other views that use both, so that the yard's dressing
    // can leave this part of the picture free.
    stage.keepClear(Region{763, 1280, 425, 720});
    Yard far = yard;
    far.boundary = 44;
    dressYard(stage, far);

    // The keepers and the car exclude each other, and only the car is registered as a subject.
    if (stage.shows(9349))
        stage.add(placeKeepers(), ours);
    else
        stage.add(waitingCar(), ours).subject(4405);
    // From here the antenna is too thin to see, but the tools have been put down for good.
    const auto putDown = [&](story::PictureId overlay, const Model& thing, double height) {
        if (stage.shows(overlay))
            stage.fit(thing.shadowless(), stage.patch(overlay), on::level(height));
    };
    // The heights must match what stands below: the car's roof for the drill and the mug, and the
    // chest's top at 1 for the wrench.
    putDown(9346, itemModel(Item::drill), car::roofTop.y);
    putDown(9348, coffeeMug(palette::white), car::roofTop.y);
    putDown(9347, itemModel(Item::wrench).tilt(60), 1);
}

/// The starter's hut and the sponsor's sign, beyond the car.
void hut(Stage& stage) {
    stage.cameraWithHorizon(480, 1.8, 8, 70);
    stage.sun(42, 36);
    setUp(stage, startersHut(), placed(stage.point({600, 592}), 6));
    stage.put(verge(180, 80), {640, 612});
    stage.put(grandstand().turn(25), {130, 560});
    stage.put(pitTent(palette::red, 4).turn(-25), {1080, 585});
    stage.put(tireWall(7), {1040, 622});
    stage.put(baleRow(3).turn(-25), {1130, 715});
    stage.put(barrel(palette::white, 0.15), {830, 640});
    stage.put(trafficCone(), {900, 700});
    stage.put(lampPost(5.5).turn(-40), {1210, 600});
    stage.add(bunting(stage.point({490, 320}, on::depth(16.6)), stage.point({1210, 230}, on::depth(13.7)), 0.9));
    const Transform ours = placed(stage.point({272, 698}), -84);
    stage.add(gridSlot(), ours);
    stage.keepClear(Region{0, 612, 523, 720});
    dressYard(stage, yard);

    // Leaves before the stickers, which would otherwise land on whatever is seen behind the
    // missing car.
    if (stage.shows(9353)) {
        stage.add(placeKeepers(), ours);
        return;
    }
    stage.add(waitingCar(), ours).subject(4402);
    for (const story::PictureId overlay : {9350, 9351, 9352}) {
        stickerFor(stage, overlay, 0);
    }
}

/// Wren's pit, for a car on the origin: the fence along its far side, and her things before it.
void pit(Stage& stage) {
    stage.add(gridSlot());
    stage.add(verge(180, 80)).turn(90).at(-3.6, 0, 0);
    stage.add(fenceBetween(FenceKind::Planks, {-4.6, 0, 16}, {-4.6, 0, -16}, 1.5, 3, palette::red));
    // Each string hangs between two posts 5 apart and starts where the last one ended: 9 to 4, 4
    // to -1, -1 to -6 and -6 to -11.
    for (const double post : {9, 4, -1, -6}) {
        stage.add(bunting({-4.4, 1.5, post}, {-4.4, 1.5, post - 5}, 0.3));
    }
    // The remainders vary the row without chance: the first argument of spruce() runs 4, 5, 6 and
    // starts over, and every other tree stands 1 further back. They go from z = -0.5 to z = 14.5,
    // behind the fence.
    for (int tree = 0; tree < 11; ++tree) {
        stage.add(spruce(4 + tree % 3, tree)).at(-6.3 - tree % 2, 0, tree * 1.5 - 0.5);
    }
    stage.add(tireWall(5)).turn(90).at(-4.05, 0, -5);
    stage.add(rollingToolChest()).turn(80).at(-2.9, 0, 1.7);
    stage.add(lawnChair()).turn(70).at(-2.9, 0, 0.4);
    stage.add(barrel(palette::cream, 0.15)).at(-3, 0, -0.7);
    stage.add(coffeeMug()).at(-3, 0.88, -0.7);
    stage.add(baleRow(3)).turn(90).at(-3.9, 0, 5.5);
    stage.add(tireStack(3, 2)).at(-2.9, 0, 2.8);
    stage.add(deliveryTruck()).turn(15).at(-1.6, 0, -9.3);
    // The car is not added here, but its bounds are reserved all the same, because the callers put
    // it, or its keepers, on the origin afterwards.
    stage.keepClear(waitingCar().bounds());
    Yard near = yard;
    // The planks were added by hand above, so the yard must not bring a fence of its own.
    near.fence = std::nullopt;
    near.boundary = 24;
    dressYard(stage, near);
}

/// The whole car from the driver's side.
void carSide(Stage& stage) {
    // The camera is framed on the car even when only the keepers are shown, so the view does not
    // jump between the two states.
    stage.frame(waitingCar(), {30, 1150, 186, 700}, {.round = 54, .above = 10}, 56);
    stage.sun(-30, 36);
    stage.keepClear(Region{700, 1280, 400, 720});
    pit(stage);
    if (stage.shows(9345)) {
        stage.add(placeKeepers());
        return;
    }
    // The windows are down because waitingCar() paints the tinted glass opaque, which would hide
    // the seats that are added below.
    stage.add(waitingCar({.windowsDown = true}));
    stage.subject(6082, carPartName(CarPart::Doors));
    stage.subject(6083, carPartName(CarPart::Body));
    stage.subject(4426, carPartName(CarPart::Body));
    // The seats are taken from the finished car, since waitingCar() is built at an earlier stage,
    // and they are confined to the one patch.
    if (stage.shows(9344))
        stage.add(withinPatches(stage, carPart(carAt(CarStage::Finished), CarPart::Seats), {9344}));
}

/// The roof, where the antenna goes.
void roof(Stage& stage) {
    stage.camera({2.95, 2.35, -1.9}, {0.1, 1.22, -0.36}, 58);
    stage.sun(-35, 40);
    pit(stage);
    stage.add(waitingCar());
    for (const story::PictureId overlay : {9314, 9315, 9316, 9318, 9319, 9321, 9323, 9326}) {
        stickerFor(stage, overlay, 90);
    }
    if (stage.shows(9317))
        stage.fit(itemModel(Item::wrench).shadowless().turn(110), stage.patch(9317), on::scenery);
    if (stage.shows(9328)) { // Stouter than life, to stand out from the fence.
        // Moving the foot to the origin first lets the scaling work from there, so the thicker
        // antenna still stands exactly on its foot when it is moved back.
        const Model antenna = carPart(carAt(CarStage::Finished), CarPart::Antenna).at(-car::antennaFoot);
        stage.add(antenna.shadowless()).scale(1.8, 0.95, 1.8).at(car::antennaFoot).subject(4420);
    }
}

/// Three leads side by side, through these pixels of the trunk's lining. Both ends go into it through a grommet.
Model leads(Stage& stage, const Outline& pixels) {
    Path course;
    // Each point is raised a little and brought toward -z, which is the camera's side, so that the
    // leads do not sink into the lining.
    for (const Vec2 pixel : pixels) {
        course.push_back(stage.point(pixel, on::scenery) + Vec3{0, 0.015, -0.01});
    }
    Model loom;
    // The three leads are offset by -0.014, 0 and 0.014 in x and z at once, so they stay apart
    // whether the course runs across the trunk or along it.
    double offset = -0.014;
    for (const Colour colour : {palette::red, palette::yellow, palette::blue}) {
        loom.add(tube(course, 0.007, material::plastic(colour).dirty(0))).at(offset, 0, offset);
        offset += 0.014;
    }
    // Needs at least one pixel in the outline, as front() and back() of an empty course are
    // undefined.
    for (const Vec3 end : {course.front(), course.back()}) {
        loom.add(ellipsoid({0.032, 0.018, 0.032}, material::rubber())).at(end);
    }
    return loom.shadowless();
}

/// The open trunk, and the sound system that fills it.
void trunk(Stage& stage) {
    stage.camera({0, 2.05, -2.85}, {0, 0.96, -1.85}, 52);
    stage.sun(-20, 50);
    pit(stage);
    stage.light().exposure = 1.2;
    stage.add(waitingCar(carPose(CarShot::Trunk)));
    stage.add(oilTin()).scale(0.7).turn(165).at(-0.6, 0.8, -1.56);
    stage.add(stickers(0.5, 3)).turn(180).at(-0.2, 0.86, -1.47);
    // Only works out a place and adds nothing. All three units and the leads are measured while
    // the trunk holds none of them, so their places do not depend on which overlays are switched
    // on.
    const auto unit = [&](Item item, Region place) {
        const Model model = itemModel(item).tilt(-20).turn(180);
        return Part(model.shadowless(), stage.fitting(model, place, on::scenery));
    };
    const Part player = unit(Item::carComputer, stage.patch(9337));
    const Part amp = unit(Item::amp, stage.patch(9336).part(0, 1, 0, 0.75));
    const Part subwoofers = unit(Item::speakersSub, {320, 900, 285, 600});
    Model wiring = leads(stage, {{255, 345}, {225, 375}, {215, 440}});
    wiring.add(leads(stage, {{445, 330}, {470, 440}, {560, 480}, {600, 400}, {640, 330}}));
    wiring.add(leads(stage, {{835, 380}, {850, 520}, {920, 560}, {990, 500}}));
    const Vec3 pilot = stage.point(stage.patch(9338).centre(), on::scenery);
    // The dark lamp is there in every state. The glowing one is smaller and sits nearer to the
    // camera, so the rubber remains as a rim around it.
    stage.add(sphere(0.011, material::rubber())).at(pilot + Vec3{0, 0, 0.004});

    // Later states include the earlier ones. With 9342 alone, player, amp, wiring, a lime lamp and
    // the subwoofers all appear; with 9340 alone the lamp is orange and the subwoofers are left
    // out; with 9336 alone there is just the amp.
    const bool complete = stage.shows(9342), wired = complete || stage.shows(9340);
    if (wired || stage.shows(9337))
        stage.add(player).subject(6086);
    if (wired || stage.shows(9336))
        stage.add(amp).subject(6086);
    if (wired) {
        stage.add(wiring);
        stage.add(sphere(0.009, material::glow(complete ? palette::lime : palette::orange, 1.5)).shadowless())
            .at(pilot - Vec3{0, 0, 0.004});
    }
    if (complete)
        stage.add(subwoofers);
}

// Pairs each picture's number with the function that sets it up. Nothing else here calls these
// functions, so a new view needs an entry.
const Stages stages{{1688, lineOfCars}, {1695, hut}, {1691, carSide}, {1692, roof}, {1693, trunk}};

} // namespace
} // namespace painter
