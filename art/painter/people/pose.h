#pragma once

#include "model/space.h"

namespace painter {

enum class Grip { Open, Relaxed, Fist, Pointing, ThumbUp };

struct Hand {
    /// The middle of the grip: put what it holds here. The arm finds its own way, and reaches 0.53 from a shoulder
    /// that is 0.16 out from the spine and 0.38 above the hips.
    Vec3 at;
    Grip grip = Grip::Relaxed;
    /// Which way the palm looks. A handle lies across the palm, square to the forearm.
    Vec3 palm{0, 0, -1};
};

/// How a person stands, in the person's own space: facing +z, so that the right hand is at -x. Start from one of
/// `pose` and change what the shot needs. Standing, people are 1.7 high with their eyes at 1.43.
struct Pose {
    Vec3 hips{0, 0.8, 0};
    /// Degrees, of the upper body: forward, and round as `turn` counts.
    double lean = 0, twist = 0;
    /// Degrees, of the head on the body: round, down, and to the side as `roll` counts.
    double glance = 0, nod = 0, cock = 0;
    Hand right{{-0.26, 0.69, 0.04}, Grip::Relaxed, {1, 0, 0}};
    Hand left{{0.26, 0.69, 0.04}, Grip::Relaxed, {-1, 0, 0}};
    /// The ankles, which are 0.08 above the soles. A leg is 0.73 long.
    Vec3 rightFoot{-0.12, 0.08, 0}, leftFoot{0.12, 0.08, 0};
    /// Degrees by which the toes are raised.
    double toesUp = 0;
};

namespace pose {

Pose handsOnHips();
Pose walking();
Pose waving();
/// Both fists in the air.
Pose cheering();
/// The right arm points ahead and `rise` degrees up, and the eyes follow.
Pose pointing(double rise = 10);
/// A hand at the chin.
Pose pondering();
/// Both hands on something `width` wide whose middle is at `centre`: a camera, a photo, a cup.
Pose holding(Vec3 centre = {0, 1.02, 0.3}, double width = 0.24);
/// The right fist at `grip` with something upright in it, and the left on the hip.
Pose brandishing(Vec3 grip = {-0.34, 1.2, 0.26});
/// On one knee, both hands at work about (0, 0.55, 0.5).
Pose kneeling();
/// On a seat this high whose middle is under the origin, hands on the knees.
Pose sitting(double seatHeight = 0.45);
/// Low in a car seat at y = 0, legs stretched out, hands on a wheel 0.34 across at `wheel`. 0.95 high.
Pose driving(Vec3 wheel = {0, 0.42, 0.38});
/// Slumped in a seat this high, hands folded on the belly.
Pose dozing(double seatHeight = 0.45);
/// On the back on y = 0, head to -z and a little raised, hands folded.
Pose lying();
/// Limbs flung out, as after an air horn.
Pose startled();

} // namespace pose
} // namespace painter
