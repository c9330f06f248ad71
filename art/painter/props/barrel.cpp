/*
 * Builds an oil drum by turning one profile, hoops included, about the upright axis, then adds
 * rims, a six-sided cap and a warning label. The models table pairs a name with the default drum.
 */
#include "props/barrel.h"

namespace painter {
namespace {

Canvas flameWarning() {
    Canvas label(100, 100, 192);
    label.polygon({{50, 2}, {98, 50}, {50, 98}, {2, 50}}, palette::cream);
    label.line({{50, 10}, {90, 50}, {50, 90}, {10, 50}}, 4, palette::red, Ends::Closed);
    label.polygon(curved({{52, 26}, {52, 26}, {64, 54}, {50, 70}, {37, 56}, {42, 42}, {47, 50}}, Ends::Closed),
                  palette::black);
    return label;
}

const Models models{{"barrel", [] { return barrel(); }}};

} // namespace

Model barrel(Colour colour, double rust) {
    constexpr double radius = 0.28;
    constexpr double height = 0.88;
    const Material paint = material::paint(colour, rust);
    const auto hoop = [](double y) -> Outline {
        return {{radius, y - 0.03}, {radius + 0.012, y - 0.008}, {radius + 0.012, y + 0.008}, {radius, y + 0.03}};
    };
    Model drum;
    drum.add(lathe(
        joined({{{0, 0.02}, {radius, 0.02}}, hoop(0.3), hoop(0.58), {{radius, height - 0.02}, {0, height - 0.02}}}),
        paint));
    // The lower rim rests on the ground; the upper sits at 0.013 + 0.854 = 0.867, so its 0.013
    // tube tops out at exactly 0.88.
    drum.addRow(torus(radius, 0.013, paint.rusty(rust + 0.2)).at(0, 0.013, 0), 2, {0, height - 0.026, 0});
    drum.add(prism(6, 0.035, 0.015, material::steel(rust))).at(0.17, height - 0.02, 0.05);
    // Built once, since the label depends on neither argument.
    static const Model label = decal(flameWarning(), 0.2);
    drum.add(label).at(0, 0.44, radius);
    return drum;
}

} // namespace painter
