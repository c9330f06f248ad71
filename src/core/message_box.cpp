/*
 * Puts together the pending message's speech bubble from a face, two end pieces and a middle piece
 * stretched between them, then lays the text over it. The left end is placed by the face's width
 * and the middle by both ends, so they must be made in that order. With no message pending, it
 * reports an error and leaves the parts as they are.
 */
#include "core/message_box.h"

#include <fmt/core.h>

namespace core {
namespace {

constexpr float fontSize = 28;
constexpr float padding = 15;
/// The bubble's tail takes some room on the left.
constexpr float tailIndent = 7;

} // namespace

void MessageBox::displayNPCMessageBox() {
    if (messages_.pending().empty())
        return errors_.displayEpicErrorToNoneClients("ERROR: trying to display an empty Message ");

    const auto atTop = [this](std::string_view name, HorizontalPlace side, float dx) {
        DisplayObject piece = display_.image(fmt::format("quarnelflexibles/message.board.{}.png", name));
        display_.displayFloatObject(piece, VerticalPlace::top, side, 0, dx);
        return piece;
    };
    npcIcon_ = atTop(fmt::format("expression.{}", messages_.expression()), HorizontalPlace::left, 0);
    bubbleLeft_ = atTop("left", HorizontalPlace::left, npcIcon_.width());
    bubbleRight_ = atTop("right", HorizontalPlace::right, 0);
    bubbleRepeater_ = atTop("repeat", HorizontalPlace::left, 0);

    const platform::Rect left = bubbleLeft_.bounds();
    const platform::Rect right = bubbleRight_.bounds();
    // Fills the gap between the ends: if the left one stops at 200 and the right one starts at
    // 900, it is 700 wide and centred on 550.
    bubbleRepeater_.setSize({right.x - left.right(), bubbleRepeater_.height()});
    bubbleRepeater_.setX((left.right() + right.x) / 2);

    textBox_ = display_.text({.text = messages_.pending(),
                              .size = fontSize,
                              .width = right.right() - left.x - 2 * padding - tailIndent,
                              .height = left.height - 2 * padding},
                             {(left.x + right.right()) / 2 + tailIndent, left.center().y});
    // Cleared last, because the text box and the error reports of expression() read it.
    messages_.clearPending();
}

} // namespace core
