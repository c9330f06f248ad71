/*
 * Builds hutches out of pens, along with the straw, roofs, bales and carrots that go round them.
 * flat() joins a closed bedroom and a second pen into one home with a rabbit, and pen() calls on
 * bedroomFront() or netting() for its front. Models stand on y = 0 with their fronts towards +z.
 */
#include "stages/hutch_yard.h"

#include "stages/paint_yard.h"

// The joinery that all of Odo's hutches are made of.
namespace painter::hutches {
namespace {

Material trim() {
    return material::paintedWood(whitewash, 0.25);
}

Model bedroomFront(Vec2 size, Colour colour) {
    Model front = box({size.x, size.y, 0.02}, material::planks(colour).sized(0.7));
    // Half of the heart, from its tip up to the notch, which symmetric() completes. It is cut
    // 0.024 deep against the board's 0.02, so its dark face stands clear of the planks.
    const Outline heart = symmetric({{0, -0.06}, {0.045, -0.01}, {0.055, 0.03}, {0.028, 0.05}, {0, 0.025}});
    front.add(extrusion(curved(heart, Ends::Closed), 0.024, material::matte(0x1d130d), 0)).at(0, size.y * 0.62, 0);
    front.addRow(box({0.1, 0.025, 0.03}, material::iron(0.4)).at(0.08 - size.x / 2, size.y * 0.2, 0), 2,
                 {0, size.y * 0.55, 0});
    return front;
}

} // namespace

void dress(Stage& stage, const Yard& setting) {
    // The three litters are built once and reused on later calls.
    static const std::vector<Model> straw{strawLitter({0.7, 0.5}, 1), strawLitter({0.4, 0.4}, 2),
                                          strawLitter({1, 0.6}, 3)};
    dressYard(stage, setting);
    stage.scatter(straw, {.count = 26, .furthest = 12});
}

Model netting(Vec2 size) {
    constexpr double mesh = 0.075;
    const Material wire = material::steel(0).inked(0);
    const Vec2 middle{0, size.y / 2};
    Model net = extrusion(rectangle(size, 0, middle), {rectangle(size - Vec2{0.07, 0.07}, 0, middle)}, 0.025, trim());
    // The cast rounds down, which keeps the wires within the frame: a width of 1 gives 13 wires,
    // the last 0.975 from the edge.
    net.addRow(rod({mesh - size.x / 2, 0.02, 0}, {mesh - size.x / 2, size.y - 0.02, 0}, 0.0014, wire),
               static_cast<int>(size.x / mesh), {mesh, 0, 0});
    net.addRow(rod({0.02 - size.x / 2, mesh, 0}, {size.x / 2 - 0.02, mesh, 0}, 0.0014, wire),
               static_cast<int>(size.y / mesh), {0, mesh, 0});
    return net;
}

Model pen(Vec3 size, Colour colour, Front front) {
    const Material boards = material::planks(colour).sized(0.7), lining = material::planks(0xc9a36e).glowing(0.12);
    const double x = size.x / 2, z = size.z / 2;
    Model pen = block({-x, -0.03, -z}, {x, 0.012, z}, material::straw().glowing(0.1));
    pen.add(block({-x, 0, -z}, {x, size.y, 0.015 - z}, boards));
    pen.add(block({0.02 - x, 0, 0.015 - z}, {x - 0.02, size.y - 0.01, 0.025 - z}, lining));
    pen.add(block({-x, size.y - 0.05, -z}, {x, size.y - 0.03, z}, lining));
    pen.addPair(block({x - 0.02, 0, -z}, {x, size.y, z}, boards));
    for (const double end : {-z, z}) {
        pen.addPair(box({0.05, size.y, 0.05}, trim()).at(x - 0.02, 0, end));
    }
    pen.addRow(box({size.x, 0.05, 0.04}, trim()).at(0, -0.03, z), 2, {0, size.y - 0.02, 0});
    // A bedroom is closed by its board, so it returns before straw and netting are added.
    if (front == Front::Bedroom) {
        pen.add(bedroomFront({size.x, size.y}, colour)).at(0, 0, z);
        return pen;
    }
    pen.add(strawLitter({size.x, size.z})).at(0, 0.012, 0.02);
    pen.add(strawLitter({size.x - 0.1, size.z}, 5)).at(0, 0.02, 0);
    if (front == Front::Wire) {
        pen.add(netting({size.x - 0.09, size.y - 0.07})).at(0, 0.02, z + 0.02);
    }
    return pen;
}

Model flat(Vec3 size, Colour colour, int seed) {
    // For a width of 1 the bedroom is 0.34 wide and centred at -0.33, the other pen 0.66 wide and
    // centred at 0.17. They meet at -0.16.
    const double bedroom = size.x * 0.34;
    Model flat = pen({bedroom, size.y, size.z}, colour, Front::Bedroom).at((bedroom - size.x) / 2, 0, 0);
    flat.add(pen({size.x - bedroom, size.y, size.z}, colour)).at(bedroom / 2, 0, 0);
    flat.add(hutchRabbit(seed, seed % 3 == 0 ? RabbitPose::Lying : RabbitPose::Sitting, 25))
        .scale(0.85)
        .turn(-45)
        .at(bedroom / 2 + 0.1, 0.015, 0.05);
    flat.add(feedBowl(seed % 2 == 0 ? palette::blue : palette::red)).at(bedroom - size.x / 2 + 0.14, 0.015, size.z / 4);
    // Odd seeds mirror the whole flat, which puts the bedroom at +x. The same parity has chosen
    // the bowl's colour.
    return seed % 2 == 0 ? flat : Model(flat.mirror());
}

Model hutchRoof(Vec2 plan, Colour colour) {
    return box({plan.x + 0.16, 0.03, plan.y + 0.18}, material::corrugated(colour, 0.35)).tilt(3).at(0, 0.015, 0.02);
}

Model baleStack(int across) {
    static const Model bale = strawBale();
    Model stack;
    for (int row = 0; row < across; ++row) {
        // Each row has one bale fewer, so 3 across makes 3 + 2 + 1. Dividing by 2.0 keeps the half
        // steps that set a row over the joints below: the second row lies at -0.465 and 0.465.
        for (int place = 0; place < across - row; ++place) {
            stack.add(bale)
                .turn((place + row) % 3 * 5 - 5)
                .at((place - (across - row - 1) / 2.0) * 0.93, row * 0.38, 0);
        }
    }
    return stack;
}

Model carrotBunch() {
    Model bunch = rod({}, {0, -0.12, 0}, 0.004, material::cloth(palette::tan));
    for (const double fan : {-20, -7, 7, 20}) {
        // Wrapping the placed carrot in a Model settles its first turn, so that the fan then
        // swings it about the string. The small z offset sets the outer carrots in front of the
        // inner ones.
        bunch.add(Model(carrot().roll(90).at(0.02, -0.15, 0))).roll(fan).at(0, -0.07, std::abs(fan) * 0.001);
    }
    return bunch;
}

Model carrotCrate() {
    Model full = crate({0.6, 0.3, 0.42}, Lid::On);
    full.add(carrotHeap(12, 2)).at(0, 0.3, 0);
    return full;
}

Model leaningChassis() {
    // Grounding comes last, because turning and tilting change which point is lowest.
    return itemModel(Item::chassisComplete).turn(90).tilt(76).grounded();
}

Model paintContainer() {
    return shippingContainer(painting::violet).turn(90);
}

} // namespace painter::hutches
