/*
 * Builds five stills of two cut scenes, and lists them by name at the end. The scene functions
 * change the Stage that they are given; battlePlan instead returns a drawing, which theSketch lays
 * on a table as a panel. Things are placed either in the stage's own coordinates or by pixel and
 * depth, and the second way depends on the camera that the scene sets first. Random numbers come
 * from generators with fixed seeds.
 */
#include "items/items.h"
#include "landmarks/catapult.h"
#include "landmarks/tower.h"
#include "props/birds.h"
#include "props/crockery.h"
#include "props/scrap.h"
#include "props/tire.h"
#include "props/trees.h"
#include "stages/fallen_tower.h"
#include "stages/scrap_pile.h"
#include "stills/film.h"

// Cut scenes 4 and 5: the tower, and how it is brought down.
namespace painter::film {
namespace {

/// The good parts, a long way up.
void towerFromBelow(Stage& stage) {
    stage.camera({10, 20.5, 16}, {-1, 24.2, 0}, 54, -8);
    stage.sun(-35, 24);
    stage.add(partsTower());
    stage.add(wheelingCrows(9, 5, 3)).at(-5, 27, 2);
}

/// Wren sizes up the swing.
void theSwing(Stage& stage) {
    stage.camera({0, 1.25, 8}, {0, 1.15, 0}, 56);
    stage.sun(-40, 28);
    stage.add(catapult({})).turn(-35).at(1.5, 0, -0.6);
    Pose scheming = pose::pondering();
    scheming.nod = -6;
    stage.add(wren(scheming, Mood::Determined)).turn(42).at(-0.65, 0, 5.7);
    stage.add(partsTower()).at(-6, 0, -88);
    stage.add(scrapHeap(9, 4.2, 3)).at(9.5, 0, -8);
    pile::dress(stage);
    favour(stage, {0, 1.4, 5.7});
    stage.effects().sharpTo = 8;
}

/// The catapult at the left, the tower at the right, and the toilet on its way.
Canvas battlePlan() {
    constexpr Colour lead = 0x2f3440, crayon = 0xc8362a;
    Canvas plan(200, 110, 1400);
    plan.fill(0xf3ead0);
    for (int at = 5; at < 200; at += 5) {
        plan.line({{at, 0}, {at, 110}}, 0.15, 0x9db8cf).line({{0, at}, {200, at}}, 0.15, 0x9db8cf);
    }
    // Every stroke takes its wobble from this one generator, so a stroke added or removed shifts
    // the wobble of all that are drawn after it.
    Random hand(2);
    // Every stroke is gone over twice, and never quite in the same place.
    const auto draw = [&](const Outline& points, Colour colour = Colour(0x2f3440)) {
        // The two ends of a closed shape are moved separately, so they meet only roughly. The
        // default colour is the value of lead written out again, so a new lead needs both changed.
        for (const double thickness : {0.75, 0.35}) {
            Outline stroke;
            for (const Vec2 point : points) {
                stroke.push_back(point + Vec2{hand.spread(0.45), hand.spread(0.45)});
            }
            plan.line(stroke, thickness, colour);
        }
    };
    const auto toilet = [&](Vec2 at) {
        Outline shape{{-5, -8}, {-1, -8}, {-1, -1}, {7, -1}, {6, 2},  {3, 4},
                      {4, 7},   {-3, 7},  {-3, 1},  {-5, 0}, {-5, -8}};
        std::ranges::for_each(shape, [&](Vec2& point) { point = point + at; });
        // The white goes on before the outline, to hide the squared paper and any stroke already
        // beneath.
        plan.polygon(shape, palette::white);
        draw(shape);
    };
    draw({{6, 96}, {70, 97}, {130, 95}, {194, 96}});
    draw({{50, 96}, {63, 58}, {76, 96}}, palette::blue);
    draw({{55, 82}, {71, 82}}, palette::blue);
    // The beam passes over the frame's tip: at 63 across it is about 58 down. That leaves 47 units
    // of it to the left of the pivot and 23 to the right.
    plan.line({{16, 82}, {86, 46}}, 2.4, palette::green.opacity(0.7));
    draw({{15, 81}, {85, 44.5}, {87, 47.5}, {16, 84}, {15, 81}});
    draw(arc({63, 58}, 2.2, 0, 360));
    draw({{85, 47}, {85, 55}, {77, 55}, {77, 69}, {93, 69}, {93, 55}, {85, 55}});
    draw(arc({85, 63}, 4, 0, 360));
    toilet({21, 62});
    draw({{10, 68}, {17, 80}, {31, 73}, {30, 62}, {10, 68}});
    for (int wire = 1; wire < 5; ++wire) {
        // Fifths of the way along rim and base. Wire 1 runs from (14, 66.8) to (19.8, 78.6); 0 and
        // 5 are left out because they are the sides already drawn.
        draw({mix(Vec2{10, 68}, Vec2{30, 62}, wire / 5.0), mix(Vec2{17, 80}, Vec2{31, 73}, wire / 5.0)});
    }
    draw({{22, 80}, {16, 90}});
    draw(arc({14, 92}, 4, 0, 360));

    // Down the sheet is positive, so a higher bay has a smaller y. The legs lean in from 11 either
    // side of 170 at y 96 to 5 either side at y 33, where the lower edge of the tower's top is
    // drawn.
    const auto leg = [](double side, int bay) { return Vec2{170 + side * (11 - bay), 96 - bay * 10.5}; };
    for (int bay = 0; bay < 6; ++bay) {
        // One stroke without lifting the pencil: left leg, diagonal, right leg, other diagonal.
        draw({leg(-1, bay + 1), leg(-1, bay), leg(1, bay + 1), leg(1, bay), leg(-1, bay + 1)}, bay % 2 ? lead : crayon);
    }
    draw({{159, 33}, {181, 33}, {181, 23}, {170, 15}, {159, 23}, {159, 33}});
    draw(arc({170, 27}, 3.5, 0, 360));
    const auto flight = [](double share) {
        // A straight line from (24, 50) to (154, 40), lifted by a term that is nought at both ends
        // and 32.5 halfway, where the path is at (89, 12.5).
        return Vec2{mix(24, 154, share), mix(50, 40, share) - 130 * share * (1 - share)};
    };
    for (int dash = 0; dash < 18; ++dash) {
        draw({flight(dash / 18.0), flight((dash + 0.55) / 18)}, crayon);
    }
    toilet(flight(0.55));
    plan.polygon(star(9, 11, 5, {160, 45}), palette::yellow).text("!", {160, 45}, 7, crayon);
    plan.text("45°", {45, 50}, 5, lead, {.face = Face::Slanted, .angle = -8});
    plan.text("3 s ?", {118, 42}, 5, lead, {.face = Face::Slanted, .angle = 4});
    return plan.ring({124, 76}, 12, 1.2, palette::brown.opacity(0.3));
}

void theSketch(Stage& stage) {
    constexpr double top = 0.8;
    stage.camera({0, top + 1, 0.42}, {0.02, top, 0.03}, 56, 2);
    stage.sun(-60, 42);
    stage.add(box({2, top, 1.6}, material::planks()));
    stage.add(panel(battlePlan(), 0.84)).tilt(-90).at(0, top + 0.003, -0.04);
    stage.add(coffeeMug(palette::red)).at(0.5, top, -0.14);
    stage.add(itemLying(Item::wrench).sized(0.36)).turn(12).at(-0.48, top + 0.004, -0.02);
    stage.add(scrapGear(0.05)).at(-0.39, top + 0.004, -0.26);
    Model pencil = prism(6, 0.007, 0.18, material::plastic(palette::yellow));
    pencil.add(cone(0.007, 0.001, 0.025, material::wood())).at(0, 0.18, 0);
    // A radius of 0.007 on a sheet at 0.003 needs 0.010, so 0.011 just clears the paper.
    stage.add(pencil).roll(90).turn(-35).at(0.5, top + 0.011, 0.17);
    stage.add(snapshot(0)).tilt(-90).turn(-14).at(0.53, top + 0.003, 0.02);
}

/// Three beautiful seconds.
void toiletInFlight(Stage& stage) {
    stage.camera({0, 1.2, 12}, {0, 3.7, 0}, 68, 4);
    stage.sun(-35, 30);
    const Vec3 foot{-4.4, 0, -2.5};
    stage.add(catapult(stage.stateAt(Flag::installedWasherDryerSecured), 1)).turn(70).at(foot).named(Effects::followed);
    const Vec3 toilet = stage.point({880, 215}, on::depth(3));
    stage.add(itemModel(Item::toilet).centred()).turn(60).roll(20).at(toilet).named(Effects::followed);
    const Vec3 loose = stage.point({390, 190}, on::depth(6));
    const auto paper = [&](double along, double across) {
        // Both waves are nought at the toilet, so the paper stays joined to it. The second grows
        // with along, and makes about three ripples (1100 / 360) by the loose end.
        const double flutter = 0.3 * sine(along * 180) + 0.16 * along * sine(along * 1100);
        return mix(toilet, loose, along) + Vec3{0, flutter + across * 0.11, across * 0.05};
    };
    stage.add(surface(paper, 80, 1, material::matte(palette::white).glowing(0.3))).named(Effects::followed);
    stage.put(wheelingCrows(5, 1.6, 2), {1150, 110}, on::depth(14));
    stage.add(wren(pose::cheering(), Mood::Delighted)).turn(25).at(-0.6, 0, 6.6).named(Effects::followed);
    stage.add(scrapHeap(10, 4, 3)).at(9, 0, -8);
    Yard around = pile::yard;
    around.clearing = 22;
    around.boundary = 38;
    pile::dress(stage, around);
    plume(stage, foot, foot + Vec3{-3, 0.8, 1}, 1.6);
    stage.effects().streak = 0.006;
    stage.effects().streakTowards = {100, 520};
}

/// The tower lies down, and it rains parts.
void towerFalls(Stage& stage) {
    stage.camera({-11, 1.6, 40}, {-11, 9, 0}, 66, -3);
    evening(stage, 45, 24);
    stage.add(partsTower(50));
    const std::array parts{Item::nos, Item::toilet, Item::battery, Item::steeringWheel, Item::amp};
    Random random(4);
    for (int index = 0; index < 34; ++index) {
        // Braces fix the order of the two draws, across and then down. The choice of part takes
        // nothing from this generator, so a different part does not move the others.
        const Vec2 pixel{random.range(40, 520), random.range(190, 500)};
        const Vec3 tumble = random.within({1, 1, 1});
        // The first five are the named items; after them 6, 9, 12 and so on are tires, and the
        // rest are scrap.
        const Model part = index < std::ssize(parts) ? itemModel(parts[index]).sized(0.9)
                           : index % 3 == 0          ? tire()
                                                     : smallScrap(index);
        stage.put(part.centred().aim(tumble), pixel, on::depth(9 + index * 0.6));
    }
    stage.add(wheelingCrows(12, 5, 1)).at(0, 24, 4);
    stage.add(heath::raisedShed()).turn(-20).at(9, 0, 6);
    Yard around = heath::yard;
    around.clearing = 44;
    around.boundary = 56;
    heath::dress(stage, around);
    plume(stage, {0, 0.5, 3}, {8, 4, 3}, 5);
    plume(stage, {-2, 0.5, 3}, {-10, 2, 4}, 3.6);
}

const Stills stills{cutScene("4_1", towerFromBelow), cutScene("4_2", theSwing), cutScene("4_3", theSketch),
                    cutScene("5_1", toiletInFlight), cutScene("5_2", towerFalls)};

} // namespace
} // namespace painter::film
