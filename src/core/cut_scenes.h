#pragma once

#include "core/kit.h"
#include "story/cut_scene_table.h"

namespace quarnel {
class ParticleEffects;
}

namespace core {

/// Tells a piece of the story in full-screen frames. Each tap fades the next one in, and the last fades away over
/// the redrawn game.
class CutScenes {
public:
    /// The view's effects are stopped once the first frame hides it.
    CutScenes(const Kit& kit, quarnel::ParticleEffects& particleEffects);

    /// Refused while a frame of another scene is fading.
    void cutScenesShow(int number);
    void cutScenesShowIntro();

    [[nodiscard]] bool isPlayIntro() const {
        return cutScenesPlayIntroAtEachLoad() || !cutScenesHasIntroBeenViewewOnce();
    }
    [[nodiscard]] bool cutScenesHasIntroBeenViewewOnce() const {
        return state_.get(story::Flag::_introPlayedAtLeastOnceBefore);
    }
    [[nodiscard]] static bool cutScenesPlayIntroAtEachLoad() { return false; }
    [[nodiscard]] static int getIntroID() { return story::introCutScene; }
    [[nodiscard]] Milliseconds getFadeTimePerScene() const;

    /// True only while a frame fades, not while it waits for its tap.
    [[nodiscard]] bool cutScenesIsPlaying() const { return scene_ && scene_->fadeIsHappening; }

    /// A redraw is about to cover the stage. A scene that has not reached its last tap could never get it, so it ends.
    void endIfBuried();
    /// Ends a scene, wherever it is.
    void abandon();

private:
    struct Frame {
        DisplayObject image;
        DisplayObject bar;
        DisplayObject text;

        void fadeTo(float alpha, Milliseconds time);
    };

    struct Scene {
        DisplayObject eventObject;
        DisplayObject blackout;
        std::vector<Frame> frames;
        std::size_t current = 0;
        bool fadeIsHappening = false;
        bool isLeaving = false;
        platform::Timer endOfFade;
        platform::Timer effectsStop;
        platform::Timer catcherRemoval;
    };

    [[nodiscard]] Frame makeFrame(const story::CutSceneFrame& row);
    void fadeInCurrentFrame();
    void advance();
    void leave();
    void end();

    Display& display_;
    platform::Timers& timers_;
    platform::Log& log_;
    story::GameState& state_;
    Messages& messages_;
    Sound& sound_;
    Redraw& redraw_;
    ErrorReporter& errors_;
    quarnel::ParticleEffects& particleEffects_;
    std::optional<Scene> scene_;
};

} // namespace core
