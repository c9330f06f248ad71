/*
 * Loads what the painter knows of the game and answers questions about its views: which ones some
 * words select, what a link is for, and which parts of the screen the controls take. Selection
 * reads the loaded yard, while the other two functions need only the link or view they are given.
 */
#include "staging/studio.h"

#include <algorithm>
#include <stdexcept>

namespace painter {

// Members are initialised in the order of their declaration, so `yard` and `assets` are ready for
// `layout` and `history`. The parameter has been moved from by then; use `assets`.
Studio::Studio(std::filesystem::path resourceFolder)
    : assets(std::move(resourceFolder)), layout(yard, assets), history(yard) {}

std::vector<const story::View*> Studio::views(const std::vector<std::string>& words) const {
    // Keyed by id, which sorts the result and keeps a view named by two words from appearing
    // twice.
    std::map<story::ViewId, const story::View*> named;
    for (const std::string& word : words.empty() ? std::vector<std::string>{"all"} : words) {
        // A word that is exactly an area's name selects that area alone, not others whose names
        // merely begin with it.
        const bool wholeName = std::ranges::count(yard.areas(), word) > 0;
        bool known = false;
        for (const auto& [id, view] : yard.views()) {
            if (word == "all" || word == std::to_string(id) ||
                (wholeName ? view.area == word : view.area.starts_with(word))) {
                named[id] = &view;
                known = true;
            }
        }
        if (!known) {
            throw std::runtime_error("there is no view or area " + word);
        }
    }
    std::vector<const story::View*> result;
    for (const auto& [id, view] : named) {
        result.push_back(view);
    }
    return result;
}

// The first kind that matches wins, in the order item, rabbit, flag, and only the first action of
// that kind counts. A link with none of them gets the default purpose, so all such links compare
// equal.
Purpose purposeOf(const story::Link& link) {
    using namespace story;
    if (const auto items = allOf<effect::PickUp>(link.actions); !items.empty()) {
        return {Purpose::Kind::Find, std::string(info(items.front().item).key)};
    }
    if (const auto rabbits = allOf<effect::Collectible>(link.actions); !rabbits.empty()) {
        return {Purpose::Kind::Find, "rabbit " + std::to_string(rabbits.front().number)};
    }
    if (const auto flags = allOf<change::Set>(link.actions); !flags.empty()) {
        const std::string name(info(flags.front().flag).name);
        return {name.starts_with("foundTMLogo") ? Purpose::Kind::Find : Purpose::Kind::Work, name};
    }
    return {};
}

std::vector<Region> controlsOf(const story::View& view) {
    constexpr Region mute{0, 80, 640, 720};
    constexpr Region inventory{1104, 1270, 616, 710};
    constexpr Region checklistTab{415, 865, 640, 720};
    // In the order of story::Arrow.
    constexpr std::array<Region, 6> arrows{{{10, 98, 516, 604},
                                            {1182, 1270, 516, 604},
                                            {871, 959, 10, 98},
                                            {10, 98, 440, 512},
                                            {1182, 1270, 440, 512},
                                            {871, 959, 622, 710}}};
    std::vector<Region> controls{mute, inventory, checklistTab};
    for (const story::Exit& exit : view.exits) {
        // The arrow's value is the index, so a change to the order of `story::Arrow` must be
        // repeated in the table.
        controls.push_back(arrows[static_cast<std::size_t>(exit.arrow)]);
    }
    return controls;
}

} // namespace painter
