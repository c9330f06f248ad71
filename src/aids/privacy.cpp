/*
 * Builds a viewer out of a dim backdrop, the scrolling pages and a row of buttons, and holds it in
 * viewer_ for as long as it is open. The pages all exist at once, and turnTo() makes one of them
 * visible. Everything on screen belongs to viewer_, so resetting it is what closes the policy.
 * addPage(), addButton() and turnTo() use viewer_ unchecked and need show() to have filled it
 * first.
 */
#include "aids/privacy.h"

#include "story/common_messages.h"

#include <fmt/core.h>

namespace aids {

using core::HorizontalPlace;

namespace {

constexpr std::array<story::MessageId, 3> pageTexts{9084, 9238, 9239};
constexpr story::MessageId pageLabel = 9240;

constexpr platform::Color dim = platform::Color::grey(0.1F, 0.9F);
// The 120 left free at the bottom hold the buttons, which reach 25 + 70 = 95 up from the edge.
constexpr platform::Rect pageArea{60, 0, core::width - 120, core::height - 120};
constexpr float textWidth = core::width - 180;
constexpr float textSize = 32;

constexpr platform::Size buttonSize{180, 70};
constexpr float closeFontSize = 26;
constexpr float pageFontSize = 22;
constexpr float buttonsAboveBottom = 25;
constexpr float buttonsFromSide = 50;
// Buttons 180 wide at this pitch have gaps of 20. The three page buttons are offset by 50, 250 and
// 450 from the left.
constexpr float pageButtonPitch = 200;

constexpr core::Milliseconds closingTime{200};

} // namespace

void Privacy::show() {
    if (!makePolicyAvailalbe)
        return;
    // Assigning a new Viewer drops one that is still open, so pages and buttons do not pile up.
    viewer_ = Viewer{.eventObject = display_.stage().rect(platform::contentSize, dim)};
    viewer_->eventObject.setPosition(core::centre);
    viewer_->eventObject.swallowTouches();

    for (const story::MessageId text : pageTexts)
        addPage(text);
    // Has to follow the loop, since it sets the alpha of pages that exist by then.
    turnTo(0);

    addButton(messages_.messageGet(story::word::close), closeFontSize, HorizontalPlace::right, -buttonsFromSide,
              [this] { hide(); });
    for (std::size_t page = 0; page < pageTexts.size(); ++page)
        addButton(fmt::format("{} {}", messages_.messageGet(pageLabel), page + 1), pageFontSize, HorizontalPlace::left,
                  buttonsFromSide + static_cast<float>(page) * pageButtonPitch, [this, page] { turnTo(page); });
}

void Privacy::addPage(story::MessageId text) {
    platform::ScrollView& page = viewer_->pages.emplace_back(display_.stage(), pageArea.size());
    page.setPosition(pageArea.center());

    // A page can be as long as it needs to be, so its text is not scaled to suit the language.
    core::DisplayObject words = display_.stage().text(
        {.text = messages_.messageGet(text), .font = display_.font(), .size = textSize, .width = textWidth});
    // Anchored at its top left corner, so that a longer text grows downwards.
    words.setAnchor({0, 0});
    page.adopt(std::move(words));
}

void Privacy::addButton(std::string label, float fontSize, HorizontalPlace side, float dx,
                        std::function<void()> action) {
    auto& button = viewer_->buttons.emplace_back(
        display_.createStockButton({std::move(label), buttonSize, fontSize, std::move(action)}));
    display_.displayFloatObject(button, core::VerticalPlace::bottom, side, -buttonsAboveBottom, dx);
}

void Privacy::turnTo(std::size_t page) {
    for (std::size_t index = 0; index < viewer_->pages.size(); ++index)
        viewer_->pages[index].setAlpha(index == page ? 1 : 0);
}

void Privacy::hide() {
    // A second press while the timer runs changes nothing, so it cannot put off the closing.
    if (viewer_ && !viewer_->closing.isPending())
        viewer_->closing = display_.stage().timers().after(closingTime, [this] { killUI(); });
}

void Privacy::pushForward() {
    if (!viewer_)
        return;
    // Backdrop, then pages, then buttons: in another order the backdrop would cover the rest.
    viewer_->eventObject.toFront();
    for (auto& page : viewer_->pages)
        page.toFront();
    for (auto& button : viewer_->buttons)
        button.toFront();
}

} // namespace aids
