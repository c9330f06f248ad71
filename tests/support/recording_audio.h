#pragma once

#include "platform/audio.h"

#include <array>
#include <filesystem>
#include <set>
#include <vector>

namespace support {

struct PlayedSound {
    std::string path;
    int channel = 0;
    platform::Repeat repeat = platform::Repeat::once;
};

/// Channels that make no noise and go by the virtual clock. Every sound lasts one second.
class RecordingAudio final : public platform::Audio {
public:
    RecordingAudio(const platform::Timers& timers, std::filesystem::path resourceFolder)
        : timers_(timers), resourceFolder_(std::move(resourceFolder)) {}

    platform::AudioClipPointer load(std::string_view path) override { return open(path, loaded); }
    platform::AudioClipPointer stream(std::string_view path) override { return open(path, streamed); }
    bool isPlaying(int channel) const override;
    void setVolume(int channel, float volume) override;
    void setMasterVolume(float volume) override { masterVolume = volume; }
    void fadeOut(int channel, platform::Milliseconds time) override;

    /// The path of what the channel plays, or "" when it is silent.
    std::string playingOn(int channel) const;
    bool isFading(int channel) const { return isPlaying(channel) && channels_.at(channel).isFading; }
    float volume(int channel) const { return channels_.at(channel).volume; }
    std::vector<std::string> playedPaths() const;

    /// While true, any path loads whether or not there is such a file.
    bool assumeFilesExist = false;
    /// Paths that fail to load in any case.
    std::set<std::string, std::less<>> missing;

    std::vector<std::string> loaded;
    std::vector<std::string> streamed;
    std::vector<PlayedSound> played;
    float masterVolume = 1;

private:
    struct Channel {
        std::string path;
        platform::Milliseconds end{0};
        bool isFading = false;
        float volume = 1;
    };

    void start(int channel, const platform::AudioClipPointer& clip, platform::Repeat repeat) override;
    platform::AudioClipPointer open(std::string_view path, std::vector<std::string>& record);

    const platform::Timers& timers_;
    std::filesystem::path resourceFolder_;
    std::array<Channel, channelCount + 1> channels_;
};

} // namespace support
