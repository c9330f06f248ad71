#pragma once

#include "platform/timers.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A sound that is ready to play, on any number of channels at once. A channel keeps it alive while it plays.
struct AudioClip {
    virtual ~AudioClip() = default;

    /// As the game asked for it.
    std::string path;
    Milliseconds duration{0};
};

using AudioClipPointer = std::shared_ptr<AudioClip>;

enum class Repeat { once, forever };

struct PlayOptions {
    /// Whatever plays on that channel is stopped. Without one, a free channel that is not reserved is taken.
    std::optional<int> channel;
    Repeat repeat = Repeat::once;
};

/// Sounds on numbered channels, from 1 to `channelCount`. A channel keeps its volume from one sound to the next.
/// Paths count from the resource folder. Calls for a channel that does not exist do nothing.
class Audio {
public:
    static constexpr int channelCount = 32;

    virtual ~Audio() = default;

    /// A sound that is kept whole in memory, or null when the file cannot be read.
    virtual AudioClipPointer load(std::string_view path) = 0;
    /// A sound that is read from its file as it plays, or null.
    virtual AudioClipPointer stream(std::string_view path) = 0;

    /// Keeps the channels from 1 to `count` for those who ask for them by number. Returns how many were granted.
    int reserveChannels(int count);
    /// Returns the channel, or nothing when there is no clip or no channel is free. Loops have no gap.
    std::optional<int> play(const AudioClipPointer& clip, PlayOptions options = {});
    virtual bool isPlaying(int channel) const = 0;

    virtual void setVolume(int channel, float volume) = 0;
    virtual void setMasterVolume(float volume) = 0;

    /// Fades the sound to silence and stops it. The channel's volume stays as it is for the next sound.
    virtual void fadeOut(int channel, Milliseconds time) = 0;
    void fadeOutAll(Milliseconds time);
    void stop(int channel) { fadeOut(channel, Milliseconds{0}); }

protected:
    static bool isChannel(int channel) { return channel >= 1 && channel <= channelCount; }
    virtual void start(int channel, const AudioClipPointer& clip, Repeat repeat) = 0;

private:
    int reserved_ = 0;
};

} // namespace platform
