/*
 * Simulates one particle: the constructor draws its starting state with the dice, and advance
 * ages, moves, fades, grows and turns it. blow changes only the velocity, so a gust shows in the
 * next advance. isDead and sprite just read the state.
 */
#include "platform/particle.h"

#include "platform/device.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr float gravity = 980;
constexpr float windSpeed = 1000;
/// A wind of this strength would bring a particle in its middle up to speed in one frame.
constexpr float fullWindStrength = 1500;
constexpr float smallestScale = 0.001F;
constexpr float fullCircle = 360;
constexpr float radiansPerDegree = std::numbers::pi_v<float> / 180;

// The y axis points down, so towards(0, 10) gives (0, -10) and towards(90, 10) gives (10, 0).
Point towards(float degrees, float length) {
    return {std::sin(degrees * radiansPerDegree) * length, -std::cos(degrees * radiansPerDegree) * length};
}

float draw(Varying value, Device& dice) {
    return value.least + value.spread * dice.randomFraction();
}

Point birthplace(const ParticleType::Motion& motion, const EmitterPose& pose, Device& dice) {
    const float radius = motion.radius * pose.scale;
    const float anyDirection = draw({0, fullCircle}, dice);
    Point offset;
    switch (motion.shape) {
    case ParticleType::Shape::point: break;
    case ParticleType::Shape::line:
        // Lies a quarter turn off the emitter's direction; a scaled radius of 50 draws lengths
        // from -50 to 50.
        offset = towards(pose.direction + fullCircle / 4, draw({-radius, 2 * radius}, dice));
        break;
    case ParticleType::Shape::ring: offset = towards(anyDirection, radius); break;
    case ParticleType::Shape::disc: offset = towards(anyDirection, draw({0, radius}, dice)); break;
    }
    return {pose.position.x + offset.x, pose.position.y + offset.y};
}

Point startVelocity(const ParticleType::Motion& motion, const EmitterPose& pose, Device& dice) {
    const float direction = draw({pose.direction - motion.directionSpread / 2, motion.directionSpread}, dice);
    return towards(direction, draw(motion.speed, dice));
}

} // namespace

Particle::Particle(const ParticleType& type, std::shared_ptr<const PictureFile> picture, const EmitterPose& pose,
                   Device& dice)
    : type_(&type), picture_(std::move(picture)), emitterScale_(pose.scale),
      position_(birthplace(type.motion, pose, dice)), velocity_(startVelocity(type.motion, pose, dice)),
      opacity_(std::min(draw(type.opacity.start, dice), 1.F)), scale_(draw(type.scale.start, dice)),
      rotation_(std::round(draw({0, static_cast<float>(type.rotation.spread)}, dice))) {
    if (type.rotation.facing == ParticleType::Facing::likeEmitter)
        rotation_ += pose.direction;
    // Adds no spin, but for alongPath it replaces the drawn angle with the heading, so the first
    // sprite is already aligned.
    turn(0);
}

void Particle::blow(const WindField& wind) {
    const float distance = std::hypot(position_.x - wind.centre.x, position_.y - wind.centre.y);
    // A radius of 0 returns here too, which keeps it out of the division below.
    if (wind.forceGroup != type_->motion.forceGroup || distance >= wind.radius)
        return;
    // Halfway out in a wind of strength 750 this is 0.5 * 750 / 1500 = 0.25: a quarter of the way
    // to the wind's velocity per call, whatever the elapsed time.
    const float share = (1 - distance / wind.radius) * wind.strength / fullWindStrength;
    const Point target = towards(wind.direction, windSpeed);
    velocity_ = {std::lerp(velocity_.x, target.x, share), std::lerp(velocity_.y, target.y, share)};
}

void Particle::advance(Milliseconds elapsed) {
    const float seconds = std::chrono::duration<float>(elapsed).count();
    // The age comes first because fade and grow compare it, and turn follows move to see the new
    // velocity.
    age_ += elapsed;
    move(seconds);
    fade(seconds);
    grow(seconds);
    turn(seconds);
}

void Particle::move(float seconds) {
    // The exponential slows alike however time is cut into frames: at -2, half a second keeps
    // exp(-1), about 37 percent.
    const float change = std::exp(type_->motion.speedChange * seconds);
    velocity_ = {velocity_.x * change, velocity_.y * change + type_->motion.weight * gravity * seconds};
    position_.x += velocity_.x * seconds * emitterScale_;
    position_.y += velocity_.y * seconds * emitterScale_;
}

void Particle::fade(float seconds) {
    const auto& [start, fadeIn, fadeOut] = type_->opacity;
    // Fading out replaces fadeIn instead of adding to it. Opacity gets no floor, because isDead
    // waits for it to drop below 0.
    const float rate = fadeOut && age_ > fadeOut->after ? -fadeOut->rate : fadeIn;
    opacity_ = std::min(opacity_ + rate * seconds, 1.F);
}

void Particle::grow(float seconds) {
    const auto& [start, growth, maximum, shrink] = type_->scale;
    scale_ += (shrink && age_ > shrink->after ? -shrink->rate : growth) * seconds;
    scale_ = std::min(scale_, maximum.value_or(scale_));
}

void Particle::turn(float seconds) {
    if (type_->rotation.facing == ParticleType::Facing::alongPath)
        rotation_ = std::atan2(velocity_.x, -velocity_.y) / radiansPerDegree;
    else
        rotation_ += type_->rotation.spin * seconds;
}

bool Particle::isDead() const {
    // An opacity of exactly 0 still lives, so a particle can fade in from nothing. A tiny scale
    // kills only types that shrink, so others can grow from nothing.
    return age_ >= type_->life || opacity_ < 0 || (type_->scale.shrink && scale_ < smallestScale) ||
           (type_->offScreen == ParticleType::OffScreen::dies && !contentArea.contains(position_));
}

Sprite Particle::sprite() const {
    const float scale = scale_ * emitterScale_;
    Color tint = type_->tint;
    // The opacity replaces the tint's own alpha.
    tint.alpha = opacity_;
    return {picture_,  position_, {type_->size.width * scale, type_->size.height * scale},
            rotation_, tint,      type_->blend};
}

} // namespace platform
