/*
 * Models crows from a few simple solids: one perched, and a flock scattered on the wing from a
 * seeded generator. The flock builds each bird afresh with its own wing beat, roll and heading.
 */
#include "props/birds.h"

#include "model/kit.h"

namespace painter {
namespace {

Material feathers() {
    return material::matte(0x272c3c).glossy(0.3);
}

// `beat` lifts the middle of the wing by its own amount and the tip by twice that: 0.08 puts the
// tip at 0.16, and a negative beat droops it.
Model flyingCrow(double beat) {
    Model crow = ellipsoid({0.06, 0.06, 0.2}, feathers());
    crow.addPair(taperedTube({{0, 0, 0}, {0.25, 0.1 + beat, 0.04}, {0.55, 2 * beat, -0.06}}, 0.05, 0.008, feathers())
                     .scale(1, 1, 2));
    return crow;
}

const Models models{{"birds/crow", perchedCrow}, {"birds/wheeling", [] { return wheelingCrows(5, 2); }}};

} // namespace

Model perchedCrow() {
    // The blob is made once and copied, as it is the same for each perched crow.
    static const Model body =
        blob({{{0, 0.17, 0.03}, 0.07, {0, 0.12, -0.1}, 0.04}, {{0, 0.26, 0.08}, 0.045}}, 0.04, feathers(), 28);
    const Material horn = material::matte(palette::mustard);
    Model crow = body;
    crow.add(beam({0, 0.13, -0.08}, {0, 0.07, -0.27}, 0.06, 0.012, feathers()));
    crow.addPair(ellipsoid({0.018, 0.045, 0.12}, feathers()).tilt(-22).at(0.058, 0.16, -0.03));
    crow.add(cone(0.018, 0.002, 0.07, horn)).tilt(95).at(0, 0.26, 0.115);
    crow.addPair(sphere(0.009, material::matte(palette::white)).at(0.036, 0.275, 0.1));
    crow.addPair(rod({0.025, 0, 0.01}, {0.025, 0.12, 0}, 0.005, horn));
    return crow;
}

Model wheelingCrows(int count, double spread, int seed) {
    Random random(seed);
    Model flock;
    for (int index = 0; index < count; ++index) {
        const Vec3 attitude = random.within({0.08, 40, 25});
        const Vec3 place = random.within({spread, spread / 2, spread});
        flock.add(flyingCrow(attitude.x)).roll(attitude.z).turn(attitude.y).at(place);
    }
    return flock.shadowless();
}

} // namespace painter
