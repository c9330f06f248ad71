/*
 * Builds hand tools, keys and other small objects in centimetres. A builder mostly models its
 * object upright or along an axis, where the coordinates are simple, and tips the whole with a
 * final roll where a slant is wanted. Parts that must move together, such as a key or the glove's
 * cuff, are first gathered in a Model of their own. The table of items at the end passes the
 * builders on to itemModel(), which runs one when its item is first asked for and keeps the
 * result.
 */
#include "items/bench.h"

namespace painter::item {
namespace {

Model glove() {
    const Material hide = plastic(0xf2b23a).glossy(0.2).dirty(0.15);
    const Material patch = matte(0xb4602a);
    struct Finger {
        Vec3 knuckle, tip;
    };
    constexpr std::array<Finger, 4> fingers{{{{-3.3, 12.5, 0}, {-5.2, 20.2, 0.6}},
                                             {{-0.9, 13, 0}, {-1, 22, 0.6}},
                                             {{1.5, 12.8, 0}, {3.1, 20.9, 0.6}},
                                             {{3.6, 11.6, 0}, {6.7, 17.6, 0.6}}}};
    // A lump is either a centre with three radii or two points with a radius at each. The last two
    // form the thumb and share the joint at (-6.4, 9.6, 0.8) with radius 1.55, so it bends without
    // a step.
    std::vector<Lump> lumps{{{0, 9.6, 0}, Vec3{5.2, 5.4, 2.1}},
                            {{0, 5, 0}, Vec3{4, 3.4, 2}},
                            {{-2.4, 7, 0.3}, 2.3, {-6.4, 9.6, 0.8}, 1.55},
                            {{-6.4, 9.6, 0.8}, 1.55, {-8.6, 12.4, 0.8}, 1.4}};
    Model glove;
    for (const Finger& finger : fingers) {
        lumps.emplace_back(finger.knuckle, 1.35, finger.tip, 1.36);
        // The patch lies 88% of the way to the fingertip. Moved 0.92 forward and 0.6 deep, it
        // reaches 1.52 from the finger's axis and so shows above the radius of about 1.35.
        glove.add(ellipsoid({0.95, 1.5, 0.6}, patch))
            .aim(finger.tip - finger.knuckle)
            .at(mix(finger.knuckle, finger.tip, 0.88) + Vec3{0, 0, 0.92});
    }
    // Needs the finished list: the loop above adds the four fingers, and a lump added after this
    // call would be left out of the hand.
    glove.add(blob(lumps, 0.55, hide, 110));
    const Outline palm = curved({{14, 16}, {50, 8}, {88, 22}, {86, 62}, {66, 90}, {42, 84}, {36, 52}}, Ends::Closed);
    Canvas pad(100, 100);
    pad.polygon(palm, patch.colour);
    // Going two points at a time leaves gaps between the stitches, and stitch + 1 keeps the second
    // point within the outline. The ends are drawn 13% towards (56, 46), inside the edge: (14, 16)
    // would go to (19.5, 19.9).
    for (std::size_t stitch = 0; stitch + 1 < palm.size(); stitch += 2) {
        pad.line({mix(palm[stitch], {56, 46}, 0.13), mix(palm[stitch + 1], {56, 46}, 0.13)}, 2, cream);
    }
    glove.add(decal(pad, 8.6, 2.4)).at(0, 9.4, 2);
    Model cuff;
    cuff.add(lathe({{0, 0.4}, {4.6, 0.4}, {5, -0.6}, {4.1, 4}, {0, 4.4}}, plastic(teal).glossy(0.15)));
    cuff.add(torus(4.95, 0.45, matte(scarlet))).at(0, -0.5, 0);
    cuff.add(torus(4.1, 0.35, matte(cream))).at(0, 3.9, 0);
    // The cuff is turned as a round shape and then flattened with its two trims, so that they keep
    // fitting and match the flat hand.
    glove.add(cuff).scale(1, 1, 0.58);
    glove.add(ellipsoid({0.8, 0.8, 0.4}, metal(brass))).at(2, 1.7, 2.4);
    return glove.roll(-8);
}

Model instantCamera() {
    Model camera;
    camera.add(box({14, 4, 13}, darkPlastic(), 0.7)).at(0, 0, 0.6);
    // The side view is drawn in x and y, then turned so that its x becomes z. Its upright front
    // edge at 3.2 is where the lens, viewfinder and flash are mounted, so those must move with it.
    camera.add(plate({{-6, 3.6}, {6.6, 3.6}, {3.2, 5.2}, {3.2, 13}, {-3, 13}}, 0.7, 14, plastic(cream).dirty(0)))
        .turn(-90);
    camera.add(slab({13, 2, 0.3}, plastic(teal))).at(0, 6.4, 3.2);
    camera.add(drum(3.5, 2, darkPlastic())).at(0, 8.8, 3.2);
    camera.add(hoop(2.7, 0.3, chrome())).at(0, 8.8, 5.2);
    camera.add(ellipsoid({2.4, 2.4, 0.8}, lacquer(0x16356e))).at(0, 8.8, 5.1);
    camera.add(hoop(1.2, 0.1, lacquer(ice))).at(0, 8.8, 5.8);
    // The highlight lies on the curve of the glass: 1.5 from the centre of a lens with radius 2.4,
    // the surface is at 5.1 + 0.8 * 0.78 = 5.72.
    camera.add(ellipsoid({0.5, 0.35, 0.1}, material::glow(white, 1))).at(-0.9, 10, 5.72);
    camera.add(slab({2.6, 2.4, 0.8}, darkPlastic())).at(5, 11, 3.2);
    camera.add(slab({1.8, 1.6, 1}, lacquer(sky))).at(5, 11, 3.2);
    camera.add(slab({2.6, 3.6, 0.6}, chrome())).at(-5, 10.4, 3.2);
    camera.addRow(slab({2.1, 0.55, 0.8}, material::glow(0xfff6d8, 0.8)).at(-5, 9.3, 3.2), 4, {0, 0.75, 0});
    camera.add(cylinder(1.1, 1, lacquer(scarlet), 0.3)).at(4.8, 13, 1);
    camera.add(slab({10.6, 0.7, 0.3}, matte(black))).at(0, 2, 7.1);
    Canvas photo(90, 76);
    photo.fill(0xfffdf6).box({7, 0}, {76, 56}, sky).box({7, 42}, {76, 14}, sand).disc({70, 12}, 7, amber);
    photo.polygon({{16, 44}, {16, 34}, {30, 32}, {38, 22}, {54, 22}, {62, 32}, {75, 35}, {75, 44}}, green);
    photo.disc({29, 45}, 6, black).disc({62, 45}, 6, black);
    // The photo is 7.9 high. Tilted by 58 degrees about its centre, its upper edge comes to y = 2
    // and z = 7.1, right at the slot.
    camera.add(panel(photo, 9.4)).tilt(-58).at(0, -0.1, 10.5);
    return camera;
}

Model wrench() {
    Model wrench;
    // The outer arc goes round the back from 36 to 324 degrees and leaves the mouth open towards
    // +x. The inner arc runs the other way, from 270 down to 90, to cut a slot 3.2 wide into the
    // same outline.
    const Outline jaws =
        joined({arc({0, 0}, 3.7, 36, 324, 28), {{3.4, -1.6}}, arc({0.4, 0}, 1.6, 270, 90), {{3.4, 1.6}}});
    wrench.add(extrusion(jaws, 1.1, alloy(), 0.2)).roll(15).at(12, 0, 0);
    wrench.add(extrusion(circle(2.9), {star(12, 1.85, 1.6)}, 1.4, alloy(), 0.15)).at(-12, 0, 0);
    // The handle ends at x = -10 and 10, inside both heads but short of their openings: the ring's
    // hole reaches no further than -10.15.
    wrench.add(slab({20, 2.6, 0.8}, alloy(), 0.3));
    wrench.add(slab({13, 3.1, 1.4}, plastic(scarlet), 0.6)).at(-0.8, 0, 0);
    wrench.add(lettering("19", 1.6, white)).at(-0.8, 0, 0.7);
    return wrench.roll(33);
}

Model mallet() {
    Model mallet;
    mallet.add(
        lathe(curved({{0, -0.2}, {1.7, 0.6}, {1.7, 9}, {1.2, 20}, {1.4, 33}}), material::wood(0xdca75c).dirty(0)));
    mallet.add(cylinder(1.95, 10, plastic(azure), 0.5)).at(0, 1, 0);
    mallet.addRow(torus(1.9, 0.16, plastic(navy)).at(0, 2.4, 0), 6, {0, 1.45, 0});
    // The head spans y from 25.5 to 34.5, so the end of the handle at 33 stays hidden inside it.
    mallet.add(turnedOnX({{0, -4}, {4.2, -4}, {4.5, 0}, {4.2, 4}, {0, 4}}, lacquer(tangerine))).at(0, 30, 0);
    mallet.addPair(cylinder(4.3, 4.6, darkPlastic(), 1).roll(-90).at(3.8, 30, 0));
    mallet.addPair(torus(4.3, 0.35, chrome()).roll(90).at(4, 30, 0));
    return mallet.roll(-48);
}

Model shovel() {
    const Material paint = lacquer(scarlet).dirty(0.2);
    const Outline edge = curved(symmetric({{0.1, 0}, {8, 4}, {12.5, 14}, {13, 31}, {13, 31}}), Ends::Closed);
    // Bends the flat blade forward towards its sides: nothing at the middle, 13 * 13 * 0.02 = 3.38
    // at the edge. The treads added below end at z = 3 to meet it.
    const auto dished = [](Vec3 point) { return point + Vec3{0, 0, point.x * point.x * 0.02}; };
    Model shovel;
    shovel.add(deformed(extrusion(edge, 0.5, alloy(), 0.1), dished, 2));
    shovel.addPair(beam({3, 31, 0}, {13, 31, 3}, 2.4, 0.8, paint));
    shovel.add(lathe({{0, 13}, {1.4, 18}, {2.7, 31}, {2.3, 44}, {0, 44}}, paint));
    shovel.add(cylinder(2, 40, material::wood(0xdca75c).dirty(0))).at(0, 43, 0);
    shovel.add(cylinder(2.3, 6, paint)).at(0, 77, 0);
    shovel.addPair(tube({{0, 81, 0}, {5, 85, 0}, {7, 90, 0}, {7, 96, 0}}, 1.3, paint));
    shovel.add(capsule({-7, 95.5, 0}, {7, 95.5, 0}, 1.9, darkPlastic()));
    // The second bolt sits 0.2 further back because the sleeve at y = 80 is thinner than the
    // socket at 36.
    shovel.addRow(bolt(0.6).at(0, 36, 2.4), 2, {0, 44, -0.2});
    return shovel.roll(-54);
}

Model uglyKey() {
    const Material tarnished = metal(0xb9863a).rusty(0.3).sized(0.05);
    Model key;
    // Closing the tube makes the bow. It starts at (-2.2, 0), where the shaft below starts too, so
    // the two join.
    key.add(tube({{-2.2, 0, 0},
                  {-3, 1.9, 0},
                  {-5, 2.4, 0},
                  {-5.7, 1, 0},
                  {-7, 0.2, 0},
                  {-5.8, -1.1, 0},
                  {-4.6, -2, 0},
                  {-3, -1.5, 0}},
                 0.48, tarnished, Ends::Closed));
    key.add(tube({{-2.2, 0, 0}, {0.5, 0.15, 0}, {2.2, -0.2, 0}, {6.6, 0.35, 0}}, 0.45, tarnished));
    key.addRow(ellipsoid({0.3, 0.75, 0.75}, tarnished).at(-1.8, 0, 0), 2, {0.75, 0.05, 0});
    key.add(extrusion({{3.4, 0},
                       {3.3, -2.6},
                       {4.1, -2.7},
                       {4.2, -1.5},
                       {4.7, -1.4},
                       {4.9, -2.3},
                       {5.4, -2.1},
                       {5.4, -1.2},
                       {5.8, -1.1},
                       {6, -2.5},
                       {6.6, -2.2},
                       {6.2, 0.2}},
                      0.45, tarnished, 0.06));
    key.add(helix(0.5, 1.3, 4, 0.14, matte(lime))).roll(-90).at(0.8, 0, 0);
    key.add(hoop(0.6, 0.2, matte(pink))).turn(70).at(-5, 2.3, 0);
    key.add(tube({{-5, 2.8, 0}, {-4.2, 3.7, 0}, {-3, 3.5, 0}, {-2, 4.1, 0}}, 0.2, matte(pink)));
    key.add(tube({{-5, 2.8, 0}, {-5.8, 3.6, 0}, {-6.9, 3.2, 0}}, 0.2, matte(pink)));
    return key.roll(-14);
}

/// Hangs from the hole in its head.
Model ignitionKey(const Material& head, const Material& blade) {
    Model key;
    // The hole lies at the origin, so a roll swings the key about the point it hangs from. The
    // blade starts at -2, slightly inside the head, which ends at -2.15.
    key.add(extrusion(rectangle({2.8, 2.7}, 1, {0, -0.8}), {circle(0.36, {}, 14)}, 0.5, head, 0.12));
    key.add(extrusion({{-0.5, -2},
                       {-0.5, -6},
                       {-0.1, -6.6},
                       {0.45, -6},
                       {0.15, -5.5},
                       {0.6, -5},
                       {0.15, -4.5},
                       {0.6, -4},
                       {0.25, -3.5},
                       {0.65, -3},
                       {0.65, -2}},
                      0.22, blade, 0.04));
    key.add(slab({0.12, 3.6, 0.25}, metal(slate))).at(-0.2, -4.1, 0);
    return key;
}

Model forkliftKeys() {
    Canvas sign(100, 90);
    sign.polygon({{8, 68}, {8, 44}, {26, 44}, {26, 68}}, black).box({8, 48}, {54, 20}, black);
    sign.line({{26, 48}, {26, 18}, {48, 18}, {58, 48}}, 5, black).line({{68, 6}, {68, 72}, {96, 72}}, 6, black);
    sign.disc({22, 73}, 10, black).disc({53, 73}, 10, black).box({75, 48}, {19, 18}, scarlet);
    Model fob;
    fob.add(extrusion(rectangle({4.4, 5.4}, 1, {0, -2.1}), {circle(0.36, {}, 14)}, 0.5, plastic(amber), 0.12));
    fob.add(label(sign, 3.7)).at(0, -2.6, 0.25);
    Model keys;
    keys.add(hoop(1.7, 0.14, chrome()));
    // The roll has to come before the move, to turn the fob about its hole. The three places lie
    // about 1.7 from the centre, on the ring itself: (-1.3, -1.1) is 1.70 away. New keys need such
    // a point too.
    keys.add(fob).roll(-42).at(-1.3, -1.1, 0);
    keys.add(ignitionKey(plastic(scarlet), alloy())).roll(16).at(0.4, -1.65, 0.1);
    keys.add(ignitionKey(plastic(azure), metal(brass))).roll(66).at(1.6, -0.5, -0.1);
    return keys;
}

Model stencilKit() {
    const Outline seven{{-4.5, 6}, {4.8, 6}, {4.8, 3.6}, {0.4, -6.4}, {-3, -6.4}, {1.2, 3.2}, {-4.5, 3.2}};
    std::vector<Outline> cuts{seven};
    for (const double start : {6, 96, 186, 276}) {
        // Four bands of 78 degrees leave bridges of 12 between them, such as 84 to 96, which hold
        // the middle of the stencil to its frame. The inner arc runs backwards to close the band.
        cuts.push_back(joined({arc({}, 10.6, start, start + 78), arc({}, 9, start + 78, start)}));
    }
    Model roundel;
    roundel.add(extrusion(rectangle({25, 25}, 1), cuts, 0.3, matte(cream), 0.05));
    // The cuts go right through the card, whose back is at -0.15, and this sheet behind it
    // supplies the colour seen in them. It is smaller than the card but has to cover the arcs out
    // to 10.6.
    roundel.add(slab({23, 23, 0.1}, matte(scarlet))).at(0, 0, -0.25);
    roundel.add(decal(Canvas(100, 100).spray({44, 46}, 44, scarlet.opacity(0.4)), 25, 0.1)).at(0, 0, 0.15);
    roundel.addPair(slab({6, 2.4, 0.4}, matte(azure)).roll(-45).at(11.2, 11.2, 0));
    Model stripes;
    const std::vector<Outline> slots{rectangle({3, 20}, 0, {-6.5, 0}), rectangle({3, 20}, 0, {-2, 0})};
    stripes.add(extrusion(rectangle({22, 25}, 1), slots, 0.3, matte(ice), 0.05));
    stripes.add(slab({20, 23, 0.1}, matte(navy))).at(0, 0, -0.25);
    Model kit;
    kit.add(stripes).roll(14).at(-14, 1, -0.8);
    kit.add(roundel).roll(-6);
    kit.add(pipe(5, 1.3, 3, matte(azure))).tilt(90).at(14, -9, 0.4);
    // Fills the opening of the tape, 5 - 1.3 = 3.7. The extra 0.05 of length keeps its end from
    // lying level with the tape's.
    kit.add(pipe(3.7, 0.3, 3.05, matte(tan))).tilt(90).at(14, -9, 0.4);
    return kit;
}

// An item with no entry in these tables gets an empty model from itemModel(), without an error, so
// a new builder needs a line here to be seen.
const ItemModels items{exhibit(Item::hand, glove, {4, 6}),
                       exhibit(Item::camera, instantCamera, {22, 16}),
                       exhibit(Item::wrench, wrench, {12, 16}),
                       exhibit(Item::mallet, mallet, {22, 16}),
                       exhibit(Item::shovel, shovel, {-16, 10}),
                       exhibit(Item::keyUgly, uglyKey, {12, 14}),
                       exhibit(Item::keysTractorTruck, forkliftKeys, {12, 12}),
                       exhibit(Item::stencilKit, stencilKit, {14, 12})};

} // namespace
} // namespace painter::item
