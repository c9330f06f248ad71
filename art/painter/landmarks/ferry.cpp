/*
 * Builds the car ferry once and hands out copies of it. One outline, deckEdge(), shapes the hull,
 * the deck, the rubber strake and the bulwarks, so they change together. makeFerry() collects the
 * parts that are measured from the deck and lifts them to ferryDeckHeight in one go, while hull
 * and ramp carry their own heights. Much of the rest is placed by plain numbers that have to match
 * between functions, such as the bunting's ends.
 */
#include "landmarks/ferry.h"

#include "landmarks/boats.h"
#include "landmarks/fittings.h"
#include "props/tire.h"

namespace painter {
namespace {

using namespace fitting;

constexpr double bridgeHeight = 3.3;

Material white() {
    return material::paint(palette::white, 0.17, 0.45);
}

/// The +x half of the deck's edge from the stern to the ramp, with z as y.
Outline deckEdge() {
    // Left open so that symmetric() can complete it for the hull and the bulwark can stop at x =
    // 3, which keeps the way to the ramp free.
    return rounded({{0, -13}, {5.2, -13}, {5.2, 8.5}, {3, 12}}, 2.6, Ends::Open);
}

Model hull() {
    const Outline plan = symmetric(deckEdge());
    const auto waterline = [&](double shrink, double height) {
        Path ring = atHeight(plan, height);
        for (Vec3& point : ring) {
            // Shrinks the ring towards the middle of the ship but keeps its height, so the hull
            // narrows downwards: 5.2 at the deck becomes 5.2 * 0.88 = 4.58 at the bottom.
            point = point * Vec3{shrink, 1, shrink};
        }
        return ring;
    };
    Model body;
    body.add(loft({waterline(0.88, -0.1), waterline(0.93, 0.45)}, material::paint(palette::maroon, 0.4, 0.7)));
    // Starts from the same ring on which the maroon part ends; if one is changed alone, the hull
    // splits open there.
    body.add(loft({waterline(0.93, 0.45), waterline(1, 1.55)}, material::paint(0x27497c, 0.22, 0.5)));
    body.add(extrusion(plan, 0.06, material::paint(0x5f8577, 0.17, 0.55).glossy(0.1)))
        .tilt(90)
        .at(0, ferryDeckHeight - 0.03, 0);
    body.addPair(sweep(rectangle({0.24, 0.2}, 0.06), atHeight(deckEdge(), 1.5), material::rubber()));
    for (int index = 0; index < 7; ++index) {
        // From -9 to 6.6, where the ship's side runs straight at x = 5.2. Beyond that the edge
        // curves inwards and the tires would hang in the air.
        const double place = -9 + index * 2.6;
        body.addPair(tire().scale(1.3).roll(-90).at(5.25, 1.1, place));
        body.addPair(rod({5.36, 1.4, place}, {5.27, 2.7, place}, 0.02, material::straw(palette::tan)));
    }
    return body;
}

/// The +x bulwark, standing on the deck.
Model bulwark() {
    Model side;
    // The profile is centred on its path, so a plate 1.1 high needs a path at 0.55 to stand on the
    // deck.
    side.add(sweep(rectangle({0.08, 1.1}), atHeight(deckEdge(), 0.55), white()));
    side.add(sweep(rectangle({0.22, 0.09}, 0.03), atHeight(deckEdge(), 1.12), material::paint(palette::red, 0.2)));
    // Twelve stays from z = -10 to 6.5, again on the straight part of the side, since their x is
    // fixed.
    side.addRow(extrusion({{4.9, 0}, {5.18, 0}, {5.18, 1.08}, {5.08, 1.08}}, 0.04, white()).at(0, 0, -10), 12,
                {0, 0, 1.5});
    side.add(rivets({5.16, 0.15, -10}, {5.16, 0.15, 6.5}, 60, white(), 0.022));
    side.addRow(ringBuoy().turn(90).at(5.08, 0.62, -3.25), 2, {0, 0, 6});
    side.addRow(ringBuoy().turn(90).at(5.32, 0.62, -5.1), 2, {0, 0, 10.4});
    Model bollard;
    bollard.add(box({0.35, 0.06, 0.9}, material::iron(0.4)));
    bollard.addRow(
        lathe({{0.1, 0}, {0.1, 0.36}, {0.15, 0.4}, {0, 0.45}}, material::paint(palette::black)).at(0, 0, -0.25), 2,
        {0, 0, 0.5});
    bollard.add(helix(0.125, 0.2, 4, 0.025, material::straw(palette::tan))).at(0, 0.08, 0.25);
    side.add(bollard).at(4.45, 0, 7);
    return side;
}

Model deckMarkings() {
    // Ten canvas units make 1 on deck, as the 90 across are laid out 9 wide. The 180 along give
    // 18, from the front of the deckhouses at z = -6.5 to 11.5.
    Canvas lanes(90, 180, 1024);
    for (const double lane : {4.0, 84.5}) {
        lanes.box({lane, 0}, {1.5, 150}, palette::yellow);
    }
    // Two broken lines divide the deck into three lanes.
    for (int dash = 0; dash < 9; ++dash) {
        lanes.box({26, dash * 20}, {1.3, 11}, palette::cream).box({63, dash * 20}, {1.3, 11}, palette::cream);
    }
    lanes.polygon({{43, 150}, {47, 150}, {47, 164}, {52, 164}, {45, 176}, {38, 164}, {43, 164}}, palette::cream);
    Model marks;
    marks.add(decal(lanes.weather(0.3), 9, 0.01)).tilt(-90).at(0, 0, 2.5);
    for (int seam = -3; seam <= 3; ++seam) {
        marks.add(rivets({-4.9, -0.005, seam * 2.5}, {4.9, -0.005, seam * 2.5}, 40, material::iron(0.5), 0.02));
    }
    return marks;
}

/// Stands on the middle of its floor.
Model wheelhouse() {
    std::vector<Outline> windows;
    for (int index = -2; index <= 2; ++index) {
        // Windows 0.8 wide at a step of 0.96 leave posts of 0.16 between them.
        windows.push_back(rectangle({0.8, 0.85}, 0.12, {index * 0.96, 1.6}));
    }
    const Model broad = wall(opening({-2.6, 0}, {2.6, 2.4}, 0), windows, white());
    // Takes the middle three of the five windows. They reach 0.96 + 0.4 = 1.36, inside the wall's
    // 1.5; the outer two would not fit.
    const Model narrow = wall(opening({-1.5, 0}, {1.5, 2.4}, 0), {windows[1], windows[2], windows[3]}, white());
    Model house;
    house.addRow(broad.at(0, 0, -1.5), 2, {0, 0, 3});
    house.addPair(narrow.turn(90).at(2.6, 0, 0));
    house.add(box({5.8, 0.2, 3.7}, material::paint(palette::red, 0.2), 0.09)).at(0, 2.38, 0.1);
    house.add(stencil("LADY OF THE MOOR", 0.27, palette::navy, Face::Serif)).at(0, 0.7, 1.5);
    house.add(steeringWheel(0.4, 1)).tilt(-70).at(0, 1.3, 0.7);
    house.add(roundLamp(0.25)).at(1.6, 2.9, 1.3);
    house.add(cone(0.04, 0.2, 0.7, material::metal(palette::brass))).tilt(90).at(-1.6, 2.8, 0.9);
    house.add(cylinder(0.06, 1.2, white())).at(0, 2.5, 0.4);
    house.add(box({1.6, 0.14, 0.12}, white())).turn(25).at(0, 3.7, 0.4);
    Model funnel;
    funnel.add(cylinder(0.8, 5, material::paint(palette::red, 0.2)));
    funnel.add(cylinder(0.81, 0.6, white())).at(0, 3.5, 0);
    funnel.add(pipe(0.84, 0.1, 0.6, material::paint(palette::black))).at(0, 4.6, 0);
    // The scale makes the funnel oval, 1 deep to each side of its middle, so at its foot it clears
    // the rear wall at z = -1.5. The tilt leans it towards the stern.
    house.add(funnel).scale(1, 1, 1.25).tilt(-6).at(0, -0.1, -2.6);
    return house;
}

/// The two deckhouses and the bridge across them, standing on the deck.
Model superstructure() {
    Model side;
    // The inner walls at 3.1 leave a passage 6.2 wide for cars under the bridge, and the hazard
    // strip below spans just that width.
    side.add(block({3.1, 0, -11}, {5.1, bridgeHeight, -6.5}, white(), 0.1));
    side.add(hatch({0.8, 1.9}, material::paint(palette::teal))).at(4.1, 1.1, -6.5);
    side.add(roundLamp(0.16, palette::navy)).at(4.1, 1.6, -6.46);
    side.addRow(roundLamp(0.24, palette::navy).turn(90).at(5.11, 2.2, -10), 3, {0, 0, 1.25});
    side.add(ladder(bridgeHeight + 0.9, material::paint(palette::yellow))).turn(90).at(3, 0, -7.2);
    side.add(railing({{0, bridgeHeight + 0.2, -6.1}, {5.2, bridgeHeight + 0.2, -6.1}, {5.2, bridgeHeight + 0.2, -12.3}},
                     white()));
    side.add(ringBuoy()).at(3.9, bridgeHeight + 0.75, -6.02);
    side.add(bentTube({{4.1, bridgeHeight, -10.5}, {4.1, 5, -10.5}, {4.1, 5, -10}}, 0.26, 0.4,
                      material::paint(palette::mustard)));
    Model bridge;
    bridge.addPair(side);
    bridge.add(block({-5.3, bridgeHeight - 0.1, -12.4}, {5.3, bridgeHeight + 0.2, -6}, white()));
    bridge.add(
        block({-3.1, bridgeHeight - 0.15, -6.05}, {3.1, bridgeHeight + 0.12, -5.96}, material::hazard().sized(2)));
    bridge.add(wheelhouse()).at(0, bridgeHeight + 0.2, -8.4).named("wheelhouse");
    return bridge;
}

/// With a string of signal flags to the wheelhouse.
Model mast() {
    constexpr Vec3 head{-4.5, 8.6, 4};
    Model pole;
    pole.add(lattice(6, 0.6, 0.25, 9, 0.04, material::paint(palette::mustard))).at(head.x, 0, head.z);
    pole.add(rod({head.x, 6, head.z}, head, 0.05, white()));
    pole.add(rod(head + Vec3{-1.1, -1.4, 0}, head + Vec3{1.1, -1.4, 0}, 0.035, white()));
    pole.add(beacon()).at(head);
    return pole;
}

Model bunting() {
    // Runs from 0.2 below the mast's head to the pole on the wheelhouse. Both ends are written out
    // as numbers, so they must be changed along with mast() or the place of the wheelhouse.
    const Path line = curvedPath(sagging({-4.5, 8.4, 4}, {0, 7.1, -8}, 1.2), Ends::Open, 3);
    const std::array colours{palette::red, palette::cream, palette::blue, palette::yellow};
    Model flags;
    flags.add(tube(line, 0.012, material::iron()));
    // Every second stretch of the line carries a flag, which leaves gaps between them. Adding 1 to
    // the index, rather than taking it from the unsigned size, also holds for an empty line.
    for (std::size_t index = 1; index + 1 < line.size(); index += 2) {
        // The index is odd, so halving it counts the flags: 1, 3, 5 and 7 take colours 0 to 3, and
        // 9 starts again at 0.
        flags.add(facet({line[index], line[index + 1], line[index] + Vec3{0.12, -0.5, -0.15}},
                        material::cloth(colours[index / 2 % colours.size()])));
    }
    return flags;
}

Model ramp() {
    constexpr Vec3 hinge{0, ferryDeckHeight - 0.08, 11.9};
    constexpr Vec3 lip{0, 0, 18};
    Model slope;
    slope.add(beam(hinge, lip, 5.4, 0.14, material::treadPlate(0.35).coloured(palette::slate)));
    // The first cleat is 5 per cent down the slope and each step adds 8, so the twelfth is at 93
    // and none reaches the lip.
    slope.addRow(box({5, 0.05, 0.07}, material::rust()).at(mix(hinge, lip, 0.05) + Vec3{0, 0.06, 0}), 12,
                 (lip - hinge) / 12.5);
    slope.addPair(beam(hinge, lip, 0.16, 0.4, material::hazard().sized(2)).at(2.75, 0.08, 0));
    slope.addPair(box({0.35, 3.6, 0.35}, material::paint(palette::red)).at(3.05, 1.4, 11.75));
    slope.addPair(cableDrum(0.3, 0.2, material::iron()).at(3.05, 5.05, 11.8));
    slope.addPair(chain(sagging({3.05, 5.1, 12.05}, {2.75, 0.45, 17.3}, 0.4), 0.2));
    return slope;
}

Model makeFerry() {
    Model aboard = superstructure();
    aboard.addPair(bulwark());
    aboard.add(deckMarkings());
    aboard.add(mast()).named("mast");
    aboard.add(bunting());
    Model ferry = hull();
    ferry.add(aboard).at(0, ferryDeckHeight, 0);
    // Added to the ferry and not to `aboard`, because the hinge already includes the deck's height
    // and would otherwise be lifted twice.
    ferry.add(ramp()).named("ramp");
    return ferry.anchored();
}

const Models models{{"landmarks/ferry", carFerry, {.round = 35, .above = 12}}};

} // namespace

Model carFerry() {
    static const Model model = makeFerry();
    return model;
}

} // namespace painter
