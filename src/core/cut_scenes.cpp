/*
 * Plays a cut scene as a stack of frames that are all built at the start, unseen, and faded in one
 * by one as the player taps. One optional Scene holds the whole run: its sheets, frames, timers
 * and the flag that makes taps wait for a fade. Control passes from cutScenesShow through advance
 * to leave, which redraws the game and fades the last frame away over it. Finally end drops the
 * Scene and clears the flag that cutScenesShow set on redraw_.
 */
#include "core/cut_scenes.h"

#include "quarnel/gfx_particles/particle_effects.h"

#include <fmt/core.h>

namespace core {

using namespace std::chrono_literals;

namespace {

constexpr Milliseconds fadeTime = 2000ms;
constexpr Milliseconds ambienceFadeTime = 100ms;
constexpr Milliseconds pauseAfterFadeIn = 100ms;
constexpr Milliseconds pauseAfterFadeOut = 10ms;

constexpr float bandY = 0.8F * height;
constexpr float twoLineBandHeight = 90;
constexpr float oneLineBandHeight = 60;
constexpr float bandAlpha = 0.75F;
constexpr float textWidthPercent = 95;
constexpr float fontSize = 28;

} // namespace

// The bar goes to three quarters of the alpha asked for: 1 gives 0.75 and 0 gives 0, so the image
// shows through behind the text.
void CutScenes::Frame::fadeTo(float alpha, Milliseconds time) {
    image.animate({.time = time, .alpha = alpha});
    bar.animate({.time = time, .alpha = alpha * bandAlpha});
    text.animate({.time = time, .alpha = alpha});
}

CutScenes::CutScenes(const Kit& kit, quarnel::ParticleEffects& particleEffects)
    : display_(kit.display), timers_(kit.display.stage().timers()), log_(kit.log), state_(kit.state),
      messages_(kit.messages), sound_(kit.sound), redraw_(kit.redraw), errors_(kit.errors),
      particleEffects_(particleEffects) {}

Milliseconds CutScenes::getFadeTimePerScene() const {
    return display_.pace(fadeTime);
}

void CutScenes::cutScenesShowIntro() {
    if (isPlayIntro())
        cutScenesShow(getIntroID());
    else
        log_.print("CUTSCENE: You already played the intro or we don't have one on file.");
}

void CutScenes::cutScenesShow(int number) {
    // Between fades this test passes, so a new scene then takes the place of one that waits for
    // its tap.
    if (cutScenesIsPlaying())
        return log_.print("CUTSCENES: Still cutting off last cut scenes... not startig a new one");
    log_.print(fmt::format("CUTSCENES: Showing all cutscenes for ID: {}", number));

    const story::CutScene* content = story::findCutScene(number);
    if (!content) {
        errors_.displayEpicErrorToNoneClients(
            fmt::format("I was not able to load cutscene ID {} returning to game play.", number));
        end();
        return redraw_.displayImages();
    }

    if (!sound_.soundIsMuted()) {
        sound_.soundBackgroundMusicFadeOut(ambienceFadeTime);
        sound_.soundCutSceneMusic(content->musicToPlay);
    }
    // The catcher is made first, then the blackout, then the frames, so the blackout lies over the
    // catcher and the frames over both.
    scene_ = Scene{.eventObject = display_.touchCatcher([this] { advance(); }), .blackout = display_.blackSheet(0)};
    for (const story::CutSceneFrame& row : content->frames)
        scene_->frames.push_back(makeFrame(row));

    redraw_.disableNextDisplayImages = true;
    // Set at the start, so an intro that is broken off counts as played.
    if (number == getIntroID())
        state_.set(story::Flag::_introPlayedAtLeastOnceBefore);
    display_.displayPushUpOverspillMasks();
    fadeInCurrentFrame();
    // At full pace 2000 * 3 / 4 + 100 gives 1600 ms; in developer mode 500 * 3 / 4 + 100 gives 475
    // ms.
    scene_->effectsStop = timers_.after(getFadeTimePerScene() * 3 / 4 + pauseAfterFadeIn, [this] {
        particleEffects_.stopAndStartEmittersConditionally(quarnel::StopAll::yes);
    });
}

CutScenes::Frame CutScenes::makeFrame(const story::CutSceneFrame& row) {
    Frame frame{
        .image = display_.stage().image(row.picturePath(), platform::contentSize),
        .bar = display_.createStockHorizontalBar(row.twoLinesNeeded ? twoLineBandHeight : oneLineBandHeight, bandY,
                                                 Outline::none),
        .text = display_.text({.text = messages_.messageGet(row.message),
                               .size = fontSize,
                               .width = display_.convertPercentWidthToPixelLength(textWidthPercent)},
                              {centre.x, bandY}),
    };
    frame.image.setPosition(centre);
    if (frame.image.isMissingPicture())
        errors_.displayEpicErrorToNoneClients("ERROR: Failed to load image: " + row.picturePath());
    for (DisplayObject* part : {&frame.image, &frame.bar, &frame.text})
        part->setAlpha(0);
    return frame;
}

void CutScenes::fadeInCurrentFrame() {
    const Milliseconds time = getFadeTimePerScene();
    // Taps are ignored until the timer below clears this, 100 ms after the fade: 2100 ms at full
    // pace.
    scene_->fadeIsHappening = true;
    scene_->frames[scene_->current].fadeTo(1, time);
    scene_->blackout.animate({.time = time, .alpha = 1});
    scene_->endOfFade = timers_.after(time + pauseAfterFadeIn, [this] { scene_->fadeIsHappening = false; });
}

void CutScenes::advance() {
    // Also true all through the leaving fade, so a second tap cannot start leave() again.
    if (scene_->fadeIsHappening)
        return;
    if (scene_->current + 1 == scene_->frames.size())
        return leave();
    ++scene_->current;
    fadeInCurrentFrame();
}

void CutScenes::leave() {
    // The game is drawn before the fade begins, so that its ambience starts.
    Scene scene = std::move(*scene_);
    // With scene_ empty, endIfBuried finds nothing to abandon during the redraw, and a scene
    // started by the redraw can be told from this one.
    scene_.reset();
    scene.frames.erase(scene.frames.begin(), scene.frames.end() - 1);
    scene.blackout.reset();
    redraw_.displayImagesRegardless();
    if (scene_) // The view has a scene of its own to show.
        return;

    const Milliseconds time = getFadeTimePerScene();
    Frame& last = scene.frames.back();
    raise(scene.eventObject, last.image, last.bar, last.text);
    last.fadeTo(0, time);
    sound_.soundCutSceneMusicFadeOut(time);
    scene.fadeIsHappening = scene.isLeaving = true;
    // At full pace the catcher goes after 400 ms of the 2000, so it no longer holds touches back
    // while the frame is still fading.
    scene.catcherRemoval = timers_.after(time / 5, [this] { scene_->eventObject.reset(); });
    scene.endOfFade = timers_.after(time + pauseAfterFadeOut, [this] { end(); });
    // The timer callbacks look in scene_, so the scene has to be back there before they fire.
    scene_ = std::move(scene);
}

void CutScenes::endIfBuried() {
    // A leaving scene already lies over a redrawn game and ends by its own timer.
    if (scene_ && !scene_->isLeaving)
        abandon();
}

void CutScenes::abandon() {
    if (!scene_)
        return;
    sound_.soundCutSceneMusicFadeOut(getFadeTimePerScene());
    end();
}

void CutScenes::end() {
    log_.print("CUTSCENES: Done with the cut scenes.");
    scene_.reset();
    redraw_.disableNextDisplayImages = false;
}

} // namespace core
