#include "aids/objective_popup.h"

namespace aids {

using namespace std::chrono_literals;
using core::Milliseconds;

namespace {

constexpr story::MessageId titleText = 36;
constexpr story::MessageId descriptionText = 37;

/// This much of the panel stays beyond the edge, so that its end does not show when it overshoots.
constexpr float overhang = 250;
constexpr float margin = 30;
constexpr float indent = 20;
constexpr float panelAlpha = 0.95F;
constexpr float titleSize = 34;
constexpr float titleAboveCentre = 63;
constexpr float descriptionSize = 26;
constexpr float descriptionBelowCentre = 12;

constexpr Milliseconds slideTime = 1100ms;
constexpr Milliseconds restTime = 1500ms;
constexpr Milliseconds fadeTime = 1100ms;
constexpr Milliseconds panelLingers = 100ms;

} // namespace

void ObjectivePopup::show(story::MessageId objectiveDescription) {
    background_ = display_.image("quarnelflexibles/objective.popup.png");
    background_.setAlpha(panelAlpha);
    const float panelWidth = background_.width();
    const float startX = display_.visible().right() + panelWidth / 2 + overhang;
    const float restX = startX - 1.5F * panelWidth;
    const float y = display_.visible().center().y;
    background_.setPosition({startX, y});

    const float textWidth = panelWidth - overhang - 2 * margin;
    const std::string objective = messages_.messageGet(objectiveDescription);
    description_ = display_.text({.text = messages_.messageGet(descriptionText, {.yyyy = objective}),
                                  .size = descriptionSize,
                                  .width = textWidth},
                                 {startX, y + descriptionBelowCentre});
    title_ = display_.text({.text = messages_.messageGet(titleText),
                            .size = titleSize,
                            .width = textWidth,
                            .align = platform::Align::right},
                           {startX, y - titleAboveCentre});

    const auto slideAndFade = [this](core::DisplayObject& part, float x, Milliseconds lingers,
                                     std::function<void()> onGone) {
        part.setAnchor({0, 0.5F});
        part.animate({.time = display_.pace(slideTime), .easing = platform::Easing::outElastic, .x = x});
        part.animate({.time = display_.pace(fadeTime),
                      .delay = display_.pace(slideTime + restTime) + lingers,
                      .alpha = 0,
                      .onComplete = std::move(onGone)});
    };
    slideAndFade(description_, restX + margin + indent, 0ms, {});
    slideAndFade(title_, restX + margin + indent, 0ms, {});
    slideAndFade(background_, restX, panelLingers, [this] { deletePopupUI(); });
}

void ObjectivePopup::bringPopupToFront() {
    if (!background_)
        return;
    log_.print("OBJECTTIVE: pushing to front");
    core::raise(background_, title_, description_);
}

void ObjectivePopup::deletePopupUI() {
    background_.reset();
    title_.reset();
    description_.reset();
}

} // namespace aids
