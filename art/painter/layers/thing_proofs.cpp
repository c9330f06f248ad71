#include "layers/proofs.h"

#include <fmt/format.h>

namespace painter {
namespace {

/// A story thing that is seen over fewer points than this is too small to tell how it looks.
constexpr int leastPointsSeen = 30;

using Shown = std::map<const StoryThing*, std::set<std::string>>;

/// The story things that a look shows, as the models mark them and the stage says.
Shown thingsIn(const Probe& probe) {
    Shown shown;
    for (const auto& [name, points] : probe.depictions()) {
        if (const auto depiction = depictionIn(name); depiction && points >= leastPointsSeen) {
            shown[depiction->first].insert(depiction->second);
        }
    }
    for (const auto& [name, look] : probe.remarks().depicted) {
        shown[&storyThingNamed(name)] = {look};
    }
    for (const auto& [name, reason] : probe.remarks().thingsExcused) {
        shown.erase(&storyThingNamed(name));
    }
    return shown;
}

/// When, along the story, the thing looks as it does in a state: from the last flag that it follows and that is set,
/// until the first after that which is not.
std::string whenItIs(const StoryThing& thing, const story::GameState& state) {
    const auto last = std::ranges::find_if(thing.follows.rbegin(), thing.follows.rend(),
                                           [&](story::Flag flag) { return state.get(flag); });
    const auto next =
        std::ranges::find_if(last.base(), thing.follows.end(), [&](story::Flag flag) { return !state.get(flag); });
    std::vector<std::string> bounds;
    if (last != thing.follows.rend()) {
        bounds.push_back(fmt::format("from {}", story::info(*last).name));
    }
    if (next != thing.follows.end()) {
        bounds.push_back(fmt::format("until {}", story::info(*next).name));
    }
    return fmt::format("{}", fmt::join(bounds, " "));
}

struct Mismatch {
    const StoryThing* thing;
    std::string drawn, truth;

    auto operator<=>(const Mismatch&) const = default;
};

} // namespace

Findings proveStoryThings(const Survey& survey, const History& history) {
    const story::View& view = survey.view;
    std::vector<Shown> shown(survey.looks.size());
    for (std::size_t look = 0; look < survey.looks.size(); ++look) {
        if (survey.probes[look]) {
            shown[look] = thingsIn(*survey.probes[look]);
        }
    }
    std::map<Mismatch, std::string> found;
    for (const story::GameState* state : history.statesSeeing(view)) {
        const OverlaySet overlays = shownIn(view, *state);
        const std::size_t look = std::ranges::find(survey.looks, overlays, &Look::shown) - survey.looks.begin();
        if (look == survey.looks.size()) {
            continue;
        }
        // A stage may piece a thing together from several states, each in its own overlay's box.
        for (const auto& [thing, looks] : shown[look]) {
            const std::string truth = thing->lookIn(*state);
            const std::string drawn = fmt::format("{}", fmt::join(looks, " and as "));
            if (!looks.contains(truth) && !found.contains({thing, drawn, truth})) {
                const std::string shows =
                    fmt::format("shows {} as {} (showing {})", thing->name, drawn, pictureNumbers(view, overlays));
                found[{thing, drawn, truth}] =
                    thing->follows.empty()
                        ? fmt::format("{}, but every view shows it as {}: draw it so", shows, truth)
                        : fmt::format("{}, but the story has it as {} ({}): give the view overlays that follow it, or "
                                      "frame or dress the view so that it is out of sight",
                                      shows, truth, whenItIs(*thing, *state));
            }
        }
    }
    Findings findings;
    for (const auto& [mismatch, finding] : found) {
        findings.push_back(finding);
    }
    return findings;
}

} // namespace painter
