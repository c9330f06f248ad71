#pragma once

#include "story/yard.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace story {

/// A tap with something in hand, and what should come of it. Nought stands for no message and no objective.
struct Tap {
    ViewId view;
    LinkId link;
    Item holding;
    MessageId says;
    ObjectiveId completes = 0;
    ViewId leadsTo = view;
};

/// Plays taps on the rules alone, link by link, from a new game on.
class TapScript : public testing::Test {
protected:
    void play(const std::vector<Tap>& taps) {
        for (const Tap& tap : taps) {
            SCOPED_TRACE(testing::Message() << "tap " << &tap - taps.data() << " on link " << tap.link);
            check(tap);
        }
    }

    const Yard yard_;
    GameState state_;

private:
    void check(const Tap& tap) {
        const auto& links = yard_.views().at(tap.view).links;
        const auto link = std::ranges::find(links, tap.link, &Link::id);
        ASSERT_TRUE(link != links.end() && link->isOpen(state_));

        // Found but not restored, so that nothing can be used again once it has been used up.
        state_.setFound(tap.holding, true);
        state_.itemEquipedSet(tap.holding);
        state_.viewSet(tap.view);

        MessageId said = 0;
        ObjectiveId completed = 0;
        link->actions.run(state_, [&](const Effect& effect) {
            if (const auto* message = std::get_if<effect::Message>(&effect))
                said = message->id;
            if (const auto* objective = std::get_if<effect::Objective>(&effect))
                completed = objective->id;
        });
        EXPECT_EQ(said, tap.says);
        EXPECT_EQ(completed, tap.completes);
        EXPECT_EQ(state_.viewGet(), tap.leadsTo);
    }
};

} // namespace story
