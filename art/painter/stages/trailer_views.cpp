#include "stages/trailer.h"

#include "items/items.h"
#include "props/crockery.h"
#include "props/ground.h"
#include "props/keepsakes.h"
#include "props/timber.h"
#include "props/trees.h"
#include "stages/corner.h"

// The sixteen views of the trailer's one room.
namespace painter::trailer {
namespace {

/// The two things that are nudged aside where they would hide something.
struct Movables {
    Vec3 tree{1.08, 0, 0.42}, table{2.4, 0, 1.55};
};

constexpr Movables treeAgainstWall{.tree = {0.85, 0, 0.22}};
constexpr double basinLevel = 0.86;

/// What is seen through the windows.
Model treetops() {
    constexpr double drop = -3.8;
    Model outside = groundPlane(GroundKind::Grass).at(0, drop, 0);
    for (int tree = 0; tree < 44; ++tree)
        outside.add(forestTree(5.5 + tree * 7 % 4, tree)).at(around(15 + tree % 3 * 3, tree * 360.0 / 44, drop));
    return outside;
}

/// The furnished room in the afternoon sun. Set the camera first.
void room(Stage& stage, const Movables& movables = {}) {
    static const std::array groups{shell(), kitchenette(), livingRoom(), bedroom(), desk()};
    static const Model outside = treetops();
    stage.indoors();
    stage.ground(std::nullopt);
    stage.light().sun = normalised({0.3, 0.36, 0.88});
    stage.add(outside);
    for (const Model& group : groups)
        corner::setUp(stage, group);
    stage.add(houseplant(Houseplant::Tree, 1)).scale(1.1).at(movables.tree);
    stage.add(drumTable()).at(movables.table);
    stage.glow(stage.camera().position() + Vec3{0, 0.3, 0}, 0.25);
}

/// The parts' patches are too tight for their shadows.
Model part(Item item, double turn = 0) {
    return itemModel(item).shadowless().turn(turn);
}

/// The two vents, squeezed so that both fit the basin.
Model soakingVents(double turn) {
    return Model(itemModel(Item::ventsSide).shadowless().scale(0.8, 1.15, 1)).tilt(-14).turn(turn);
}

/// A curl of film that was cut off the roll.
Model tintOffcut(double turn) {
    const auto curl = [](double across, double along) {
        const Vec2 bend = polar(0.07 - 0.03 * along, 420 * along - 110);
        return Vec3{0.2 * across + 0.06 * along, bend.y, -bend.x};
    };
    return surface(curl, 2, 24, material::lacquer(0x6a55b8).glossy(0.5)).shadowless().turn(turn);
}

void coffee(Stage& stage) {
    stage.add(coffeeMug(palette::white)).scale(1.25).turn(-50).at(2.84, tableTop, 1.6);
}

/// The way out, between the dartboard and the coats.
void door(Stage& stage) {
    stage.camera({0, 1.3, 2}, {0, 1.08, 4.4}, 76);
    room(stage);
    stage.glow({0, 2.1, 3.2}, 0.7);
}

/// Cooker, sink and tree, with the coffee table reaching in at the right.
void kitchen(Stage& stage) {
    stage.camera({1.06, 1.68, 4.21}, {0.96, 1.43, 2.24}, 84);
    room(stage, {.table = stage.point({1010, 690}, on::level(tableTop)) - Vec3{0, tableTop, 0}});
    if (stage.shows(9370))
        stage.fit(soakingVents(0), stage.patch(9370), on::level(basinLevel));
    if (stage.shows(9373))
        stage.fit(part(Item::fluidRadiator, 25), stage.patch(9373));
    if (stage.shows(9372))
        stage.fit(part(Item::tint, -10), stage.patch(9372).part(0, 1, 0, 0.75), on::level(tableTop));
    if (stage.shows(9371))
        stage.fit(tintOffcut(15), stage.patch(9371), on::level(tableTop));
}

/// The sink from above, with the vents in the water.
void sink(Stage& stage) {
    stage.camera({0.5, 1.97, 2.4}, {0.44, 1, 0.64}, 70);
    room(stage);
    if (stage.shows(9368))
        stage.fit(soakingVents(12), stage.patch(9368).part(0, 1, 0, 0.8), on::level(basinLevel)).subject(3724);
    if (stage.shows(9369))
        stage.fit(part(Item::fluidRadiator, 20), stage.patch(9369));
}

/// On the floor between the cupboard and the tree's pot.
void treeFoot(Stage& stage) {
    stage.camera({0.82, 0.52, 1.72}, {0.8, 0.33, 0.5}, 64);
    room(stage);
    stage.put(soupBowl(palette::red), {250, 660});
    if (stage.shows(9367))
        stage.fit(part(Item::fluidRadiator, 14), stage.patch(9367)).subject(3719);
}

/// Along the sofa to the television, with the trapdoor in front.
void living(Stage& stage) {
    stage.camera({-1.42, 1.33, 1.43}, {0.55, 1.01, 1.62}, 85);
    room(stage, treeAgainstWall);
    coffee(stage);
    if (stage.shows(9379))
        stage.fit(soakingVents(-50), stage.patch(9379), on::depth(1.6));
    if (stage.shows(9376))
        stage.fit(part(Item::tint, -70).roll(20), stage.patch(9376).part(0, 1, 0, 0.6), on::level(tableTop));
    for (const story::PictureId offcut : {9377, 9378, 9380}) {
        if (stage.shows(offcut))
            stage.fit(tintOffcut(offcut % 7 * 25), stage.patch(offcut), on::scenery);
    }
}

/// The framed poster at the end of the sofa.
void emberRiderPoster(Stage& stage) {
    stage.camera(gamePoster + Vec3{-1.3, 0.02, 0.16}, gamePoster, 62);
    room(stage);
}

/// The cable drum from above, with the tint unrolled on it.
void coffeeTable(Stage& stage) {
    stage.camera({1.62, 1.55, 2.2}, {2.44, 0.66, 1.48}, 62);
    room(stage);
    stage.stand(coffeeMug(palette::white).scale(1.25).turn(-50), stage.link(3740), on::level(tableTop));
    if (stage.shows(9374))
        stage.fit(part(Item::tint, -66), stage.patch(9374).part(0, 1, 0, 0.92), on::level(tableTop));
    if (stage.shows(9375))
        stage.fit(tintOffcut(-20), stage.patch(9375), on::scenery);
}

/// The lid in the floor, with the bus's lamplight in its cracks.
void trapdoor(Stage& stage) {
    stage.camera({-0.15, 1.55, 1.85}, {1.2, 0, 1.55}, 68);
    room(stage, treeAgainstWall);
}

/// Patchwing, with the moth in a corner of the screen.
void television(Stage& stage) {
    stage.camera(televisionPicture + Vec3{-1.42, 0.06, 0.12}, televisionPicture + Vec3{0, -0.02, 0.24}, 62);
    room(stage);
    stage.subject(3754, "television");
}

/// Past the wardrobe and under the fan, to the desk and the bed.
void farRoom(Stage& stage) {
    stage.camera({1.2, 1.5, 1.72}, {-4.6, 1.2, 2}, 58);
    room(stage);
    stage.glow({-3.4, 1.9, 2.2}, 0.6);
}

/// The bed under its shelf of suitcases.
void bed(Stage& stage) {
    stage.camera({-1.45, 1.25, 1.62}, {-4.6, 1.42, 1.14}, 76);
    room(stage);
}

/// The oldest of Gran's races.
void posterOverBed(Stage& stage) {
    stage.camera(bedPoster + Vec3{1.08, -0.08, 0.12}, bedPoster + Vec3{0, 0, 0.02}, 58);
    room(stage);
}

/// A later race, framed among its rosettes.
void posterOverDesk(Stage& stage) {
    stage.camera(deskPoster + Vec3{0.86, -0.12, 0.3}, deskPoster, 62);
    room(stage);
}

/// The wiring's tail ends: a short coil of one lead, with its plug.
Model looseLead(Colour colour) {
    Model lead = helix(0.06, 0.03, 3, 0.007, material::plastic(colour));
    lead.add(tube({{0, 0.01, 0.06}, {0.08, 0.008, 0.07}, {0.14, 0.008, 0.04}}, 0.007, material::plastic(colour)));
    lead.add(capsule({0.14, 0.008, 0.04}, {0.17, 0.008, 0.025}, 0.011, material::metal(palette::brass)));
    return lead.shadowless().turn(90);
}

/// The whole desk, with the injectors on it and the wiring below.
void deskCorner(Stage& stage) {
    stage.camera({-2.63, 1.46, 2.6}, {-4.48, 0.76, 2.44}, 75);
    room(stage);
    stage.glow({-3.6, 0.6, 2.1}, 0.12);
    if (stage.shows(9388))
        stage.fit(part(Item::fuelInjectors8).tilt(-58).turn(90), stage.patch(9388), on::level(deskTop)).subject(3781);
    if (stage.shows(9385))
        stage.fit(part(Item::wires, 90).roll(-14), stage.patch(9385), on::level(cableShelf));
    if (stage.shows(9386))
        stage.fit(looseLead(palette::red).turn(80), stage.patch(9386), on::level(cableShelf));
    if (stage.shows(9387))
        stage.fit(looseLead(palette::blue), stage.patch(9387), on::level(cableShelf));
}

/// One injector off its rail, lying along x.
Model injector() {
    Model injector = cylinder(1.1, 3.6, material::plastic(palette::yellow));
    injector.addRow(cylinder(0.8, 0.9, material::metal(palette::blue)).at(0, -0.9, 0), 2, {0, 4.5, 0});
    injector.add(cone(0.2, 0.45, 1.4, material::chrome())).at(0, -2.3, 0);
    injector.add(box({1.1, 1.4, 1.2}, material::plastic(palette::charcoal))).at(0, 1.9, 1.2);
    return injector.shadowless().roll(-90);
}

/// The phone, with the injectors at the edge of the picture.
void phone(Stage& stage) {
    stage.camera(phonePlace + Vec3{0.43, 0.3, -0.08}, phonePlace + Vec3{0, 0.025, 0.012}, 60);
    room(stage);
    if (stage.shows(9381))
        stage.fit(injector().turn(12), stage.patch(9381), on::level(deskTop)).subject(6820);
    if (stage.shows(9382))
        stage.fit(prism(6, 1, 1, material::metal(palette::blue)).shadowless(), stage.patch(9382), on::level(deskTop))
            .subject(6821);
    if (stage.shows(9383))
        stage.fit(injector().turn(95), stage.patch(9383), on::level(deskTop)).subject(6819);
}

/// The shelf in the knee hole.
void wiring(Stage& stage) {
    stage.camera({-3.66, 0.62, 2.03}, {-4.26, 0.4, 2.03}, 72);
    room(stage);
    stage.glow({-3.9, 0.62, 2.15}, 0.05);
    if (!stage.shows(9384))
        return;
    const Target patch = stage.patch(9384);
    stage.fit(part(Item::wires, 90), patch.part(0.2, 0.75, 0, 0.97), on::level(cableShelf)).subject(3778);
    stage.fit(looseLead(palette::red).turn(150), patch.part(0.06, 0.22, 0.3, 0.75), on::level(cableShelf));
    stage.fit(looseLead(palette::blue).turn(40), patch.part(0.7, 0.88, 0.3, 0.7), on::level(cableShelf));
}

const Stages stages{
    {1702, door},        {1703, kitchen}, {1704, sink},           {1705, treeFoot},   {1706, emberRiderPoster},
    {1707, coffeeTable}, {1708, living},  {1709, trapdoor},       {1710, television}, {1711, posterOverBed},
    {1712, bed},         {1713, farRoom}, {1714, posterOverDesk}, {1715, phone},      {1716, deskCorner},
    {1717, wiring}};

} // namespace
} // namespace painter::trailer
