/*
 * Turns a rubber profile into a tire, studs it with two rows of lugs, and keeps the result for
 * later calls to copy.
 */
#include "props/tire.h"

namespace painter {
namespace {

Model makeTire() {
    const Material rubber = material::rubber();
    Model tire;
    tire.add(
        lathe(curved({{0.19, 0.03}, {0.25, 0}, {0.31, 0.02}, {0.322, 0.105}, {0.31, 0.19}, {0.25, 0.21}, {0.19, 0.18}},
                     Ends::Open, 3),
              rubber));
    tire.add(torus(0.192, 0.009, rubber)).at(0, 0.182, 0);
    const Model lug = extrusion(rectangle({0.042, 0.075}), 0.024, rubber.inked(0.5), 0).roll(14);
    tire.addRing(lug.at(0, 0.062, 0.318), 34);
    // Mirroring reverses the 14 degree lean, so the two rows slant against each other.
    tire.addRing(lug.mirror().at(0, 0.148, 0.318), 34);
    return tire;
}

const Models models{{"tire", tire}};

} // namespace

Model tire() {
    static const Model model = makeTire();
    return model;
}

} // namespace painter
