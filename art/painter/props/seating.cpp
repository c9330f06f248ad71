/*
 * Builds chairs, a sofa, a hammock and an iron bed from bent tubes, rods, boxes and curved
 * surfaces. Most parts are made once near the origin, then moved, mirrored to the other side or
 * repeated in a row. Joints aren't worked out by the code: seats, legs, bars and bedding meet
 * because their coordinates agree, so moving one part means moving those that touch it. The sofa
 * also serves as the armchair, and the cushion lies on both the sofa and the bed.
 */
#include "props/seating.h"

#include "model/kit.h"

namespace painter {
namespace {

Model mendedPatch(Colour colour) {
    Canvas patch(100, 80, 96);
    patch.box({8, 8}, {84, 64}, colour, 6);
    // Five stitches along each of two edges, at x = 20 to 80. They cross the patch's edges at y =
    // 8 and y = 72, so they seem to hold it to the cloth below.
    for (double x = 20; x < 90; x += 15) {
        patch.line({{x, 2}, {x, 15}}, 3, palette::brown).line({{x, 65}, {x, 78}}, 3, palette::brown);
    }
    return decal(patch, 0.17, 0.06);
}

Model quilt(int seed) {
    Random random(seed);
    Canvas squares(8, 7, 256);
    for (int square = 0; square < 56; ++square) {
        // Cream where column and row are both even or both odd, which makes a chequerboard. The
        // remainder by 2 stands for the column because a row has 8 squares, an even number.
        // Colours are drawn for the other 28.
        squares.box({square % 8, square / 8}, {1, 1}, square % 2 == square / 8 % 2 ? palette::cream : random.colour());
    }
    // Up to 0.5 from the middle the quilt lies flat at 0.55; the rest of its width hangs down the
    // side. At the very edge, 0.78 across, hang is 0.28, so the cloth is at x = 0.56 and y = 0.27
    // before the rumple. The smooth steps round the fold.
    const auto drape = [](double u, double v) {
        const double across = mix(-0.78, 0.78, u);
        const double hang = std::max(std::abs(across) - 0.5, 0.0);
        const double x = std::clamp(across, -0.5, 0.5) + std::copysign(0.06 * smoothstep(0, 0.07, hang), across);
        const double rumple = 0.015 * noise({u * 7, v * 6, 0});
        return Vec3{x + rumple, 0.55 - hang * smoothstep(0, 0.12, hang) + rumple, mix(0.96, -0.45, v)};
    };
    return surface(drape, 48, 24, material::cloth(palette::cream).printed(squares));
}

Model bedEnd(double height, const Material& iron) {
    Model end = bentTube({{-0.53, 0, 0}, {-0.53, height, 0}, {0.53, height, 0}, {0.53, 0, 0}}, 0.02, 0.16, iron);
    end.add(rod({-0.53, 0.34, 0}, {0.53, 0.34, 0}, 0.014, iron));
    Model bar = rod({0, 0.34, 0}, {0, height, 0}, 0.009, iron);
    bar.add(sphere(0.02, material::metal(palette::brass))).at(0, height - 0.16, 0);
    end.addRow(bar.at(-0.34, 0, 0), 5, {0.17, 0, 0});
    return end;
}

const Models models{
    {"home/sofa", [] { return sofa(); }},
    {"home/armchair", [] { return armchair(); }},
    {"home/lawnChair", [] { return lawnChair(); }},
    {"home/foldingChair", [] { return foldingChair(); }},
    {"home/kitchenChair", [] { return kitchenChair(); }},
    {"home/hammock", [] { return hammock(); }},
    {"home/ironBed", [] { return ironBed(); }},
    {"workshop/shopStool", [] { return shopStool(); }},
};

} // namespace

Model cushion(const Material& cover) {
    const auto half = [](double u, double v) {
        const double x = 2 * u - 1;
        const double z = 2 * v - 1;
        // Falls to 0 along all four edges, so that the two halves meet in a seam. x and z stay
        // within -1 to 1, which keeps the base of the power from going negative.
        const double plump = std::pow((1 - x * x) * (1 - z * z), 0.45);
        // The middles of the sides are drawn in to 0.18 while the corners reach 0.2, as on a
        // stuffed cushion.
        return Vec3{0.2 * x * (0.9 + 0.1 * z * z), 0.07 * plump, 0.2 * z * (0.9 + 0.1 * x * x)};
    };
    const Model top = surface(half, 14, 14, cover);
    Model cushion = top.at(0, 0.07, 0);
    // The same half turned over makes the underside. Both are raised by 0.07, the height of a
    // half, so the cushion rests on y = 0.
    cushion.add(top).roll(180).at(0, 0.07, 0);
    return cushion;
}

Model sofa(Colour colour, int seats) {
    constexpr double place = 0.62;
    const double half = place * seats / 2;
    const Material cover = material::cloth(colour).dirty(0.3);
    Model sofa;
    sofa.add(block({-half - 0.1, 0.09, -0.42}, {half + 0.1, 0.32, 0.4}, cover.coloured(colour.darker(0.15)), 0.03));
    sofa.add(block({-half - 0.1, 0.2, -0.46}, {half + 0.1, 0.82, -0.3}, cover, 0.07));
    Model arm = block({-0.08, 0.1, -0.42}, {0.08, 0.56, 0.42}, cover, 0.04);
    arm.add(cylinder(0.105, 0.86, cover, 0.04)).tilt(90).at(0.015, 0.55, -0.42);
    arm.addRow(sphere(0.011, material::metal(palette::brass)).at(0, 0.16, 0.42), 6, {0, 0.055, 0});
    arm.addRow(cone(0.022, 0.036, 0.1, material::wood(palette::brown)).at(0, 0, -0.36), 2, {0, 0, 0.7});
    sofa.addPair(arm.at(half + 0.08, 0, 0));

    Model seat =
        dented(box({place - 0.01, 0.17, 0.7}, cover, 0.06), {0, 0.17, 0}, 0.36, {0, -0.045, 0}).at(0, 0.31, 0.1);
    Model back = box({place - 0.01, 0.48, 0.2}, cover, 0.085);
    const Model button = ellipsoid({0.016, 0.016, 0.008}, cover.coloured(colour.darker(0.3)));
    back.addRow(button.at(-0.16, 0.33, 0.1), 3, {0.16, 0, 0});
    back.addPair(button.at(0.08, 0.2, 0.1));
    // The back joins the seat before the row is made, so that both repeat together. The seats are
    // centred on x = 0: for three, at -0.62, 0 and 0.62.
    seat.add(back).tilt(-12).at(0, 0.43, -0.2);
    sofa.addRow(seat.at(-half + place / 2, 0, 0), seats, {place, 0, 0});
    // Rolled while it still faces the front, which turns it in its own plane, and then laid flat
    // on the first seat.
    sofa.add(mendedPatch(palette::tan)).roll(20).tilt(-90).at(-half + 0.17, 0.47, 0.3);
    if (seats > 1) {
        sofa.add(cushion(material::plaid(palette::orange, palette::cream).sized(0.6)))
            .tilt(62)
            .turn(-32)
            .at(half - 0.2, 0.62, -0.02);
    }
    return sofa;
}

Model armchair(Colour colour) {
    return sofa(colour, 1);
}

Model lawnChair(Colour colour) {
    const Material alloy = material::steel(0.02);
    Model chair;
    // Made lying flat with its open end at z = 0. Seat and back are both set down at the same
    // point, so that edge is their shared hinge; -108 degrees stands the back up and leans it 18
    // past upright.
    const auto webbed = [&](double depth) {
        Model frame = bentTube({{-0.26, 0, 0}, {-0.26, 0, depth}, {0.26, 0, depth}, {0.26, 0, 0}}, 0.012, 0.06, alloy);
        frame.addRow(box({0.065, 0.012, depth}, material::cloth(colour), 0.002).at(-0.18, -0.004, depth / 2), 5,
                     {0.09, 0, 0});
        // Rounded down so that the bands stay inside the frame: 4 for the seat's 0.48 and 5 for
        // the back's 0.6.
        const int bands = static_cast<int>(depth / 0.11);
        frame.addRow(box({0.54, 0.008, 0.06}, material::cloth(palette::white), 0.002).at(0, -0.002, 0.07), bands,
                     {0, 0, 0.11});
        return frame;
    };
    chair.add(webbed(0.48)).tilt(-4).at(0, 0.36, -0.22);
    chair.add(webbed(0.6)).tilt(-108).at(0, 0.36, -0.22);
    // An Outline serves here as a list of pairs: how far forward a leg frame stands on the ground,
    // and how far forward it meets the arms.
    for (const auto [foot, top] : Outline{{0.3, 0.17}, {-0.36, 0.1}}) {
        chair.add(bentTube({{-0.285, 0.58, top}, {-0.285, 0.012, foot}, {0.285, 0.012, foot}, {0.285, 0.58, top}},
                           0.012, 0.05, alloy));
    }
    chair.addPair(box({0.055, 0.02, 0.56}, material::plastic(palette::cream)).at(0.285, 0.58, -0.03));
    return chair;
}

Model foldingChair(Colour colour) {
    const Material paint = material::paint(colour);
    Model chair =
        bentTube({{-0.21, 0, 0.25}, {-0.21, 0.85, -0.22}, {0.21, 0.85, -0.22}, {0.21, 0, 0.25}}, 0.012, 0.08, paint);
    chair.addPair(rod({0.185, 0, -0.27}, {0.185, 0.5, 0.0}, 0.011, paint));
    // The bars and the backrest must lie on the sloping tubes. The main tube goes back 0.47 over a
    // height of 0.85, so at y = 0.14 it is at z = 0.173, and its slope is the 29 degrees of the
    // backrest.
    chair.add(rod({-0.185, 0.13, -0.2}, {0.185, 0.13, -0.2}, 0.008, paint));
    chair.add(rod({-0.21, 0.14, 0.173}, {0.21, 0.14, 0.173}, 0.008, paint));
    chair.add(extrusion(rectangle({0.38, 0.38}, 0.06), 0.026, paint)).tilt(90).at(0, 0.44, 0.08);
    chair.add(extrusion(rectangle({0.41, 0.17}, 0.05), 0.012, paint)).tilt(-29).at(0, 0.77, -0.175);
    chair.addPair(sphere(0.014, material::steel()).at(0.22, 0.44, 0.005));
    return chair;
}

Model kitchenChair(Colour colour) {
    const Material wood = material::paintedWood(colour);
    Model chair = extrusion(rectangle({0.43, 0.42}, 0.08), 0.035, wood).tilt(90).at(0, 0.445, 0);
    for (const double z : {-1, 1}) {
        chair.addPair(taperedTube({{0.16, 0.42, 0.15 * z}, {0.2, 0.012, 0.2 * z}}, 0.021, 0.013, wood));
    }
    // The legs splay, so the rods between them are placed for their own height: at y = 0.18 a leg
    // has reached about x = 0.183 and z = 0.18.
    chair.addPair(rod({0.183, 0.18, -0.18}, {0.183, 0.18, 0.18}, 0.011, wood));
    chair.add(rod({-0.183, 0.18, 0}, {0.183, 0.18, 0}, 0.011, wood));
    for (const double x : {-0.17, -0.085, 0.0, 0.085, 0.17}) {
        chair.add(rod({x, 0.45, -0.18}, {x * 1.12, 0.86, -0.25}, std::abs(x) > 0.1 ? 0.015 : 0.009, wood));
    }
    chair.add(extrusion(rectangle({0.46, 0.1}, 0.04), 0.026, wood)).tilt(-10).at(0, 0.87, -0.252);
    return chair;
}

Model shopStool(Colour colour) {
    const Material steel = material::steel(0.3);
    Model stool = cylinder(0.18, 0.07, material::leather(colour), 0.03).at(0, 0.55, 0);
    stool.add(cylinder(0.183, 0.025, material::chrome())).at(0, 0.545, 0);
    stool.addRing(rod({0, 0, 0.23}, {0, 0.55, 0.12}, 0.014, steel), 4);
    // The legs lean in from 0.23 at the ground to 0.12 at 0.55, so at y = 0.2 they are 0.19 out,
    // which is the radius of this ring.
    stool.add(torus(0.19, 0.01, steel)).at(0, 0.2, 0);
    return stool;
}

Model hammock(Colour colour) {
    // Both ends are straight at y = 1.05, where the wooden bars run. Halfway along, the middle
    // sags to 0.6 but the edges only to 0.8, and the cloth widens from 0.3 to 0.42 each side.
    const auto sling = [](double u, double v) {
        const double along = 2 * u - 1;
        const double across = 2 * v - 1;
        const double belly = 1 - along * along;
        return Vec3{along * 1.05, 1.05 - belly * (0.45 - 0.2 * across * across), across * (0.3 + 0.12 * belly)};
    };
    Canvas bands(4, 9, 128);
    bands.fill(colour);
    for (const double y : {1, 4, 7}) {
        bands.box({0, y}, {4, 1}, palette::cream).box({0, y + 0.35}, {4, 0.3}, palette::teal);
    }
    Model end = rod({1.05, 1.05, -0.34}, {1.05, 1.05, 0.34}, 0.018, material::wood());
    for (int cord = -3; cord <= 3; ++cord) {
        end.add(rod({1.05, 1.05, cord * 0.1}, {1.38, 1.33, 0}, 0.005, material::cloth(palette::cream)));
    }
    end.add(torus(0.03, 0.007, material::steel())).tilt(90).at(1.4, 1.35, 0);
    Model hammock = surface(sling, 24, 12, material::cloth(colour).printed(bands));
    hammock.addPair(end);
    return hammock;
}

Model ironBed(Colour frame, int seed) {
    const Material iron = material::paint(frame, 0.2);
    // The quilt is already in the bed's coordinates. It lies at 0.55, just over the mattress,
    // whose top is at 0.52, so a change to the mattress's height or width must be matched in
    // quilt.
    Model bed = quilt(seed);
    bed.add(bedEnd(1.05, iron)).at(0, 0, -1);
    bed.add(bedEnd(0.78, iron)).at(0, 0, 1);
    bed.addPair(beam({0.51, 0.31, -1}, {0.51, 0.31, 1}, 0.03, 0.05, iron));
    bed.add(box({1.02, 0.19, 1.94}, material::stripes(palette::white, palette::sky).sized(0.3), 0.06)).at(0, 0.33, 0);
    bed.add(cushion(material::cloth(palette::white))).scale(1.7, 1.1, 1.05).tilt(14).turn(5).at(0, 0.52, -0.75);
    // The turned-down sheet covers the upper edge of the quilt, which ends at z = -0.45.
    bed.add(box({1.1, 0.05, 0.2}, material::cloth(palette::white), 0.022)).at(0, 0.53, -0.42);
    return bed;
}

} // namespace painter
