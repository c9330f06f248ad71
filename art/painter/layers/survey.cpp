/*
 * Stages the looks of a view and probes the scenes, keeping looks, scenes and probes in step by
 * index. A missing probe is passed over by the queries, so they also work on a quick survey.
 */
#include "layers/survey.h"

#include "layers/plan.h"
#include "render/parallel.h"

namespace painter {

Survey::Survey(const Studio& studio, const story::View& surveyed, const StageFunction& set, Extent extent)
    : view(surveyed), looks(studio.history.looks(view)), scenes(looks.size()), probes(looks.size()) {
    const std::size_t usual = std::ranges::count(looks, Look::Met::Usually, &Look::met);
    // These are the first look, the preferred one and one halfway through the count of usual
    // looks; the set merges any that coincide.
    const std::set<std::size_t> few{0, byPreference(looks).front(), usual / 2};
    Workshop workshop;
    for (std::size_t index = 0; index < looks.size(); ++index) {
        if (extent == Extent::Whole || few.contains(index)) {
            scenes[index].emplace(studio, workshop, view, looks[index], set);
        }
    }
    // Staging runs in sequence with one shared workshop; only probing is parallel, and each task
    // fills just its own slot.
    inParallel(static_cast<int>(looks.size()), [&](int index) {
        if (scenes[index]) {
            probes[index].emplace(*scenes[index]);
        }
    });
}

const Probe* Survey::probeShowing(OverlaySet shown) const {
    const std::size_t index = std::ranges::find(looks, shown, &Look::shown) - looks.begin();
    return index < looks.size() && probes[index] ? &*probes[index] : nullptr;
}

bool Survey::excuses(int id) const {
    return std::ranges::any_of(probes,
                               [&](const auto& probe) { return probe && probe->remarks().excused.contains(id); });
}

} // namespace painter
