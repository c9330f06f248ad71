/*
 * Slides a panel with the table of objectives up over the view and down again. The phase runs from
 * closed through sliding to open and back, and the guards on it turn away taps while a slide is
 * under way. createChecklistIconAndBack has to run first, because the panel's size decides where
 * things come to rest and how wide the table is. Opening refills the table, and the end of the
 * panel's own slide, not the title's or the table's, finishes each move. A tap on an objective's
 * row leads to an alert or to the hint pages, which hide the list themselves.
 */
#include "aids/checklist.h"

#include "quarnel/ads.h"
#include "quarnel/news/news.h"

#include <fmt/core.h>

#include <algorithm>

namespace aids {

using core::DisplayObject;
using core::HorizontalPlace;
using core::Milliseconds;
using core::VerticalPlace;
using platform::Color;
using story::ObjectiveState;

namespace {

namespace text {
constexpr story::MessageId title = 2;
constexpr story::MessageId notYetPrefix = 9;
constexpr story::MessageId alreadyDone = 33;
constexpr story::MessageId notYet = 34;
constexpr story::MessageId noHints = 547;
} // namespace text

constexpr float heightOfTapInImage = 60;
constexpr platform::Size tabSize{450, 80};
constexpr Color unseen = Color::white(0.01F);
constexpr float titleSize = 36;
/// The dark recess between the hazard stripes at the panel's top, and how far the title keeps from its ends.
constexpr float titleRecessWidth = 680;
constexpr float titleMargin = 20;
constexpr float titleBelowScreen = 100;
constexpr float openTitleY = 26;
constexpr float listShareOfPanel = 0.8F;
constexpr float listHeightPercent = 80;
constexpr float listBelowPanelCentre = 26;

constexpr float rowHeight = 70;
constexpr float spacerHeight = 30;
constexpr Color rowColor = Color::grey(0.25F, 0.9F);
constexpr float rowFontSize = 26;
constexpr float rowTextLeft = 100;
constexpr float rowIconX = 50;
constexpr platform::Size rowIconSize{75, 75};
/// How many objectives stay in sight above the first that can be worked on.
constexpr std::ptrdiff_t rowsOfContext = 2;

constexpr Milliseconds transitionInTime{300};
// A fifth of the opening time, 60 ms, so the panel leaves faster than it comes.
constexpr Milliseconds transitionOutTime = transitionInTime / 5;

void slide(DisplayObject& object, float y, Milliseconds time, std::function<void()> onComplete = {}) {
    object.animate({.time = time, .easing = platform::Easing::outElastic, .y = y, .onComplete = std::move(onComplete)});
}

std::string_view iconOf(ObjectiveState state) {
    if (state == ObjectiveState::unavailable)
        return "quarnel/checklist.unavailable.png";
    return state == ObjectiveState::available ? "quarnel/checklist.available.png" : "quarnel/checklist.completed.png";
}

void logHeading(platform::Log& log, std::string_view line) {
    for (const std::string_view part : {{}, {}, {"===="}, line})
        log.print(part);
}

} // namespace

Checklist::Checklist(const core::Kit& kit, core::Alerts& alerts, Objectives& objectives, ObjectivePopup& popup,
                     Notes& notes, const quarnel::News& news, quarnel::Ads& ads, quarnel::OutsideLinks& links)
    : display_(kit.display), log_(kit.log), settings_(kit.settings), state_(kit.state), messages_(kit.messages),
      alerts_(alerts), redraw_(kit.redraw), objectives_(objectives), popup_(popup), notes_(notes), news_(news),
      ads_(ads), hintPages_(kit.display, kit.messages, *this, links) {}

// The y of the panel's centre when open, which puts its top edge 60 above the top of the screen.
// Adding the screen height gives the closed place, where the same 60 stick out at the bottom as
// the tab. For a panel 900 high this is 390: open, the top edge is at 390 - 450 = -60, and closed,
// at 60 less than the screen height. It needs the background image to be loaded.
float Checklist::openPanelY() const {
    return checklistBackground_.height() / 2 - heightOfTapInImage;
}

void Checklist::createChecklistIconAndBack() {
    checklistBackground_ = display_.image("quarnel/checklist.background.png");
    checklistBackground_.setPosition({core::centre.x, core::height + openPanelY()});
    checklistBackground_.toBack();

    checklistIcon_ = display_.stage().rect(tabSize, unseen);
    display_.displayFloatObject(checklistIcon_, VerticalPlace::bottom, HorizontalPlace::center);
    checklistIcon_.onTouchDown([this](platform::Point) { handleChecklistIconTouchEvent(); });
    checklistIcon_.toBack();

    checklistTitle_ = display_.text({.text = messages_.messageGet(text::title),
                                     .size = titleSize,
                                     .width = titleRecessWidth - 2 * titleMargin,
                                     .align = platform::Align::center});
    display_.displayFloatObject(checklistTitle_, VerticalPlace::bottom, HorizontalPlace::center, titleBelowScreen);
}

void Checklist::handleChecklistIconTouchEvent() {
    log_.print("CHECKLIST ICON: Someone touched me.... ");
    checklistShow();
}

void Checklist::handleAllBackEvent() {
    if (canChecklistBeHidden())
        checklistHide();
}

// Does nothing unless the list is fully closed, so a second tap on the tab during the slide can't
// start another opening.
void Checklist::checklistShow() {
    if (!canChecklistBeShown())
        return;
    logHeading(log_, "CHECKLIST: Showing it.");
    ads_.adsIsInChecklist();
    redraw_.disableNextDisplayImages = true;
    // Made before the table is filled, which ends by raising the table to the front. Taps on rows
    // therefore reach the table, and taps beside it land here and close the list.
    eventObject_ = display_.touchCatcher([this] { handleAllBackEvent(); });
    transitionChecklistUp();
}

void Checklist::transitionChecklistUp() {
    phase_ = Phase::sliding;
    // Comes before the slides because the first call is what creates the table that they move.
    updateObjectiveList();
    display_.displayPushUpOverspillMasks();

    const Milliseconds time = display_.pace(transitionInTime);
    // The title takes four fifths of the panel's time: 240 ms when the panel takes 300.
    slide(checklistTitle_, openTitleY, time * 4 / 5);
    slide(objectiveTable_, openPanelY() + listBelowPanelCentre, time);
    // Only this slide carries a callback. Until it has run, the phase stays at sliding, so the
    // list can't be closed and its rows take no taps.
    slide(checklistBackground_, openPanelY(), time, [this] {
        phase_ = Phase::open;
        notes_.displayNotes(Notes::Location::checklist);
        ads_.adsShowIfEnoughTimeHasPassed();
    });
    popup_.bringPopupToFront();
    state_.set(story::Flag::seenObjectives);
    // Clears the notes as the slide begins; those that belong to the checklist are put up by the
    // callback above, once the panel has arrived.
    notes_.deleteNotes();
}

// Can be called in any phase, but acts only on an open list. The hint pages count on this: they
// call it for each page, and after the first page there is no open list left to hide.
void Checklist::checklistHide() {
    logHeading(log_, "CHECKLIST: hiding it.");
    if (!canChecklistBeHidden())
        return;
    transitionChecklistDown();
    notes_.deleteNotes(Notes::Location::checklist);
    ads_.adsIsNotInChecklist();
}

void Checklist::transitionChecklistDown() {
    phase_ = Phase::sliding;
    const Milliseconds time = display_.pace(transitionOutTime);
    slide(checklistTitle_, core::height + titleBelowScreen, time);
    slide(objectiveTable_, core::height + openPanelY(), time);
    slide(checklistBackground_, core::height + openPanelY(), time, [this] { returnToGame(); });
}

// Runs when the panel is down again. The touch catcher lives until this point, so it still covers
// the view while the panel slides away.
void Checklist::returnToGame() {
    log_.print("CHECKLIST: returning to game.");
    phase_ = Phase::closed;
    eventObject_.reset();
    redraw_.disableNextDisplayImages = false;
}

// Builds the table on first use and refills it at every opening, so that the rows match the
// current progress.
void Checklist::updateObjectiveList() {
    if (!objectiveTable_) {
        objectiveTable_ = platform::TableView(display_.stage(),
                                              {.size = {listShareOfPanel * checklistBackground_.width(),
                                                        display_.convertPercentHeightToPixelLength(listHeightPercent)},
                                               .onRowRender = [this](auto& row) { renderObjectiveTableRow(row); },
                                               .onRowTap = [this](int id) { handleObjectiveTableTouch(id); }});
        // Parks the new table below the screen, from where the first opening slides it in. Later
        // openings start from where the last closing left it.
        objectiveTable_.setPosition({core::centre.x, 1.5F * core::height});
    }

    objectiveTable_.deleteAllRows();
    for (const story::Objective& objective : story::objectives()) {
        objectiveTable_.insertRow({.id = objective.id, .height = rowHeight, .color = rowColor});
        // A spacer under each objective. Its negative ID marks it as no objective, which rendering
        // and tapping both test for; objective 7 gets the spacer -14. Objective IDs must therefore
        // be above 0.
        objectiveTable_.insertRow({.id = -2 * objective.id, .height = spacerHeight});
    }
    objectiveTable_.toFront();

    const auto states = objectives_.objectivesEvaluate();
    const auto next = std::ranges::find(states, ObjectiveState::available);
    // Keeps two earlier objectives in sight above the first available one, without going past the
    // start. If that one has index 5, topmost is 3; with index 1 it is 0. With none available the
    // list starts at the top.
    const std::ptrdiff_t topmost =
        next == states.end() ? 0 : std::max<std::ptrdiff_t>(next - states.begin() - rowsOfContext, 0);
    // Doubled because each objective fills two rows, its own and a spacer, so topmost 3 becomes
    // row 6.
    objectiveTable_.scrollToRow(2 * topmost);
}

// Draws an objective's row from its state at this moment, and leaves spacers blank. The row's
// group takes ownership of the label and the icon.
void Checklist::renderObjectiveTableRow(platform::TableRow& row) {
    if (row.id <= 0)
        return;
    const story::Objective& objective = story::objectiveWithId(row.id);
    const ObjectiveState state = objective.state(state_);
    const bool isUnavailable = state == ObjectiveState::unavailable;

    // Only unavailable objectives get the prefix and the darker grey; available and completed ones
    // differ by their icon alone.
    std::string line = isUnavailable ? messages_.messageGet(text::notYetPrefix) + ' ' : "";
    if (settings_.devMode)
        line += fmt::format("#{}: ", objective.id);
    line += messages_.messageGet(objective.descriptionLanguageID);

    const float y = row.size.height / 2;
    DisplayObject label = display_.text(
        {.text = line, .size = rowFontSize, .color = Color::grey(isUnavailable ? 0.61F : 0.82F)}, {rowTextLeft, y});
    // Anchors the label by the middle of its left edge, so lines of different length all start at
    // 100. The icon, 75 wide around 50, ends at 87.5 and leaves a gap of 12.5.
    label.setAnchor({0, 0.5F});
    row.group.adopt(std::move(label));

    DisplayObject icon = display_.stage().image(iconOf(state), rowIconSize);
    icon.setPosition({rowIconX, y});
    row.group.adopt(std::move(icon));
}

void Checklist::handleObjectiveTableTouch(int rowId) {
    // Drops taps on spacers, taps while the panel moves, and taps while the news is on the screen.
    if (rowId <= 0 || phase_ != Phase::open || news_.newsIsShowingOnScreen())
        return;
    log_.print("TAKING HIT ON ROW ITEM AS tap");

    const story::Objective& objective = story::objectiveWithId(rowId);
    const ObjectiveState state = objective.state(state_);
    if (state == ObjectiveState::unavailable) {
        alerts_.tell(text::notYet);
    } else if (state == ObjectiveState::completed) {
        alerts_.tell(text::alreadyDone);
    } else if (objective.hints.empty()) {
        alerts_.tell(text::noHints);
    } else {
        // Pages count from 1. doHints closes this list, so nothing here has to.
        hintPages_.doHints(objective, 1);
    }
}

} // namespace aids
