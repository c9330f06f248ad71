/*
 * Keeps the icons circling by means of chained animations and one timer. An icon grows as it
 * enters from the left, rests in the middle, shrinks as it leaves to the right, and then drifts
 * back to the left to wait for its next turn. The end of an entry schedules that icon's exit, and
 * scheduling the exit also sets the timer for the next entry. gameIndexPointer_ tells whose turn
 * it is, and pause and resumeFrom let the showcase break into the loop and start it again.
 */
#include "quarnel/carousel/icon_cycle.h"

#include "platform/device.h"
#include "platform/stage.h"

namespace quarnel {

using namespace platform;

namespace {

constexpr int speedPercent = 60;

// A lower percentage makes everything quicker: 1200 becomes 720 ms and 2300 becomes 1380 ms.
constexpr Milliseconds paced(int baseMilliseconds) {
    return Milliseconds{baseMilliseconds * speedPercent / 100};
}

constexpr Milliseconds entryTime = paced(1200);
constexpr Milliseconds restTime = paced(1500);
constexpr Milliseconds exitTime = paced(2300);
// Counted from the end of an entry, not from the start of the exit. The icon rests for 900 ms, so
// the next one enters 480 ms after it has begun to leave, and the two overlap.
constexpr Milliseconds untilNextEntry = paced(2300);
/// For each icon but the two that are on their way in and out.
constexpr Milliseconds driftTimePerIcon = paced(3610);
constexpr Milliseconds handRestTime = paced(800);
constexpr Milliseconds handFadeTime = paced(400);

constexpr float offLeft = -500;
constexpr float offRight = contentSize.width + 500;
constexpr Point middle{contentArea.center().x, contentArea.center().y - 15};
constexpr float faint = 0.2F;
constexpr Point handTarget{712, 370};
constexpr Point handParked{2 * contentSize.width, 2 * contentSize.height};
/// The hand comes with one entry in this many.
constexpr int handOdds = 4;

} // namespace

IconCycle::IconCycle(Stage& stage, Device& dice, std::span<const CarouselGame> games, std::string_view handPicture,
                     std::function<void()> onEntry)
    : stage_(stage), dice_(dice), onEntry_(std::move(onEntry)), hand_(stage.image(handPicture)) {
    hidePoint();
    for (const CarouselGame& game : games) {
        DisplayObject& icon = icons_.emplace_back(stage.image(game.icon.string(), largeIcon));
        icon.setAlpha(0);
        icon.setPosition({offLeft, contentArea.center().y});
    }
}

void IconCycle::moveNextGameIcontoCenter() {
    DisplayObject& icon = icons_[gameIndexPointer_];
    icon.cancelTransitions(); // In a long list it is still drifting back.
    icon.setPosition({offLeft, middle.y});
    icon.setSize(smallIcon);
    icon.setAlpha(faint);
    icon.toFront();
    icon.animate({.time = entryTime,
                  .easing = Easing::outQuad,
                  .x = middle.x,
                  .width = largeIcon.width,
                  .height = largeIcon.height,
                  .alpha = 1,
                  .onComplete = [this] { moveGameIconOffScreenWithDelay(restTime); }});

    // The first entry brings the hand whatever number is drawn. The hand takes as long as the
    // icon, so both arrive together.
    if (dice_.random(0, handOdds - 1) == handOdds - 1 || isFirstEntry_)
        point();
    isFirstEntry_ = false;
    // This comes after the icon and the hand have been raised, so that whatever the callback
    // raises ends up above both.
    onEntry_();
}

void IconCycle::moveGameIconOffScreenWithDelay(Milliseconds pause) {
    DisplayObject& icon = icons_[gameIndexPointer_];
    icon.animate({.time = exitTime,
                  .delay = pause,
                  .easing = Easing::inQuad,
                  .x = offRight,
                  .width = smallIcon.width,
                  .height = smallIcon.height,
                  .alpha = faint});
    // The drift waits until the exit is over, so the two never steer x at once. With five icons it
    // takes 3 * 2166 = 6498 ms. Each further icon adds 2166 ms to the drift but only 1380 + 720 =
    // 2100 ms to the wait, which is why a long list catches up with it.
    icon.animate({.time = driftTimePerIcon * (std::ssize(icons_) - 2), .delay = pause + exitTime, .x = offLeft});

    gameIndexPointer_ = (gameIndexPointer_ + 1) % icons_.size();
    nextGameIconStartEvent_ = stage_.timers().after(untilNextEntry, [this] { moveNextGameIcontoCenter(); });
}

// The hand is moved away at once, and its fade is started only after the cancelling, which would
// otherwise stop that too.
void IconCycle::pause() {
    nextGameIconStartEvent_.cancel();
    hidePoint();
    stage_.cancelAllTransitions();
    resetPoint();
}

// The empty pause skips the rest in the middle; the next entry still follows after 1380 ms.
void IconCycle::resumeFrom(std::size_t index) {
    gameIndexPointer_ = index;
    moveGameIconOffScreenWithDelay({});
}

void IconCycle::point() {
    hand_.toFront();
    hand_.animate(
        {.time = entryTime, .x = handTarget.x, .y = handTarget.y, .alpha = 1, .onComplete = [this] { resetPoint(); }});
}

void IconCycle::hidePoint() {
    hand_.setPosition(handParked);
}

void IconCycle::resetPoint() {
    hand_.animate({.time = handFadeTime, .delay = handRestTime, .alpha = 0, .onComplete = [this] { hidePoint(); }});
}

} // namespace quarnel
