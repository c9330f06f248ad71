/*
 * Works out how a surface point looks by laying coats over the material's base colour in a fixed
 * order: pattern, own print, decals, rust, dirt. The constructor first measures where the point
 * lies on its shape, which the patterns need. Coats blend colour straight into `finish_`, while
 * much of the light and dark gathers in `shade_` and is multiplied in once by `done`. Lengths in
 * the patterns are in units of `patternSize`, the footprint included, and fine detail fades out as
 * the footprint outgrows it.
 */
#include "render/finish.h"

#include "model/random.h"
#include "model/texture.h"

namespace painter {
namespace {

// Stays within 0 and 1 for negative values too: -0.25 gives 0.75, so patterns run on unbroken
// through the origin.
double fraction(double value) {
    return value - std::floor(value);
}
/// The distance to the nearest whole number.
double offWhole(double value) {
    // 1.75 gives 0.25, and the result peaks at 0.5 halfway between whole numbers.
    return std::abs(fraction(value + 0.5) - 0.5);
}

/// A chance from 0 to 1 that belongs to a cell of a grid.
double cellChance(double x, double y) {
    const auto key =
        static_cast<std::int64_t>(std::floor(x)) * 7919 + static_cast<std::int64_t>(std::floor(y)) * 104729;
    // The shift keeps 24 bits, which the factor scales to between 0 and just under 1.
    return static_cast<double>(scrambled(key + 12345) >> 40) * 0x1p-24;
}

/// Builds up the finish of one point, coat by coat.
class Coats {
public:
    // `patternSize` must not be 0, and the hit's piece must outlive this object, which keeps a
    // reference to its material.
    Coats(const Hit& hit, Vec3 point, Vec3 normal, double footprint)
        : material_(hit.piece->material), vertex_(hit.vertex()), height_(point.y),
          footprint_(footprint / material_.patternSize),
          place_(hit.instance->toPattern.point(point) / material_.patternSize), finish_{material_.colour.linear(),
                                                                                        normal, material_.gloss,
                                                                                        material_.metal,
                                                                                        material_.colour.alpha *
                                                                                            material_.opacity} {
        measureShape(hit);
    }

    void pattern();
    void print(Colour ink) {
        // Where the surface is cut away there is nothing to mix with, so the ink gives the whole
        // colour and its alpha becomes the cover: cover 0 and alpha 0.4 give pure ink at cover
        // 0.4.
        finish_.colour = mix(finish_.colour, ink.linear(), finish_.cover == 0 ? 1 : ink.alpha);
        finish_.metal *= 1 - ink.alpha;
        finish_.cover = std::max(finish_.cover, ink.alpha);
    }
    void ownPrint() {
        if (material_.print) {
            print(material_.print->at(vertex_.uv, footprint_ * material_.patternSize / extent_));
        }
    }
    void rust();
    void dirt();
    // Call once, after the last coat, since a second call would apply the shade again. Until here
    // the normal is a running sum of bumps and need not be of unit length.
    Finish done() {
        finish_.colour *= shade_;
        finish_.normal = normalised(finish_.normal);
        return finish_;
    }

private:
    void measureShape(const Hit&);

    /// 1 while detail of this frequency can be seen, falling to 0.
    double visible(double frequency) const { return saturate(1.6 - 2.4 * frequency * footprint_); }
    /// Layered noise, down to the finest layer that can be seen.
    double mottle(double frequency, int most = 4) const {
        // At least one layer is kept. At frequency 1 and footprint 0.05, 2.15 and 4.62 pass the
        // test but 9.94 * 0.05 is over 0.4, so three layers are summed.
        int layers = 1;
        for (double finest = frequency * 2.15; layers < most && finest * footprint_ < 0.4; finest *= 2.15) {
            ++layers;
        }
        return layeredNoise(place_ * frequency, layers);
    }
    /// The place, leaning so that flat faces do not run along the noise's grid and show its repeats.
    Vec3 askew() const { return {place_.x + 0.61 * place_.y, place_.y - 0.47 * place_.z, place_.z + 0.37 * place_.x}; }
    // `visible` is 1 up to a quarter of a cycle in the footprint and 0 from two thirds, where the
    // noise is not worked out at all.
    double speckle(double frequency) const {
        const double strength = visible(frequency);
        return strength > 0 ? strength * noise(askew() * frequency) : 0;
    }
    /// Noise that is drawn out along the shape.
    double fibres(double along, double across) const {
        const double strength = visible(across);
        return strength > 0 ? strength * noise(grain_ * Vec3{along, across, across}) : 0;
    }
    void roughen(double frequency, double amount) {
        if (const double strength = visible(1.7 * frequency) * amount; strength > 0) {
            finish_.normal += noiseVector(askew() * frequency) * strength;
        }
    }
    void slope(double across, double up) { finish_.normal += acrossAxis_ * across + upAxis_ * up; }
    void blend(Vec3 colour, double share) { finish_.colour = mix(finish_.colour, colour, share); }
    /// 1 within `width` of the lines that `distance` measures from; far away, their average.
    double line(double distance, double width) const {
        // The second factor dims a line much thinner than the footprint: width 0.004 under a
        // footprint of 0.012 gives half strength.
        return smoothstep(width + footprint_, width - footprint_, distance) * std::min(1.0, 1.5 * width / footprint_);
    }

    void paint();
    void corrugated();
    void tread();
    void wood();
    void planks();
    void cloth();
    void concrete();
    void masonry(Vec2 size, double stagger);
    void earth();
    void stones(double size, double share);
    void greenery(double frequency);

    const Material& material_;
    Vertex vertex_;
    double height_, footprint_;
    /// The point among the world's patterns, and in its shape with the longest side first.
    Vec3 place_, grain_;
    /// The point on the face of its shape, and the directions of that face in the world.
    Vec2 flat_;
    Vec3 acrossAxis_, upAxis_;
    bool liesAcross_ = false;
    // The longest side in world units, and how far in from the face's edge the point lies: 0 at
    // the edge, 1 at the width of the band that `measureShape` sets.
    double extent_ = 0, toEdge_ = 0;
    /// Wear is finer on small things.
    double fineness_ = 1;
    /// Light and dark that prints lie under as well.
    double shade_ = 1;
    Finish finish_;
};

void Coats::measureShape(const Hit& hit) {
    const Transform transform = hit.instance->transform * hit.piece->transform;
    const Bounds& bounds = hit.piece->mesh->bounds;
    const Vec3 stretch = transform.stretch();
    const Vec3 size = bounds.size() * stretch;
    const Vec3 offset = (vertex_.position - bounds.centre()) * stretch;
    const int longest = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
    extent_ = size[longest];
    fineness_ = extent_ > 0.7 ? 1 : extent_ > 0.25 ? 2 : 4.5;

    const Vec3 lean = vertex_.normal * vertex_.normal;
    // Picks the axis that the face looks along; squaring made the sign drop out. A normal of (0,
    // -1, 0) gives `out` 1, so x runs across and z up.
    const int out = lean.y > lean.x && lean.y > lean.z ? 1 : lean.x > lean.z ? 0 : 2;
    const int across = out == 0 ? 2 : 0;
    const int up = out == 1 ? 2 : 1;
    flat_ = Vec2{offset[across], offset[up]} / material_.patternSize;
    acrossAxis_ = (across == 0 ? transform.x : transform.z) / stretch[across];
    upAxis_ = (up == 1 ? transform.y : transform.z) / stretch[up];
    liesAcross_ = size[across] >= size[up];
    // The band is 16% of the shorter side, at most 0.09: on a face of 1 by 0.4 it is 0.064, and a
    // point 0.032 from the edge gets 0.5. The lower limit avoids dividing by 0 on flat shapes.
    toEdge_ = std::min(size[across] / 2 - std::abs(offset[across]), size[up] / 2 - std::abs(offset[up])) /
              std::clamp(0.16 * std::min(size[across], size[up]), 1e-4, 0.09);

    // Shifts the grain by where the piece stands, or equal pieces would show the same figure.
    const Vec3 home = hit.instance->toPattern.point(transform.origin);
    grain_ = Vec3{offset[longest], offset[(longest + 1) % 3], offset[(longest + 2) % 3]} / material_.patternSize +
             Vec3{3.1, 1.3, 2.3} * dot(home, {1.7, 2.9, 1.1});
}

void Coats::paint() {
    const double blotches = mottle(1.3 * fineness_, 3);
    const double age = saturate(0.25 + 2 * material_.rust);
    const double grey = dot(finish_.colour, {0.3, 0.5, 0.2});
    // The sun bleaches what faces up.
    blend(Vec3{1, 0.97, 0.9} * (grey * 1.2 + 0.05), age * saturate(0.1 * finish_.normal.y + 0.16 * blotches + 0.03));
    shade_ *= 1 + age * (0.13 * blotches + 0.04 * speckle(70));
    finish_.normal += noiseVector(place_ * 3.1) * (0.04 * age);
    if (const double near = visible(110) * age; near > 0) {
        const Vec3 slanted{place_.x + place_.y * 0.5 + blotches * 0.05, place_.y - place_.x * 0.4 + place_.z * 0.3,
                           place_.z};
        blend({0.42, 0.4, 0.37},
              0.35 * near * smoothstep(0.72, 0.88, noise(slanted * Vec3{6, 130, 6})) * smoothstep(-0.1, 0.3, blotches));
    }
}

void Coats::corrugated() {
    constexpr double pitch = 0.11;
    paint();
    const double phase = flat_.x * 2 * pi / pitch;
    // The slope is the sine that belongs to a cosine ridge, so crests are also the brightest
    // lines, at 1.05 against 0.71 in the troughs.
    slope(0.7 * std::sin(phase) * visible(1 / pitch), 0);
    shade_ *= 0.88 + 0.17 * std::cos(phase) * visible(1 / pitch);
}

void Coats::tread() {
    constexpr double pitch = 0.045;
    const Vec2 cell = flat_ / pitch;
    // A chequerboard: cells 2 and 3 add up to 5, whose half has fraction 0.5, giving 1; cells 2
    // and 2 give -1. It sets neighbouring bars at right angles.
    const double turn = fraction((std::floor(cell.x) + std::floor(cell.y)) / 2) > 0.25 ? 1 : -1;
    const Vec2 within{fraction(cell.x) - 0.5, fraction(cell.y) - 0.5};
    const double across = (within.x - turn * within.y) * 4.5;
    const double reach = length(Vec2{across, (within.x + turn * within.y) * 1.25});
    const double raised = smoothstep(1.05, 0.85, reach) * visible(1 / pitch);
    slope(across * raised, -turn * across * raised);
    shade_ *=
        0.8 + 0.5 * raised + 0.12 * mottle(4, 2) - 0.3 * smoothstep(0.3, 0, std::abs(reach - 1.1)) * visible(2 / pitch);
}

void Coats::wood() {
    const double figure = noise(grain_ * Vec3{0.7, 7, 7});
    const double rings = smoothstep(0.3, 0, offWhole(figure * 3.5 + (grain_.y + grain_.z) * 22)) * visible(45);
    const double streaks = fibres(2.5, 130);
    const double cracks = smoothstep(0.68, 0.85, fibres(1.1, 55));
    const double bare = material_.rust > 0 ? 0.45 : 1;
    shade_ *= (1 + bare * (0.2 * noise(grain_ * Vec3{0.3, 2, 2}) + 0.14 * figure - 0.27 * rings + 0.16 * streaks)) *
              (1 - 0.55 * cracks);
    shade_ *= 1 + 0.12 * smoothstep(0.5, 0, toEdge_);
    slope(0.07 * streaks, 0.07 * streaks);
}

void Coats::planks() {
    constexpr double width = 0.15;
    constexpr double boardLength = 2.4;
    const double across = (liesAcross_ ? flat_.y : flat_.x) / width;
    // Shifts every row of boards by its own random share of a length, so the ends do not line up.
    const double along = (liesAcross_ ? flat_.x : flat_.y) / boardLength + cellChance(across, 0);
    const double board = cellChance(across, along);
    // Has to come before `wood`, so the figure breaks off at each board. `rust` uses the shifted
    // grain too.
    grain_ += Vec3{7, 3, 5} * board;
    wood();
    // `offWhole` mirrors within a board, so this one circle makes four nails: 0.04 from either end
    // and about 0.04 in from either side.
    const double nail =
        line(length(Vec2{offWhole(along) * boardLength - 0.04, (offWhole(across) - 0.27) * width}), 0.005);
    const double gap = std::max(line(offWhole(across) * width, 0.004), line(offWhole(along) * boardLength, 0.003));
    shade_ *= (0.76 + 0.44 * board) * (1 - 0.85 * std::max(gap, nail));
}

void Coats::cloth() {
    constexpr double threads = 190;
    const double weave =
        std::sin(flat_.x * threads * 2 * pi) * std::sin(flat_.y * threads * 2 * pi) * visible(threads * 1.5);
    shade_ *= 1 + 0.2 * weave + 0.1 * mottle(6, 3) + 0.09 * speckle(120);
    roughen(8, 0.13);
}

void Coats::concrete() {
    const double stains = mottle(1.1 * fineness_, 5);
    // A crack follows the contour on which the stains equal 0.12, and shows only where a second,
    // broader noise is above 0.1.
    const double crack = line(std::abs(stains - 0.12) * 0.35, 0.002) * smoothstep(0.1, 0.4, noise(place_ * 0.7));
    shade_ *= (1 + 0.26 * stains + 0.12 * speckle(55) - 0.35 * smoothstep(0.6, 0.8, speckle(90))) * (1 - 0.6 * crack);
    roughen(22, 0.1);
}

void Coats::masonry(Vec2 size, double stagger) {
    const double row = flat_.y / size.y;
    // With a stagger of 0.5, every other row starts half a brick along; a stagger of 0 also
    // selects tiles below.
    const double column = flat_.x / size.x + stagger * std::floor(row);
    const double toJoint = std::min(offWhole(row) * size.y, offWhole(column) * size.x);
    shade_ *= 1 + 0.14 * mottle(7, 3);
    if (stagger > 0) {
        finish_.colour *= 0.65 + 0.65 * cellChance(column, row);
        blend(material_.second.linear() * 0.7, line(toJoint, 0.006));
        roughen(40, 0.15);
    } else {
        // Half an odd sum has fraction 0.5, doubled to 1 for the second colour; even sums give 0.
        blend(material_.second.linear(), 2 * fraction((std::floor(row) + std::floor(column)) / 2));
        shade_ *= 1 - 0.6 * line(toJoint, 0.003);
    }
}

// At most one stone to each cell of a grid, shaded as a dome with a dark seam around it.
void Coats::stones(double size, double share) {
    const double strength = visible(1.5 / size);
    const Vec2 cell = Vec2{place_.x * 0.8 + place_.z * 0.6, place_.z * 0.8 - place_.x * 0.6 + place_.y} / size;
    // Dividing by `share`, which must be above 0, makes higher chances fail the test below: 0.13
    // leaves a stone in about 13% of cells. What remains runs from 0 to 1 again and is reused for
    // size, place and tint.
    const double chance = cellChance(cell.x, cell.y) / share;
    if (strength <= 0 || chance > 1) {
        return;
    }
    const double radius = mix(0.14, 0.36, fraction(chance * 17));
    // Keeps the centre at least 1.3 radii from the cell's border, because the neighbouring cell
    // does not draw the rest of this stone.
    const Vec2 centre =
        Vec2{0.5, 0.5} + Vec2{fraction(chance * 91) - 0.5, fraction(chance * 53) - 0.5} * (1 - 2.6 * radius);
    const Vec2 offset = (Vec2{fraction(cell.x), fraction(cell.y)} - centre) / radius;
    const double reach = length(offset) + 0.3 * noise(place_ * (2.2 / size));
    const double inside = smoothstep(1, 0.85, reach) * strength;
    blend(mix(material_.colour.linear(), {0.36, 0.34, 0.32}, 0.55) * mix(0.55, 1.35, fraction(chance * 29)), inside);
    shade_ *= 1 - 0.42 * strength * smoothstep(0.32, 0, std::abs(reach - 1.05));
    finish_.normal += Vec3{offset.x * 0.8 - offset.y * 0.6, 0, offset.x * 0.6 + offset.y * 0.8} * (0.9 * inside);
}

void Coats::earth() {
    const double patches = mottle(0.23, 6);
    const double clods = mottle(2.7, 5);
    blend(finish_.colour * Vec3{0.56, 0.5, 0.47}, smoothstep(-0.05, 0.5, -patches + 0.25 * clods));
    shade_ *= 1 + 0.17 * clods + 0.13 * speckle(60) + 0.12 * speckle(190);
    roughen(4.5, 0.1);
    roughen(21, 0.15);
    stones(0.19, 0.13 + 0.2 * saturate(clods));
    stones(0.045, 0.1 + 0.5 * saturate(clods - patches));
    // The yard is trodden bare; towards the forest the grass takes over.
    const double wild = smoothstep(22, 60, length(place_) * material_.patternSize);
    const double blades = speckle(33);
    // With the noise at 0, the sum is 0 and the ground bare within 22 metres of the origin; from
    // 60 it is 0.9 and growth is full.
    const double growth = smoothstep(0.3, 0.62, patches + 0.3 * clods + 0.2 * blades + wild * 0.9);
    blend(material_.second.linear() * Vec3{0.8 + 0.3 * clods, 0.68, 0.7} * (0.8 + 0.4 * blades + 0.3 * patches),
          0.8 * growth);
}

void Coats::greenery(double frequency) {
    const double clumps = mottle(0.8, 3);
    blend(finish_.colour * Vec3{1.9, 1.45, 0.75}, smoothstep(-0.3, 0.7, clumps));
    shade_ *= 1 + 0.3 * speckle(frequency) + 0.2 * speckle(frequency / 3.3);
    roughen(frequency / 2, 0.35);
}

void Coats::pattern() {
    using enum Pattern;
    const auto band = [&](double position, double width) {
        // Stripes of equal width, starting on the first colour: at width 0.12, position 0 gives
        // -0.06 and no second colour, position 0.12 gives +0.06 and all of it.
        return smoothstep(-footprint_, footprint_, (offWhole(position / width / 2) - 0.25) * 2 * width);
    };
    const Vec3 second = material_.second.linear();
    switch (material_.pattern) {
    case Plain:
    case Glass:
    case Glow: break;
    case Paint: paint(); break;
    case Metal: shade_ *= 1 + 0.16 * mottle(5 * fineness_, 3) + 0.1 * fibres(5, 420); break;
    case Cast:
        shade_ *= 1 + 0.2 * mottle(6, 3) + 0.5 * smoothstep(0.4, 0, toEdge_);
        roughen(160, 0.16);
        break;
    case Rubber: shade_ *= 1 + 0.25 * mottle(7, 3) + 0.1 * speckle(150); break;
    case Wood: wood(); break;
    case Planks: planks(); break;
    case Bark:
        shade_ *= 0.55 + 1.3 * std::abs(fibres(2.5, 17)) + 0.25 * mottle(9);
        roughen(18, 0.35);
        break;
    case Corrugated: corrugated(); break;
    case Galvanised: shade_ *= 1 + 0.14 * mottle(2.5) + 0.1 * std::round(2 * speckle(38)); break;
    case Tread: tread(); break;
    case Hazard:
        blend(second, band(flat_.x + flat_.y, 0.16));
        paint();
        break;
    case Cloth: cloth(); break;
    case Plaid:
        blend(second, (band(flat_.x, 0.045) + band(flat_.y, 0.045)) / 2);
        cloth();
        break;
    case Stripes:
        blend(second, band(flat_.x, 0.12));
        cloth();
        break;
    case Leather:
        shade_ *= 1 + 0.25 * mottle(7) - 0.25 * smoothstep(0.12, 0, std::abs(speckle(45))) * visible(120);
        roughen(170, 0.12);
        roughen(11, 0.1);
        break;
    case Fur:
        shade_ *= 1 + 0.09 * fibres(35, 260) + 0.05 * mottle(25, 2);
        roughen(110, 0.16);
        break;
    case Straw:
        shade_ *= 0.95 + 0.55 * noise((grain_ + noiseVector(place_ * 6) * 0.025) * Vec3{4, 85, 85}) * visible(60) +
                  0.25 * fibres(3, 24);
        roughen(30, 0.3);
        break;
    case Concrete: concrete(); break;
    case Bricks: masonry({0.23, 0.08}, 0.5); break;
    case Tiles: masonry({0.3, 0.3}, 0); break;
    case Earth: earth(); break;
    case Gravel:
        shade_ *= 0.85 + 0.25 * mottle(0.7, 5) + 0.2 * speckle(45);
        stones(0.033, 1);
        stones(0.057, 0.9);
        stones(0.11, 0.35);
        break;
    case Turf: greenery(70); break;
    case Foliage: greenery(14); break;
    case Wire:
        // Overwrites the cover, so it must run before the prints raise it. The lines of each
        // diagonal set lie 0.07 / sqrt(2), about 0.05, apart, hence the factor.
        finish_.cover =
            line(std::min(offWhole((flat_.x + flat_.y) / 0.07), offWhole((flat_.x - flat_.y) / 0.07)) * 0.05, 0.002);
        break;
    case Water: roughen(5, 0.025); break;
    }
}

void Coats::rust() {
    if (material_.rust <= 0) {
        return;
    }
    const bool peels = material_.pattern == Pattern::Wood || material_.pattern == Pattern::Planks;
    const double runs = noise(place_ * Vec3{17, 0.9, 17} * fineness_) * visible(12 * fineness_);
    const double damp = peels ? 0.7 * mottle(3, 5) + 0.45 * fibres(2, 35)
                              : mottle(1.45 * fineness_, 7) + 0.07 * runs + 0.1 * speckle(26 * fineness_);
    // `rust` sets the level that damp must pass to wear through: 0.86 near 0, about 0.01 at 0.5
    // and -0.62 at 1. Edges get a head start of up to 0.3.
    const double depth = damp + 0.3 * smoothstep(1, 0, toEdge_) - mix(0.86, -0.62, std::pow(material_.rust, 0.8));
    const double softness = 0.008 + footprint_ * fineness_ * 2;
    const double bare = smoothstep(-softness, softness, depth);
    if (peels) {
        blend(palette::driftwood.linear(), bare);
        return;
    }
    // Stains run down from the patches, and the paint lifts in a pale lip around them.
    blend(finish_.colour * Vec3{0.62, 0.4, 0.22} + Vec3{0.05, 0.016, 0.003},
          0.75 * smoothstep(-0.27, 0.06, depth + 0.2 * runs));
    shade_ *= 1 + 0.3 * smoothstep(-0.04, -0.01, depth) * (1 - bare) * visible(60);
    if (bare > 0) {
        const double scale = mottle(11 * fineness_, 4);
        const Vec3 rusted =
            mix({0.26, 0.085, 0.028}, {0.075, 0.034, 0.022},
                saturate(0.2 + 0.55 * smoothstep(0, 0.25, depth) - 0.45 * smoothstep(0.3, 0.9, depth) + 0.6 * scale));
        blend(rusted * (1 + 0.3 * speckle(170)), bare);
        roughen(55, 0.13 * bare);
        finish_.gloss *= 1 - 0.9 * bare;
        finish_.metal *= 1 - bare;
    }
}

void Coats::dirt() {
    if (material_.dirt <= 0) {
        return;
    }
    // The added offset moves this noise away from that used for rust, so dirt does not copy its
    // patches.
    const double smears =
        layeredNoise(place_ * Vec3{3.3, 1.2, 3.3} * fineness_ + Vec3{7, 3, 1}, 3) + 0.15 * speckle(45);
    // Upright faces near height 0 are splashed: at fineness 1 a wall gets half at 0.225 and
    // nothing from 0.45.
    const double splashed = smoothstep(0.45, 0, std::abs(height_) * fineness_) * (1 - std::abs(finish_.normal.y));
    const double dust = material_.dirt * saturate(0.3 * saturate(finish_.normal.y) + 0.8 * splashed + 0.55 * smears);
    blend({0.2, 0.145, 0.09}, 0.8 * dust);
    shade_ *= 1 - 0.55 * material_.dirt * smoothstep(0.05, 0.7, -smears);
    finish_.gloss *= 1 - dust;
    finish_.metal *= 1 - dust;
    // Dust on glass also has to block the view, or it would tint something that can hardly be
    // seen.
    if (material_.pattern == Pattern::Glass) {
        finish_.cover = saturate(finish_.cover + dust);
    }
}

} // namespace

Finish finishAt(const World& world, const Hit& hit, Vec3 point, Vec3 normal, double footprint) {
    Coats coats(hit, point, normal, footprint);
    coats.pattern();
    coats.ownPrint();
    // Decals are laid in list order, so later ones cover earlier ones; nearly clear ink is
    // skipped.
    for (const unsigned decal : hit.instance->decals) {
        if (const Colour ink = world.decals()[decal].at(point, normal, footprint); ink.alpha > 0.002) {
            coats.print(ink);
        }
    }
    // Weather comes after the prints so that it wears them too, and dirt last so that it settles
    // on the rust.
    coats.rust();
    coats.dirt();
    return coats.done();
}

} // namespace painter
