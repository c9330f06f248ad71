/*
 * Furnishes an open-air gym and shows it from two cameras, with the subwoofers on a crate in its
 * midst. Each view sets camera and sun, then calls addGym and finally addSubwoofers. addGym ends
 * by dressing the yard, so the wide view puts its foreground pieces in before that call.
 * speakerPlace links the crate, the speakers and both cameras.
 */
#include "stages/visitors_gate.h"

#include "landmarks/fittings.h"
#include "props/electronics.h"
#include "props/overhead.h"
#include "props/scrap.h"
#include "props/stores.h"
#include "props/tire.h"

// The gym that visitors' good intentions have furnished, at the foot of a steel mast.
namespace painter::visitors {
namespace {

// Its y is also the crate's height, so the speakers stay on the lid when it changes.
constexpr Vec3 speakerPlace{0.66, 0.66, -0.2};

Material gymPaint() {
    return material::paint(palette::white, 0.25);
}

/// Along x, centred, with plates of this radius.
Model barbell(double length, double radius, Colour colour) {
    Model bar = rod({-length / 2, 0, 0}, {length / 2, 0, 0}, 0.016, material::chrome());
    // Two plates at each end, the outer one 0.78 of the inner one's radius. They are 0.05 apart
    // and 0.045 thick, so they do not cut into each other.
    for (int plate = 0; plate < 2; ++plate) {
        bar.addPair(cylinder(radius * (1 - plate * 0.22), 0.045, material::paint(colour, 0.15))
                        .roll(-90)
                        .at(length * 0.36 - 0.05 + plate * 0.05, 0, 0));
    }
    return bar;
}

Model benchPress() {
    Model bench = box({0.34, 0.1, 1.25}, material::leather(palette::red), 0.04).at(0, 0.38, 0.35);
    bench.addPair(box({0.06, 1.1, 0.06}, gymPaint()).at(0.4, 0, -0.25));
    bench.addPair(box({0.07, 0.05, 0.6}, gymPaint()).at(0.4, 0, -0.25));
    bench.add(box({0.8, 0.06, 0.06}, gymPaint())).at(0, 0.32, -0.25);
    bench.add(bentTube({{-0.22, 0, 0.85}, {-0.12, 0.37, 0.85}, {0.12, 0.37, 0.85}, {0.22, 0, 0.85}}, 0.025, 0.05,
                       gymPaint()));
    // Rests at 1.1, the height of the uprights.
    bench.add(barbell(1.8, 0.24, palette::blue)).at(0, 1.1, -0.2);
    // Lies on the pad, whose top is at 0.38 + 0.1.
    bench.add(box({0.38, 0.02, 0.25}, material::stripes(palette::yellow, palette::white))).turn(12).at(0, 0.48, 0.6);
    return bench;
}

Model dumbbellRack() {
    Model rack;
    rack.addPair(bentTube({{0.48, 0, 0.25}, {0.48, 0.75, -0.12}, {0.48, 0, -0.25}}, 0.025, 0.05, gymPaint()));
    for (int tier = 0; tier < 2; ++tier) {
        // The upper shelf is 0.32 higher and 0.17 farther back, which follows the slope of the
        // front legs.
        const Vec3 shelf{0, 0.3 + tier * 0.32, 0.12 - tier * 0.17};
        rack.add(box({0.96, 0.025, 0.24}, gymPaint())).at(shelf);
        for (int place = 0; place < 4; ++place) {
            // The weights shrink along the shelf and again on the upper tier: from 0.095 to 0.077
            // below, from 0.075 to 0.057 above.
            const double radius = 0.095 - tier * 0.02 - place * 0.006;
            // Comparing place with tier staggers the colours, so orange stands above charcoal.
            // Lifting by the radius plus the shelf's 0.025 sets each weight on the board instead
            // of in it.
            rack.add(barbell(0.34, radius, place % 2 == tier ? palette::orange : palette::charcoal))
                .turn(90)
                .at(shelf + Vec3{place * 0.22 - 0.33, radius + 0.025, 0});
        }
    }
    return rack;
}

Model exerciseBike() {
    const Material paint = material::paint(palette::mint, 0.2);
    // Tilted upright, then shifted back by half its thickness, so the wheel is centred on z = 0.
    Model bike = cylinder(0.26, 0.07, material::paint(palette::yellow)).tilt(90).at(-0.28, 0.32, -0.035);
    bike.addRow(rod({-0.42, 0.03, -0.25}, {-0.42, 0.03, 0.25}, 0.028, paint), 2, {0.85, 0, 0});
    bike.add(bentTube({{-0.42, 0.03, 0.06}, {-0.16, 0.95, 0.03}, {-0.1, 1, 0}}, 0.028, 0.04, paint));
    bike.add(bentTube({{0.43, 0.03, 0}, {0.15, 0.3, 0}, {0.3, 0.8, 0}}, 0.028, 0.04, paint));
    // Runs from the wheel's hub to the crank at (0.15, 0.3), where the pedal's rod begins.
    bike.add(capsule({-0.28, 0.32, 0.05}, {0.15, 0.3, 0.05}, 0.06, gymPaint()));
    bike.add(bentTube({{0.05, 1.05, -0.22}, {-0.1, 1, -0.2}, {-0.1, 1, 0.2}, {0.05, 1.05, 0.22}}, 0.017, 0.05,
                      material::chrome()));
    bike.add(ellipsoid({0.16, 0.04, 0.11}, material::leather(palette::brown))).at(0.29, 0.83, 0);
    bike.add(rod({0.15, 0.3, 0.12}, {0.24, 0.17, 0.13}, 0.012, material::chrome()));
    bike.add(box({0.1, 0.025, 0.1}, material::rubber())).at(0.24, 0.15, 0.18);
    return bike;
}

Model punchBag() {
    // The origin is below the bag, not the post, which stands at x = -0.6.
    Model stand = bentTube({{-0.6, 0, 0}, {-0.6, 2.9, 0}, {0.1, 2.9, 0}}, 0.045, 0.2, gymPaint());
    stand.add(tire()).at(-0.6, 0, 0);
    stand.add(fitting::chain({{0, 2.88, 0}, {0, 2.45, 0}}, 0.07));
    // 1.2 long from 1.25, so its top meets the end of the chain at 2.45.
    stand.add(cylinder(0.25, 1.2, material::leather(palette::red), 0.1)).at(0, 1.25, 0);
    stand.addRow(cylinder(0.255, 0.09, material::matte(palette::silver)).at(0, 1.6, 0), 2, {0, 0.42, 0});
    return stand;
}

Model kettlebell(Colour colour) {
    // The centre is 0.01 lower than the radius, so the ball sinks slightly into the floor and does
    // not seem to balance on a point.
    Model bell = sphere(0.13, material::paint(colour, 0.2)).at(0, 0.12, 0);
    bell.add(torus(0.085, 0.018, material::iron())).tilt(90).at(0, 0.26, 0);
    return bell;
}

void addGym(Stage& stage) {
    stage.add(fitting::lattice(18, 3.6, 1.2, 9, 0.08, material::paint(palette::silver, 0.4))).turn(12).at(1.2, 0, -4);
    // The mat is 0.02 thick, which is why the equipment on it is raised by 0.02, while the punch
    // bag and the tires beyond its edge are at 0.
    stage.add(box({4.6, 0.02, 2.3}, material::tiles(palette::teal, palette::slate).dirty(0.6))).at(0, 0, 0.9);
    stage.add(benchPress()).turn(32).at(-1.7, 0.02, 0.7);
    stage.add(dumbbellRack()).turn(-6).at(-0.18, 0.02, 1.3);
    stage.add(exerciseBike()).turn(12).at(1.2, 0.02, 1.3);
    stage.add(punchBag()).at(-1.15, 0, -1.1);
    stage.add(kettlebell(palette::red)).at(1.95, 0.02, 1.55);
    stage.add(kettlebell(palette::blue)).scale(0.8).turn(40).at(2.25, 0.02, 1.45);
    stage.add(tireStack(6, 1)).at(2.4, 0, -0.1);
    stage.add(tireStack(3, 4)).at(2.7, 0, 0.5);
    stage.add(crate({1.15, speakerPlace.y, 0.6})).at(speakerPlace.x, 0, speakerPlace.z);
    // Kinds 3 to 8, of which 6 is a white fridge.
    stage.add(whiteGoods(6, 3)).turn(14).at(-4.2, 0, -2.6);
    stage.add(lockers(3, palette::mint, 1)).turn(-20).at(3.9, 0, -2);
    // Starts near the top of the punch bag's post, at -1.15 - 0.6 = -1.75, so the two have to move
    // together.
    stage.add(bunting({-1.75, 2.85, -1.1}, {2.9, 3, -2.8}, 0.4));
    // Has to come before dressYard, which can then keep its dressing out of this region.
    stage.keepClear(Region{560, 880, 260, 500});
    dressYard(stage, yard);
}

/// Their shadow would reach outside their patch.
void addSubwoofers(Stage& stage, story::PictureId overlay, story::LinkId link = 0) {
    const Model speakers = itemModel(Item::speakersSub).shadowless().scale(1.05).at(speakerPlace);
    addLying(stage, {{overlay, speakers, link}});
}

/// The gym and its mast from the road.
void wholeGym(Stage& stage) {
    lookFrom(stage, {-0.9, 1.45, 10}, speakerPlace, {666, 464});
    stage.sun(45, 30);
    // Raised by its plates' radius, so that they touch the ground at the chosen pixel.
    stage.put(barbell(1.7, 0.24, palette::red).at(0, 0.24, 0).turn(-25), {800, 660});
    stage.put(whiteGoods(2, 2).turn(30), {110, 690});
    stage.put(oddsAndEnds(3), {1130, 680});
    addGym(stage);
    addSubwoofers(stage, 9530);
    stage.excuse(9529, "Its box is a speck, far from the subwoofers");
}

/// The subwoofers among the weights.
void amongTheWeights(Stage& stage) {
    lookFrom(stage, {0, 2, 6}, speakerPlace, {758, 425});
    stage.sun(-35, 32);
    addGym(stage);
    addSubwoofers(stage, 9518, 3636);
    for (const story::PictureId speck : {9514, 9515, 9516, 9517, 9519, 9520, 9521, 9522, 9523, 9524, 9525}) {
        stage.excuse(speck, "The subwoofers fit into the one large box");
    }
}

const Stages stages{{1748, wholeGym}, {1749, amongTheWeights}};

} // namespace
} // namespace painter::visitors
