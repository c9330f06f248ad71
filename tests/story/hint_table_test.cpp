/*
 * Holds the hint table against the yard, the objectives and the photo windows. `ringedLink` turns
 * a hint into the link it points at, and each test then asks whether that link does what the hint
 * promises.
 */
#include "story/hint_table.h"
#include "story/objective_table.h"
#include "story/photos.h"
#include "story/yard.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace story {
namespace {

// Null both for a hint without a spot and for a spot that no link of the view has, so callers
// compare with `hint.spot`. The result points into `yard`. An unknown view makes `at` throw.
const Link* ringedLink(const Yard& yard, const Hint& hint) {
    const auto& links = yard.views().at(hint.view).links;
    const auto link = std::ranges::find(links, hint.spot, [](const Link& each) { return std::optional(each.id); });
    return link == links.end() ? nullptr : &*link;
}

TEST(HintTable, RingsALinkOfItsViewAndOnAnItemPageOneThatPicksSomethingUp) {
    const Yard yard;
    for (const Hint& hint : hints()) {
        SCOPED_TRACE(hint.hintImage);
        const Link* link = ringedLink(yard, hint);
        ASSERT_EQ(link != nullptr, hint.spot.has_value());
        if (link && hint.hintImage.ends_with("Item.jpg")) {
            EXPECT_FALSE(allOf<effect::PickUp>(link->actions).empty());
        }
    }
}

TEST(HintTable, LastPageShowsWhereTheObjectiveIsCompleted) {
    // Three are met by walking somewhere, and the engine's page shows the first of its two places.
    constexpr std::array shownElsewhere{343, 358, 367, 401};
    const Yard yard;
    for (const Objective& objective : objectives()) {
        if (objective.hints.empty() || std::ranges::count(shownElsewhere, objective.id))
            continue;
        // `back()` needs a page, hence the skip of empty lists above.
        const Hint* hint = findHint(objective.hints.back());
        ASSERT_NE(hint, nullptr) << objective.id;
        SCOPED_TRACE(hint->hintImage);
        if (const Link* link = ringedLink(yard, *hint)) {
            EXPECT_TRUE(
                std::ranges::count(allOf<effect::Objective>(link->actions), objective.id, &effect::Objective::id));
        } else {
            // A last page without a ring must belong to a photo: some window for this objective
            // has to include the hint's view.
            EXPECT_TRUE(std::ranges::any_of(photoWindows(), [&](const PhotoWindow& window) {
                return window.objective == objective.id && std::ranges::count(window.views, hint->view);
            }));
        }
    }
}

} // namespace
} // namespace story
