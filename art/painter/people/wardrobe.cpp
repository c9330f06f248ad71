/*
 * Makes hair, hats and trimmings as loose models for an Appearance. What goes on the head is
 * centred on the middle of the head at its unscaled size, as figure() enlarges head and hair
 * together; the rest is placed about the hips of the upright body and leans with it. Clothes that
 * lie on the body are patches carved from trunk(), where a larger `ease` puts one layer over
 * another. Where a function takes a girth, it has to be that of the figure, or the patches will
 * not fit its shirt.
 */
#include "people/wardrobe.h"

#include "model/kit.h"
#include "people/figure.h"

namespace painter::wardrobe {
namespace {

Material tresses(Colour colour) {
    return material::matte(colour).glossy(0.3).glowing(0.08);
}

/// A strand that swells from its root and ends in a point.
Model lock(const Path& course, double radius, const Material& material) {
    const Path curve = curvedPath(course, Ends::Open, 3);
    // Subtracting 1.0 and not 1 keeps the division from being cut to whole numbers. A radius of
    // 0.04 is down to 0.0215 halfway. The curve needs at least two points.
    const auto girth = [&](std::size_t index) { return mix(radius, 0.003, index / (curve.size() - 1.0)); };
    std::vector<Lump> lumps;
    for (std::size_t index = 1; index < curve.size(); ++index) {
        lumps.emplace_back(curve[index - 1], girth(index - 1), curve[index], girth(index));
    }
    return blob(lumps, 0.002, material, 32);
}

Model bangs(const Material& material, double drop) {
    Model bangs;
    // The triples are not points but the angles of root and tip and a factor for `drop`. The outer
    // strands hang lowest: with a drop of 0.05, a fall of 1.35 ends at 0.0425 and one of 0.85 at
    // 0.0675.
    for (const auto [root, tip, fall] :
         Path{{-25, -62, 1.35}, {-5, -34, 0.95}, {12, -10, 1}, {26, 16, 0.85}, {40, 42, 0.9}, {52, 66, 1.35}}) {
        bangs.add(lock({around(0.09, root, 0.15), around(0.138, mix(root, tip, 0.6), 0.112),
                        around(0.153, tip, 0.11 - drop * fall)},
                       0.04, material));
    }
    return bangs;
}

/// The part of the trunk's skin where `distance` is positive, as a layer of clothing.
Model patch(double girth, double ease, const Material& material, const std::function<double(Vec3)>& distance) {
    return carved(trunk(girth, ease, material), distance, 0.02);
}

Model button(Vec3 place, const Material& material) {
    return ellipsoid({0.013, 0.013, 0.006}, material).at(place);
}

/// Over the shoulder, from the chest to the back.
Model strap(double x, double chestDepth, double from, const Material& material) {
    // The last point is drawn in to 0.7 of `x`, so that a pair of straps converges down the back.
    const Path course = curvedPath({{x, from, chestDepth},
                                    {x, 0.39, chestDepth * 0.72},
                                    {x, 0.452, 0},
                                    {x, 0.39, -chestDepth * 0.72},
                                    {x * 0.7, from, -chestDepth}});
    Model strap;
    // Tubes 0.016 thick and 0.011 apart overlap into one ribbed band, 0.038 wide.
    for (const double offset : {-0.011, 0.0, 0.011}) {
        strap.add(tube(course, 0.008, material.inked(0.3))).at(offset, 0, 0);
    }
    return strap;
}

} // namespace

Model hair(Haircut cut, Colour colour) {
    const Material material = tresses(colour);
    Model hair;
    if (cut == Haircut::Fringe) {
        // The ring covers only 215 degrees and nothing is added over it, so the crown stays bald.
        hair.add(crumpled(torus(0.128, 0.042, material, 215), 0.006, 0.04)).turn(180).at(0, 0.02, -0.005);
        return hair;
    }
    // Sits 0.028 back: its front, at 0.134, stays inside the head's 0.145 and leaves the face
    // free, while crown and back are covered.
    hair.add(ellipsoid({0.166, 0.158, 0.162}, material)).at(0, 0.036, -0.028);
    if (cut == Haircut::Bun) {
        hair.add(sphere(0.075, material)).at(0, 0.205, -0.085);
        hair.add(rod({-0.11, 0.19, -0.08}, {0.12, 0.25, -0.08}, 0.005, material::metal(palette::brass)));
        hair.addPair(blob({{{0.02, 0.14, 0.085}, 0.042, {0.1, 0.1, 0.075}, 0.046},
                           {{0.1, 0.1, 0.075}, 0.046, {0.14, 0.03, 0.02}, 0.036}},
                          0.02, material, 28));
        return hair;
    }
    hair.add(bangs(material, cut == Haircut::Short ? 0.025 : 0.05));
    if (cut != Haircut::Short) {
        for (const double angle : {80, 108, 136, 165}) {
            hair.addPair(lock({around(0.125, angle, 0.06), around(0.145, angle, -0.04), around(0.14, angle, -0.11),
                               around(0.172, angle, -0.15)},
                              0.052, material));
        }
    }
    if (cut == Haircut::Ponytail) {
        hair.add(torus(0.03, 0.013, material::matte(palette::yellow))).aim({1, 0.9, -0.7}).at(0.115, 0.145, -0.11);
        // The first three pieces each begin where the last one ended, with the same radius; the
        // fourth splits off as a second tip.
        hair.add(blob({{{0.11, 0.14, -0.1}, 0.025, {0.19, 0.18, -0.15}, 0.052},
                       {{0.19, 0.18, -0.15}, 0.052, {0.245, 0.08, -0.16}, 0.055},
                       {{0.245, 0.08, -0.16}, 0.055, {0.24, -0.09, -0.15}, 0.006},
                       {{0.25, 0.08, -0.16}, 0.04, {0.305, -0.02, -0.16}, 0.005}},
                      0.015, material, 40));
        hair.add(lock({{0, 0.18, 0.02}, {-0.015, 0.225, 0.03}, {-0.065, 0.235, 0.04}}, 0.02, material));
    }
    return hair;
}

Model beard(Colour colour, double length) {
    const Material material = material::fur(colour).glowing(0.1).inked(1);
    std::vector<Lump> lumps{{{0, -0.185, 0.07}, 0.064, {0, -0.16 - length, 0.14}, 0.02}};
    // Both sides go into the same list as the chin, so that they all melt into one blob. With a
    // length of 0.1 the chin ends at -0.26 and the sides at -0.22, which gives the beard its
    // point.
    for (const double side : {-1, 1}) {
        lumps.emplace_back(Vec3{side * 0.135, -0.03, 0.03}, 0.026, Vec3{side * 0.1, -0.11, 0.055}, 0.046);
        lumps.emplace_back(Vec3{side * 0.085, -0.13, 0.06}, 0.052, Vec3{side * 0.055, -0.15 - length * 0.7, 0.125},
                           0.018);
    }
    Model beard = blob(lumps, 0.025, material, 44);
    beard.addPair(lock({{0.016, -0.07, 0.138}, {0.06, -0.078, 0.13}, {0.108, -0.064, 0.115}}, 0.017, material));
    return beard;
}

Model goggles() {
    Canvas gleam(100, 100, 96);
    gleam.gradient(0xb4ecf4, 0x3aa6c4)
        .line({{28, 60}, {44, 28}}, 8, palette::white)
        .line({{48, 70}, {64, 38}}, 6, palette::white);
    Model eyepiece;
    eyepiece.add(cylinder(0.043, 0.03, material::leather(0x4a3222))).tilt(90).at(0, 0, -0.03);
    eyepiece.add(torus(0.04, 0.009, material::metal(0xeeb93a).glowing(0.12))).tilt(90);
    eyepiece.add(extrusion(circle(0.037), 0.006, material::plastic(palette::sky).printed(gleam).glowing(0.3)));
    Model goggles;
    // The eyepiece is made facing +z, then tipped upwards and set near the top of the head, pushed
    // up from the eyes.
    goggles.addPair(eyepiece.tilt(-32).turn(16).at(0.056, 0.158, 0.145));
    goggles.add(rod({-0.02, 0.157, 0.152}, {0.02, 0.157, 0.152}, 0.007, material::metal(palette::brass)));
    goggles.add(pipe(0.168, 0.012, 0.03, material::leather(0x4a3222))).tilt(-20).at(0, 0.078, -0.008);
    return goggles;
}

Model spectacles() {
    const Material wire = material::metal(0x9a6a2a).inked(0.2);
    Model half = torus(0.043, 0.0035, wire).tilt(90).turn(14).at(0.058, -0.01, 0.15);
    // The bridge starts at x = 0, so that it meets its own mirror image in the middle.
    half.add(tube({{0, -0.002, 0.162}, {0.008, -0.002, 0.162}, {0.017, -0.006, 0.16}}, 0.003, wire));
    half.add(tube({{0.1, -0.005, 0.14}, {0.142, 0, 0.08}, {0.155, 0.005, 0}}, 0.003, wire));
    Model spectacles;
    spectacles.addPair(half);
    return spectacles;
}

Model peakedCap(Colour colour) {
    const Material cloth = material::cloth(colour);
    Model cap = lathe(curved({{0.158, 0}, {0.152, 0.055}, {0.1, 0.112}, {0, 0.125}}), cloth);
    cap.add(ellipsoid({0.125, 0.011, 0.11}, cloth.coloured(colour.darker()))).at(0, 0.008, 0.135);
    cap.add(sphere(0.014, cloth)).at(0, 0.125, 0);
    cap.add(extrusion(cog(8, 0.028, 0.021), {circle(0.009)}, 0.008, material::matte(palette::yellow)))
        .tilt(-20)
        .at(0, 0.06, 0.151);
    return cap.tilt(-14).roll(5).at(0, 0.088, -0.014);
}

Model strawHat(Colour band) {
    Model hat = lathe(curved({{0.28, 0.02}, {0.21, 0}, {0.16, 0.005}, {0.16, 0.005}, {0.14, 0.11}, {0, 0.135}}),
                      material::straw());
    hat.add(pipe(0.163, 0.01, 0.04, material::cloth(band))).at(0, 0.008, 0);
    return hat.tilt(-14).at(0, 0.105, -0.02);
}

Model helmet(Colour colour, Colour stripe) {
    const auto shell = [](double ease, Colour paint, double width) {
        const Model dome =
            ellipsoid({0.195 + ease, 0.2 + ease, 0.2 + ease}, material::plastic(paint)).at(0, 0.04, -0.02);
        return carved(
            dome,
            [width](Vec3 point) {
                // Keeps what is above the rim and within `width` of the middle. The rim climbs
                // from -0.06 at the back to 0.1 in front, passing 0.02 at z = 0.04, which opens
                // the face.
                return std::min(point.y - mix(-0.06, 0.1, smoothstep(-0.02, 0.1, point.z)), width - std::abs(point.x));
            },
            0.012);
    };
    // A width of 1 is beyond the dome's 0.195 and so cuts nothing; the stripe's 0.035 leaves a
    // band 0.07 wide, raised by 0.002 to show above the shell.
    Model helmet = shell(0, colour, 1);
    helmet.add(shell(0.002, stripe, 0.035));
    helmet.add(goggles()).scale(1.14).at(0, 0, -0.012);
    return helmet;
}

Model neckerchief(Colour colour) {
    const Material cloth = material::matte(colour).glowing(0.08);
    Model neckerchief = torus(0.058, 0.024, cloth).tilt(12).at(0, 0.462, 0.005);
    neckerchief.add(extrusion(rounded({{-0.072, 0}, {0, -0.1}, {0.072, 0}}, 0.012), 0.018, cloth))
        .tilt(-30)
        .at(0, 0.455, 0.068);
    return neckerchief;
}

Model scarf(Colour colour) {
    const Material cloth = material::matte(colour).glowing(0.08);
    Model scarf = torus(0.062, 0.03, cloth).tilt(10).at(0, 0.462, 0.005);
    scarf.add(sphere(0.03, cloth)).at(0.055, 0.44, 0.075);
    scarf.add(sweep(rectangle({0.06, 0.012}, 0.005),
                    curvedPath({{0.055, 0.44, 0.085}, {0.07, 0.37, 0.13}, {0.065, 0.25, 0.14}}), cloth));
    scarf.add(sweep(rectangle({0.012, 0.065}, 0.005),
                    curvedPath({{0.05, 0.47, -0.05}, {0.15, 0.49, -0.13}, {0.22, 0.46, -0.24}, {0.33, 0.5, -0.33}}),
                    cloth));
    return scarf;
}

Model bib(const Material& denim) {
    Model bib = patch(0, 0.008, denim, [](Vec3 point) {
        // Joins two regions: everything below 0.15, and a panel up to 0.32 that is 0.2 wide. At a
        // height of 0.25, x = 0.05 is kept and x = 0.12 is cut. As z plays no part, the back gets
        // the same panel.
        return std::max(0.15 - point.y, std::min(0.32 - point.y, 0.1 - std::abs(point.x)));
    });
    bib.addPair(strap(0.082, 0.104, 0.3, denim));
    bib.addPair(button({0.08, 0.305, 0.113}, material::matte(palette::yellow)));
    bib.add(box({0.095, 0.075, 0.016}, denim.coloured(denim.colour.lighter(0.15)))).at(0, 0.19, 0.113);
    bib.add(box({0.012, 0.07, 0.008}, material::plastic(palette::red))).roll(-10).at(0.02, 0.235, 0.12);
    bib.add(torus(0.14, 0.017, material::leather())).scale(1.08, 1, 0.85).roll(5).at(0, 0.075, 0);
    bib.add(box({0.05, 0.1, 0.085}, material::leather(palette::tan), 0.015)).at(0.175, -0.02, 0);
    return bib;
}

Model braces(double girth, Colour colour) {
    // Taking the absolute value twice gives two bands with one formula, 0.036 wide about x = 0.095
    // and -0.095. The straps take the same 0.095 and carry the bands over the shoulders.
    Model braces = patch(girth, 0.006, material::cloth(colour),
                         [](Vec3 point) { return 0.018 - std::abs(std::abs(point.x) - 0.095); });
    braces.addPair(strap(0.095, 0.12, 0.33, material::cloth(colour)));
    // The belt's ease of 0.011 lifts it over the bands' 0.006.
    braces.add(patch(girth, 0.011, material::leather(), [](Vec3 point) { return 0.022 - std::abs(point.y - 0.05); }));
    // Follows the belly, whose front goes from 0.105 to 0.215 as girth goes from 0 to 1.
    braces.add(box({0.06, 0.05, 0.014}, material::metal(palette::brass))).at(0, 0.025, 0.112 + 0.105 * girth);
    return braces;
}

Model racingTrim(double girth, Colour stripe, const std::string& number) {
    Model trim =
        patch(girth, 0.004, material::cloth(stripe), [](Vec3 point) { return 0.02 - std::abs(point.x - 0.06); });
    trim.add(patch(girth, 0.012, material::cloth(stripe), [](Vec3 point) { return 0.02 - std::abs(point.y - 0.09); }));
    Canvas badge(100, 100, 96);
    badge.disc({50, 50}, 48, stripe).disc({50, 50}, 40, palette::white).text(number, {50, 50}, 50, palette::black);
    // Sits on the chest, whose depth grows by only 0.03 with girth, where the belly's front comes
    // forward by 0.11.
    trim.add(decal(badge, 0.085)).turn(-18).at(-0.055, 0.3, 0.1 + 0.03 * girth);
    return trim;
}

Model cardiganFront(double girth, Colour blouse) {
    // The z term keeps the front half only; the other cuts a V that starts at 0.2 and reaches 0.07
    // to each side at 0.4.
    Model front = patch(girth, 0.004, material::cloth(blouse),
                        [](Vec3 point) { return std::min(point.z, (point.y - 0.2) * 0.35 - std::abs(point.x)); });
    // The buttons, at 0.08, 0.13 and 0.18, stay below the V.
    front.addRow(button({0, 0.08, 0.108 + 0.11 * girth}, material::plastic(palette::cream)), 3, {0, 0.05, -0.002});
    return front;
}

} // namespace painter::wardrobe
