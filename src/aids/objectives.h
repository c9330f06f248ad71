#pragma once

#include "aids/objective_popup.h"
#include "story/objective_table.h"
#include "story/rules/actions.h"

namespace quarnel {
class Ads;
class CallHome;
} // namespace quarnel

namespace aids {

/// Announces completed objectives, which is also what moves the story on.
class Objectives {
public:
    enum class Popup { shown, none };
    using RunActions = std::function<void(const story::Actions&)>;

    Objectives(platform::Log& log, const story::GameState& state, core::Sound& sound, ObjectivePopup& popup,
               quarnel::CallHome& callHome, quarnel::Ads& ads, RunActions runActions);

    /// The state of every objective, in the order of story::objectives().
    [[nodiscard]] std::vector<story::ObjectiveState> objectivesEvaluate() const;

    /// Runs the milestones that have become due, and shows the popup. The caller has set the objective's flag before,
    /// and redraws afterwards.
    void objectiveShowCompleted(story::ObjectiveId id, Popup popup = Popup::shown);

private:
    platform::Log& log_;
    const story::GameState& state_;
    core::Sound& sound_;
    ObjectivePopup& popup_;
    quarnel::CallHome& callHome_;
    quarnel::Ads& ads_;
    RunActions runActions_;
};

} // namespace aids
