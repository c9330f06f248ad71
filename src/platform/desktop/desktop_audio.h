#pragma once

#include "platform/desktop/sound_file.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <thread>

namespace platform {

class Mixer;

/// Audio through the speakers. A thread of its own opens the device, decodes and fades, so that the event thread never
/// waits for any of that and can sleep while the ambience plays.
class DesktopAudio final : public Audio {
public:
    explicit DesktopAudio(std::filesystem::path resourceFolder);

    AudioClipPointer load(std::string_view path) override { return open(path, Loading::whole); }
    AudioClipPointer stream(std::string_view path) override { return open(path, Loading::streamed); }
    bool isPlaying(int channel) const override { return isChannel(channel) && playing_[channel] != 0; }
    void setVolume(int channel, float volume) override;
    void setMasterVolume(float volume) override;
    void fadeOut(int channel, Milliseconds time) override;

private:
    using Command = std::function<void(Mixer&)>;

    void start(int channel, const AudioClipPointer& clip, Repeat repeat) override;
    AudioClipPointer open(std::string_view path, Loading loading) const;
    void send(Command command);
    void mix(const std::stop_token& stop);
    std::vector<Command> waitForCommands(const std::stop_token& stop, std::optional<Milliseconds> atMost);

    std::filesystem::path resourceFolder_;

    // Each playing has a number, so that the end of an old one is never taken for the end of the next. 0 is silence.
    unsigned playings_ = 0;
    std::array<std::atomic<unsigned>, channelCount + 1> playing_{};
    /// What the mixing thread last started.
    std::array<unsigned, channelCount + 1> mixing_{};

    std::mutex mutex_;
    std::condition_variable_any commandsWaiting_;
    std::vector<Command> commands_;
    std::jthread thread_;
};

} // namespace platform
