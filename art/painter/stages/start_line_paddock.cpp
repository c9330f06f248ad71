#include "stages/start_line.h"

#include "landmarks/palace.h"
#include "landmarks/rivals.h"
#include "landmarks/trucks.h"
#include "props/barrel.h"
#include "props/overhead.h"
#include "props/scrap.h"
#include "props/seating.h"
#include "props/signs.h"
#include "props/stores.h"
#include "props/workshop.h"
#include "props/wreck.h"
#include "stages/corner.h"

// The rivals' cars, the sponsor's sign and the way to the parking lot.
namespace painter {
namespace {

using namespace raceway;
using corner::placed;
using corner::setUp;

/// The far side of the track, square to the camera, with its kerb under a pixel.
void backdrop(Stage& stage, Vec2 pixel, double boundary) {
    const Vec3 kerb = stage.point(pixel);
    setUp(stage, trackside(), placed(kerb, stage.facing(stage.point({640, pixel.y}))));
    Yard far = yard;
    far.boundary = boundary;
    dressYard(stage, far);
}

/// The Mudlark, still wet from its swamp.
void mudlarkPit(Stage& stage) {
    stage.frame(mudlark(), {200, 1110, 110, 690}, {.round = 52, .above = 11}, 56);
    stage.sun(-35, 34);
    stage.add(mudlark()).subject(4414);
    stage.add(gridSlot()).scale(1.3, 1, 1);
    for (const Vec3 spot : {Vec3{1.3, 0, 1.2}, {1.4, 0, -1.9}, {-1, 0, 1.9}, {1.2, 0, -3.6}}) {
        stage.add(groundStain(palette::brown, 2, static_cast<int>(spot.z * 3) + 20)).at(spot);
    }
    stage.put(saltComet().scale(1.15).turn(125), {215, 232}).subject(4413);
    stage.put(teamFlag(Team::Mudlark).turn(40), {1190, 420});
    stage.put(barrel(palette::lime, 0.1), {1225, 560});
    stage.put(bucket(), {1150, 640});
    stage.put(steelToolbox(palette::purple).turn(70), {150, 610});
    stage.put(trafficCone(), {70, 480});
    stage.put(tireWall(7).turn(70), {90, 365});
    stage.put(pitTent(0x7cc21e, 1).turn(40), {1120, 290});
    backdrop(stage, {1000, 212}, 52);
}

/// The Frostline, with its spot lamps lit and its spares beside it.
void frostlinePit(Stage& stage) {
    stage.frame(frostline(), {110, 1090, 170, 700}, {.round = -48, .above = 13}, 58);
    stage.sun(40, 32);
    stage.add(frostline()).subject(4418);
    stage.add(gridSlot());
    stage.put(saltComet().turn(15), {800, 198}).subject(4417);
    stage.put(mudlark().turn(-25), {1300, 325}).subject(4416);
    stage.put(tireStack(4, 1), {50, 400});
    stage.put(rollingToolChest(palette::blue).turn(-30), {150, 345});
    stage.put(jerryCan(palette::blue).turn(20), {70, 560});
    backdrop(stage, {200, 165}, 42);
}

/// The Salt Comet, before its tent, with salt still under its wheels.
void cometPit(Stage& stage) {
    stage.frame(saltComet(), {130, 1120, 150, 650}, {.round = 46, .above = 12}, 60);
    stage.sun(-20, 36);
    stage.add(saltComet()).subject(4408);
    stage.add(gridSlot());
    stage.add(groundStain(palette::white, 2.2, 3)).at(0.9, 0, -1.4);
    stage.add(teamFlag(Team::SaltComet)).turn(45).at(-7.5, 0, 0.6);
    stage.add(pitTent(0xd62f1c, 3)).turn(70).at(-6, 0, -2.5);
    stage.put(gasCylinder(palette::red), {1190, 470});
    stage.put(gasCylinder(palette::silver), {1245, 490});
    stage.put(steelToolbox(palette::red).turn(20), {1010, 640});
    stage.put(trafficCone(), {70, 470});
    backdrop(stage, {1100, 225}, 40);
}

/// The moth on its mast, over the hut's roof.
void sign(Stage& stage) {
    stage.camera({0.2, 4.9, 5.6}, {-1.7, 6.8, -1.7}, 56);
    stage.sun(-40, 25);
    stage.add(startersHut());
    stage.subject(4396, "sign");
    stage.add(bunting({-1.7, 5.3, -2}, {-11, 5.2, -1}, 0.6));
    stage.add(bunting({-1.7, 5.3, -2}, {8, 5.6, -5}, 0.6));
    Yard tall = yard;
    tall.trees = 11;
    dressDistance(stage, tall);
}

/// The track back to the parking lot, between the delivery truck and the marshals' trailer.
void wayBack(Stage& stage) {
    stage.cameraWithHorizon(470);
    stage.sun(-25, 30);
    setUp(stage, paddockGate(), placed(stage.point({615, 590})));
    stage.put(deliveryTruck().turn(14), {265, 636}).subject(4368);
    stage.put(marshalsTrailer().turn(-24), {1010, 598}).subject(4367);
    stage.add(odosPalace()).turn(-60).at(-1, 0, -46);
    stage.add(visitorsCar(BodyType::Wagon, palette::navy)).turn(70).at(-3.6, 0, -21);
    stage.add(visitorsCar(BodyType::Bubble, palette::yellow)).turn(-60).at(2.6, 0, -18);
    stage.put(lawnChair(palette::yellow).turn(-20), {900, 665});
    stage.put(parasol(), {1130, 660});
    stage.put(tireWall(4).turn(-30), {1190, 725});
    stage.put(trafficCone(), {790, 660});
    stage.put(trafficCone(), {500, 665});
    stage.put(gridSlot().turn(180), {640, 730});
    Yard far = yard;
    far.boundary = 62;
    far.trees = 15;
    dressYard(stage, far);
}

const Stages stages{{1687, mudlarkPit}, {1689, frostlinePit}, {1690, cometPit}, {1696, sign}, {1694, wayBack}};

} // namespace
} // namespace painter
