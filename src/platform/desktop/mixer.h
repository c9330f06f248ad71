#pragma once

#include "platform/desktop/sound_file.h"

#include <array>

namespace platform {

/// The channels on OpenAL, for one thread and one at a time. Without a sound device every sound is over at once.
class Mixer {
public:
    /// In memory, nothing plays until `render` asks for it. That lets a test listen to what the speakers would get.
    enum class Output { speakers, memory };
    static constexpr int memorySampleRate = 44100;

    explicit Mixer(Output output);
    ~Mixer();

    void play(int channel, std::shared_ptr<SoundFile> sound, Repeat repeat);
    bool isPlaying(int channel) const { return voices_.at(channel - 1) != nullptr; }
    void setVolume(int channel, float volume);
    void setMasterVolume(float volume);
    void fadeOut(int channel, Milliseconds time);

    /// Feeds the channels and moves their fades on. Returns how soon to call again, or nothing while all is silent.
    std::optional<Milliseconds> update(Milliseconds elapsed);
    /// The next stretch of the output in memory, left and right samples in turn.
    std::vector<float> render(Milliseconds time);

private:
    class Device;
    class Voice;

    std::unique_ptr<Device> device_;
    std::array<std::unique_ptr<Voice>, Audio::channelCount> voices_;
    std::array<float, Audio::channelCount> volumes_{};
};

} // namespace platform
