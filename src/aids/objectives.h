#pragma once

#include "aids/objective_popup.h"
#include "story/objective_table.h"

namespace quarnel {
class Ads;
class CallHome;
} // namespace quarnel

namespace aids {

/// Tells how far the objectives have got, and shows those that are completed. The story's milestones, which an
/// announcement moves on, are run by the scenes between the two steps of showing one.
class Objectives {
public:
    enum class Popup { shown, none };

    Objectives(platform::Log& log, const story::GameState& state, core::Sound& sound, ObjectivePopup& popup,
               quarnel::CallHome& callHome, quarnel::Ads& ads);

    /// The state of every objective, in the order of story::objectives().
    [[nodiscard]] std::vector<story::ObjectiveState> objectivesEvaluate() const;

    /// Logs that an objective is completed. The caller has set its flag before.
    void objectiveCompleted(story::ObjectiveId id);
    /// Shows the popup, or reports the end of the full game for the objective that ends it. The caller redraws
    /// afterwards.
    void objectiveShow(story::ObjectiveId id, Popup popup = Popup::shown);

private:
    platform::Log& log_;
    const story::GameState& state_;
    core::Sound& sound_;
    ObjectivePopup& popup_;
    quarnel::CallHome& callHome_;
    quarnel::Ads& ads_;
};

} // namespace aids
