#pragma once

#include "core/error_reporter.h"
#include "platform/audio.h"
#include "quarnel/build_settings.h"
#include "quarnel/host.h"
#include "story/game_state.h"

namespace core {

/// All that the game lets the player hear: effects on any free channel, a view's ambience on channel 1, and music on
/// channel 2. While the game is muted nothing starts, and nothing is loaded for it.
class Sound final : public quarnel::Sounds {
public:
    static constexpr int backgroundChannelReservation = 1;
    static constexpr int cutSceneChannelReservation = 2;

    Sound(platform::Audio& audio, story::GameState& state, const quarnel::BuildSettings& settings, platform::Log& log,
          ErrorReporter& errors);

    /// Keeps effects off the two loops' channels.
    void reserveChannels();

    [[nodiscard]] bool soundIsMuted() const override { return state_.get(story::Flag::_gameMuted); }
    void soundToggleMuteState();
    /// Sets the master volume by the mute flag and, when it says muted, fades every channel out. For a flag that was
    /// changed by something else, such as a saved game that arrives late.
    void soundFollowMuteState();

    [[nodiscard]] std::string soundGetMarkeAppropriateFileType(std::string_view path) const;
    /// Both report a file that cannot be read, and return null.
    platform::AudioClipPointer soundLoad(std::string_view path) override;
    platform::AudioClipPointer soundStream(std::string_view path) override;
    /// Returns the channel, or nothing while muted.
    std::optional<int> playLoadedFile(const platform::AudioClipPointer& clip,
                                      platform::Repeat repeat = platform::Repeat::once) override;

    void soundFile(std::string_view path);
    void soundOfItem(story::Item item);
    void soundOfItemInHand() { soundOfItem(state_.itemEquipedGet()); }

    void soundClick() { play(click_); }
    void soundAudioOn() { play(unmuted_); }
    void soundMiss() { play(miss_); }
    void soundNote();
    void soundCameraClick();
    void soundObjectiveCompleted() { play(objectiveCompleted_); }

    /// Asking again for the path that is looping only changes its volume.
    void soundBackgroundMusic(std::string_view path, float volume = 1) { start(background_, path, volume); }
    void soundCutSceneMusic(std::string_view path, float volume = 1) { start(cutScene_, path, volume); }
    void soundBackgroundMusicFadeOut(platform::Milliseconds time) { fadeOut(background_, time); }
    void soundCutSceneMusicFadeOut(platform::Milliseconds time) { fadeOut(cutScene_, time); }

private:
    /// An effect that is heard so often that it stays loaded.
    struct FixedEffect {
        std::string_view operation;
        std::string_view path;
        platform::AudioClipPointer clip;
    };

    struct Loop {
        int channel;
        std::string currentlyPlaying;
    };

    void play(FixedEffect& effect);
    void playOnce(const platform::AudioClipPointer& clip, const std::string& errorIfMissing);
    void start(Loop& loop, std::string_view path, float volume);
    void fadeOut(Loop& loop, platform::Milliseconds time);
    platform::AudioClipPointer reportIfMissing(platform::AudioClipPointer clip, std::string_view operation,
                                               std::string_view path);

    platform::Audio& audio_;
    story::GameState& state_;
    const quarnel::BuildSettings& settings_;
    platform::Log& log_;
    ErrorReporter& errors_;

    Loop background_{backgroundChannelReservation};
    Loop cutScene_{cutSceneChannelReservation};
    FixedEffect click_{"soundClick", "quarnel/sound.click.mp3"};
    FixedEffect unmuted_{"soundAudioOn", "quarnel/sound.unmuted.mp3"};
    FixedEffect miss_{"soundMiss", "quarnel/sound.miss.mp3"};
    FixedEffect notes_{"soundNote", "quarnelflexibles/notes.sound.mp3"};
    FixedEffect cameraClick_{"soundCameraClick", "quarnelflexibles/camera.click.mp3"};
    FixedEffect objectiveCompleted_{"soundObjectiveCompleted", "quarnelflexibles/objective.completed.mp3"};
};

} // namespace core
