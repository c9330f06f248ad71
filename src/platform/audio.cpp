/*
 * Picks a channel for each sound and leaves the playing itself to the derived class.
 */
#include "platform/audio.h"

#include <algorithm>

namespace platform {

int Audio::reserveChannels(int count) {
    reserved_ = std::clamp(count, 0, channelCount);
    return reserved_;
}

std::optional<int> Audio::play(const AudioClipPointer& clip, PlayOptions options) {
    int channel = options.channel.value_or(reserved_ + 1);
    // When all are busy the search stops at 33, which `isChannel` then turns down. A channel asked
    // for by number skips the search.
    while (!options.channel && isPlaying(channel))
        ++channel;
    if (!clip || !isChannel(channel))
        return std::nullopt;
    start(channel, clip, options.repeat);
    return channel;
}

void Audio::fadeOutAll(Milliseconds time) {
    for (int channel = 1; channel <= channelCount; ++channel)
        fadeOut(channel, time);
}

} // namespace platform
