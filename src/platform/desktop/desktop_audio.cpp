/*
 * Hands playback from the event thread to a mixing thread through a queue of commands, which are
 * functions that run on the mixer. The calling side marks a channel as playing at once, so
 * isPlaying() answers without waiting. mix() owns the mixer, runs the commands in the order they
 * were sent, and marks channels silent once their sounds have ended.
 */
#include "platform/desktop/desktop_audio.h"

#include "platform/desktop/mixer.h"

#include <utility>

namespace platform {

// The thread is the last member: all that it uses exists before it starts, and it is stopped and
// joined before any of that is destroyed.
DesktopAudio::DesktopAudio(std::filesystem::path resourceFolder)
    : resourceFolder_(std::move(resourceFolder)), thread_([this](const std::stop_token& stop) { mix(stop); }) {}

void DesktopAudio::setVolume(int channel, float volume) {
    if (isChannel(channel))
        send([=](Mixer& mixer) { mixer.setVolume(channel, volume); });
}

void DesktopAudio::setMasterVolume(float volume) {
    send([=](Mixer& mixer) { mixer.setMasterVolume(volume); });
}

void DesktopAudio::fadeOut(int channel, Milliseconds time) {
    if (!isPlaying(channel))
        return;
    if (time <= Milliseconds{0})
        playing_[channel] = 0;
    send([=](Mixer& mixer) { mixer.fadeOut(channel, time); });
}

void DesktopAudio::start(int channel, const AudioClipPointer& clip, Repeat repeat) {
    playing_[channel] = ++playings_;
    send([this, channel, repeat, number = playings_, sound = std::static_pointer_cast<SoundFile>(clip)](Mixer& mixer) {
        mixer.play(channel, sound, repeat);
        mixing_[channel] = number;
    });
}

AudioClipPointer DesktopAudio::open(std::string_view path, Loading loading) const {
    auto sound = SoundFile::open(resourceFolder_ / path, loading);
    if (sound)
        sound->path = path;
    return sound;
}

void DesktopAudio::send(Command command) {
    const std::lock_guard lock(mutex_);
    commands_.push_back(std::move(command));
    commandsWaiting_.notify_one();
}

void DesktopAudio::mix(const std::stop_token& stop) {
    const auto now = [] { return std::chrono::floor<Milliseconds>(std::chrono::steady_clock::now()); };
    Mixer mixer(Mixer::Output::speakers);
    auto lastUpdate = now();
    std::optional<Milliseconds> nextUpdate = mixer.update(Milliseconds{0});
    while (!stop.stop_requested()) {
        const auto commands = waitForCommands(stop, nextUpdate);
        // The time asleep is settled first, or a fade that starts now would be charged for it.
        const auto wakingTime = now();
        mixer.update(wakingTime - std::exchange(lastUpdate, wakingTime));
        for (const Command& command : commands)
            command(mixer);
        nextUpdate = mixer.update(Milliseconds{0});

        // Clears a channel only if the playing that ended is still the latest. If 7 has ended but
        // start() has already set 8, whose command still waits, the exchange compares 7 with 8 and
        // leaves it.
        for (int channel = 1; channel <= channelCount; ++channel) {
            if (unsigned ended = mixing_[channel]; !mixer.isPlaying(channel))
                playing_[channel].compare_exchange_strong(ended, 0);
        }
    }
}

std::vector<DesktopAudio::Command> DesktopAudio::waitForCommands(const std::stop_token& stop,
                                                                 std::optional<Milliseconds> atMost) {
    std::unique_lock lock(mutex_);
    commandsWaiting_.wait_for(lock, stop, atMost.value_or(std::chrono::hours{1}), [&] { return !commands_.empty(); });
    // Taking the whole list lets the commands run without the lock, so send() is not held up while
    // one of them starts a sound.
    return std::exchange(commands_, {});
}

} // namespace platform
