#pragma once

#include "platform/particle_type.h"

namespace platform {

class Device;

/// Where an emitter stands, where it points (degrees clockwise from up) and how large its effect is.
struct EmitterPose {
    Point position;
    float direction = 0;
    float scale = 1;
};

/// A round patch of wind, strongest in its middle.
struct WindField {
    Point centre;
    float radius = 0;
    float strength = 0;
    float direction = 0;
    int forceGroup = 0;
};

/// One live particle.
class Particle {
public:
    /// Draws what varies with the device's dice. The type must outlive the particle.
    Particle(const ParticleType& type, std::shared_ptr<const PictureFile> picture, const EmitterPose& pose,
             Device& dice);

    /// Lets the wind pull at it for one frame.
    void blow(const WindField& wind);
    void advance(Milliseconds elapsed);

    [[nodiscard]] bool isDead() const;
    [[nodiscard]] Sprite sprite() const;

private:
    void move(float seconds);
    void fade(float seconds);
    void grow(float seconds);
    void turn(float seconds);

    const ParticleType* type_;
    std::shared_ptr<const PictureFile> picture_;
    float emitterScale_;
    Milliseconds age_{0};
    Point position_;
    Point velocity_;
    float opacity_;
    float scale_;
    float rotation_;
};

} // namespace platform
