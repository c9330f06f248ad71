/*
 * Loads the six arrow pictures and places them on the screen. The four side arrows are placed
 * once, in create(), while the up and back arrows go through displayAdjustArrowButtons(), which
 * can be called again whenever a speech bubble comes or goes. create() has to run first, as the
 * buttons are empty until then.
 */
#include "core/arrows.h"

namespace core {

using story::Arrow;

namespace {

constexpr float edgeMargin = 10;
constexpr float turnArrowsBelowMiddle = 200;
constexpr float shiftArrowsGap = 40;
/// Far enough to the right to clear the checklist's tab.
constexpr float upAndBackRightOfMiddle = 275;
constexpr float shareOfBubbleCleared = 0.8F;

} // namespace

void Arrows::create() {
    button(Arrow::left) = display_.image("quarnelflexibles/button.left.png");
    button(Arrow::leftShift) = display_.image("quarnelflexibles/button.left.shift.png");
    button(Arrow::right) = display_.image("quarnelflexibles/button.right.png");
    button(Arrow::rightShift) = display_.image("quarnelflexibles/button.right.shift.png");
    button(Arrow::up) = display_.image("quarnelflexibles/button.up.png");
    button(Arrow::back) = display_.image("quarnelflexibles/button.back.png");

    // Both arrows of a pair share one height and keep the same margin from opposite edges.
    const auto placePair = [this](Arrow left, Arrow right, float dy) {
        display_.displayFloatObject(button(left), VerticalPlace::center, HorizontalPlace::left, dy, edgeMargin);
        display_.displayFloatObject(button(right), VerticalPlace::center, HorizontalPlace::right, dy, -edgeMargin);
    };
    placePair(Arrow::left, Arrow::right, turnArrowsBelowMiddle);
    // Measured from the left arrow's picture, so that must be loaded by now. With a picture 100
    // high the offset is 200 - 50 - 40 = 110, which puts the shift arrows above the turn arrows.
    placePair(Arrow::leftShift, Arrow::rightShift,
              turnArrowsBelowMiddle - button(Arrow::left).height() / 2 - shiftArrowsGap);
    displayAdjustArrowButtons(std::nullopt);
}

void Arrows::displayAdjustArrowButtons(std::optional<float> bubbleHeight) {
    display_.displayFloatObject(button(Arrow::back), VerticalPlace::bottom, HorizontalPlace::center, -edgeMargin,
                                upAndBackRightOfMiddle);
    // A bubble 200 high moves the arrow to 160 from the top, so the two may overlap a little.
    // Without a bubble it sits at 10.
    display_.displayFloatObject(button(Arrow::up), VerticalPlace::top, HorizontalPlace::center,
                                bubbleHeight ? *bubbleHeight * shareOfBubbleCleared : edgeMargin,
                                upAndBackRightOfMiddle);
}

} // namespace core
