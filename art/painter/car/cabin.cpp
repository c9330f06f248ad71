/*
 * Models the trim inside the car, from dashboard and console to roof lining, trunk and door
 * panels. One set of materials, clean or dirty by the state of the build, is made first and handed
 * to the makers, so the parts age together. Lengthwise profiles are drawn flat and then turned
 * into place. The fixed trim and the work lights are gathered for the cabin, while the door panels
 * go to doors, which swings them with the steel.
 */
#include "car/coachwork.h"
#include "car/parts.h"
#include "items/bench.h"

// The trim of the cabin and the trunk.
namespace painter::car {
namespace {

/// The cabin is trimmed anew when the car is painted.
struct Upholstery {
    Material hide, vinyl, carpet, lining, veneer, metal;
};

// Old trim gets other colours for hide and lining, and 0.8 of dirt. cabin and doorCard both come
// here, so the door panels match the rest.
Upholstery upholstery(const Build& build) {
    const bool fresh = build.prime || build.has(Flag::paintedCar);
    const double dirt = fresh ? 0 : 0.8;
    return {.hide = material::leather(fresh ? 0xb9793e : 0x7d6448).dirty(dirt),
            .vinyl = material::leather(0x3a3836).dirty(dirt),
            .carpet = material::cloth(0x6d6358).dirty(dirt),
            .lining = material::cloth(fresh ? 0xe2d6b8 : 0xa09578).dirty(dirt),
            .veneer = material::wood(0x8a4c26).sized(0.4).glossy(0.5).dirty(dirt),
            .metal = material::steel(fresh ? 0 : 0.3).coloured(0xdfe2e4)};
}

// These two face +z, and are turned to the driver with the rest of the dashboard.
Model instruments(const Upholstery& trim) {
    // The dial does not use the trim, which changes with the build, so it can be made once.
    static const Model large = item::inMetres(item::dial(6, 0.02, palette::cream));
    Model cluster;
    cluster.add(extrusion(rectangle({0.4, 0.18}, 0.07), {rectangle({0.37, 0.15}, 0.06)}, 0.2, trim.vinyl, 0.006))
        .at(0, 0, -0.04);
    cluster.add(extrusion(rectangle({0.38, 0.16}, 0.06), 0.01, trim.metal)).at(0, 0, 0.012);
    cluster.addRow(large.centred().at(-0.1, 0, 0.024), 2, {0.2, 0, 0});
    cluster.add(sphere(0.01, material::lacquer(palette::red))).at(0, 0.025, 0.018);
    cluster.add(sphere(0.01, material::lacquer(palette::green))).at(0, -0.015, 0.018);
    return cluster;
}

Model fascia(const Upholstery& trim) {
    Model face;
    // The metal sheet is 0.016 larger each way and 0.004 thinner than the wood, so it shows as a
    // rim 0.008 wide round it.
    face.add(extrusion(rectangle({1.48, 0.19}, 0.03), 0.012, trim.veneer)).at(0, 0.785, 0);
    face.add(extrusion(rectangle({1.496, 0.206}, 0.036), 0.008, trim.metal)).at(0, 0.785, 0);
    // The sign is flipped because dashboard turns the fascia half round, which brings the
    // instruments back to the wheel's own x.
    face.add(instruments(trim)).at(-steeringWheel.x, 0.86, 0);
    face.add(extrusion(rectangle({0.24, 0.14}, 0.015), 0.016, trim.vinyl)).at(0, 0.79, 0);
    face.addRow(box({0.21, 0.006, 0.022}, trim.metal).at(0, 0.738, 0), 6, {0, 0.02, 0});
    face.add(extrusion(rectangle({0.4, 0.15}, 0.02), {rectangle({0.39, 0.14}, 0.018)}, 0.016, satinBlack()))
        .at(0.37, 0.785, 0);
    face.add(cylinder(0.012, 0.016, trim.metal)).tilt(90).at(0.37, 0.835, 0);
    face.addPair(cylinder(0.058, 0.009, satinBlack()).tilt(90).at(0.665, 0.785, 0));
    face.addPair(torus(0.058, 0.005, trim.metal).tilt(90).at(0.665, 0.785, 0.009));
    face.addRow(cylinder(0.012, 0.035, trim.metal).tilt(90).at(-0.17, 0.725, 0), 2, {-0.045, 0, 0});
    return face;
}

Model dashboard(const Upholstery& trim) {
    // The section is drawn with z across and height up. Turning the extrusion by -90 lays the
    // first coordinate along the car and its 1.56 of depth across it.
    const Outline section = rounded({{dashFace, 0.66},
                                     {dashFace, 0.89},
                                     {dashFace - 0.04, 0.895},
                                     {dashFace - 0.035, dashTop},
                                     {0.86, dashTop - 0.01},
                                     {0.86, 0.74},
                                     {0.56, 0.66}},
                                    0.02);
    Model dash;
    dash.add(extrusion(section, 1.56, trim.vinyl)).turn(-90);
    // The fascia was built facing +z; half a turn points it back at the seats. The shift comes
    // after the turn, so that dashFace is a place in the car.
    dash.add(fascia(trim)).turn(180).at(0, 0, dashFace);
    dash.addPair(block({0.15, dashTop - 0.01, 0.64}, {0.45, dashTop - 0.002, 0.665}, satinBlack()));
    dash.add(rod(steeringWheel + Vec3{0, -0.012, 0.035}, {steeringWheel.x, 0.7, 0.48}, 0.032, trim.vinyl));
    dash.add(rod(steeringWheel + Vec3{0, 0.008, -0.02}, steeringWheel + Vec3{0, -0.02, 0.06}, 0.012, trim.metal));
    dash.add(capsule(steeringWheel + Vec3{0, -0.03, 0.09}, steeringWheel + Vec3{0.15, 0, 0.07}, 0.005, trim.metal));
    return dash;
}

Model console(const Upholstery& trim) {
    // As in dashboard, the first number is z. The front end rises to 0.67, which is 0.01 above the
    // dashboard's lower edge at 0.66, so the two overlap.
    const Outline side = rounded({{-0.6, 0.27},
                                  {-0.6, consoleTop},
                                  {0.26, consoleTop},
                                  {0.36, 0.55},
                                  {0.42, 0.55},
                                  {0.5, 0.67},
                                  {0.86, 0.67},
                                  {0.86, 0.27}},
                                 0.015);
    Model whole;
    whole.add(extrusion(side, 0.25, trim.hide, 0.012)).turn(-90);
    whole.add(block({-0.1, consoleTop, -0.22}, {0.1, consoleTop + 0.005, 0.25}, trim.veneer));
    whole.add(box({0.2, 0.15, 0.008}, trim.metal)).tilt(36).at(0, consoleTop + 0.006, 0.26);
    whole.add(block({-0.11, consoleTop, -0.59}, {0.11, 0.5, -0.26}, trim.vinyl, 0.03));
    // The block is not cut here: a dark disc inside the metal ring gives the look of a hollow.
    whole.addPair(pipe(0.038, 0.005, 0.01, trim.metal).at(0.046, consoleTop, -0.15));
    whole.addPair(cylinder(0.034, 0.007, satinBlack()).at(0.046, consoleTop, -0.15));
    whole.add(extrusion(rectangle({0.23, 0.1}), {rectangle({0.205, 0.078})}, 0.12, trim.metal)).at(0, 0.605, 0.45);
    whole.add(block({-0.105, 0.56, 0.42}, {0.105, 0.65, 0.5}, satinBlack()));
    return whole;
}

Model floorCovering(const Upholstery& trim) {
    Model side;
    // The carpet starts 0.12 from the middle, and the console, 0.25 wide, covers the bare strip of
    // 0.24 between the sides.
    side.add(block({0.12, 0.27, -0.9}, {0.7, 0.285, 0.86}, trim.carpet));
    side.add(beam({0.42, 0.28, 0.66}, {0.42, 0.5, 0.86}, 0.66, 0.02, trim.carpet));
    side.add(block({0.12, 0.45, 0.845}, {0.78, 0.8, 0.858}, trim.carpet));
    side.add(block({0.74, 0.28, 0.64}, {0.78, 0.9, 0.86}, trim.hide));
    side.add(block({0.67, 0.28, -0.56}, {0.79, 0.316, 0.64}, trim.metal));
    side.add(box({0.42, 0.008, 0.5}, material::rubber())).at(0.41, 0.285, 0.4);
    // The ribs start at 0.292, just under the mat's top at 0.293, so they are rooted in it and
    // stand 0.004 proud. Ten of them run from x = 0.24 to 0.582.
    side.addRow(box({0.012, 0.005, 0.44}, material::rubber()).at(0.24, 0.292, 0.4), 10, {0.038, 0, 0});
    side.addRow(block({0.2, 0.285, -0.62}, {0.235, 0.315, 0}, trim.metal), 2, {0.325, 0, 0});
    return paired(side);
}

// A padded panel with upright pleats, standing on y = 0 and facing +z.
Model pleats(int count, double pitch, double height, const Material& hide) {
    Model pad;
    // The row is centred on x = 0: twelve pleats of 0.088 have their middles from -0.484 to 0.484
    // and cover a width of 1.056.
    pad.addRow(box({pitch, height, 0.035}, hide, 0.016).at(pitch * (1 - count) / 2, 0, 0), count, {pitch, 0, 0});
    return pad;
}

Model rearCabin(const Upholstery& trim) {
    Model rear;
    rear.add(block({-0.78, 0.28, -1.0}, {0.78, 0.62, -0.88}, trim.carpet));
    rear.add(pleats(15, 0.1, 0.34, trim.hide)).tilt(-12).at(0, 0.6, -0.92);
    // This roll lies on the line where the shelf begins and covers the joint above the seat back.
    rear.add(capsule({-0.76, 0.935, -1.0}, {0.76, 0.935, -1.0}, 0.03, trim.vinyl));
    rear.add(beam({0, 0.935, -1.0}, {0, 1.02, -1.58}, 1.54, 0.02, trim.carpet));
    // The stretch comes before the tilt, so that the circle widens across the car.
    rear.addPair(extrusion(circle(0.075), 0.006, satinBlack()).scale(1.45, 1, 1).tilt(-82).at(shelfSpeakerPlace));
    rear.addPair(block({0.76, 0.3, -1.02}, {0.8, 0.93, -0.57}, trim.hide));
    rear.addPair(block({0.74, 0.87, -1.02}, {0.81, 0.935, -0.57}, trim.vinyl));
    return rear;
}

Model overhead(const Upholstery& trim) {
    Model top;
    top.add(headliner(trim.lining));
    top.addPair(box({0.36, 0.016, 0.13}, trim.hide, 0.007).tilt(8).roll(-3).at(0.33, 1.285, 0.14));
    top.add(rod({0, 1.29, 0.25}, {0, 1.24, 0.28}, 0.006, trim.metal));
    top.add(extrusion(rectangle({0.2, 0.055}, 0.02), 0.018, trim.vinyl)).at(0, 1.225, 0.28);
    // The chrome lies 0.01 further back than its case, on the side of the seats, where the driver
    // can see it.
    top.add(extrusion(rectangle({0.185, 0.042}, 0.016), 0.004, material::chrome())).at(0, 1.225, 0.27);
    top.add(extrusion(circle(0.03), 0.006, satinBlack())).tilt(90).at(domeLightPlace);
    return top;
}

Model trunkLining(const Upholstery& trim) {
    // The felt takes its dirt from the carpet, so the trunk ages with the cabin.
    const Material felt = material::plaid(0x6f6a62, 0x4a4844).sized(0.5).dirty(trim.carpet.dirt);
    Model trunk;
    trunk.add(block({-0.8, 0.6, -2.21}, {0.8, trunkFloor, -1.45}, felt));
    trunk.add(block({-0.78, 0.6, -1.47}, {0.78, 0.99, -1.45}, trim.carpet));
    trunk.addPair(block({0.72, 0.6, -2.23}, {0.74, 0.97, -1.45}, trim.carpet));
    trunk.addPair(block({0.48, 0.6, -1.72}, {0.73, 0.8, -1.45}, trim.carpet, 0.06));
    trunk.add(block({-0.74, 0.6, -2.245}, {0.74, 0.96, -2.23}, trim.carpet));
    return trunk;
}

Model trimmed(const Upholstery& trim) {
    Model whole;
    // The makers share one signature, which lets them stand in one list. A new section has to take
    // the upholstery and return a model to join it.
    for (const auto make : {dashboard, console, floorCovering, rearCabin, overhead, trunkLining}) {
        whole.add(make(trim));
    }
    return whole;
}

} // namespace

// The panel is modelled in the car's own coordinates, for a shut door on the positive x side.
// doors adds it before hanging the door, so it sags, swings and is mirrored with the steel.
Model doorCard(const Build& build) {
    const Upholstery trim = upholstery(build);
    Model card;
    card.add(block({0.765, 0.32, -0.54}, {0.78, 0.9, 0.62}, trim.vinyl));
    // Turned by -90, the pleats face the seats. They span z from -0.488 to 0.568, inside the
    // card's -0.54 to 0.62.
    card.add(pleats(12, 0.088, 0.33, trim.hide)).turn(-90).at(0.768, 0.52, 0.04);
    card.add(block({0.755, 0.87, -0.55}, {0.8, 0.925, 0.63}, trim.vinyl));
    card.add(block({0.755, 0.5, -0.52}, {0.77, 0.512, 0.6}, trim.metal));
    card.add(block({0.7, 0.58, -0.3}, {0.76, 0.63, 0.08}, trim.vinyl));
    card.add(bentTube({{0.76, 0.76, 0.22}, {0.73, 0.76, 0.22}, {0.73, 0.76, 0.12}}, 0.008, 0.015, trim.metal));
    card.add(bentTube({{0.76, 0.62, 0.28}, {0.735, 0.62, 0.28}, {0.735, 0.56, 0.23}, {0.71, 0.56, 0.23}}, 0.007, 0.01,
                      trim.metal));
    return card;
}

Model cabin(const Build& build) {
    Model whole;
    // It is gutted for the sanding.
    if (!build.has(Flag::phaseReadyForPaint) || build.has(Flag::paintedCar)) {
        whole.add(trimmed(upholstery(build)));
    } else {
        // The dashboard stays in, and in old trim unless the build is prime, because this branch
        // is taken before the car is painted.
        whole.add(dashboard(upholstery(build)));
    }
    if (build.pose.workLight) {
        const Model soft = lamp({.colour = 0xfff0dc, .strength = 0.17, .radius = 0.12, .halo = 0});
        whole.add(soft).at(0, 1.08, -0.2);
        whole.add(lamp({.colour = 0xfff0dc, .strength = 0.12, .radius = 0.1, .halo = 0})).at(0.4, 0.55, 0.15);
        whole.add(lamp({.colour = 0xfff0dc, .strength = 0.07, .radius = 0.08, .halo = 0})).at(0, 1.1, -0.8);
        if (build.pose.trunk > 0) {
            whole.add(soft).at(0, 1.2, -2.25);
        }
    }
    return whole;
}

} // namespace painter::car
