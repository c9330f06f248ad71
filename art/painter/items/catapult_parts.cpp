/*
 * Builds a lamp post, a shopping cart, a toilet and a washer with its dryer, and enters them in
 * `items`. Each top-level builder assembles one standing object with y = 0 as the ground, and
 * takes repeated pieces from a helper: the lantern, the basket's edge, a single laundry machine.
 * Colours and materials shared by several pieces are passed down from the caller, so that the
 * pieces match.
 */
#include "items/bench.h"

namespace painter::item {
namespace {

Model lantern(const Material& iron) {
    Model lantern;
    lantern.add(cone(7, 18, 10, iron));
    lantern.add(cone(16, 27, 48, plastic(0xffdf80).glowing(0.6))).at(0, 10, 0);
    // The bars follow the glass from bottom to top, 0.5 outside its radii of 16 and 27. A new
    // glass shape needs new end points here.
    lantern.addRing(rod({0, 10, 16.5}, {0, 58, 27.5}, 1.8, iron).turn(30), 6);
    lantern.add(lathe({{0, 57}, {33, 57}, {33, 61}, {16, 72}, {6, 80}, {3, 86}, {0, 86}}, iron));
    lantern.add(sphere(5, metal(brass))).at(0, 89, 0);
    return lantern;
}

Model lampPost() {
    const Material iron = material::paint(0x1f8a66, 0.06, 0.05).glossy(0.6);
    Model post;
    post.add(
        lathe({{0, 0}, {27, 0}, {27, 8}, {20, 14}, {17, 60}, {20, 64}, {20, 70}, {10, 84}, {7, 326}, {0, 326}}, iron));
    post.addRing(capsule({0, 18, 19}, {0, 56, 16.4}, 2.6, iron), 10);
    for (const double y : {86, 200, 300}) {
        // The ring radius shrinks with the tapering shaft: 9.54, 8.4 and 7.4, against about 9.98,
        // 8.56 and 7.32 for the shaft at those heights.
        post.add(torus(10.4 - y * 0.01, 3, metal(brass))).at(0, y, 0);
    }
    post.add(rod({-34, 300, 0}, {34, 300, 0}, 2.6, iron));
    post.addPair(sphere(5, metal(brass)).at(35, 300, 0));
    post.addPair(hoop(11, 1.8, iron).at(18, 286, 0));
    post.add(lantern(iron)).at(0, 326, 0);
    return post;
}

/// The basket's edge, from its floor (0) to its rim (1).
Path basketEdge(double level) {
    const double back = mix(-32, -42, level);
    const double front = mix(42, 48, level);
    const double half = mix(22, 28, level);
    const double low = mix(46, 92, level);
    const double high = mix(54, 88, level);
    // Corners go back left, back right, front right, front left. `shoppingCart` picks them by
    // index, so this order must hold. The front is 10 narrower than the back at every level.
    return {{-half, low, back}, {half, low, back}, {half - 5, high, front}, {5 - half, high, front}};
}

Model shoppingCart() {
    const Material wire = alloy().inked(0.3);
    const Material trim = plastic(scarlet);
    const Path floor = basketEdge(0);
    const Path rim = basketEdge(1);
    Model cart;
    // Level 1 is left out because the rim is drawn separately in thicker, coloured tube.
    for (const double level : {0.0, 0.25, 0.5, 0.75}) {
        cart.add(bentTube(basketEdge(level), 0.6, 2, wire, Ends::Closed));
    }
    cart.add(bentTube(rim, 1.4, 4, trim, Ends::Closed));
    // These wires run down one side, across the floor and up the other. Steps 0 and 13 are
    // skipped: they would repeat the corner uprights that the next loop draws at its own first and
    // last step.
    for (int step = 1; step < 13; ++step) {
        const auto along = [&](const Path& edge, int from, int to) { return mix(edge[from], edge[to], step / 13.0); };
        cart.add(bentTube({along(rim, 0, 3), along(floor, 0, 3), along(floor, 1, 2), along(rim, 1, 2)}, 0.5, 2, wire));
    }
    for (int step = 0; step <= 7; ++step) {
        const auto along = [&](const Path& edge, int from, int to) { return mix(edge[from], edge[to], step / 7.0); };
        // Edges 0 to 1 and 3 to 2 both run left to right, so a wire keeps its place from back to
        // front instead of crossing over. Dividing by 7.0 matters too, since whole numbers would
        // give 0 until the last step.
        cart.add(bentTube({along(rim, 0, 1), along(floor, 0, 1), along(floor, 3, 2), along(rim, 3, 2)}, 0.5, 2, wire));
    }
    // The half frame ends at x = 0, where it meets its mirrored twin.
    cart.addPair(bentTube({{28, 100, -53}, {28, 92, -43}, {22, 45, -30}, {26, 15, -42}, {17, 15, 42}, {0, 15, 42}}, 1.5,
                          6, alloy()));
    cart.add(capsule({-29, 100, -53}, {29, 100, -53}, 2.4, trim));
    cart.addRow(rod({-21, 15, -24}, {21, 15, -24}, 0.6, wire), 5, {0, 0, 10});
    Model castor;
    // The wheel's centre is as high as its radius, 6, so it touches the ground. Starting at -1.6
    // centres its width of 3.2 on the castor.
    castor.add(drum(6, 3.2, rubber())).turn(90).at(-1.6, 6, 0);
    castor.add(drum(3.2, 4, trim)).turn(90).at(-2, 6, 0);
    castor.addPair(beam({2.3, 6, 0}, {1.5, 15, 3}, 0.5, 3, alloy()));
    cart.addPair(castor.at(25, 0, -38));
    cart.addPair(castor.at(17, 0, 35));
    cart.add(slab({28, 16, 1}, trim, 0.5)).tilt(10).at(0, 77, 47);
    return cart;
}

Model toilet() {
    const Material china = lacquer(0xf6f6f0);
    const Material seat = lacquer(0x4cc4c0);
    // Gives a closed oval at height `y`, its centre moved by `z`. All ribs have the same 25
    // points, the first repeated at the end, so `loft` can join them point to point.
    const auto rib = [](double width, double depth, double y, double z) {
        Outline oval = circle(1, {}, 24);
        for (Vec2& point : oval) {
            point = {point.x * width, point.y * depth + z};
        }
        oval.push_back(oval.front());
        return atHeight(oval, y);
    };
    // The order traces the surface: up the outside to 39, inwards across the rim at the same
    // height, then down the inside to 24. Reordering the ribs would fold the bowl through itself.
    const std::vector<Path> bowl{rib(14, 24, 0, 0),  rib(11, 20, 6, 0),    rib(11, 18, 17, 1), rib(17, 22, 29, 7),
                                 rib(19, 24, 39, 9), rib(14.5, 19, 39, 9), rib(11, 14, 30, 8), rib(3, 4, 24, 6)};
    Model toilet;
    toilet.add(loft(bowl, china));
    // Slightly larger than the bowl's inside at this height (about 12.2 by 15.7), so the water's
    // edge is buried in the china.
    toilet.add(facet(rib(12.4, 16, 33, 8.4), lacquer(sky)));
    toilet.add(sweep(rectangle({6, 2.4}, 1.1), rib(16.4, 21.4, 41, 9), seat, Ends::Closed));
    toilet.add(block({-12, 16, -32}, {12, 40, -10}, china, 4));
    toilet.add(block({-22, 39, -36}, {22, 75, -18}, china, 3.5));
    toilet.add(block({-23.5, 74, -37}, {23.5, 79, -16.5}, china, 1.8));
    // Stretched while still lying flat, so the extra length becomes height once the lid is tilted
    // up.
    toilet.add(cylinder(16, 2, seat, 0.9)).scale(1, 1, 1.15).tilt(86).at(0, 59, -16.4);
    toilet.add(capsule({22.6, 69, -26}, {23.6, 67, -17}, 1.1, chrome()));
    toilet.addPair(sphere(1.6, chrome()).at(12.4, 3, -4));
    toilet.add(pipe(5.5, 3.6, 10, matte(pink.lighter(0.4)))).at(14, 79, -27);
    return toilet;
}

Model laundryMachine(Colour enamel, Colour load) {
    Model machine;
    machine.add(box({62, 86, 60}, lacquer(enamel).dirty(0.15), 2.5)).at(0, 3, 0);
    machine.add(fourBolts({50, 48}, 4)).tilt(-90);
    machine.add(block({-31, 86, -30}, {31, 101, -19}, lacquer(enamel), 2));
    machine.add(slab({56, 10, 1}, darkPlastic())).at(0, 94.5, -19);
    machine.addRow(knob(3.6, alloy()).at(-20, 94.5, -18.5), 2, {11, 0, 0});
    machine.add(display(Canvas(60, 24).fill(black).text("0:42", {30, 12}, 15, apple), 18)).at(14, 94.5, -18.5);
    machine.add(hoop(20, 3.6, chrome())).at(0, 50, 31);
    Canvas window(100, 100);
    // With y running down the canvas, -10 to 170 degrees fills the lower half with a slanting top,
    // so the load looks slumped to one side.
    window.disc({50, 50}, 50, 0x173a5c).polygon(arc({50, 50}, 50, -10, 170, 24), load);
    window.oval({36, 66}, {17, 9}, white, 30)
        .oval({66, 70}, {15, 8}, amber, -35)
        .line(arc({50, 50}, 36, 200, 260), 5, ice);
    // The label's radius of 19 runs under the door ring, which begins at 20 - 3.6 = 16.4, so its
    // edge stays hidden.
    machine.add(label(window, 38)).at(0, 50, 30.6);
    machine.add(slab({4, 12, 4}, darkPlastic())).at(21, 50, 34);
    machine.add(slab({17, 6, 1.4}, plastic(enamel.darker(0.15)))).at(-19, 81, 30);
    machine.addRow(slab({50, 0.9, 0.6}, matte(slate)).at(0, 10, 30), 3, {0, 2.6, 0});
    return machine;
}

Model washerAndDryer() {
    Model pair;
    // Each machine is 62 wide, so centres at -33 and 33 leave a gap of 4.
    pair.add(laundryMachine(white, sky)).at(-33, 0, 0);
    pair.add(laundryMachine(mint, scarlet)).at(33, 0, 0);
    return pair;
}

const ItemModels items{exhibit(Item::lampPost, lampPost, {16, 8}, 50),
                       exhibit(Item::cartShopping, shoppingCart, {68, 14}), exhibit(Item::toilet, toilet, {36, 24}),
                       exhibit(Item::washerAndDryer, washerAndDryer, {18, 14})};

} // namespace
} // namespace painter::item
