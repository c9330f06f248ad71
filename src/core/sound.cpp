/*
 * Plays one-shot effects and two loops, and starts neither while the mute flag in the game state
 * is set. Effects are loaded, reported if missing and played on a channel that the audio picks;
 * each loop has a fixed channel and remembers its path, which is how a repeated request is told
 * from a new one. File endings are adapted to the market just before loading.
 */
#include "core/sound.h"

#include "quarnel/replace_all.h"

#include <fmt/core.h>

namespace core {
namespace {

// Must cover channels 1 and 2, which the header gives to the loops.
constexpr int loopChannelCount = 2;
constexpr platform::Milliseconds muteFadeTime{500};

} // namespace

Sound::Sound(platform::Audio& audio, story::GameState& state, const quarnel::BuildSettings& settings,
             platform::Log& log, ErrorReporter& errors)
    : audio_(audio), state_(state), settings_(settings), log_(log), errors_(errors) {}

void Sound::reserveChannels() {
    if (audio_.reserveChannels(loopChannelCount) != loopChannelCount)
        errors_.displayEpicErrorToNoneClients("ERROR: I could not reserve the two audio channels for the loops.");
}

void Sound::soundToggleMuteState() {
    // The flag goes first, as everything below reads it; the volume is back up before the unmute
    // sound is played.
    state_.set(story::Flag::_gameMuted, !soundIsMuted());
    log_.print(soundIsMuted() ? "MUTE: The game is MUTED:)" : "MUTE: The game can make NOISE!");
    soundFollowMuteState();
    if (!soundIsMuted())
        soundAudioOn();
}

void Sound::soundFollowMuteState() {
    audio_.setMasterVolume(soundIsMuted() ? 0 : 1);
    if (!soundIsMuted())
        return;
    audio_.fadeOutAll(muteFadeTime);
    // Forgetting the paths lets the same music start again after unmuting; otherwise start() would
    // take it for still playing and only set its volume. No loop restarts by itself.
    background_.currentlyPlaying.clear();
    cutScene_.currentlyPlaying.clear();
}

std::string Sound::soundGetMarkeAppropriateFileType(std::string_view path) const {
    // On Windows "quarnel/sound.click.mp3" becomes "quarnel/sound.click.ogg"; elsewhere the change
    // goes the other way.
    if (settings_.market == quarnel::Market::windows)
        return quarnel::replaceAll(std::string(path), ".mp3", ".ogg");
    return quarnel::replaceAll(std::string(path), ".ogg", ".mp3");
}

platform::AudioClipPointer Sound::soundLoad(std::string_view path) {
    return reportIfMissing(audio_.load(soundGetMarkeAppropriateFileType(path)), "soundLoad", path);
}

platform::AudioClipPointer Sound::soundStream(std::string_view path) {
    return reportIfMissing(audio_.stream(soundGetMarkeAppropriateFileType(path)), "soundStream", path);
}

platform::AudioClipPointer Sound::reportIfMissing(platform::AudioClipPointer clip, std::string_view operation,
                                                  std::string_view path) {
    if (!clip)
        errors_.displayEpicErrorToNoneClients(
            fmt::format("Error: I cannot quarnel.{} on (OGG or MP3 missing?) {}", operation, path));
    return clip;
}

std::optional<int> Sound::playLoadedFile(const platform::AudioClipPointer& clip, platform::Repeat repeat) {
    if (soundIsMuted())
        return std::nullopt;
    const auto channel = audio_.play(clip, {.repeat = repeat});
    if (channel)
        audio_.setVolume(*channel, 1);
    return channel;
}

void Sound::playOnce(const platform::AudioClipPointer& clip, const std::string& errorIfMissing) {
    if (clip)
        playLoadedFile(clip);
    else
        errors_.displayEpicErrorToNoneClients(errorIfMissing);
}

void Sound::soundFile(std::string_view path) {
    if (soundIsMuted())
        return;
    log_.print(fmt::format("SOUND: {}", path));
    playOnce(soundLoad(path), fmt::format("Error: quarnel.sound = function NO SUCH FILE{}", path));
}

void Sound::soundOfItem(story::Item item) {
    // An item without a sound path stays silent and is not reported.
    const auto path = story::soundPath(item);
    if (path && !soundIsMuted())
        playOnce(soundLoad(*path),
                 fmt::format("Error: soundOfItem function missing file {} for item {}", *path, info(item).key));
}

void Sound::soundNote() {
    if (settings_.features.useNotes)
        play(notes_);
}

void Sound::soundCameraClick() {
    if (settings_.features.useCamera)
        play(cameraClick_);
}

void Sound::play(FixedEffect& effect) {
    if (soundIsMuted())
        return;
    // A failed load leaves the clip null, so it is tried anew at the next play.
    if (!effect.clip)
        effect.clip = soundLoad(effect.path);
    playOnce(effect.clip, fmt::format("Error: quarnel.{} can't load file!", effect.operation));
}

void Sound::start(Loop& loop, std::string_view path, float volume) {
    if (soundIsMuted())
        return;
    if (path != loop.currentlyPlaying) {
        loop.currentlyPlaying = path;
        audio_.stop(loop.channel);
        audio_.play(soundStream(path), {.channel = loop.channel, .repeat = platform::Repeat::forever});
    }
    // A volume outside 0 to 1 becomes full, not the nearest limit: -0.5 and 1.5 both give 1.
    audio_.setVolume(loop.channel, volume < 0 || volume > 1 ? 1 : volume);
}

void Sound::fadeOut(Loop& loop, platform::Milliseconds time) {
    // The path is forgotten at once, so asking for it during the fade starts it afresh.
    loop.currentlyPlaying.clear();
    audio_.fadeOut(loop.channel, time);
}

} // namespace core
