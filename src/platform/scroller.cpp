#include "platform/scroller.h"

#include "platform/stage.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr float wheelStep = 90;
constexpr float barWidth = 6;
constexpr float shortestBar = 40;
constexpr Color barColor = Color::white(0.35F);

/// A drag throws what it moved in its last 100 ms, over all of those 100 ms: a finger that rests before it lifts throws
/// nothing, and moves that arrive all at once do not make a flick look faster than the finger was.
constexpr Milliseconds throwWindow{100};
/// In units a millisecond. However hard the flick, it glides about two rows of the inventory on.
constexpr float fastestThrow = 2;
/// The milliseconds in which gliding slows to about a third.
constexpr float glideTime = 325;
constexpr float restingSpeed = 0.02F;
/// Content that is slower than this is as good as still, and can be tapped.
constexpr float catchingSpeed = 0.2F;

} // namespace

Scroller::Scroller(Stage& stage, DisplayObject& view, ScrollBar bar)
    : timers_(stage.timers()), viewSize_(view.size()), content_(stage.group()) {
    if (bar == ScrollBar::shown)
        bar_ = stage.rect({}, barColor);
    bar_.setAnchor({1, 0});
    view.insert(content_);
    view.insert(bar_);
}

void Scroller::setContentHeight(float height) {
    contentHeight_ = height;
    moveTo(offset_);
}

void Scroller::scrollTo(float offset) {
    gliding_.cancel();
    speed_ = 0;
    moveTo(offset);
}

bool Scroller::grab() {
    const bool wasInFlight = std::abs(speed_) > catchingSpeed;
    scrollTo(offset_);
    recentSteps_ = {{timers_.now(), 0}};
    return wasInFlight;
}

void Scroller::drag(float distance) {
    forgetOldSteps();
    recentSteps_.push_back({timers_.now(), distance});
    moveTo(offset_ + distance);
}

void Scroller::release() {
    forgetOldSteps();
    if (recentSteps_.size() < 2)
        return;
    recentSteps_.pop_front();
    float distance = 0;
    for (const Step& step : recentSteps_)
        distance += step.distance;
    speed_ = std::clamp(distance / static_cast<float>(throwWindow.count()), -fastestThrow, fastestThrow);
    gliding_ = timers_.everyFrame([this](Milliseconds elapsed) { glide(elapsed); });
}

void Scroller::wheel(float notches) {
    scrollTo(offset_ + notches * wheelStep);
}

void Scroller::moveTo(float offset) {
    const float range = std::max(0.F, contentHeight_ - viewSize_.height);
    offset_ = std::clamp(offset, 0.F, range);
    content_.setY(-offset_);

    const float barLength = range > 0 ? std::max(shortestBar, viewSize_.height * viewSize_.height / contentHeight_) : 0;
    bar_.setSize({barWidth, barLength});
    bar_.setPosition({viewSize_.width, range > 0 ? (viewSize_.height - barLength) * offset_ / range : 0});
    if (onMoved_)
        onMoved_();
}

void Scroller::glide(Milliseconds elapsed) {
    const float kept = std::exp(-static_cast<float>(elapsed.count()) / glideTime);
    const float target = offset_ + speed_ * glideTime * (1 - kept);
    speed_ *= kept;
    const bool isAtAnEnd = target <= 0 || target >= contentHeight_ - viewSize_.height;
    if (isAtAnEnd || std::abs(speed_) < restingSpeed)
        scrollTo(target);
    else
        moveTo(target);
}

void Scroller::forgetOldSteps() {
    while (!recentSteps_.empty() && recentSteps_.front().time < timers_.now() - throwWindow)
        recentSteps_.pop_front();
}

} // namespace platform
