#pragma once

#include "render/lighting.h"

namespace painter {

/// The forest begins at this distance from the origin, so the ground need reach no further.
constexpr double forestEdge = 130;

/// All that lies beyond the models: air, clouds, and ring upon ring of wooded hills.
class Sky {
public:
    Sky(const Lighting&, double eyeHeight);

    /// What the camera sees in a direction.
    Vec3 seen(Vec3 direction) const;
    /// A simpler, bolder version, for reflections.
    Vec3 mirrored(Vec3 direction) const;
    /// The soft light that comes from a direction.
    Vec3 fill(Vec3 direction) const {
        return mix(groundFill_, skyFill_, saturate(0.55 + direction.y * 1.1)) *
               (1 + 0.4 * dot(direction, lighting_.sun));
    }
    Vec3 sunlight() const { return sunlight_; }
    Vec3 hazeColour(Vec3 direction) const;
    /// How much of a thing at this distance is lost in the haze.
    double hazeShare(double distance) const;

private:
    struct Ridge;
    Vec3 air(Vec3 direction) const;
    Vec3 withClouds(Vec3 direction, Vec3 behind) const;
    bool paintRidge(const Ridge&, Vec3 direction, double bearing, Vec3& colour) const;

    Lighting lighting_;
    double eyeHeight_;
    Vec3 sunlight_, skyFill_, groundFill_, zenith_, middle_, horizon_, offset_;
};

} // namespace painter
