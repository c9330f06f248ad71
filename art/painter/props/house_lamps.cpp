/*
 * Builds lamps for the home from turned profiles and tubes. Four of them get their light through
 * `litBulb`, which decides from the strength whether a real lamp joins the glowing sphere; the
 * desk and pendant lamps reach it through the shared `enamelShade`. The festoon uses plain glowing
 * spheres instead. Standing lamps have their foot at y = 0, while the pendant hangs below its
 * origin.
 */
#include "props/house_lamps.h"

#include "model/kit.h"

namespace painter {
namespace {

// The sphere glows at any strength; zero or less just leaves out the lamp. Light and halo grow
// with the bulb: a radius of 0.035 gives 0.0525 and 0.175.
Model litBulb(double radius, double strength) {
    Model bulb = sphere(radius, material::glow());
    if (strength > 0) {
        bulb.add(lamp({.strength = strength, .radius = radius * 1.5, .halo = radius * 5}));
    }
    return bulb;
}

/// Opens downward, with its top at the origin.
Model enamelShade(double radius, Colour colour, double strength) {
    // Drawn for a radius of 1 and scaled afterwards, so the rim is 0.85 of the radius below the
    // top: 0.17 for the pendant's 0.2.
    const Outline profile = curved({{0, 0}, {0.2, -0.02}, {0.24, -0.25}, {0.24, -0.25}, {0.72, -0.45}, {1, -0.85}});
    Model shade = lathe(profile, material::paint(colour, 0.12)).scale(radius);
    // The lining is the same profile, slightly smaller and lowered. Its rim ends at 0.96 * 0.85 +
    // 0.03 = 0.846 of the radius, almost level with the outer 0.85, so neither shell sticks out
    // below the other.
    shade.add(lathe(profile, material::matte(palette::cream).glowing(0.5)))
        .scale(radius * 0.96)
        .at(0, -0.03 * radius, 0);
    // Reaches 0.8 + 0.24 = 1.04 radii down, so the bulb peeps out below the rim.
    shade.add(litBulb(radius * 0.24, strength)).at(0, -0.8 * radius, 0);
    return shade;
}

const Models models{
    {"home/stormLantern", [] { return stormLantern(); }},
    {"home/shadedLamp", [] { return shadedLamp(); }},
    {"home/deskLamp", [] { return deskLamp(); }, {60, 15}},
    {"home/pendantLamp", [] { return pendantLamp(0.3, palette::green, 0.2).at(0, 0.8, 0); }, {20, 5}},
    {"home/festoon",
     [] {
         return festoon({-0.8, 1, 0}, {0.8, 1, 0});
     }},
};

} // namespace

Model stormLantern(Colour colour, double strength) {
    const Material tin = material::paint(colour, 0.2);
    Model lantern = lathe({{0, 0}, {0.075, 0}, {0.072, 0.045}, {0.035, 0.062}, {0.04, 0.085}, {0, 0.085}}, tin);
    lantern.add(
        lathe(curved({{0.036, 0.085}, {0.056, 0.13}, {0.05, 0.18}, {0.034, 0.215}}), material::glass(0xffe2a8, 0.25)));
    // Begins at 0.21, just under the glass's upper end at 0.215, so the two overlap without a
    // slit.
    lantern.add(lathe({{0.046, 0.21}, {0.03, 0.235}, {0.03, 0.268}, {0.048, 0.272}, {0.02, 0.295}, {0, 0.297}}, tin));
    lantern.addPair(bentTube({{0.06, 0.04, 0}, {0.085, 0.08, 0}, {0.08, 0.245, 0}, {0.03, 0.25, 0}}, 0.008, 0.03, tin));
    lantern.add(tube({{-0.082, 0.22, 0}, {-0.07, 0.34, 0}, {0, 0.4, 0}, {0.07, 0.34, 0}, {0.082, 0.22, 0}}, 0.0028,
                     material::steel()));
    // Two hoops slanted opposite ways cross in front of and behind the globe. Their radius must
    // stay above the glass's widest 0.056.
    for (const double slant : {-24, 24}) {
        lantern.add(torus(0.061, 0.002, material::steel())).roll(slant).at(0, 0.145, 0);
    }
    lantern.add(cylinder(0.012, 0.014, material::metal(palette::brass))).tilt(40).at(0, 0.048, 0.055);
    lantern.add(litBulb(0.024, strength)).at(0, 0.135, 0);
    return lantern;
}

Model shadedLamp(double height, Colour shade, double strength) {
    // The shade grows with the lamp: a height of 0.5 gives a radius of 0.155 and a hem at 0.306,
    // while 1.55 gives 0.2285 and 1.264. The foot keeps its fixed height of 0.22, so below a
    // height of about 0.41 the hem would sink past its top.
    const double radius = 0.12 + 0.07 * height;
    const double hem = height - radius * 1.25;
    const Material brass = material::metal(palette::brass);
    Model stand =
        lathe(curved({{radius * 0.6, 0}, {radius * 0.55, 0.018}, {0.025, 0.04}, {0.05, 0.12}, {0.012, 0.22}}), brass);
    stand.add(cylinder(0.011, hem + 0.03, brass));
    stand.add(lathe({{radius, hem}, {radius * 0.55, height}}, material::cloth(shade).glowing(0.7)));
    stand.add(torus(radius, 0.006, material::cloth(palette::maroon))).at(0, hem, 0);
    stand.add(torus(radius * 0.55, 0.005, material::cloth(palette::maroon))).at(0, height, 0);
    stand.addRing(ellipsoid({0.005, 0.016, 0.005}, material::cloth(palette::maroon)).at(0, hem - 0.018, radius), 32);
    // The stem ends 0.03 above the hem and the bulb's underside is at 0.035, so it sits just over
    // the stem, within the shade.
    stand.add(litBulb(0.035, strength)).at(0, hem + 0.07, 0);
    return stand;
}

Model deskLamp(Colour colour, double strength) {
    const Material paint = material::paint(colour, 0.12);
    // Foot, elbow and head. The tubes, the pivots, the spring's direction and the shade's position
    // are all taken from this path, so the joints move together.
    const Path arm{{0, 0.03, 0}, {0, 0.3, -0.1}, {0, 0.49, 0.14}};
    Model stand = cone(0.09, 0.07, 0.03, paint);
    stand.addPair(bentTube(arm, 0.005, 0.005, material::steel()).at(0.012, 0, 0));
    for (const Vec3 pivot : arm) {
        // The pins reach 0.022 to each side, past the outer face of the paired tubes at 0.012 +
        // 0.005.
        stand.add(rod(pivot - Vec3{0.022, 0, 0}, pivot + Vec3{0.022, 0, 0}, 0.015, paint));
    }
    stand.add(helix(0.008, 0.14, 14, 0.002, material::chrome())).aim(arm[1] - arm[0]).at(0, 0.04, 0.02);
    // Tilting comes before placing, so the shade swings about its top, which then lands on the end
    // of the arm.
    stand.add(enamelShade(0.11, colour, strength)).tilt(-28).at(arm.back());
    return stand;
}

Model pendantLamp(double drop, Colour colour, double strength) {
    Model pendant = enamelShade(0.2, colour, strength).at(0, -drop, 0);
    // The cable ends where the shade's top was placed; both depend on `drop`.
    pendant.add(rod({}, {0, -drop, 0}, 0.005, material::rubber()));
    pendant.add(cone(0.02, 0.05, 0.03, material::paint(colour))).at(0, -0.03, 0);
    return pendant;
}

Model festoon(Vec3 from, Vec3 to, double sag) {
    constexpr std::array colours{palette::red, palette::yellow, palette::lime, palette::sky};
    Model string = tube(sagging(from, to, sag), 0.005, material::rubber());
    // Truncated, so the spacing is 0.28 or more: a span of 1.6 gives 5 bulbs. A span under 0.28
    // gives none, and the loop with its division by `bulbs` is skipped.
    const int bulbs = static_cast<int>(length(to - from) / 0.28);
    for (int bulb = 0; bulb < bulbs; ++bulb) {
        const double share = (bulb + 0.5) / bulbs;
        // The parabola has its full `sag` at mid-span and 0 at the ends. It has to follow the
        // curve of the cable above, or the sockets would leave it; the extra 0.04 hangs them just
        // below.
        const Vec3 socket = mix(from, to, share) - Vec3{0, 4 * sag * share * (1 - share) + 0.04, 0};
        string.add(cylinder(0.014, 0.045, material::rubber())).at(socket);
        string.add(sphere(0.03, material::glow(colours[bulb % colours.size()], 1.6))).at(socket - Vec3{0, 0.022, 0});
    }
    return string;
}

} // namespace painter
