/*
 * Carries out stories that the walkthrough works out. One test gives every move to a running game
 * as touches, and closes and reopens that game from its save along the way. The other runs no
 * game: it takes careless stories in several orders and checks where they end and whether each
 * link they use has a spot to tap.
 */
#include "story/overloaded.h"
#include "support/test_game.h"
#include "walkthrough/walkthrough.h"

#include <gmock/gmock.h>

namespace {

using namespace story;
using support::TestGame;
using walkthrough::Manner;

// Turns each kind of input into the touches for it; a photo is taken by choosing the camera from
// the inventory.
void give(TestGame& game, const walkthrough::Input& input) {
    std::visit(Overloaded{
                   [&](Arrow arrow) { game.tapArrow(arrow); },
                   [&](LinkId link) { game.tapLink(link); },
                   [&](walkthrough::TakePhoto) { game.choose(Item::camera); },
               },
               input);
}

// The route comes first, then the item, then the move itself. The view is checked on both sides of
// the move, so that a wrong turn shows at the move that caused it and not many moves later.
void make(TestGame& game, const walkthrough::Move& move) {
    for (const walkthrough::Input& input : move.route)
        give(game, input);
    ASSERT_EQ(game.state().viewGet(), move.view);
    // An item that is already in the hand is not chosen again.
    if (move.holding && move.holding != game.state().itemEquipedGet()) {
        game.choose(*move.holding);
        game.settle();
    }
    give(game, move.input);
    game.settle();
    ASSERT_EQ(game.state().viewGet(), move.after.viewGet());
}

std::vector<ObjectiveId> openObjectives(const GameState& state) {
    std::vector<ObjectiveId> open;
    for (const Objective& objective : objectives())
        if (objective.state(state) != ObjectiveState::completed)
            open.push_back(objective.id);
    return open;
}

TEST(Playthrough, ANewGameCanBeFinishedWithEverythingFoundByTouchesAlone) {
    constexpr int movesBetweenBreaks = 37;
    const support::TempFolder home;
    std::optional<TestGame> game;
    const auto start = [&] {
        // emplace destroys the old game before it builds the new one, so the new one does not find
        // the folder still in use.
        game.emplace(support::GameOptions{.platform = {.home = home.path()}});
        game->pressPlay();
        game->settle();
    };

    start();
    int moves = 0;
    for (const walkthrough::Moment& moment : walkthrough::play(support::yard(), 1, Manner::thorough)) {
        // The last moment has no move after it.
        if (!moment.move)
            break;
        SCOPED_TRACE(testing::Message() << "move " << ++moves << " in view " << moment.move->view);
        // A failed ASSERT inside make leaves only make, so it has to be passed on here.
        ASSERT_NO_FATAL_FAILURE(make(*game, *moment.move));
        ASSERT_THAT(game->reportedErrors(), testing::IsEmpty());
        game->log.lines.clear();

        // Reopens the game after moves 37, 74, 111 and so on, and expects the whole state back.
        if (moves % movesBetweenBreaks == 0) {
            const GameState beforeQuitting = game->state();
            start();
            ASSERT_TRUE(game->state() == beforeQuitting);
        }
    }

    EXPECT_EQ(game->state().viewGet(), endView);
    EXPECT_THAT(openObjectives(game->state()), testing::IsEmpty());
    EXPECT_EQ(rabbits::countFound(game->state()), 35);
    EXPECT_TRUE(game->state().get(Flag::foundAllTMLogos));
}

class AnyOrder : public testing::TestWithParam<unsigned> {};

TEST_P(AnyOrder, ReachesTheEndThroughLinksThatCanBeTapped) {
    const auto moments = walkthrough::play(support::yard(), GetParam(), Manner::careless);
    EXPECT_EQ(moments.back().state.viewGet(), endView);
    // Only a step that secures a part can be left behind, and the rabbits.
    EXPECT_THAT(openObjectives(moments.back().state), testing::IsSubsetOf({360, 377, 431, allRabbitsObjective}));

    for (const walkthrough::Moment& moment : moments) {
        // Null for the last moment and for arrows and photos, which have no link to find.
        const auto* link = moment.move ? std::get_if<LinkId>(&moment.move->input) : nullptr;
        if (!link)
            continue;
        // The moment's state is from before the route was walked, so the copy is moved to the view
        // in which the link is tapped.
        GameState there = moment.state;
        there.viewSet(moment.move->view);
        EXPECT_TRUE(support::spotOf(*link, there)) << "link " << *link;
    }
}

// Range leaves out its end, so the seeds are 1 to 8.
INSTANTIATE_TEST_SUITE_P(Playthrough, AnyOrder, testing::Range(1U, 9U));

} // namespace
