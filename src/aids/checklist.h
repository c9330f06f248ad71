#pragma once

#include "aids/hint_pages.h"
#include "aids/notes.h"
#include "aids/objectives.h"
#include "core/alerts.h"
#include "core/kit.h"
#include "platform/table_view.h"

namespace quarnel {
class News;
}

namespace aids {

/// The list of objectives. It waits as a tab at the bottom of the screen and slides up over the view. Closing it draws
/// nothing: the view is still there beneath.
class Checklist {
public:
    /// The links are for the rating button of the hint pages.
    Checklist(const core::Kit& kit, core::Alerts& alerts, Objectives& objectives, ObjectivePopup& popup, Notes& notes,
              const quarnel::News& news, quarnel::Ads& ads, quarnel::OutsideLinks& links);

    void createChecklistIconAndBack();
    void bringListToFront() { core::raise(checklistBackground_, checklistTitle_, checklistIcon_); }

    void checklistShow();
    void checklistHide();

    /// Also while it slides.
    [[nodiscard]] bool isChecklistShowing() const { return phase_ != Phase::closed; }
    [[nodiscard]] bool canChecklistBeShown() const { return phase_ == Phase::closed; }
    [[nodiscard]] bool canChecklistBeHidden() const { return phase_ == Phase::open; }

private:
    enum class Phase { closed, sliding, open };

    void handleChecklistIconTouchEvent();
    void handleAllBackEvent();
    void transitionChecklistUp();
    void transitionChecklistDown();
    void returnToGame();
    void updateObjectiveList();
    void renderObjectiveTableRow(platform::TableRow& row);
    void handleObjectiveTableTouch(int rowId);
    [[nodiscard]] float openPanelY() const;

    core::Display& display_;
    platform::Log& log_;
    const quarnel::BuildSettings& settings_;
    story::GameState& state_;
    core::Messages& messages_;
    core::Alerts& alerts_;
    core::Redraw& redraw_;
    Objectives& objectives_;
    ObjectivePopup& popup_;
    Notes& notes_;
    const quarnel::News& news_;
    quarnel::Ads& ads_;
    HintPages hintPages_;

    Phase phase_ = Phase::closed;
    core::DisplayObject checklistBackground_;
    core::DisplayObject checklistIcon_;
    core::DisplayObject checklistTitle_;
    core::DisplayObject eventObject_;
    platform::TableView objectiveTable_;
};

} // namespace aids
