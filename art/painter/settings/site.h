#pragma once

#include "staging/stage.h"

namespace painter {

/// The ground as the camera has it before it, and the room that the stage's own things have left on it.
class Site {
public:
    explicit Site(Stage&);

    /// A point on the ground `depth` ahead; `across` is -1 at the picture's left edge and 1 at its right.
    Vec3 spot(double across, double depth) const;
    /// The ground under a pixel, unless that is sky or further than `reach`.
    std::optional<Vec3> under(Vec2 pixel, double reach) const;
    /// The square metres of ground that one pixel covers there.
    double pixelArea(Vec3 point) const;
    /// The `turn` that puts a model's front square to the camera.
    double square() const { return square_; }

    /// Whether something this large can stand at a point without running into or hiding what the stage has placed.
    bool hasRoom(Vec3 point, double radius, double height) const;
    /// Whether a point is at least `radius` from all that the stage has placed.
    bool isVacant(Vec3 point, double radius) const;
    /// Points around the feet of what the stage has placed, about `step` apart.
    Path skirts(double step) const;

private:
    struct Occupant {
        Bounds bounds;
        Transform place, back;
        /// In pixels, with depth as z.
        Bounds seen;
        bool onGround;
    };

    void note(const Model&, const Transform&);
    Bounds seen(const Bounds&, const Transform&) const;

    const Stage& stage_;
    Camera camera_;
    double square_;
    std::vector<Occupant> occupants_;
};

} // namespace painter
