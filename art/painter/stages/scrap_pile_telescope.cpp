/*
 * Builds the coin telescope and the three stages around it. onItsPost shows it from outside with
 * coinTelescope, while eyepiece and towerInFocus put a view in front of the camera and then call
 * lookThroughTube, which covers the picture with the dark inside of the tube and leaves a round
 * hole. That cover is sized and tilted from the camera, so the camera has to be set first.
 * coinTelescope stands outside the unnamed namespace, so other sources can call it.
 */
#include "landmarks/tower.h"
#include "props/birds.h"
#include "props/kitchen.h"
#include "props/scrap.h"
#include "props/stores.h"
#include "props/timber.h"
#include "props/trees.h"
#include "stages/scrap_pile.h"

// The coin telescope, and what is seen through it.
namespace painter::pile {
namespace {

/// Upright, with the eyepiece at the bottom and the trunnions at the origin.
Model telescopeTube() {
    const Material brass = material::metal(palette::brass);
    Model body =
        lathe(rounded({{0.03, -0.34}, {0.095, -0.26}, {0.125, 0}, {0.135, 0.42}, {0.1, 0.42}}, 0.03, Ends::Open),
              material::paint(palette::red, 0.14).sized(0.3).glossy(0.5));
    body.add(pipe(0.155, 0.02, 0.14, brass)).at(0, 0.38, 0);
    body.add(cylinder(0.135, 0.01, material::water(palette::navy))).at(0, 0.46, 0);
    body.add(torus(0.103, 0.014, brass)).at(0, -0.2, 0);
    body.add(cylinder(0.036, 0.14, brass)).at(0, -0.45, 0);
    body.add(pipe(0.052, 0.018, 0.04, material::rubber())).at(0, -0.48, 0);
    // The rubber cup is 0.052 in radius with a wall of 0.018, which leaves an opening of 0.034,
    // just filled by this disc.
    body.add(cylinder(0.034, 0.005, material::glow(palette::sky, 1))).at(0, -0.46, 0);
    body.addPair(bentTube({{0.1, -0.08, 0}, {0.22, -0.14, 0}, {0.22, -0.3, 0}}, 0.012, 0.05, material::chrome()));
    body.addPair(capsule({0.22, -0.26, 0}, {0.22, -0.36, 0}, 0.02, material::rubber()));
    return body;
}

Model coinBox() {
    Canvas front(60, 80);
    front.fill(palette::cream).frame({3, 3}, {54, 74}, 2, palette::red, 5).box({27, 9}, {6, 22}, palette::black, 2);
    front.disc({30, 54}, 17, palette::mustard).ring({30, 54}, 14, 1.5, palette::brown);
    front.text("10", {30, 54}, 14, palette::brown);
    Model till = box({0.22, 0.28, 0.2}, material::paint(palette::blue, 0.2).sized(0.3), 0.03);
    // The box front is at z 0.1. The panel stands 0.002 before it, so that the two faces don't
    // coincide.
    till.add(panel(front, 0.16)).at(0, 0.14, 0.102);
    return till;
}

/// The inside of the tube, with a hole of this many pixels' radius in the middle of the picture.
void lookThroughTube(Stage& stage, double radius) {
    constexpr double depth = 1;
    Canvas tube(1400, 800, 1400);
    const Vec2 middle{700, 400};
    // A stroke 800 wide about radius + 400 paints from `radius` out to radius + 800. For 268 that
    // reaches 1068, past the corners at about 806, so the hole is the one part left unpainted.
    tube.ring(middle, radius + 400, 800, 0x0c0c10);
    for (int baffle = 1; baffle < 7; ++baffle) {
        // The gaps grow with the square of the count, from 25 beyond the hole to 410, which makes
        // the rings seem to recede down the tube.
        const double out = radius + 14 + baffle * baffle * 11;
        tube.ring(middle, out, 3 + baffle * 2, Colour(0x39342e).darker(baffle * 0.1));
        tube.line(arc(middle, out, 20, 65, 24), 2 + baffle, Colour(0x7b6f5c).darker(baffle * 0.11));
    }
    // Covers from radius - 1 to radius + 13, so the rim overlaps the edge of the hole and no gap
    // shows.
    tube.ring(middle, radius + 6, 14, palette::brass.darker(0.45));
    tube.line(arc(middle, radius + 6, 10, 80, 32), 5, palette::brass.lighter());
    for (int mark = 0; mark < 360; mark += 5) {
        const double reach = mark % 30 == 0 ? 20 : 9;
        tube.line({middle + polar(radius, mark), middle + polar(radius - reach, mark)}, 2.5, palette::black);
    }
    const Vec3 place = stage.point(wholeScreen.centre(), on::depth(depth));
    const Material unlit = material::screen(tube).glossy(0).inked(0);
    // The panel is as wide as the whole picture at this depth, and the tilt turns it square to the
    // line of sight. Just the pitch is corrected, so a camera that looks to the side would see it
    // askew. In towerInFocus the view climbs 12.5 over 62, a tilt of about 11.4 degrees.
    stage.add(panel(tube, stage.metres(1400, place), unlit).shadowless())
        .tilt(std::asin(stage.camera().forward().y) * 180 / pi)
        .at(place);
}

/// The telescope from behind, trained on the tower.
void onItsPost(Stage& stage) {
    stage.camera({0.1, 1.4, 2.7}, {0.12, 1.5, 0}, 60);
    stage.sun(-50, 28);
    stage.add(coinTelescope()).turn(-38).subject(4738);
    stage.add(scrapHeap(4.6, 2, 2)).at(-3.4, 0, -4.6);
    stage.add(cooker(palette::mint)).turn(30).at(-1.9, 0, -2.3);
    stage.add(bottleClutter(0.8, 2)).at(-1.1, 0, -2);
    stage.add(scrapHeap(4, 1.4, 9)).at(3.8, 0, -5.5);
    stage.add(cableDrum(1.1, palette::orange)).turn(-35).at(2.3, 0, -2.8);
    stage.add(oddsAndEnds(2)).turn(20).at(1.3, 0, -2.2);
    Yard plan = yard;
    plan.backlot = Backlot::Tires;
    plan.trees = 6.5;
    plan.boundary = 36;
    dress(stage, plan);
    if (stage.shows(8769))
        stage.add(wheelingCrows(6, 2.2, 4)).at(stage.point({950, 130}, on::depth(40)));
    else
        stage.add(partsTower().shadowless()).turn(10).at(28.5, 0, -98);
}

/// Sky and pines, before the eye has found the focus. No tower shows in the blur, for this view is the same before the
/// tower falls and after.
Canvas blurredTreetops() {
    Random random(4);
    Canvas view(600, 600, 600);
    view.gradient(0x7db4e6, 0xfbe9c4);
    for (int puff = 0; puff < 14; ++puff) {
        view.spray({random.range(0, 600), random.range(110, 280)}, 70, palette::white.opacity(0.45));
    }
    for (int tree = 0; tree < 40; ++tree) {
        const Vec2 tip{random.range(0, 600), random.range(290, 350) + tree * 3.5};
        // Later trees start lower and are painted over the earlier ones, in stronger greens, like
        // nearer rows. The last, 39, mixes to 0.975, still below 1.
        const Colour green = Colour(0x7fa888).mixed(tree % 3 == 0 ? palette::grass : palette::pine, tree / 34.0 * 0.85);
        for (int down = 0; down < 260; down += 14) {
            view.spray(tip + Vec2{0, down}, 14 + down * 0.3, green.opacity(0.6));
        }
    }
    for (int glint = 0; glint < 12; ++glint) {
        const Vec2 place{random.range(60, 540), random.range(300, 520)};
        view.disc(place, random.range(9, 20), palette::lamplight.opacity(0.18));
    }
    return view;
}

/// The eyepiece, still out of focus.
void eyepiece(Stage& stage) {
    stage.camera({0, 2, 2}, {0, 2, 0}, 40);
    stage.sun(180, 40);
    const Canvas view = blurredTreetops();
    // At z 0.7 this is 1.3 from the eye, behind the tube at depth 1, and so it shows through the
    // hole.
    stage.add(panel(view, 0.46, material::screen(view))).at(0, 2, 0.7);
    lookThroughTube(stage, 268);
}

/// The top of the tower in focus, with all that is stowed on it.
void towerInFocus(Stage& stage) {
    stage.camera({0, 12, 62}, {0, 24.5, 0}, 23);
    stage.sun(-30, 15);
    stage.light().haze = 0.45;
    Random random(8);
    for (int tree = 0; tree < 46; ++tree) {
        const Vec3 foot{-21 + tree * 0.92, 0, tree % 3 == 0 ? random.range(8, 18) : -random.range(8, 36)};
        // Trees grow taller away from the middle, by 5.25 at x -21, which leaves a dip in the
        // treetops for the tower. Those nearer the camera are made shorter, so that they don't
        // hide it.
        const double height = random.range(18.5, 21.5) + std::abs(foot.x) * 0.25 - foot.z * 0.12;
        stage.add(tree % 9 == 1 ? scotsPine(height, tree) : spruce(height, tree)).at(foot);
    }
    for (int tree = 0; tree < 24; ++tree) {
        stage.add(spruce(25, tree)).at(-28 + tree * 2.4, 0, -42);
    }
    stage.add(wheelingCrows(5, 2, 1)).at(7, 27, 0);
    // The hole is taller than the picture, whose half height is 400, so the tube shows at the
    // sides alone.
    lookThroughTube(stage, 590);
    if (stage.shows(8768))
        stage.add(partsTower()).turn(18).subject(4745);
}

const Stages stages{{1619, onItsPost}, {1621, eyepiece}, {1620, towerInFocus}};

} // namespace

Model coinTelescope() {
    const Material blue = material::paint(palette::blue, 0.22).sized(0.4);
    Model post = cylinder(0.38, 0.1, material::concrete());
    post.add(lathe(curved({{0.24, 0.1}, {0.09, 0.22}, {0.055, 0.6}, {0.055, 1.25}}), blue));
    post.add(torus(0.27, 0.018, material::steel(0.4))).at(0, 0.32, 0);
    post.addRing(rod({0, 0.28, 0}, {0.27, 0.32, 0}, 0.012, blue), 3);
    post.add(coinBox()).turn(25).at(0, 0.92, 0);
    // The fork's arms stand at 0.16 and are 0.025 in radius, which leaves 0.135 on either side for
    // a tube 0.125 wide at the trunnions.
    post.add(bentTube({{-0.16, 1.48, 0}, {-0.16, 1.25, 0}, {0.16, 1.25, 0}, {0.16, 1.48, 0}}, 0.025, 0.1, blue));
    post.add(rod({-0.2, 1.48, 0}, {0.2, 1.48, 0}, 0.035, material::metal(palette::brass)));
    // Tilted by 76 of 90 degrees, the tube points 14 above level towards -z, with the eyepiece
    // towards +z. Its origin lies on the brass rod at 1.48, so it seems to pivot there.
    post.add(telescopeTube()).tilt(-76).at(0, 1.48, 0);
    return post.anchored();
}

} // namespace painter::pile
