/*
 * Plays sounds as bookkeeping only: start notes when a channel's sound will end, and the queries
 * compare that with the virtual clock, so nothing needs to be scheduled.
 */
#include "support/recording_audio.h"

#include <algorithm>

namespace support {

using namespace platform;

bool RecordingAudio::isPlaying(int channel) const {
    // The channel is checked before it is used as an index. The end is exclusive: a sound started
    // at 0 plays at 999 ms and is silent at 1000.
    return isChannel(channel) && timers_.now() < channels_[channel].end;
}

void RecordingAudio::setVolume(int channel, float volume) {
    if (isChannel(channel))
        channels_[channel].volume = volume;
}

void RecordingAudio::fadeOut(int channel, Milliseconds time) {
    if (!isPlaying(channel))
        return;
    // A fade never prolongs a sound: with 200 ms left, a fade of 500 ms still ends after 200.
    channels_[channel].end = std::min(channels_[channel].end, timers_.now() + time);
    channels_[channel].isFading = true;
}

std::string RecordingAudio::playingOn(int channel) const {
    return isPlaying(channel) ? channels_[channel].path : "";
}

std::vector<std::string> RecordingAudio::playedPaths() const {
    std::vector<std::string> paths;
    std::ranges::transform(played, std::back_inserter(paths), &PlayedSound::path);
    return paths;
}

void RecordingAudio::start(int channel, const AudioClipPointer& clip, Repeat repeat) {
    const Milliseconds end = repeat == Repeat::forever ? Milliseconds::max() : timers_.now() + clip->duration;
    // Keeps the channel's volume but clears isFading.
    channels_[channel] = {.path = clip->path, .end = end, .volume = channels_[channel].volume};
    played.push_back({clip->path, channel, repeat});
}

AudioClipPointer RecordingAudio::open(std::string_view path, std::vector<std::string>& record) {
    // Recorded before the check, so failed attempts show up too.
    record.emplace_back(path);
    if (missing.contains(path) || !(assumeFilesExist || std::filesystem::is_regular_file(resourceFolder_ / path)))
        return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->path = path;
    clip->duration = std::chrono::seconds{1};
    return clip;
}

} // namespace support
