#pragma once

#include "render/camera.h"
#include "render/finish.h"
#include "render/sky.h"

namespace painter {

/// A world, seen from somewhere in some light.
struct Shot {
    const World& world;
    Camera camera;
    Lighting lighting;
};

/// The light that one sample found by chance. It is noisy until it has been averaged with its neighbours'.
struct Gathered {
    Vec3 soft;
    double lampsSeen = 0;
    double sunSeen = 0;
};

/// One sample of a picture. Its colour is `steady + bySoft * soft + bySun * sunSeen + byLamps * lampsSeen`.
struct Sample {
    Vec3 steady, bySoft, bySun, byLamps;
    Gathered gathered;
    Vec3 point, normal;
    /// Along the camera's axis; 0 where nothing was hit.
    double depth = 0;
    /// Tells the nearest shape, glass included, from its neighbours.
    std::uint64_t shape = 0;
    double ink = 0;
    double alpha = 1;
};

/// Follows the rays of single samples. All its chance comes from the sample's place in the picture.
class Tracer {
public:
    /// `density` is the number of samples to a unit of the screen.
    Tracer(const Shot&, double density);

    Sample sample(int column, int row) const;
    /// The width that a sample covers at a depth of one metre.
    double spread() const { return spread_; }

private:
    struct Spot;
    void light(Sample&, const Spot&, const Finish&, const Material&) const;
    void lightByLamps(Sample&, const Spot&, const Finish&) const;
    Vec3 softLight(const Spot&) const;
    Vec3 reflection(const Spot&, Vec3 normal, double gloss) const;
    Vec3 pane(const Spot&, const Finish&, Vec3& through) const;
    Vec3 haloes(Vec3 direction, double distance) const;

    const Shot& shot_;
    Sky sky_;
    double density_, spread_;
};

} // namespace painter
