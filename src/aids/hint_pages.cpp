/*
 * Builds a full-screen page for one hint, with a heading, a text beside a picture, and buttons to
 * leave, go on or rate. Every part on show is held in one vector, so clearing it takes the whole
 * page down. Going on runs doHints again with the next number, which replaces the page rather than
 * stacking another on it.
 */
#include "aids/hint_pages.h"

#include "aids/checklist.h"
#include "quarnel/outside_links.h"
#include "story/hint_table.h"

#include <fmt/core.h>

namespace aids {

using core::centre;
using core::HorizontalPlace;
using core::VerticalPlace;
using platform::Align;

namespace {

constexpr story::MessageId titleText = 557;
constexpr story::MessageId nextText = 18;
constexpr story::MessageId lastText = 19;

constexpr float bandAlpha = 0.8F;
constexpr float titleBandHeight = 85;
constexpr float titleBandY = 100;
constexpr float titleY = 90;
constexpr float titleSize = 40;
constexpr float subtitleGap = 10;
constexpr float subtitleSize = 26;

constexpr float hintY = centre.y - 20;
constexpr platform::Size column{512, 288};
constexpr float gap = 30;
constexpr float hintSize = 36;

constexpr platform::Size buttonSize{340, 100};
constexpr float buttonFontSize = 32;
constexpr float buttonsAboveBottom = 120;
constexpr float rateButtonScale = 0.7F;
constexpr float rateButtonMargin = 10;

} // namespace

// The page must lie between 1 and the number of hints; at() throws for others. The background is
// added first so that the rest lies over it, and it swallows touches so that they don't reach what
// is beneath.
void HintPages::doHints(const story::Objective& objective, std::size_t page) {
    checklist_.checklistHide();
    parts_.clear();
    add(display_.displayImageAtGameResolution("quarnelflexibles/hints.background.jpg")).swallowTouches();
    addHeading(objective, page);
    addHint(objective.hints.at(page - 1));
    addButtons(objective, page);
    display_.displayPushUpOverspillMasks();
}

void HintPages::addHeading(const story::Objective& objective, std::size_t page) {
    add(display_.createStockHorizontalBar(titleBandHeight, titleBandY)).setAlpha(bandAlpha);
    const std::string title =
        fmt::format("{} - {} / {}", messages_.messageGet(titleText), page, objective.hints.size());
    // The height is read at once because add returns a reference into the vector, which the next
    // add may invalidate. The description is placed from it, so a title that wraps pushes it down:
    // a height of 40 gives 90 + 20 + 10 = 120.
    const float titleHeight =
        add(display_.text({.text = title, .size = titleSize, .width = core::width / 2, .align = Align::center},
                          {centre.x, titleY}))
            .height();
    add(display_.text({.text = messages_.messageGet(objective.descriptionLanguageID),
                       .size = subtitleSize,
                       .width = core::width / 2,
                       .align = Align::center,
                       .color = platform::Color::grey(0.8F)},
                      {centre.x, titleY + titleHeight / 2 + subtitleGap}));
}

void HintPages::addHint(story::HintId id) {
    // The ID must be one that findHint knows, as the result is dereferenced straight away.
    const story::Hint& hint = *story::findHint(id);
    // 30 + 256 = 286, which leaves each column's inner edge 30 from the middle of the screen.
    constexpr float fromMiddle = gap + column.width / 2;
    add(display_.createStockHorizontalBar(1.1F * column.height, hintY)).setAlpha(bandAlpha);
    add(display_.text(
        {.text = messages_.messageGet(hint.hintDescriptionLanguageID), .size = hintSize, .width = column.width},
        {centre.x - fromMiddle, hintY}));
    add(display_.image(hint.picturePath(), {centre.x + fromMiddle, hintY}));
}

void HintPages::addButtons(const story::Objective& objective, std::size_t page) {
    // The side is -1 for left and 1 for right, which puts the button's centre 30 + 170 = 200 from
    // the middle.
    const auto addToRow = [this](story::MessageId label, float side, std::function<void()> action) {
        auto& button = add(
            display_.createStockButton({messages_.messageGet(label), buttonSize, buttonFontSize, std::move(action)}));
        display_.displayFloatObject(button, VerticalPlace::bottom, HorizontalPlace::center, -buttonsAboveBottom,
                                    side * (gap + buttonSize.width / 2));
    };
    addToRow(story::word::exit, -1, [this] { parts_.clear(); });
    // Of three hints, page 1 offers the next, page 2 announces the last, and page 3 has no such
    // button. The action holds the objective by reference, so the objective must outlive the page.
    if (const std::size_t next = page + 1; next <= objective.hints.size())
        addToRow(next == objective.hints.size() ? lastText : nextText, 1,
                 [this, &objective, next] { doHints(objective, next); });

    auto& rate = add(
        display_.createStockButton({.label = messages_.messageGet(story::word::rate),
                                    .size = {rateButtonScale * buttonSize.width, rateButtonScale * buttonSize.height},
                                    .fontSize = rateButtonScale * buttonFontSize,
                                    .action = [this] {
                                        links_.openRateAppPrompting();
                                        parts_.clear();
                                    }}));
    display_.displayFloatObject(rate, VerticalPlace::bottom, HorizontalPlace::right, -rateButtonMargin,
                                -rateButtonMargin);
}

} // namespace aids
