/*
 * Builds a clothed person from an Appearance and a Pose. figure() makes one Dresser, which solves
 * each elbow and knee from the ends that the pose gives, gathers sleeves and legs as lumps, and
 * then melts each garment into a single blob. Arms, head and shirt are worked out in the space of
 * the upright chest and brought into the pose by one transform at the end, while legs and boots
 * stay in the person's own space. trunk() shares its lumps with the shirt, so that clothes cut
 * from it fit.
 */
#include "people/figure.h"

#include "model/kit.h"

namespace painter {
namespace {

// The forearm is measured from the elbow to the middle of the grip, so the hand's 0.065 is part of
// its 0.29.
constexpr double upperArm = 0.25, forearm = 0.29, wristToGrip = 0.065;
constexpr double thigh = 0.37, shin = 0.36;
constexpr double neckHeight = 0.49;
constexpr double trunkBlend = 0.03;

/// Where the elbow or knee goes between two ends, bulging toward `bend`.
Vec3 joint(Vec3 root, Vec3 end, double upper, double lower, Vec3 bend) {
    // By the law of cosines, `reach` is how far along the line the joint lies and `aside` how far
    // off it. An arm (0.25, 0.29) over a span of 0.4 gives 0.173 and 0.18. The ends must not
    // coincide, since the span is divided by.
    const double span = length(end - root);
    const Vec3 along = normalised(end - root);
    // Out of reach, the limb is straightened and both bones stretch in proportion, so the hand or
    // foot still arrives where the pose puts it.
    if (span >= upper + lower) {
        return mix(root, end, upper / (upper + lower));
    }
    const double reach = (upper * upper - lower * lower + span * span) / (2 * span);
    // Ends closer together than the difference of the two bones would give the root of a negative
    // number; the clamp puts the joint on the line instead.
    const double aside = std::sqrt(std::max(upper * upper - reach * reach, 0.0));
    return root + along * reach + normalised(bend - along * dot(bend, along)) * aside;
}

std::vector<Lump> trunkLumps(double girth, double ease) {
    const Vec3 slack{ease, ease, ease};
    return {{{0, 0.3, 0}, Vec3{0.15 + 0.03 * girth, 0.16, 0.105 + 0.03 * girth} + slack},
            {{0, 0.11, 0.035 * girth}, Vec3{0.14 + 0.07 * girth, 0.17, 0.105 + 0.075 * girth} + slack}};
}

/// A left hand about the middle of its grip: fingers along +y, palm to +z, thumb to -x.
Model handModel(Grip grip, const Material& skin) {
    std::vector<Lump> lumps{{{0, -0.018, -0.022}, Vec3{0.038, 0.044, 0.018}}, {{0, -0.07, -0.018}, 0.025}};
    const double fold = grip == Grip::Open ? 4 : grip == Grip::Relaxed ? 28 : 78;
    for (int finger = 0; finger < 4; ++finger) {
        const double curl = grip == Grip::Pointing && finger == 0 ? 0 : fold;
        const double fan = grip == Grip::Open ? (finger - 1.5) * 0.22 : 0;
        const double bone = finger == 3 ? 0.025 : 0.031;
        const Vec3 knuckle{(finger - 1.5) * 0.02, 0.018, -0.022};
        // Angles run from +y towards the palm, and the second bone turns twice as far as the
        // first: a fist goes 78 and then 156 degrees, which brings the fingertips back down.
        const Vec3 middle = knuckle + Vec3{fan, cosine(curl), sine(curl)} * bone;
        lumps.emplace_back(knuckle, 0.0115, middle, 0.0105);
        lumps.emplace_back(middle, 0.0105, middle + Vec3{fan, cosine(2 * curl), sine(2 * curl)} * bone, 0.0095);
    }
    const bool spread = grip == Grip::Open || grip == Grip::ThumbUp;
    lumps.emplace_back(Vec3{-0.026, -0.035, -0.012}, 0.016,
                       spread ? Vec3{-0.082, -0.005, -0.01} : Vec3{-0.044, 0.002, 0.026}, 0.0115);
    return blob(lumps, 0.005, skin, 40);
}

Model boot(Colour colour) {
    Model boot;
    boot.add(blob({{{0, 0.04, 0}, 0.052, {0, -0.03, 0}, 0.05}, {{0, -0.03, 0.075}, Vec3{0.058, 0.046, 0.085}}}, 0.03,
                  material::leather(colour), 24));
    boot.add(extrusion(rectangle({0.122, 0.23}, 0.055), 0.026, material::rubber())).tilt(90).at(0, -0.067, 0.052);
    boot.addRow(capsule({-0.022, 0.012, 0.08}, {0.022, 0.012, 0.08}, 0.004, material::matte(palette::cream)), 3,
                {0, 0.013, -0.013});
    return boot;
}

/// Puts a figure together limb by limb. Sleeves melt into the shirt and legs into the trousers.
class Dresser {
public:
    Dresser(const Appearance& look, const Pose& pose)
        : look_(look), pose_(pose), skin_(flesh(look.features.skin)),
          chest_(Transform::rotation({0, 1, 0}, pose.twist) * Transform::rotation({1, 0, 0}, pose.lean)) {
        chest_.origin = pose.hips;
    }

    // To be called once per Dresser, as it appends to the members. The limbs come first because
    // they add lumps to `shirt_` and `trousers_`, which become blobs further down.
    Model dressed(Mood mood) {
        addArm(-1, pose_.right);
        addArm(1, pose_.left);
        addLeg(-1, pose_.rightFoot);
        addLeg(1, pose_.leftFoot);
        const double girth = look_.girth;
        shirt_.emplace_back(Vec3{-0.12, 0.385, 0}, 0.058, Vec3{0.12, 0.385, 0}, 0.058);
        std::ranges::copy(trunkLumps(girth, 0), std::back_inserter(shirt_));
        trousers_.emplace_back(pose_.hips + Vec3{0, 0, 0.02 * girth},
                               Vec3{0.16 + 0.05 * girth, 0.11, 0.12 + 0.05 * girth});
        body_.add(blob(trousers_, 0.025, look_.trousers, 64));

        Model head = bareHead(look_.features, mood);
        head.add(look_.hair);
        // Raised above the origin before it is turned, so that the head rolls and nods about the
        // neck and not about its own middle.
        const Model onNeck = head.scale(1.12).at(0, 0.155, 0.012);
        upper_.add(onNeck).roll(pose_.cock).tilt(pose_.nod).turn(pose_.glance).at(0, neckHeight, 0).named("head");
        upper_.add(rod({0, 0.42, 0}, {0, 0.54, 0}, 0.045, skin_));
        upper_.add(blob(shirt_, trunkBlend, look_.shirt, 64));
        upper_.add(look_.trimmings);
        body_.add(Part(upper_, chest_));
        return body_;
    }

private:
    void addArm(double side, const Hand& hand) {
        const Vec3 shoulder{side * (0.155 + 0.035 * look_.girth), 0.378, 0};
        const Transform toChest = chest_.inverse();
        // The pose gives the hand in the person's space. Taking it back through the chest keeps
        // the hand in place when the body leans and the shoulder moves.
        const Vec3 grip = toChest.point(hand.at);
        const Vec3 elbow = joint(shoulder, grip, upperArm, forearm, {side * 0.55, -1, -0.5});
        const Vec3 along = normalised(grip - elbow);
        const Vec3 facing = toChest.direction(hand.palm);
        // The palm is made square to the forearm. The tiny push along x leaves something to
        // normalise when the palm looks straight along the arm.
        const Vec3 palm = normalised(facing - along * dot(facing, along) + Vec3{1e-4, 0, 0});
        const Vec3 wrist = grip - along * wristToGrip - palm * 0.018;
        const Vec3 cuff = mix(elbow, wrist, look_.rolledSleeves ? 0.15 : 0.82);
        shirt_.emplace_back(shoulder, 0.052, elbow, 0.047);
        shirt_.emplace_back(elbow, 0.046, cuff, look_.rolledSleeves ? 0.044 : 0.036);
        upper_.add(torus(look_.rolledSleeves ? 0.04 : 0.032, 0.014, look_.shirt))
            .aim(wrist - elbow)
            .at(cuff + along * 0.012);
        upper_.add(taperedTube({elbow, mix(elbow, wrist, 0.5), wrist}, 0.04, 0.026, skin_));
        // handModel() is a left hand; for side -1 the negated x axis mirrors it into a right one,
        // thumb included.
        upper_.add(Part(handModel(hand.grip, skin_), {cross(along, palm) * side, along, palm, grip}));
    }

    void addLeg(double side, Vec3 ankle) {
        const Vec3 hip = pose_.hips + Vec3{side * (0.08 + 0.02 * look_.girth), -0.01, 0};
        const Vec3 knee = joint(hip, ankle, thigh, shin, {side * 0.2, 0.3, 1});
        const Vec3 hem = mix(knee, ankle, 0.76);
        trousers_.emplace_back(hip, 0.088 + 0.015 * look_.girth, knee, 0.066);
        trousers_.emplace_back(knee, 0.064, hem, 0.056);
        body_.add(torus(0.053, 0.018, look_.trousers.coloured(look_.trousers.colour.lighter(0.2))))
            .aim(knee - ankle)
            .at(hem);
        body_.add(boot(look_.boots)).tilt(-pose_.toesUp).turn(side * 12).at(ankle);
    }

    const Appearance& look_;
    const Pose& pose_;
    Material skin_;
    /// From the upright upper body into the pose.
    Transform chest_;
    std::vector<Lump> shirt_, trousers_;
    Model body_, upper_;
};

} // namespace

Model trunk(double girth, double ease, const Material& material) {
    return blob(trunkLumps(girth, ease), trunkBlend, material, 40);
}

Model figure(const Appearance& look, const Pose& pose, Mood mood) {
    return Dresser(look, pose).dressed(mood);
}

} // namespace painter
