#pragma once

#include "platform/display_object.h"
#include "platform/particle.h"

#include <map>

namespace platform {

class Stage;

/// When, and how thickly, an emitter gives off one type of particle. The times count from the emitter's start.
struct Emission {
    int perSecond = 0;
    Milliseconds duration{99999};
    Milliseconds delay{0};
};

/// A source of particles, made and driven by `Particles`. While it runs, it starts over as soon as its last emission
/// has ended.
class Emitter {
public:
    Emitter(Stage& stage, Device& dice, EmitterPose pose) : pose(pose), stage_(stage), dice_(dice) {}

    /// Draws the particles in that group. Otherwise each is born on top of the whole stage.
    void placeIn(DisplayObject& group);
    [[nodiscard]] bool isRunning() const { return isRunning_; }
    [[nodiscard]] std::size_t particleCount() const { return particles_.size(); }

    EmitterPose pose;

private:
    friend class Particles;

    struct Attachment {
        const ParticleType* type;
        std::vector<std::shared_ptr<const PictureFile>> pictures;
        Emission emission;
        /// In thousandths of a particle, so that a short burst never loses one to rounding.
        std::int64_t owed = 0;
    };

    struct Live {
        Particle particle;
        /// Only where the emitter has no group.
        DisplayObject ownSprite;
    };

    void attach(const ParticleType& type, Emission emission);
    void start();
    void stopAndClear();
    [[nodiscard]] bool needsFrames() const { return isRunning_ && !attachments_.empty(); }
    void update(Milliseconds elapsed, const std::map<std::string, WindField>& winds);
    void emit(Milliseconds elapsed);
    void emitBetween(Attachment& attachment, Milliseconds from, Milliseconds to);
    void show();

    Stage& stage_;
    Device& dice_;
    std::vector<Attachment> attachments_;
    Milliseconds cycleLength_{0};
    Milliseconds sinceStart_{0};
    bool isRunning_ = false;
    std::vector<Live> particles_;
    DisplayObject batch_;
};

} // namespace platform
