/*
 * Builds boats and lakeside gear from kit primitives, in metres, with y up and the ground at y =
 * 0. Both boats share one hull, and `hullPoint` is the single formula for its skin: planks, ribs,
 * gunwale, stem and seats all sample it, so they stay in contact when the formula changes.
 * Symmetric things are mostly modelled as a half on the +x side and mirrored with `addPair`. Calls
 * chained to an `add` place the part just added, and the table offers some of the builders by
 * name.
 */
#include "props/harbour.h"

#include "landmarks/boats.h"
#include "landmarks/fittings.h"

namespace painter {
namespace {

// Measured at the gunwale, which `hullPoint` centres on z = 0: the stern is at -2.1 and the stem
// head at 2.1.
constexpr double boatLength = 4.2;

Material rope(Colour colour = palette::tan) {
    return material::straw(colour).sized(0.4);
}

/// A point of the +x side: `along` runs from the stern to the stem, `up` from the keel to the gunwale.
Vec3 hullPoint(double along, double up) {
    // The last factor falls from 1 at the stern to 0 at the stem, so the two sides meet at x = 0
    // in the bow. The stern keeps 0.72 of the full half breadth: 0.8 * 0.72 = 0.576.
    const double breadth = 0.8 * (0.72 + 0.28 * smoothstep(0, 0.4, along)) * (1 - std::pow(along, 4.5));
    // Gunwale height: lowest, 0.72, at 0.38 of the length, and rising to 0.85 at the stern and
    // 1.07 at the bow.
    const double sheer = 0.72 + 0.9 * (along - 0.38) * (along - 0.38);
    // Draws the foot of the bow back by 0.45 but leaves the gunwale, where `up` is 1, in place.
    const double rake = 0.45 * (1 - up) * along * along;
    // `sine` takes degrees, so x grows from 0 at the keel to the full breadth at the gunwale. Keep
    // both arguments within 0 to 1: a negative base under these fractional powers gives NaN.
    return {breadth * std::pow(sine(90 * up), 0.75), sheer * (0.06 + 0.94 * std::pow(up, 1.7)),
            boatLength * (along - 0.5) - rake};
}

Model hull(Colour colour, Colour strake) {
    constexpr int planks = 7;
    const Material timber = material::wood(palette::tan);
    Model side;
    for (int plank = 0; plank < planks; ++plank) {
        // The lower edge of a plank stands 25 mm out from the skin and its upper edge lies on it,
        // which makes the step over the plank below.
        const auto lapped = [&](double along, double across) {
            return hullPoint(along, (plank + across) / planks) + Vec3{0.025 * (1 - across), 0, 0};
        };
        const Colour paint = plank == planks - 1 ? strake : colour.darker(0.14 * (plank % 2));
        side.add(surface(lapped, 24, 2, material::paintedWood(paint, 0.22)));
    }
    Path gunwale, stem, transom;
    for (int step = 0; step <= 12; ++step) {
        gunwale.push_back(hullPoint(step / 12.0, 1));
        stem.push_back(hullPoint(1, step / 12.0));
        transom.push_back(hullPoint(0, step / 12.0));
    }
    // Eight ribs, from 0.1 to 0.8 of the length. The factor 0.96 draws them in from the planking,
    // so that they show on the inside.
    for (int rib = 1; rib < 9; ++rib) {
        Path bend;
        for (const double up : {0.0, 0.25, 0.5, 0.75, 1.0})
            bend.push_back(hullPoint(rib / 10.0, up) * Vec3{0.96, 1, 1});
        side.add(tube(bend, 0.022, timber));
    }
    // The curve ends on the gunwale. This point, level with it on x = 0, closes the half panel
    // along the centre line, where its mirror image joins it.
    transom.push_back(transom.back() * Vec3{0, 1, 1});
    stem.push_back(stem.back() + Vec3{0, 0.15, 0.03});
    side.add(tube(gunwale, 0.04, timber));
    side.add(facet(transom, material::planks(colour)));
    Model boat;
    boat.addPair(side);
    // The stem already lies on the centre line, so it is added once, after the mirroring.
    boat.add(tube(stem, 0.045, timber));
    return boat;
}

// Builders with default arguments are wrapped in a lambda because defaults are lost when a
// function is passed as a value; those without parameters go in as they are.
const Models models{{"harbour/boat", [] { return clinkerBoat(); }}, {"harbour/smack", [] { return fishingSmack(); }},
                    {"harbour/buoy", [] { return markerBuoy(); }},  {"harbour/anchor", stockAnchor},
                    {"harbour/nets", [] { return netRack(); }},     {"harbour/pot", crayfishPot}};

} // namespace

Model clinkerBoat(Colour colour, Colour strake) {
    const Material timber = material::wood(palette::tan);
    Model boat = hull(colour, strake);
    // The seats take their width from the hull at 0.85 of its height, so one that is moved along
    // the boat still reaches both sides.
    for (const double along : {0.08, 0.4, 0.68}) {
        const Vec3 end = hullPoint(along, 0.85);
        boat.add(box({2 * end.x, 0.04, 0.28}, timber)).at(0, end.y, end.z);
    }
    Model oar;
    oar.add(rod({0.2, 0.62, 0.8}, {0.42, 0.92, -1.9}, 0.025, timber));
    oar.add(beam({0.42, 0.92, -1.9}, {0.47, 0.99, -2.55}, 0.15, 0.025, material::paintedWood(strake)));
    boat.addPair(oar);
    return boat;
}

Model fishingSmack(Colour colour) {
    const Material white = material::paintedWood(palette::white, 0.2);
    const Material spar = material::wood();
    const Model side =
        fitting::wall(fitting::opening({-0.65, 0}, {0.65, 2}, 0),
                      {rectangle({0.45, 0.5}, 0.08, {-0.28, 1.55}), rectangle({0.45, 0.5}, 0.08, {0.28, 1.55})}, white);
    Model house;
    // One wall at z = 0.65, repeated at quarter turns, encloses a cabin 1.3 square.
    house.addRing(side.at(0, 0, 0.65), 4);
    house.add(box({1.6, 0.12, 1.6}, material::paint(palette::red), 0.05)).at(0, 2, 0);
    house.add(fitting::flue(0.07, 0.6)).at(0.35, 2.1, -0.3);
    house.add(fitting::onBothSides(ringBuoy().scale(0.8), {0.72, 0.95, 0}));
    Model smack;
    // The hull alone is stretched; the other parts are given at their final size. Its stem head
    // lands near y = 2.43, z = 3.2, where the forward rope ends, so a new scale means moving the
    // ropes, props and cabin as well.
    smack.add(hull(colour, palette::white)).scale(1.5, 2, 1.5);
    smack.add(house).at(0, 0.9, -1.4);
    smack.add(rod({0, 0.2, 1}, {0, 5.5, 1}, 0.06, spar));
    smack.add(capsule({0, 2.5, 0.9}, {0, 3.5, -0.7}, 0.11, material::cloth(palette::rust)));
    smack.add(rod({0, 5.3, 1}, {0, 2.3, 3.15}, 0.012, rope()));
    smack.add(rod({0, 5.3, 1}, {0, 3.5, -0.7}, 0.012, rope()));
    smack.add(facet({{0, 5.5, 1}, {0, 5.2, 1}, {0.1, 5.3, 0.3}}, material::cloth(palette::red)));
    // Here `along` is z in metres, not the share of the length that `hullPoint` takes. The props
    // lean in from 1.8 to 1.1, and the fenders hang just outside the widest half breadth, 0.8 *
    // 1.5 = 1.2.
    for (const double along : {-1.8, 0.8}) {
        smack.addPair(beam({1.8, 0, along}, {1.1, 1.1, along}, 0.1, 0.1, material::wood(palette::driftwood)));
        smack.addPair(
            capsule({1.26, 0.95, along + 0.6}, {1.28, 1.25, along + 0.6}, 0.11, material::plastic(palette::orange)));
    }
    return smack;
}

Model markerBuoy(Colour colour) {
    const Material paint = material::paint(colour, 0.3);
    Model buoy = lathe({{0, 0}, {0.35, 0}, {0.55, 0.25}, {0.55, 0.55}, {0.3, 0.72}, {0, 0.72}}, paint);
    // 10 mm wider than the float, so that the band covers it, and kept to the straight part of the
    // profile between 0.25 and 0.55.
    buoy.add(cylinder(0.56, 0.14, paint.coloured(palette::white))).at(0, 0.33, 0);
    buoy.add(fitting::lattice(1.05, 0.5, 0.2, 3, 0.022, paint)).at(0, 0.68, 0);
    buoy.add(cylinder(0.18, 0.04, paint)).at(0, 1.72, 0);
    buoy.add(fitting::beacon()).at(0, 1.76, 0);
    return buoy;
}

Model stockAnchor() {
    const Material iron = material::iron(0.55);
    Model arm;
    arm.add(taperedTube({{0, 0.07, 0}, {0.35, 0.16, 0}, {0.58, 0.5, 0}}, 0.07, 0.04, iron));
    arm.add(extrusion({{0.42, 0.42}, {0.68, 0.32}, {0.66, 0.72}}, 0.05, iron));
    Model anchor;
    anchor.addPair(arm);
    anchor.add(cone(0.07, 0.045, 1.35, iron));
    anchor.add(beam({-0.45, 1.17, 0}, {0.45, 1.17, 0}, 0.11, 0.11, material::wood(palette::brown)));
    // The ring's lowest point, 1.41 - 0.1 = 1.31, is inside the shank, which ends at 1.35.
    anchor.add(torus(0.1, 0.022, iron)).tilt(90).at(0, 1.41, 0);
    return anchor;
}

Model ropeCoil(Colour colour) {
    Model coil;
    coil.add(helix(0.31, 0.17, 4, 0.024, rope(colour))).at(0, 0.02, 0);
    coil.add(helix(0.26, 0.15, 3, 0.024, rope(colour))).at(0, 0.02, 0);
    // Starts where the outer helix ends after four whole turns, at 0.02 + 0.17 = 0.19 high and
    // 0.31 out, then settles at about its own radius above the ground.
    coil.add(tube({{0, 0.19, 0.31}, {0.3, 0.1, 0.36}, {0.55, 0.025, 0.3}, {0.8, 0.025, 0.5}}, 0.024, rope(colour)));
    return coil;
}

Model netRack(Colour colour) {
    const Material pole = material::wood(palette::driftwood);
    // `down` is 0 at the pole and 1 at the hem. Both waves are multiplied by it, so the top edge
    // stays straight while the hem hangs 1.1 to 1.6 below it: at `across` 0.18 the angle is 90
    // degrees and the hem is at y = 0.3.
    const auto drape = [](double across, double down) {
        return Vec3{mix(-1.25, 1.25, across), 1.9 - down * (1.35 + 0.25 * sine(across * 500)),
                    0.05 + 0.12 * down * sine(across * 1500)};
    };
    Model rack;
    rack.addPair(rod({1.4, 0, 0}, {1.33, 2.1, 0}, 0.045, pole));
    rack.add(rod({-1.5, 1.92, 0}, {1.5, 1.92, 0}, 0.035, pole));
    rack.add(surface(drape, 40, 6, material::wireMesh(colour).sized(1.3)));
    // Nine floats placed by the same function as the net, so they follow its hem.
    for (int index = 0; index <= 8; ++index)
        rack.add(sphere(0.07, material::plastic(index % 2 ? palette::white : palette::orange)))
            .at(drape(index / 8.0, 1));
    return rack;
}

Model crayfishPot() {
    const Material lath = material::wood(palette::tan);
    Model pot = box({0.7, 0.04, 0.5}, lath);
    // The arc is drawn in a plane whose x becomes z here; the laths themselves run along x. It
    // spans 200 degrees, so the lowest ones sit a little below its centre.
    for (const Vec2 point : arc({0, 0.12}, 0.25, -10, 190, 9))
        pot.add(rod({-0.35, point.y, point.x}, {0.35, point.y, point.x}, 0.014, lath));
    // The hoops share the arc's centre height of 0.12 and are 10 mm smaller in radius, which puts
    // them against the inside of the laths, at x = -0.32, 0 and 0.32.
    pot.addRow(torus(0.24, 0.018, rope(palette::teal), 230).tilt(-90).turn(90).at(-0.32, 0.12, 0), 3, {0.32, 0, 0});
    return pot;
}

Model mooringPile() {
    Model pile = cylinder(0.15, 1.25, material::wood(palette::soil));
    pile.add(cone(0.17, 0.05, 0.12, material::paint(palette::white))).at(0, 1.24, 0);
    // 0.165 - 0.024 = 0.141 is less than the pile's 0.15, so the rope bites slightly into the wood
    // and leaves no gap.
    pile.add(helix(0.165, 0.2, 4, 0.024, rope())).at(0, 0.8, 0);
    return pile;
}

} // namespace painter
