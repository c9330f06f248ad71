#pragma once

#include "core/display.h"
#include "story/objective_table.h"

namespace quarnel {
class OutsideLinks;
}

namespace aids {

class Checklist;

/// An objective's hints, a full screen for each, from a nudge to the very spot. They open from the checklist, which
/// owns them.
class HintPages {
public:
    HintPages(core::Display& display, core::Messages& messages, Checklist& checklist, quarnel::OutsideLinks& links)
        : display_(display), messages_(messages), checklist_(checklist), links_(links) {}

    /// Shows one page in place of the checklist or of the page before. The first is page 1.
    void doHints(const story::Objective& objective, std::size_t page);

private:
    core::DisplayObject& add(core::DisplayObject part) { return parts_.emplace_back(std::move(part)); }
    void addHeading(const story::Objective& objective, std::size_t page);
    void addHint(story::HintId id);
    void addButtons(const story::Objective& objective, std::size_t page);

    core::Display& display_;
    core::Messages& messages_;
    Checklist& checklist_;
    quarnel::OutsideLinks& links_;
    std::vector<core::DisplayObject> parts_;
};

} // namespace aids
