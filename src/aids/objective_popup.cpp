#include "aids/objective_popup.h"

#include <algorithm>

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
/// The gear in the panel's top left corner reaches 75 in. The title is set against the right end of its box, which
/// begins no nearer the panel's left edge than this.
constexpr float titleClearOfGear = 110;
constexpr float descriptionSize = 26;
constexpr float descriptionBelowCentre = 12;
/// The green band across the panel's top ends this far down, and the dark recess under it this far. The description
/// keeps a little inside what lies between.
constexpr float bandBottom = 62;
constexpr float recessBottom = 180;
constexpr float recessPadding = 3;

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

    const float textLeft = margin + indent;
    const float textWidth = panelWidth - overhang - 2 * margin;
    // The title keeps its right end where the description's lines end, and slides as they do.
    const float titleShift = titleClearOfGear - textLeft;
    const float descriptionMiddle = background_.height() / 2 + descriptionBelowCentre;
    const float descriptionHeight =
        2 * (std::min(descriptionMiddle - bandBottom, recessBottom - descriptionMiddle) - recessPadding);
    const std::string objective = messages_.messageGet(objectiveDescription);
    description_ = display_.text({.text = messages_.messageGet(descriptionText, {.yyyy = objective}),
                                  .size = descriptionSize,
                                  .width = textWidth,
                                  .height = descriptionHeight,
                                  .verticalAlign = platform::VerticalAlign::middle},
                                 {startX, y + descriptionBelowCentre});
    title_ = display_.text({.text = messages_.messageGet(titleText),
                            .size = titleSize,
                            .width = textWidth - titleShift,
                            .align = platform::Align::right},
                           {startX + titleShift, y - titleAboveCentre});

    const auto slideAndFade = [this](core::DisplayObject& part, float x, Milliseconds lingers,
                                     std::function<void()> onGone) {
        part.setAnchor({0, 0.5F});
        part.animate({.time = display_.pace(slideTime), .easing = platform::Easing::outElastic, .x = x});
        part.animate({.time = display_.pace(fadeTime),
                      .delay = display_.pace(slideTime + restTime) + lingers,
                      .alpha = 0,
                      .onComplete = std::move(onGone)});
    };
    slideAndFade(description_, restX + textLeft, 0ms, {});
    slideAndFade(title_, restX + textLeft + titleShift, 0ms, {});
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
