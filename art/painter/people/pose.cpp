/*
 * Composes ready-made poses as plain values in the person's own space, for figure() to turn into
 * limbs. Fields that a pose does not name keep the defaults of Pose. bothHands() and bothFeet()
 * take the left side and overwrite the right with its mirror image. Some poses start from another
 * one, so a change to handsOnHips() carries over to those built on it.
 */
#include "people/pose.h"

namespace painter::pose {
namespace {

constexpr Vec3 up{0, 1, 0}, down{0, -1, 0}, ahead{0, 0, 1};
/// From a seat to the hip joints of whoever sits on it.
constexpr double seatToHips = 0.09;

/// Gives the left hand this place, and the right its mirror image.
Pose bothHands(Pose pose, const Hand& left) {
    // Only x changes sign, for the place as for the direction of the palm, because the person
    // faces +z.
    constexpr Vec3 mirror{-1, 1, 1};
    pose.left = left;
    pose.right = {left.at * mirror, left.grip, left.palm * mirror};
    return pose;
}

Pose bothFeet(Pose pose, Vec3 left) {
    pose.leftFoot = left;
    pose.rightFoot = {-left.x, left.y, left.z};
    return pose;
}

} // namespace

Pose handsOnHips() {
    return bothFeet(bothHands({.lean = -3, .cock = 4}, {{0.19, 0.88, 0.04}, Grip::Fist}), {0.17, 0.08, 0});
}

Pose walking() {
    Pose pose{.hips = {0, 0.77, 0}, .lean = 5, .rightFoot = {-0.1, 0.09, 0.24}, .leftFoot = {0.1, 0.1, -0.25}};
    pose.right.at = {-0.25, 0.72, -0.16};
    pose.left.at = {0.22, 0.8, 0.27};
    return pose;
}

Pose waving() {
    return {.cock = -6, .right = {{-0.44, 1.5, 0.1}, Grip::Open, ahead}};
}

Pose cheering() {
    return bothFeet(bothHands({.lean = -5, .nod = -8}, {{0.4, 1.62, 0.05}, Grip::Fist, ahead}), {0.18, 0.08, 0});
}

Pose pointing(double rise) {
    Pose pose = handsOnHips();
    // A negative nod lifts the head, here by half the rise.
    pose.nod = -rise / 2;
    // Counts from near the right shoulder; 0.51 is close to the arm's full 0.54, so the arm is all
    // but straight. A `rise` of 10 puts the hand at about (-0.27, 1.29, 0.5).
    pose.right = {Vec3{-0.27, 1.2, 0} + Vec3{0, sine(rise), cosine(rise)} * 0.51, Grip::Pointing, down};
    return pose;
}

Pose pondering() {
    Pose pose = handsOnHips();
    pose.cock = 9;
    pose.right = {{-0.05, 1.24, 0.15}, Grip::Fist};
    return pose;
}

Pose holding(Vec3 centre, double width) {
    const Vec3 half{width / 2, 0, 0};
    return {.right = {centre - half, Grip::Relaxed, {1, 0, 0}}, .left = {centre + half, Grip::Relaxed, {-1, 0, 0}}};
}

Pose brandishing(Vec3 grip) {
    Pose pose = handsOnHips();
    pose.right = {grip, Grip::Fist, {1, 0, 0}};
    return pose;
}

Pose kneeling() {
    return bothHands(
        {.hips = {0, 0.42, 0}, .lean = 20, .rightFoot = {-0.12, 0.1, -0.3}, .leftFoot = {0.15, 0.08, 0.34}},
        {{0.09, 0.57, 0.5}, Grip::Fist, down});
}

Pose sitting(double seatHeight) {
    // The feet stay on the ground whatever the height: a seat at 0.45 puts the hips at 0.54 and
    // the hands at 0.62.
    const Pose pose = bothFeet({.hips = {0, seatHeight + seatToHips, -0.05}, .lean = 6}, {0.15, 0.08, 0.33});
    return bothHands(pose, {{0.14, seatHeight + 0.17, 0.26}, Grip::Relaxed, down});
}

Pose driving(Vec3 wheel) {
    // holding() places the hands and palms but leaves the hips at the standing 0.8, so they have
    // to be set afterwards.
    Pose pose = bothFeet(holding(wheel, 0.34), {0.12, 0.03, 0.66});
    pose.hips = {0, seatToHips, 0};
    pose.lean = -10;
    pose.nod = 10;
    pose.toesUp = 50;
    pose.left.grip = pose.right.grip = Grip::Fist;
    return pose;
}

Pose dozing(double seatHeight) {
    const Pose pose{.hips = {0, seatHeight + seatToHips, 0.06}, .lean = -24, .nod = 14, .cock = 13, .toesUp = 40};
    return bothHands(bothFeet(pose, {0.17, 0.08, 0.6}), {{0.08, seatHeight + 0.3, 0.21}, Grip::Relaxed});
}

Pose lying() {
    const Pose pose{.hips = {0, 0.13, 0}, .lean = -68, .glance = 25, .nod = 12, .toesUp = 70};
    return bothHands(bothFeet(pose, {0.08, 0.24, 0.7}), {{0.08, 0.39, -0.08}, Grip::Relaxed, down});
}

Pose startled() {
    const Pose pose{.lean = -14, .rightFoot = {-0.34, 0.34, 0.36}, .leftFoot = {0.36, 0.24, 0.2}, .toesUp = 35};
    // The palm need not have length 1, as the figure normalises it.
    return bothHands(pose, {{0.56, 1.45, 0}, Grip::Open, ahead + up * 0.2});
}

} // namespace painter::pose
