/*
 * Builds the wagons, their track and a gantry, each in its own frame with z along the track. Every
 * wagon starts from `underframe`, which brings the bogies, sills and floor, and may then get a
 * body of ribbed walls and a roof, or a hood and cab. `yardTrain` sets finished wagons one pitch
 * apart on a single track. The rail height and gauge are shared by `bogie` and `railTrack`, which
 * is what makes a wagon stand on the rails when both are at the same origin.
 */
#include "landmarks/train.h"

#include "landmarks/fittings.h"

namespace painter {
namespace {

using namespace fitting;

constexpr double railHeight = 0.24;
constexpr double halfGauge = 0.75;
constexpr double halfLength = 5.5;
constexpr double halfWidth = 1.55;
constexpr double eaves = 4;

Model bogie() {
    // The wheel's tread has a radius of 0.42, so the axle lies that far above the rail: 0.24 +
    // 0.42 = 0.66. Change the tread and this together.
    constexpr double axleHeight = railHeight + 0.42;
    const Material iron = material::iron(0.5).dirty(0.6);
    // Half a section, as radius and place along the axle. Once rolled and moved out, the tread
    // runs from x = 0.71 to 0.82 over the rail's head, which spans 0.71 to 0.79. The larger flange
    // sits just inside the head and reaches 0.04 below its top.
    const Model flanged = lathe({{0, 0.09},
                                 {0.12, 0.09},
                                 {0.15, 0.02},
                                 {0.35, 0.02},
                                 {0.37, 0.07},
                                 {0.42, 0.07},
                                 {0.42, -0.04},
                                 {0.46, -0.05},
                                 {0.46, -0.08},
                                 {0, -0.08}},
                                material::steel(0.55))
                              .roll(-90);
    Model side;
    side.addRow(flanged.at(halfGauge, 0, -0.9), 2, {0, 0, 1.8});
    side.add(extrusion(symmetric({{0, -0.3}, {0.45, -0.3}, {0.8, 0}, {1.1, 0}, {1.1, 0.16}, {0.4, 0.3}, {0, 0.3}}),
                       {rectangle({0.6, 0.38}, 0.04)}, 0.12, iron))
        .turn(90)
        .at(1, 0, 0);
    side.addRow(box({0.24, 0.26, 0.26}, material::paint(palette::mustard, 0.45), 0.04).at(1.04, -0.13, -0.9), 2,
                {0, 0, 1.8});
    side.addRow(helix(0.06, 0.38, 6, 0.016, material::steel(0.4)).at(1.02, -0.19, -0.17), 3, {0, 0, 0.17});
    Model truck;
    truck.addPair(side);
    truck.addRow(rod({-1, 0, -0.9}, {1, 0, -0.9}, 0.08, iron), 2, {0, 0, 1.8});
    truck.add(box({1.9, 0.4, 0.45}, iron));
    return truck.at(0, axleHeight, 0);
}

Model underframe(const Material& sill, const Material& floor) {
    static const Model truck = bogie();
    const Material iron = material::iron(0.5);
    // One end together with one long side: the half turn of the ring below gives the other end,
    // and brings the sill, tube and capsule on +x round to -x.
    Model end;
    end.add(truck).at(0, 0, 3.7);
    end.add(block({-halfWidth, 0.95, halfLength - 0.1}, {halfWidth, 1.28, halfLength + 0.02}, sill));
    end.addPair(lathe({{0.1, 0}, {0.1, 0.25}, {0.06, 0.25}, {0.06, 0.42}, {0.22, 0.43}, {0, 0.48}}, iron)
                    .tilt(90)
                    .at(0.9, 1.1, halfLength));
    end.add(chain(sagging({0, 1.1, halfLength}, {0, 0.9, halfLength + 0.5}, 0.08), 0.16));
    end.add(block({halfWidth - 0.06, 1, -halfLength}, {halfWidth + 0.04, 1.29, halfLength}, sill));
    end.add(rivets({halfWidth + 0.04, 1.08, -5.3}, {halfWidth + 0.04, 1.08, 5.3}, 44, sill, 0.02));
    end.add(bentTube({{1.3, 1, -2.4}, {1.3, 0.6, -1}, {1.3, 0.6, 1}, {1.3, 1, 2.4}}, 0.025, 0.05, iron));
    end.add(capsule({0.8, 0.8, -0.6}, {0.8, 0.8, 0.6}, 0.2, iron));
    Model frame;
    frame.addRing(end, 2);
    frame.add(block({-halfWidth, 1.15, -halfLength}, {halfWidth, wagonFloorHeight, halfLength}, floor));
    return frame;
}

/// A wall with riveted ribs inside and out, standing on the floor between two places along x.
Model ribbedWall(double from, double to, const Material& sheet, const Material& ribs) {
    Model rib;
    rib.add(block({-0.04, wagonFloorHeight, -0.06}, {0.04, eaves, 0.06}, ribs));
    rib.addRow(rivets({0, 1.45, -0.06}, {0, eaves - 0.15, -0.06}, 12, ribs), 2, {0, 0, 0.12});
    // Rounds up, so that no bay is wider than 1.1: a wall of 4 gets 4 bays of 1 with 5 ribs, and a
    // wall of 1 gets a single bay with 2. `to` must be greater than `from`, since no length means
    // zero bays and a division by zero.
    const int bays = static_cast<int>(std::ceil((to - from) / 1.1));
    Model whole;
    whole.add(block({from, wagonFloorHeight, -0.025}, {to, eaves, 0.025}, sheet));
    whole.addRow(rib.at(from, 0, 0), bays + 1, {(to - from) / bays, 0, 0});
    return whole;
}

Model wagonRoof(double from, double to) {
    const Outline section = joined({arc({0, -3.5}, 3.9, 65, 115), {{-1.6, -0.02}, {1.6, -0.02}}});
    const Material tin = material::galvanised(0.35);
    Model roof;
    roof.add(extrusion(section, to - from + 0.2, tin)).scale(1, 0.6, 1).at(0, eaves, (from + to) / 2);
    // One seam at `from` and one at each whole unit after it: 12 for a length of 11, and 6 for
    // 5.5, the last of them 0.5 short of the end.
    roof.addRow(extrusion(section, 0.06, tin).scale(1.01, 0.7, 1).at(0, eaves - 0.04, from),
                static_cast<int>(to - from) + 1, {0, 0, 1});
    return roof;
}

/// Faces +z, with the door slid toward +x.
Model boxcarSide(Colour colour, double open) {
    const Material boards = material::planks(colour);
    const Material steel = material::paint(colour.darker(0.3), 0.3);
    Model door = ribbedWall(-1.55, 1.55, material::corrugated(colour.lighter(0.1), 0.25), steel);
    door.addRow(box({3.1, 0.1, 0.12}, steel).at(0, wagonFloorHeight, 0), 3, {0, 1.28, 0});
    door.add(rod({-1.35, 1.9, 0.11}, {-1.35, 2.8, 0.11}, 0.02, material::steel()));
    Model side;
    side.addPair(ribbedWall(1.5, halfLength, boards, steel));
    side.addPair(beam({1.55, 1.35, 0.04}, {3.45, eaves - 0.05, 0.04}, 0.03, 0.09, steel));
    side.add(beam({-1.6, eaves - 0.03, 0.12}, {4.7, eaves - 0.03, 0.12}, 0.14, 0.08, material::iron(0.5)));
    // Hung 0.14 out, so that the door's inner ribs pass those of the wall. At 1 it has moved by
    // the doorway's width and ends at x = 4.55, just within the rail above it, which stops at 4.7;
    // `open` has to stay between 0 and 1 for that.
    side.add(door).at(3 * open, 0, 0.14);
    side.add(decal(Canvas(120, 70)
                       .text("TMR", {60, 18}, 30, palette::cream)
                       .text("4 0 7", {60, 55}, 18, palette::cream)
                       .weather(0.2),
                   1.5, 0.02))
        .at(-4, 3.1, 0.035);
    side.add(ladder(3.2, steel, 0.4)).at(-5.15, 0.8, 0.12);
    return side;
}

Model locomotiveCab(const Material& paint) {
    const Model end = wall(opening({-1.5, 0}, {1.5, 2.6}, 0),
                           {opening({-1.35, 1.5}, {-0.7, 2.35}), opening({0.7, 1.5}, {1.35, 2.35})}, paint);
    Model cab;
    cab.addRow(end.at(0, 0, -1.2), 2, {0, 0, 2.4});
    cab.addPair(wall(opening({-1.2, 0}, {1.2, 2.6}, 0),
                     {opening({-1, 1.4}, {-0.05, 2.3}), opening({0.05, 1.4}, {1, 2.3})}, paint)
                    .turn(90)
                    .at(1.5, 0, 0));
    cab.add(box({3.15, 0.36, 2.7}, material::paint(palette::cream, 0.2), 0.17)).at(0, 2.5, 0);
    cab.add(onBothSides(stencil("218", 0.5, palette::yellow), {1.5, 0.8, 0}));
    cab.addPair(cone(0.03, 0.1, 0.5, material::metal(palette::brass)).tilt(90).at(0.2, 2.98, 0.6));
    return cab;
}

Model locomotiveHood(const Material& paint) {
    const Material yellow = material::paint(palette::yellow, 0.2);
    Model hood;
    // The yellow blocks that follow are 0.01 and 0.02 wider on each side than this one, so that no
    // two side faces share a plane. The back end at z = -2.7 sits 0.1 inside the cab, whose front
    // wall comes to -2.6.
    hood.add(block({-1, -0.2, -2.7}, {1, 2.25, 4.7}, paint, 0.22));
    hood.add(block({-1.01, 0.02, -2.6}, {1.01, 0.3, 4.55}, yellow));
    hood.add(block({-1.02, -0.2, 4.2}, {1.02, 2.27, 4.85}, yellow, 0.24));
    // Six bays of 1.08 hold hatches 0.9 wide, the last ending at z = 3.95, before the yellow nose
    // at 4.2.
    for (int bay = 0; bay < 6; ++bay) {
        hood.add(onBothSides(hatch({0.9, 1.5}, paint), {1, 1.15, -1.9 + bay * 1.08}));
        hood.add(onBothSides(louvres({0.55, 0.4}, 5, paint), {1.03, 1.55, -1.9 + bay * 1.08}));
    }
    hood.add(louvres({1.3, 1.1}, 9, yellow)).at(0, 0.95, 4.85);
    hood.add(roundLamp(0.2)).at(0, 1.86, 4.88);
    hood.addRow(pipe(0.17, 0.03, 0.75, material::iron(0.5)).at(0, 2.2, -0.6), 2, {0, 0, 1.3});
    hood.add(pipe(0.6, 0.06, 0.16, material::iron(0.4))).at(0, 2.22, 3.2);
    hood.addPair(railing({{1.48, 0, -2.5}, {1.48, 0, 5.35}, {0.45, 0, 5.35}}, yellow));
    return hood;
}

Model wagonSteps() {
    const Material yellow = material::paint(palette::yellow, 0.25);
    Model steps;
    steps.addRow(box({0.32, 0.04, 1.05}, material::treadPlate()).at(0.16, 1.04, 0), 5, {0.29, -0.216, 0});
    for (const double side : {-0.54, 0.54}) {
        steps.add(beam({0, 1.15, side}, {1.6, 0, side}, 0.04, 0.2, yellow));
        steps.add(railing({{0.05, 1.2, side}, {1.5, 0.1, side}}, yellow, 0.9));
    }
    return steps;
}

const Models models{
    {"landmarks/train", yardTrain, {.round = 50, .above = 8}},
    {"landmarks/train-boxcar", [] { return boxcar(); }, {.round = 65, .above = 8}},
    {"landmarks/train-locomotive", dieselLocomotive, {.round = 50, .above = 8}},
    {"landmarks/train-workshop", workshopWagon, {.round = 40, .above = 12}},
};

} // namespace

Model railTrack(double length) {
    constexpr double sleeperPitch = 0.65;
    const Outline rail =
        symmetric({{0, 0}, {0.07, 0}, {0.015, 0.03}, {0.015, 0.08}, {0.04, 0.09}, {0.04, 0.12}, {0, 0.12}});
    Model sleeper;
    sleeper.add(box({2.5, 0.12, 0.24}, material::wood(palette::soil)));
    sleeper.addPair(box({0.26, 0.14, 0.14}, material::iron(0.6)).at(halfGauge, 0, 0));
    Model track;
    track.add(extrusion({{-2.1, -0.01}, {2.1, -0.01}, {1.5, 0.07}, {-1.5, 0.07}}, length, material::gravel(), 0));
    // The first sleeper lies 0.3 in from the end, and the count is rounded down so that none
    // passes the other end: a length of 60 gives 92, the last one 0.55 short of it.
    track.addRow(sleeper.at(0, 0, 0.3 - length / 2), static_cast<int>(length / sleeperPitch), {0, 0, sleeperPitch});
    // The rail's section is 0.12 high and starts on top of the sleepers, at 0.12, which brings its
    // head to `railHeight`.
    track.addPair(extrusion(rail, length, material::steel(0.5), 0).at(halfGauge, railHeight - 0.12, 0));
    return track;
}

Model dieselLocomotive() {
    const Material green = material::paint(0x2f7a4c, 0.2, 0.45);
    Model engine = underframe(material::paint(palette::red), material::treadPlate(0.35));
    engine.add(locomotiveHood(green)).at(0, wagonFloorHeight, 0);
    engine.add(locomotiveCab(green)).at(0, wagonFloorHeight, -3.8);
    // Hangs between the bogies: their wheels come in to z = 2.34, and this box ends at 1.8.
    engine.add(block({-1.35, 0.45, -1.8}, {1.35, 1.1, 1.8}, material::paint(palette::charcoal), 0.2));
    engine.add(block({-1.5, 0.35, 5.42}, {1.5, 0.98, 5.54}, material::hazard().sized(2)));
    engine.addPair(ladder(1, material::paint(palette::yellow)).turn(90).at(1.6, 0.3, 5.05));
    return engine.anchored();
}

Model flatcar() {
    // Built once, as nothing about it varies. It is returned by value, so `workshopWagon` adds its
    // room to a model of its own.
    static const Model model = [] {
        const Material sill = material::paint(palette::maroon, 0.35);
        Model wagon = underframe(sill, material::planks(palette::driftwood));
        wagon.addRow(onBothSides(box({0.16, 0.22, 0.12}, sill), {halfWidth + 0.08, 1.06, -4.8}), 7, {0, 0, 1.6});
        return wagon.anchored();
    }();
    return model;
}

Model boxcar(Colour colour, double open, double farOpen) {
    const Material steel = material::paint(colour.darker(0.3), 0.3);
    Model wagon = underframe(steel, material::planks(palette::driftwood));
    // The turn makes the side's +z face outward. The two sides turn opposite ways, so the door on
    // +x slides towards -z and the one on -x towards +z.
    wagon.add(boxcarSide(colour, open)).turn(90).at(halfWidth, 0, 0);
    wagon.add(boxcarSide(colour, farOpen)).turn(-90).at(-halfWidth, 0, 0);
    wagon.addRing(ribbedWall(-halfWidth, halfWidth, material::planks(colour), steel).at(0, 0, halfLength), 2);
    wagon.add(wagonRoof(-halfLength, halfLength));
    return wagon.anchored();
}

Model workshopWagon() {
    const Material sheet = material::paint(0x5f8a94, 0.18, 0.4);
    const Material ribs = sheet.coloured(0x40636d);
    Model wagon = flatcar();
    wagon.add(ribbedWall(-halfLength, 0, sheet, ribs)).turn(-90).at(-halfWidth, 0, 0);
    // This side comes in two lengths with the doorway between them, and the block after them
    // closes it above 3.45. After the turn, x along a wall is z along the wagon, so the ranges
    // here can be read as z.
    wagon.add(ribbedWall(-halfLength, -2.1, sheet, ribs)).turn(-90).at(halfWidth, 0, 0);
    wagon.add(ribbedWall(-1, 0, sheet, ribs)).turn(-90).at(halfWidth, 0, 0);
    wagon.add(block({halfWidth - 0.03, 3.45, -2.1}, {halfWidth + 0.03, eaves, -1}, sheet));
    wagon.add(ribbedWall(-halfWidth, halfWidth, sheet, ribs)).at(0, 0, -halfLength);
    wagon.add(wagonRoof(-halfLength, 0));
    wagon.add(flue(0.09, 1)).at(-1, eaves, -4.8);
    wagon.add(wagonSteps()).at(halfWidth + 0.05, 0, -1.55).named("steps");
    return wagon.anchored();
}

Model railGantry(double hookHeight) {
    constexpr double top = 7;
    const Material yellow = material::paint(palette::yellow, 0.22);
    Model leg;
    for (const double foot : {-1.7, 1.7}) {
        leg.add(beam({3.6, 0.3, foot}, {3.3, top, foot * 0.15}, 0.24, 0.24, yellow));
        leg.add(box({0.7, 0.35, 0.7}, material::concrete())).at(3.6, 0, foot);
    }
    // The braces end on the sloping legs: 2.4 up, a leg is at x = 3.51 and z = 1.25, and 4.7 up at
    // 3.4 and 0.75. If the legs move, these points must follow.
    leg.add(beam({3.5, 2.4, -1.25}, {3.5, 2.4, 1.25}, 0.12, 0.16, yellow));
    leg.add(beam({3.4, 4.7, -0.75}, {3.4, 4.7, 0.75}, 0.12, 0.16, yellow));
    leg.add(beam({3.5, 2.4, -1.25}, {3.4, 4.7, 0.75}, 0.1, 0.1, yellow));
    Model gantry;
    gantry.addPair(leg);
    gantry.add(lattice(7.6, 0.7, 0.7, 10, 0.07, yellow)).roll(90).at(3.8, top + 0.2, 0);
    gantry.add(cableDrum(0.3, 0.7, material::paint(palette::red))).at(0, top - 0.4, 0);
    // The chain runs down from 6.5 to 0.4 above `hookHeight`, so the hook has to stay below 6.1;
    // the default leaves 1.6 of chain.
    gantry.add(chain({{0, top - 0.5, 0}, {0, hookHeight + 0.4, 0}}, 0.12));
    gantry.add(hook()).scale(1.5).at(0, hookHeight + 0.45, 0);
    return gantry.anchored();
}

Model yardTrain() {
    static const Model model = [] {
        // Odd halves of the pitch centre the four wagons on the origin. Each is 11 long on a pitch
        // of 12, which leaves 1 between them, and the fifth pitch of track leaves about 6.5 beyond
        // either end.
        Model train = railTrack(5 * wagonPitch);
        train.add(dieselLocomotive()).at(0, 0, 1.5 * wagonPitch);
        train.add(flatcar()).at(0, 0, 0.5 * wagonPitch);
        train.add(railGantry()).at(0, 0, 0.5 * wagonPitch);
        train.add(workshopWagon()).at(0, 0, -0.5 * wagonPitch);
        train.add(boxcar(palette::maroon, 0)).at(0, 0, -1.5 * wagonPitch);
        return train;
    }();
    return model;
}

} // namespace painter
