/*
 * Gives off particles over repeating cycles and turns the living ones into sprites. Each update
 * moves the particles, drops the dead, emits new ones for the time passed and then shows the
 * result. Sprites go into one shared batch once the emitter has been placed in a group; until then
 * each particle is born with a sprite of its own.
 */
#include "platform/emitter.h"

#include "platform/device.h"
#include "platform/stage.h"

#include <algorithm>

namespace platform {
namespace {

constexpr std::int64_t wholeParticle = 1000;

} // namespace

void Emitter::placeIn(DisplayObject& group) {
    batch_ = stage_.spriteBatch();
    group.insert(batch_);
}

void Emitter::attach(const ParticleType& type, Emission emission) {
    Attachment& attachment = attachments_.emplace_back(Attachment{.type = &type, .emission = emission});
    for (const std::string& image : type.images)
        attachment.pictures.push_back(stage_.picture(image));
    // The cycle lasts until the latest emission ends: 200 ms after a delay of 100 makes it at
    // least 300.
    cycleLength_ = std::max(cycleLength_, emission.delay + emission.duration);
}

void Emitter::start() {
    isRunning_ = true;
    sinceStart_ = {};
    for (Attachment& attachment : attachments_)
        attachment.owed = 0;
}

void Emitter::stopAndClear() {
    isRunning_ = false;
    particles_.clear();
    show();
}

void Emitter::update(Milliseconds elapsed, const std::map<std::string, WindField>& winds) {
    for (Live& live : particles_) {
        for (const auto& [name, wind] : winds)
            live.particle.blow(wind);
        live.particle.advance(elapsed);
    }
    std::erase_if(particles_, [](const Live& live) { return live.particle.isDead(); });
    // New particles come after the advance, so they are not moved on by the frame they are born
    // in.
    emit(elapsed);
    show();
}

// A frame that spans the end of a cycle is cut there, so that bursts follow each other without a gap.
void Emitter::emit(Milliseconds elapsed) {
    // With nothing attached the cycle length is 0, and without the check each step would be 0 and
    // the loop would never end. With 490 of 500 ms gone, a frame of 16 is split into 10 and 6.
    while (elapsed.count() > 0 && cycleLength_.count() > 0) {
        const Milliseconds step = std::min(elapsed, cycleLength_ - sinceStart_);
        for (Attachment& attachment : attachments_)
            emitBetween(attachment, sinceStart_, sinceStart_ + step);
        elapsed -= step;
        sinceStart_ += step;
        if (sinceStart_ >= cycleLength_)
            start();
    }
}

void Emitter::emitBetween(Attachment& attachment, Milliseconds from, Milliseconds to) {
    const auto& [perSecond, duration, delay] = attachment.emission;
    const Milliseconds overlap = std::min(to, delay + duration) - std::max(from, delay);
    // Particles per second times milliseconds gives thousandths: 30 a second over 16 ms adds 480,
    // so the third such frame reaches 1440, which yields one particle and carries 440 over.
    attachment.owed += perSecond * std::max<std::int64_t>(overlap.count(), 0);
    for (; attachment.owed >= wholeParticle; attachment.owed -= wholeParticle) {
        const float choice = dice_.randomFraction() * static_cast<float>(attachment.pictures.size());
        const auto& picture = attachment.pictures[static_cast<std::size_t>(choice) % attachment.pictures.size()];
        particles_.push_back(
            {Particle(*attachment.type, picture, pose, dice_), batch_ ? DisplayObject() : stage_.spriteBatch()});
    }
}

void Emitter::show() {
    std::vector<Sprite> sprites;
    for (Live& live : particles_) {
        if (live.ownSprite)
            live.ownSprite.setSprites({live.particle.sprite()});
        else
            sprites.push_back(live.particle.sprite());
    }
    batch_.setSprites(std::move(sprites));
}

} // namespace platform
