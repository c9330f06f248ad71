/*
 * Builds the painted outside of the car: shell, doors, hood and trunk lid, with their seams,
 * stripes and dents. Flat outlines are pressed onto the curved charts of the body; doors and lids
 * are modelled shut and then swung about their hinges by the angles in the pose. Shapes that do
 * not depend on the build are made once and kept in function statics, and the build's paint is put
 * on afterwards. Flags choose between battered, sanded and finished parts.
 */
#include "car/openings.h"
#include "car/parts.h"

namespace painter::car {
namespace {

constexpr double noseBottom = 0.33, tailBottom = 0.39;
constexpr double seamRadius = 0.0035;
// Stripes float this far above the panel, since two surfaces in the same place would show through
// each other.
constexpr Vec3 paintFilm{0, 0.0015, 0};

Material seam() {
    return material::matte(0x121212).inked(0);
}

const Model& roofPanel() {
    static const Model panel =
        pressing(roof, spanning({-topEdge, tailEnd}, {topEdge, cowl}), {windshield(), backWindow(), trunkEdge()});
    return panel;
}

const Model& pillars() {
    static const Model panel =
        pressing(cabinSide, joined({underRoof(cowl, tailEnd, -0.003), {{tailEnd, -0.003}, {cowl, -0.003}}}),
                 {doorOpening(), quarterWindow()});
    return panel;
}

Model shell() {
    Model steel;
    // The outline goes down the tail, forward over both arches, up the nose and back round the
    // door, so the doorway is part of the edge and not a hole.
    steel.addPair(pressing(flank, joined({{{tailEnd, beltLevel}, {tailEnd, tailBottom}},
                                          rearArch(),
                                          frontArch(),
                                          {{noseEnd, noseBottom}, {noseEnd, beltLevel}},
                                          doorEdge()})));
    steel.addPair(beading(flank, rearArch(), 0.012, Ends::Open));
    steel.addPair(beading(flank, frontArch(), 0.012, Ends::Open));
    steel.addPair(pillars());
    steel.add(roofPanel());
    const Outline cowlEdge =
        curved({{topEdge, cowl}, {0.4, cowl + 0.1}, {0, cowl + 0.135}, {-0.4, cowl + 0.1}, {-topEdge, cowl}});
    steel.add(pressing(deck, joined({cowlEdge, {{-topEdge, noseEnd}, {topEdge, noseEnd}}}), {hoodEdge()}));
    steel.add(pressing(frontFace, endOutline(noseEnd, noseBottom), {grillOpening()}));
    steel.add(beading(frontFace, endOutline(noseEnd, noseBottom), 0.012));
    steel.add(pressing(rearFace, endOutline(tailEnd, tailBottom)));
    steel.add(beading(rearFace, endOutline(tailEnd, tailBottom), 0.014));
    return steel;
}

// The black parts of the shell: the hollow for the grill, the cove for the tail lamps, and slots for air.
Model hollows() {
    Model dark;
    const Path lip = traced(frontFace, grillOpening());
    // A wall runs from the rim of the grill opening back to z = 2.16. The remainder closes the
    // ring: with 40 points, u = 1 gives index 40, which wraps to 0.
    dark.add(surface(
        [&](double u, double v) {
            const Vec3 point = lip[std::lround(u * lip.size()) % lip.size()];
            return Vec3{point.x, point.y, mix(point.z, 2.16, v)};
        },
        static_cast<int>(lip.size()), 1, {}));
    // The offsets of 0.003 push the dark shapes just outside the tail and the nose, or the painted
    // faces would cover them.
    dark.add(pressing(rearFace, tailCove())).at(0, 0, -0.003);
    dark.add(pressing(frontFace, spanning({-0.34, 0.36}, {0.34, 0.42}, 0.025))).at(0, 0, 0.003);
    for (int slot = -9; slot <= 9; ++slot) {
        const double z = 0.83 - 0.0004 * slot * slot;
        dark.add(beading(deck, {{slot * 0.04, z}, {slot * 0.04, z + 0.045}}, 0.005, Ends::Open));
    }
    dark.add(beading(deck, hoodEdge(), seamRadius));
    dark.add(beading(roof, trunkEdge(), seamRadius));
    dark.addPair(beading(flank, doorEdge(), seamRadius, Ends::Open));
    return dark.madeOf(seam());
}

Material stripePaint() {
    return material::lacquer(stripeCream).inked(0);
}

Model twinStripes(Chart chart, double from, double to) {
    Model stripe = pressing(chart, spanning({0.04, from}, {0.26, to}));
    Model both;
    both.addPair(stripe.at(paintFilm));
    both.addPair(pressing(chart, spanning({0.285, from}, {0.305, to})).at(paintFilm));
    return both.madeOf(stripePaint());
}

// One side is made here; the shell pairs it and onDoors mirrors it. The offset is along x because
// the flank faces sideways.
Model sillStripe(double from, double to) {
    Model stripe;
    stripe.add(pressing(flank, spanning({from, 0.345}, {to, 0.39}))).at(0.0015, 0, 0);
    stripe.add(pressing(flank, spanning({from, 0.405}, {to, 0.417}))).at(0.0015, 0, 0);
    return stripe.madeOf(stripePaint());
}

// These stop at the edges of the hood, trunk lid and doors, which carry their own lengths of
// stripe and take them along when they open.
Model shellStripes() {
    Model stripes;
    stripes.add(twinStripes(deck, hoodFront, noseEnd));
    stripes.add(twinStripes(roof, -0.77, 0.16));
    stripes.add(twinStripes(roof, trunkFront, -1.53));
    stripes.add(twinStripes(roof, tailEnd, trunkRear));
    stripes.addPair(sillStripe(doorFront + 0.005, 1));
    stripes.addPair(sillStripe(-0.93, doorRear + 0.05));
    return stripes;
}

Model roundel(double wear) {
    Canvas sign(100, 100);
    sign.disc({50, 50}, 49, stripeCream)
        .ring({50, 50}, 44, 2.5, palette::black)
        .text("7", {50, 50}, 56, palette::black);
    return decal(wear > 0 ? sign.weather(wear, 7) : sign, 0.43, 0.06).turn(90).at(0.89, 0.635, 0.02);
}

// A lid's pressed frame, which shows when it is open.
Model lidFrame(Chart chart, double rear, double front) {
    Model frame;
    // Lowered by 0.022 with a radius of 0.016, the tube clears the skin by 0.006.
    frame.add(beading(chart, spanning({-0.63, rear + 0.06}, {0.63, front - 0.06}, 0.06), 0.016)).at(0, -0.022, 0);
    frame.addPair(beading(chart, {{0.6, rear + 0.08}, {0.3, front - 0.07}}, 0.014, Ends::Open).at(0, -0.022, 0));
    return frame;
}

const Model& plainHood() {
    static const Model lid = [] {
        Model steel;
        steel.add(pressing(deck, hoodEdge()));
        steel.add(lidFrame(deck, hoodRear, hoodFront));
        return steel;
    }();
    return lid;
}

// Folded up along a crooked line, as a lid is after a knock on its end.
Model buckled(const Model& lid, double fold, double height) {
    const auto move = [&](Vec3 point) {
        // The ridge is 1 on the line z = fold + 0.22x and fades to 0 at 0.5 to either side. The
        // rise is uneven across the lid: a height of 0.17 gives 0.17 at x = 0 and 0.204 at x =
        // 0.4, before the noise.
        const double ridge = saturate(1 - std::abs(point.z - fold - 0.22 * point.x) / 0.5);
        return point + Vec3{0, height * ridge * (1 + 0.5 * point.x) + 0.025 * std::abs(noise(point * 5)), 0};
    };
    return deformed(lid, move, 0.07);
}

// The dents keep clear of seams and trim, which would not follow them.
Model battered(const Model& steel) {
    const auto move = [](Vec3 point) {
        // Taking x without its sign puts the same dents in both sides.
        const Vec3 side{std::abs(point.x), point.y, point.z};
        double depth = 0;
        for (const Vec3 dent : {Vec3{0.9, 0.6, 0.86}, {0.9, 0.74, -0.8}, {0.9, 0.62, -1.92}, {0.88, 0.72, 1.88}}) {
            // A dent weighs 1 at its centre and 0 from 0.2 away, because the edges of the step are
            // given in reverse.
            depth += smoothstep(0.2, 0, length(side - dent));
        }
        // Scaling x pulls either side towards the middle: at x = 0.9 a full dent without noise
        // goes to 0.8595.
        return depth > 0 ? point * Vec3{1 - depth * (0.045 + 0.03 * noise(point * 9)), 1, 1} : point;
    };
    return deformed(steel, move, 0.06);
}

// Filler and primer where the dents were.
Model primerPatches() {
    Canvas marks(100, 100, 256);
    Random random(3);
    for (const auto& [reach, colour] : {std::pair{42.0, Colour(0x8d8f8c)}, {30.0, Colour(0x94604a)}}) {
        Outline rim;
        for (int step = 0; step < 9; ++step) {
            const Vec2 point = polar(reach * random.range(0.65, 1.1), step * 40);
            rim.emplace_back(50 + point.x, 50 + point.y * 0.55);
        }
        marks.polygon(curved(rim, Ends::Closed), colour.opacity(0.7));
    }
    marks.weather(0.25);
    Model patches;
    // Given as z and level, these spots lie close to the dents in battered: the one at 0.84 covers
    // the dent at z = 0.86. Move both together.
    for (const Vec2 at : Outline{{0.84, 0.62}, {-0.78, 0.7}, {-1.95, 0.66}, {1.93, 0.7}}) {
        patches.addPair(decal(marks, 0.5, 0.07).turn(90).at(flank(at)));
    }
    patches.add(decal(marks, 0.9, 0.07)).tilt(-90).at(deck({0.2, 1.6}));
    return patches;
}

// A chart like deck, but raised. It lifts by 0.125 within 0.32 of the centre line, by half that at
// 0.37 and not at all from 0.42, growing from z = 0.92 to 1.45. The extra 0.002 keeps its flat rim
// off the hood.
Vec3 scoop(Vec2 at) {
    const double rise = smoothstep(0.42, 0.32, std::abs(at.x)) * smoothstep(0.92, 1.45, at.y);
    return deck(at) + Vec3{0, 0.125 * rise + 0.002, 0};
}

} // namespace

Model onDoors(const Build& build, const Model& model) {
    constexpr Vec3 hinge{0.9, 0.45, doorFront};
    const bool sags = !build.prime && !build.has(Flag::fixedDoor);
    // The sag comes first and turns about x; the door then swings about the upright axis through
    // the same hinge point. Just the driver's door sags, and it then stands open by at least 14
    // degrees: a pose of 5 gives 14, a pose of 30 stays 30.
    const Model hung = sags ? hinged(model, hinge, {1, 0, 0}, -8) : model;
    Model both;
    both.add(hinged(hung, hinge, {0, -1, 0}, std::max(build.pose.driverDoor, sags ? 14.0 : 0.0)));
    // Both doors are modelled on the same side, so the passenger's is swung there and mirrored
    // last.
    both.add(hinged(model, hinge, {0, -1, 0}, build.pose.passengerDoor)).mirror();
    return both;
}

Model onTrunkLid(const Build& build, const Model& model) {
    return hinged(model, roof({0, trunkFront}), {1, 0, 0}, build.pose.trunk);
}

Model headliner(const Material& cloth) {
    static const Model ribs = [] {
        Model seams;
        for (const double z : {0.05, -0.3, -0.66}) {
            seams.add(beading(roof, {{-0.78, z}, {0.78, z}}, 0.004, Ends::Open));
        }
        seams.addPair(beading(cabinSide, underRoof(0.62, -1.5, 0.012), 0.016, Ends::Open).at(-0.03, -0.002, -0.012));
        return seams;
    }();
    Model lining;
    // The lining is the outer roof made slightly smaller and dropped by 0.012, so it stays inside
    // the steel. The ribs drop 0.002 further and stand out below it.
    lining.add(roofPanel()).scale(0.985, 1, 0.995).at(0, -0.012, 0);
    lining.add(ribs).at(0, -0.014, 0);
    lining.addPair(pillars().at(-0.008, -0.004, 0));
    return lining.madeOf(cloth);
}

Model body(const Build& build) {
    static const Model steel = shell();
    static const Model dark = hollows();
    Model whole;
    if (build.prime || build.has(Flag::sandedCar)) {
        whole.add(steel.madeOf(build.paint()));
    } else {
        static const Model knocked = battered(steel);
        whole.add(knocked.madeOf(build.paint()));
    }
    whole.add(dark);
    whole.add(structure(build));
    whole.add(tailLamps(build));
    if (build.has(Flag::sandedCar) && !build.has(Flag::paintedCar)) {
        static const Model patches = primerPatches();
        whole.add(patches);
    }
    if (build.has(Flag::paintedDetails)) {
        static const Model stripes = shellStripes();
        whole.add(stripes);
    }
    return whole;
}

Model doors(const Build& build) {
    static const Model skin = pressing(flank, doorEdge());
    static const Model windowFrame = beading(cabinSide, doorWindow(), 0.009);
    Model door;
    door.add(skin.madeOf(build.paint()));
    door.add(block({0.775, 0.31, doorRear + 0.07}, {0.81, 0.88, doorFront - 0.01}, build.paint()));
    door.addRow(block({0.8, 0.4, doorRear + 0.06}, {0.86, 0.84, doorRear + 0.08}, build.paint()), 2, {0, 0, 1.11});
    door.add(doorCard(build));
    door.add(windowFrame.madeOf(build.trim()));
    const Vec3 grip = flank({doorHandle.z, 0.8});
    door.add(bentTube(
        {grip + Vec3{0, 0, 0.08}, grip + Vec3{0.03, 0, 0.07}, grip + Vec3{0.03, 0, -0.06}, grip + Vec3{0, 0, -0.07}},
        0.011, 0.02, build.trim()));
    door.add(cylinder(0.013, 0.008, build.trim())).roll(-90).at(flank({doorHandle.z - 0.06, 0.75}));
    if (build.has(Flag::paintedDetails)) {
        // This stripe ends 0.01 short of the shell's at the front and 0.015 at the rear, which
        // leaves the seam clear.
        static const Model stripe = sillStripe(doorRear + 0.065, doorFront - 0.005);
        door.add(stripe);
    }
    // Outside the prime build a worn number shows until the sanding removes it, none until the
    // details are painted, then a fresh one.
    if (build.has(Flag::paintedDetails) || !build.has(Flag::sandedCar)) {
        static const Model fresh = roundel(0);
        static const Model worn = roundel(0.36);
        door.add(build.prime || build.has(Flag::paintedDetails) ? fresh : worn);
    }
    return onDoors(build, door);
}

Model scoopedHood() {
    static const Model lid = [] {
        constexpr double mouth = 1.86;
        const Material green = material::lacquer(racingGreen);
        Model whole;
        // The hole under the scoop is narrower than the scoop, 0.36 against 0.42 to either side,
        // so the scoop hides its edge.
        whole.add(pressing(deck, hoodEdge(), {spanning({-0.36, 1.1}, {0.36, mouth - 0.03}, 0.04)}).madeOf(green));
        whole
            .add(beading(deck, spanning({-0.63, hoodRear + 0.06}, {0.63, hoodFront - 0.06}, 0.06), 0.016).madeOf(green))
            .at(0, -0.022, 0);
        whole.add(pressing(scoop, spanning({-0.42, 0.93}, {0.42, mouth})).madeOf(green));
        whole.add(twinStripes(scoop, 0.93, mouth));
        whole.add(twinStripes(deck, mouth - 0.02, hoodFront));
        whole.add(beading(scoop, {{-0.42, mouth}, {0.42, mouth}}, 0.01, Ends::Open).madeOf(material::chrome()));
        whole.add(facet(traced(scoop, {{-0.42, mouth - 0.03}, {0.42, mouth - 0.03}}, Ends::Open), seam()));
        whole.addRow(block({-0.005, -0.01, -0.03}, {0.005, 0.115, 0}, material::chrome()).at(deck({-0.24, mouth})), 5,
                     {0.117, 0, 0});
        whole.addPair(cylinder(0.028, 0.012, material::chrome()).at(deck({0.55, 2.08})));
        return whole;
    }();
    return lid;
}

// The order of the tests decides: a new hood wins over the phase without a hood, and that wins
// over a mended one.
Model hood(const Build& build) {
    Model lid;
    if (build.has(Flag::installedNewHood)) {
        lid.add(scoopedHood());
    } else if (build.has(Flag::phaseNewCarLowered)) {
        return {};
    } else if (build.prime || build.has(Flag::fixedHood)) {
        lid.add(plainHood().madeOf(build.paint()));
        if (build.has(Flag::paintedDetails)) {
            static const Model stripes = twinStripes(deck, hoodRear, hoodFront);
            lid.add(stripes);
        }
    } else {
        // The lid is bent while shut, as the fold is given in z along the deck, and then lifted by
        // 3 degrees. The pose turns it about the same hinge line, so 40 in the pose leaves it at
        // 43.
        static const Model bent = hinged(buckled(plainHood(), 1.62, 0.17), deck({0, hoodRear}), {-1, 0, 0}, 3);
        lid.add(bent.madeOf(build.paint()));
    }
    return hinged(lid, deck({0, hoodRear}), {-1, 0, 0}, build.pose.hood);
}

Model trunkLid(const Build& build) {
    static const Model straight = [] {
        Model steel;
        steel.add(pressing(roof, trunkEdge()));
        steel.add(lidFrame(roof, trunkRear, trunkFront));
        return steel;
    }();
    Model lid;
    if (build.prime || build.has(Flag::fixedTrunk)) {
        lid.add(straight.madeOf(build.paint()));
    } else {
        static const Model bent = hinged(buckled(straight, -2.1, 0.12), roof({0, trunkFront}), {1, 0, 0.25}, 14);
        lid.add(bent.madeOf(build.paint()));
    }
    if (build.has(Flag::paintedDetails)) {
        static const Model stripes = twinStripes(roof, trunkRear, trunkFront);
        lid.add(stripes);
    }
    return onTrunkLid(build, lid);
}

} // namespace painter::car
