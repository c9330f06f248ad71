/*
 * Builds the small parts that machines share by adding kit primitives to a local Model and
 * returning it by value. No state passes between calls, so the functions can be called in any
 * order. Many parts are modelled in the pose that is easiest to measure, upright or lying flat,
 * and are turned into their final direction by the last statement, so the coordinates inside a
 * function are mostly those from before that turn. The rim and the side plate are reused by larger
 * parts further down, and a change to either also shows there.
 */
#include "landmarks/fittings.h"

namespace painter::fitting {
namespace {

// The thickness of every wall() panel. The rubber edging is derived from it, so both change
// together.
constexpr double sheet = 0.05;

Material soot() {
    return material::matte(palette::black);
}

// The profile is a list of (radius, height) pairs, turned about the y axis from one end of the
// axis to the other, which leaves no hole in the middle. `face` is half the width, and wheel() and
// crawlerTrack() roll the result onto the x axis.
Model wheelRim(double radius, double face, Colour colour) {
    const Material paint = material::paint(colour, 0.35);
    Model rim;
    rim.add(lathe({{0, face * 0.9},
                   {radius * 0.28, face * 0.9},
                   {radius * 0.32, face * 0.55},
                   {radius * 0.6, face * 0.55},
                   {radius * 0.88, face * 0.3},
                   {radius * 0.92, face * 0.9},
                   {radius * 1.03, face * 0.9},
                   {radius * 1.03, -face * 0.8},
                   {0, -face * 0.8}},
                  paint));
    // The bolts stand on the flat ring between 0.32 and 0.6 of the radius, whose height is 0.55 of
    // `face`.
    rim.addRing(prism(6, radius * 0.06, face * 0.2, material::steel(0.3)).at(0, face * 0.55, radius * 0.46), 8);
    // These flattened black spots read as holes. At 0.74 of the radius the slope from 0.55 to 0.3
    // has come down to 0.425 of `face`, so 0.43 sets them right on its surface. Move them with the
    // profile.
    rim.addRing(sphere(radius * 0.09, soot()).scale(1.3, 0.5, 1).at(0, face * 0.43, radius * 0.74), 5);
    return rim;
}

Model trackShoe(double width) {
    const Material iron = material::iron(0.5).dirty(0.7);
    Model shoe;
    // A box stands on its base, so this offset puts the middle of the plate at the shoe's origin,
    // with the plate from -0.025 to 0.025. The cleat starts at 0.02 and so overlaps it without a
    // gap.
    shoe.add(box({width, 0.05, 0.2}, iron)).at(0, -0.025, 0);
    shoe.add(box({width, 0.04, 0.04}, material::steel(0.4))).at(0, 0.02, 0);
    return shoe;
}

} // namespace

Model sidePlate(const Outline& outline, double thickness, const Material& material, double bevel) {
    // A turn of -90 sends the outline's +x to +z. With +90 it would go to -z, and every plate
    // would be back to front.
    return extrusion(outline, thickness, material, bevel).turn(-90);
}

// The corners may come in any order, because the size uses absolute differences and the centre is
// their mean: (-1, 0.5) and (0.2, 1.1) give 1.2 by 0.6 around (-0.4, 0.8).
Outline opening(Vec2 corner, Vec2 opposite, double rounding) {
    return rectangle({std::abs(opposite.x - corner.x), std::abs(opposite.y - corner.y)}, rounding,
                     (corner + opposite) / 2);
}

Model wall(const Outline& outline, const std::vector<Outline>& windows, const Material& material,
           const std::vector<Outline>& gaps) {
    // Windows and gaps are cut and edged alike, so they share one list here. Only `windows` is
    // used again below, for the glass.
    std::vector<Outline> holes = windows;
    holes.insert(holes.end(), gaps.begin(), gaps.end());
    Model whole;
    whole.add(extrusion(outline, holes, sheet, material, 0.008));
    for (const Outline& hole : holes) {
        // The strip has a radius of 0.02. Stretched by 1.7 along z it is 0.068 deep, more than the
        // 0.05 of the sheet, so the rubber shows on both faces.
        whole.add(sweep(circle(sheet * 0.4, {}, 8), atDepth(hole, 0), material::rubber(), Ends::Closed))
            .scale(1, 1, 1.7);
    }
    for (const Outline& window : windows) {
        whole.add(facet(atDepth(window, 0), material::glass(0xa9cfd2, 0.16)));
    }
    return whole;
}

Model onBothSides(const Model& model, Vec3 place) {
    Model both;
    // Both copies are turned and neither is mirrored, which keeps text readable. Only the x of
    // `place` changes sign for the second: (0.58, 0.87, -0.85) becomes (-0.58, 0.87, -0.85).
    both.add(model).turn(90).at(place);
    both.add(model).turn(-90).at(-place.x, place.y, place.z);
    return both;
}

// The wheel is built lying flat around the y axis, and the final roll brings its +y face to +x.
Model wheel(double radius, double width, Colour hub, double lugs) {
    const Material rubber = material::rubber().dirty(0.5);
    const double face = width / 2;
    const double rim = radius * 0.56;
    const double crown = radius - lugs;
    Model flat;
    // The tyre's profile is left open on the inside. The rim reaches 1.03 times the radius of that
    // opening, so it overlaps the rubber and closes it.
    flat.add(lathe(rounded({{rim, -face * 0.85},
                            {rim * 1.3, -face},
                            {crown, -face},
                            {crown, face},
                            {rim * 1.3, face},
                            {rim, face * 0.85}},
                           width * 0.2, Ends::Open),
                   rubber));
    // The lug is partly sunk into the tyre, and its outer face ends at `radius`. With a radius of
    // 0.38 and lugs of 0.025, the crown is 0.355 and the lug is 0.07 thick around 0.345, so it
    // goes from 0.31 to 0.38.
    const Model lug =
        extrusion(rectangle({radius * 0.14, face * 0.85}), lugs * 2 + 0.02, rubber.inked(0.5), 0).roll(16);
    flat.addRing(lug.at(0, face * 0.46, crown - 0.01), 26);
    // The second row is mirrored, so that the two slant against each other, and is shifted by
    // about a quarter of the spacing between lugs.
    flat.addRing(lug.mirror().at(radius * 0.06, -face * 0.46, crown - 0.01), 26);
    flat.add(wheelRim(rim, face, hub));
    return flat.roll(-90);
}

// The springs stay at x = ±0.45 whatever `width` is, so an axle has to be wider than 0.9 to reach
// past them.
Model sprungAxle(double width) {
    const Material iron = material::iron(0.5);
    Model axle;
    axle.add(rod({-width / 2, 0, 0}, {width / 2, 0, 0}, 0.07, iron));
    axle.add(ellipsoid({0.22, 0.19, 0.2}, iron));
    for (const int leaf : {0, 1, 2, 3}) {
        const double reach = 0.25 + leaf * 0.11;
        // The ends rise by the same amount that the middle sags, which leaves the middles of the
        // leaves 0.022 apart, a little more than their thickness of 0.018. For leaf 3, reach is
        // 0.58 and the sag 0.118, so the ends are at 0.264 and the middle at 0.146.
        const Vec3 end{0.45, 0.08 + leaf * 0.022 + reach * reach * 0.35, reach};
        axle.addPair(sweep(rectangle({0.08, 0.018}), sagging({end.x, end.y, -reach}, end, reach * reach * 0.35),
                           material::rust()));
    }
    axle.addPair(box({0.11, 0.26, 0.12}, iron).at(0.45, -0.08, 0));
    return axle;
}

// Only the top run and the front end are modelled, around the centre of the track; a half turn
// about x supplies the bottom and the rear. `length` must exceed `height` by at least 0.22, since
// the spacing of the shoes is divided by their number.
Model crawlerTrack(double length, double height, double width, const Material& wheels) {
    const double radius = height / 2 - 0.05;
    const double reach = (length - height) / 2;
    // Rounding down makes the spacing 0.22 or more, so that shoes 0.2 deep don't overlap. A track
    // 3 long and 0.6 high has a reach of 1.2, 10 shoes and a spacing of 0.24.
    const int shoes = static_cast<int>(reach * 2 / 0.22);
    const Model shoe = trackShoe(width);
    Model half;
    half.addRow(shoe.at(0, radius, -reach), shoes, {0, 0, reach * 2 / shoes});
    // The loop stops at 150 degrees because the shoe at 180 is the first one of the other half's
    // row. Likewise the row above ends one step short of the front, where angle 0 takes over.
    for (int angle = 0; angle < 180; angle += 30) {
        half.add(shoe).tilt(angle).at(0, radius * cosine(angle), reach + radius * sine(angle));
    }
    half.add(sidePlate(cog(12, radius - 0.02, radius - 0.1), width * 0.6, material::iron(0.5))).at(0, 0, reach);
    half.add(rod({-width * 0.42, 0, reach}, {width * 0.42, 0, reach}, radius * 0.4, wheels));
    Model track;
    track.addRing(half, 2, {1, 0, 0});
    track.add(block({-width * 0.36, -0.1, -reach}, {width * 0.36, radius * 0.5, reach}, wheels));
    const Model roller = wheelRim(radius * 0.52, width * 0.46, wheels.colour).roll(-90);
    // The rollers are spaced at 1.15 of `radius` and are about 1.07 across, so they don't touch.
    // The row starts half its length behind the middle, which keeps it centred for any count.
    const int rollers = static_cast<int>((reach - radius) * 2 / (radius * 1.15));
    track.addRow(roller.at(0, -radius * 0.42, -radius * 0.575 * (rollers - 1)), rollers, {0, 0, radius * 1.15});
    return track.at(0, height / 2, 0);
}

Model ladder(double height, const Material& material, double width) {
    Model steps;
    steps.addPair(box({0.035, height, 0.07}, material).at(width / 2, 0, 0));
    steps.addRow(rod({-width / 2, 0.3, 0}, {width / 2, 0.3, 0}, 0.018, material),
                 static_cast<int>((height - 0.05) / 0.3), {0, 0.3, 0});
    return steps;
}

// `path` needs at least one point, for the first post.
Model railing(const Path& path, const Material& material, double height) {
    Model rails;
    for (const double share : {0.52, 1.0}) {
        rails.add(bentTube(path, 0.024, 0.05, material)).at(0, height * share, 0);
    }
    const Model post = cylinder(0.022, height, material);
    rails.add(post).at(path.front());
    for (std::size_t corner = 1; corner < path.size(); ++corner) {
        // Rounding up keeps posts at most 1.3 apart: a stretch of 3 gets three, spaced at 1. Each
        // stretch leaves out its starting post, which the one before has placed, so corners aren't
        // doubled. A repeated point gives no posts and no division by zero.
        const int posts = static_cast<int>(std::ceil(length(path[corner] - path[corner - 1]) / 1.3));
        for (int index = 1; index <= posts; ++index) {
            rails.add(post).at(mix(path[corner - 1], path[corner], 1.0 * index / posts));
        }
    }
    return rails;
}

Model lattice(double height, double footWidth, double headWidth, int bays, double chordRadius,
              const Material& material) {
    // Gives the corner of the +z face at a level; `side` is -1 or 1. With four bays, tapering from
    // 1 to 0.6, level 2 is 0.8 wide and so gives x = ±0.4 and z = 0.4. `bays` must be at least 1.
    const auto joint = [&](int bay, int side) {
        const double half = mix(footWidth, headWidth, 1.0 * bay / bays) / 2;
        return Vec3{half * side, height * bay / bays, half};
    };
    Model face;
    // Each face has just one upright chord, because the ring of four brings the neighbour's chord
    // to the other corner.
    face.add(rod(joint(0, 1), joint(bays, 1), chordRadius, material));
    for (int bay = 0; bay <= bays; ++bay) {
        face.add(rod(joint(bay, -1), joint(bay, 1), chordRadius * 0.5, material));
        if (bay < bays) {
            const int side = bay % 2 == 0 ? 1 : -1;
            face.add(rod(joint(bay, side), joint(bay + 1, -side), chordRadius * 0.55, material));
        }
    }
    Model truss;
    truss.addRing(face, 4);
    return truss;
}

// Built upright from the origin, then aimed along the line between the points, which must
// therefore differ. The bright rod runs the full distance inside the barrel: over a distance of
// 2.2 a barrel of 1.3 leaves 0.9 in sight.
Model ram(Vec3 from, Vec3 to, double radius, double barrel, const Material& material) {
    const double reach = length(to - from);
    Model upright;
    upright.add(cylinder(radius, barrel, material));
    upright.addRow(cylinder(radius * 1.2, radius * 0.6, material::iron()), 2, {0, barrel - radius * 0.5, 0});
    upright.add(cylinder(radius * 0.5, reach, material::chrome()));
    upright.add(rod({-radius, reach, 0}, {radius, reach, 0}, radius * 0.8, material::iron()));
    upright.add(rod({0, 0.05, radius * 1.25}, {0, barrel - 0.05, radius * 1.25}, radius * 0.14, material::rubber()));
    return upright.aim(to - from).at(from);
}

Model chain(const Path& path, double link) {
    // After the tilt the ring stands up, and the stretch lengthens it along y, the axis that aim()
    // points along the run.
    const Model ring = torus(link * 0.3, link * 0.11, material::steel(0.35)).tilt(90).scale(1, 1.75, 1);
    Model links;
    int count = 0;
    double along = 0;
    for (std::size_t corner = 1; corner < path.size(); ++corner) {
        const Vec3 run = path[corner] - path[corner - 1];
        for (; along < length(run); along += link * 0.75) {
            // Every other link gets a quarter turn. It has to come before aim(), while the link's
            // long axis is still y.
            links.add(ring).turn(count++ % 2 * 90).aim(run).at(path[corner - 1] + normalised(run) * along);
        }
        // Carries the remainder over the corner, so that the spacing doesn't restart there. With a
        // step of 0.0675, a run of 0.2 holds three links and the next run starts at 0.0025.
        along -= length(run);
    }
    return links;
}

Model hook() {
    const Material paint = material::paint(palette::red, 0.4);
    Model whole;
    whole.add(sphere(0.045, paint)).at(0, -0.03, 0);
    whole.add(taperedTube(
        {{0, -0.04, 0}, {0, -0.12, 0}, {0, -0.2, -0.06}, {0, -0.29, -0.02}, {0, -0.27, 0.07}, {0, -0.18, 0.09}}, 0.03,
        0.012, paint));
    return whole;
}

Model cableDrum(double radius, double width, const Material& cheeks) {
    Model drum;
    // One turn for every 0.04 of width, twice the wire's radius, so the coils lie side by side.
    drum.add(helix(radius * 0.72, width, width / 0.04, 0.02, material::steel(0.3)));
    drum.add(cylinder(radius * 0.7, width, soot()));
    drum.addRow(cylinder(radius, 0.04, cheeks).at(0, -0.02, 0), 2, {0, width, 0});
    // This roll sends +y to -x, the opposite of the one in wheel(), so the drum then lies from
    // -width to 0 and half its width centres it.
    return drum.roll(90).at(width / 2, 0, 0);
}

Model louvres(Vec2 size, int slats, const Material& material) {
    const double pitch = size.y / slats;
    Model vent;
    vent.add(extrusion(rectangle(size), 0.02, soot(), 0));
    vent.add(extrusion(rectangle(size + Vec2{0.08, 0.08}, 0.03), {rectangle(size)}, 0.06, material));
    // The first slat sits half a pitch above the lower edge: at 0.2 high with four slats, from
    // -0.075 to 0.075 in steps of 0.05. A slat covers 0.55 of the pitch, so the dark backing shows
    // between.
    vent.addRow(
        extrusion(rectangle({size.x, pitch * 0.55}), 0.012, material, 0).tilt(-30).at(0, (pitch - size.y) / 2, 0.025),
        slats, {0, pitch, 0});
    return vent;
}

Model hatch(Vec2 size, const Material& material) {
    Model door;
    // The backing is wider than the door by 0.015 on each side and thinner, so it shows as a dark
    // seam around it.
    door.add(extrusion(rectangle(size + Vec2{0.03, 0.03}, 0.05), 0.02, soot(), 0));
    door.add(extrusion(rectangle(size, 0.04), 0.05, material));
    door.addRow(cylinder(0.018, 0.11, material::iron(0.5)).at(-size.x / 2, -size.y * 0.3 - 0.05, 0.025), 2,
                {0, size.y * 0.6, 0});
    door.add(bentTube({{0, -0.07, 0}, {0, -0.07, 0.06}, {0, 0.07, 0.06}, {0, 0.07, 0}}, 0.011, 0.02, material::steel()))
        .at(size.x / 2 - 0.08, 0, 0);
    return door;
}

Model rivets(Vec3 from, Vec3 to, int count, const Material& material, double radius) {
    Model row;
    // Both end points get a rivet, so `count` must be at least 2. Five over a length of 1 are 0.25
    // apart.
    row.addRow(sphere(radius, material).at(from), count, (to - from) / (count - 1));
    return row;
}

Model roundLamp(double radius, Colour lens) {
    Model light;
    light.add(lathe(curved({{0, -radius}, {radius * 0.7, -radius * 0.7}, {radius, 0}}), material::iron()));
    light.add(torus(radius, radius * 0.13, material::chrome()));
    light.add(ellipsoid({radius * 0.95, radius * 0.35, radius * 0.95}, material::lacquer(lens).glowing(0.25)));
    return light.tilt(90);
}

Model beacon() {
    Model light;
    light.add(cylinder(0.1, 0.05, material::rubber()));
    light.add(cylinder(0.085, 0.22, material::lacquer(palette::orange).glowing(0.6), 0.06));
    return light;
}

Model gauge(double radius, double reading) {
    const Vec2 middle{50, 50};
    Canvas dial(100, 100, 128);
    // Angles run clockwise, because the canvas has y pointing down. The scale sweeps 270 degrees
    // from 135, so a reading of 0.5 points straight up, and the red arc starts at about 0.78. The
    // reading isn't clamped.
    dial.disc(middle, 50, palette::cream).line(arc(middle, 38, 345, 405), 9, palette::red);
    for (int angle = 135; angle <= 405; angle += 30) {
        dial.line({middle + polar(33, angle), middle + polar(44, angle)}, 3, palette::black);
    }
    dial.line({middle, middle + polar(36, 135 + 270 * reading)}, 4, palette::maroon).disc(middle, 7, palette::black);
    Model instrument;
    instrument.add(panel(dial, radius * 2)).at(0, 0, 0.004);
    instrument.add(torus(radius, radius * 0.13, material::chrome())).tilt(90);
    return instrument;
}

Model lever(double length, Colour knob) {
    Model stick;
    stick.add(cone(0.045, 0.014, 0.08, material::rubber()));
    stick.add(cylinder(0.01, length, material::steel()));
    stick.add(sphere(0.03, material::plastic(knob))).at(0, length, 0);
    return stick;
}

Model seat(double width, Colour colour) {
    const int pleats = static_cast<int>(width / 0.12);
    // Dividing the width again after rounding makes the pleats fill it exactly: 0.5 gives four of
    // 0.125. Each is 1.15 times as wide as its pitch, so neighbours overlap. A seat narrower than
    // 0.12 would have none.
    const double pitch = width / pleats;
    const Material hide = material::leather(colour).dirty(0.4);
    Model pleat;
    pleat.add(box({pitch * 1.15, 0.14, 0.5}, hide, 0.04));
    pleat.add(box({pitch * 1.15, 0.55, 0.12}, hide, 0.04)).tilt(-10).at(0, 0.1, -0.22);
    Model whole;
    whole.addRow(pleat.at((pitch - width) / 2, 0, 0), pleats, {pitch, 0, 0});
    whole.add(box({0.16, 0.004, 0.06}, material::matte(palette::silver))).turn(25).at(width * 0.15, 0.139, 0.1);
    return whole;
}

Model steeringWheel(double radius, double column) {
    const Material plastic = material::plastic(palette::black);
    Model whole;
    whole.add(torus(radius, 0.017, plastic));
    whole.addRing(beam({0, -0.04, 0}, {0, 0, -radius}, 0.035, 0.008, material::steel()), 3);
    whole.add(cylinder(0.045, 0.05, plastic)).at(0, -0.06, 0);
    whole.add(rod({0, -column, 0}, {0, -0.04, 0}, 0.025, material::iron()));
    return whole;
}

Model flue(double radius, double height) {
    const Material iron = material::iron(0.55);
    Model chimney;
    chimney.add(pipe(radius, 0.008, height, iron));
    chimney.addRow(torus(radius, 0.012, material::steel(0.4)).at(0, height * 0.3, 0), 2, {0, height * 0.4, 0});
    // The stays hold the cap one radius above the pipe's rim, so smoke has a gap to leave by.
    chimney.addRing(rod({0, height - 0.05, radius}, {0, height + radius, radius}, 0.006, iron), 3);
    chimney.add(cone(radius * 2, 0.005, radius * 1.2, iron)).at(0, height + radius, 0);
    return chimney;
}

Model stencil(const std::string& text, double height, Colour colour, Face face) {
    // The width is in units of `height`, and 40 canvas units make one unit. "3" gets 1.5, a canvas
    // of 60 by 64, and at a height of 0.26 a decal 0.39 wide. size() counts bytes, so characters
    // of several bytes widen it further.
    const double width = 1.1 * static_cast<double>(text.size()) + 0.4;
    Canvas words(width * 40, 64, text.size() > 3 ? 640 : 256);
    words.text(text, {width * 20, 32}, 40, colour, {.face = face, .width = width * 40}).weather(0.15);
    return decal(words, width * height, 0.07);
}

Model warning(double width) {
    const Outline corners{{50, 8}, {94, 84}, {6, 84}};
    Canvas sign(100, 92, 192);
    sign.polygon(corners, palette::yellow).line(corners, 7, palette::black, Ends::Closed);
    return decal(sign.text("!", {50, 56}, 36, palette::black).weather(0.1), width);
}

Canvas chequers(int columns, int rows) {
    Canvas board(columns, rows, 768);
    board.fill(palette::white);
    for (int row = 0; row < rows; ++row) {
        // Odd rows start one column later, which staggers the black squares; the square at (0, 0)
        // is black.
        for (int column = row % 2; column < columns; column += 2) {
            board.box({column, row}, {1, 1}, palette::black);
        }
    }
    return board;
}

} // namespace painter::fitting
