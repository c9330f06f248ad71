/*
 * Tests the rabbits by tapping the link of number 1 in view 1500, with other rabbits marked as
 * found beforehand. Each test taps twice, so that anything counted or announced again would show
 * up in the totals.
 */
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace {

using namespace story;
using support::TestGame;

constexpr LinkId rabbitOne = 3251;

TEST(Collectibles, ARabbitCountsOnceAndIsNotMistakenForAnother) {
    GameState state = support::stateAt(1500);
    // Number 10 begins with the digit 1, so a search that matched only part of a key would confuse
    // it with rabbit 1.
    rabbits::markFound(state, 10);
    TestGame game(state);
    game.tapLink(rabbitOne);
    game.tapLink(rabbitOne);
    EXPECT_THAT(game.state().get(TextFlag::rabbitsFound),
                testing::AllOf(testing::StartsWith("|cp0=0|cp1=1|cp2=0"), testing::HasSubstr("|cp10=1|cp11=0"),
                               testing::EndsWith("|cp34=0")));
    // Two are found, 10 beforehand and 1 by the tap, out of the 35 numbered 0 to 34.
    EXPECT_THAT(support::namesOf(game.visibleTexts()), testing::Contains(testing::ContainsRegex(" 2 .* 35 ")));
    EXPECT_EQ(game.log.count("SOUND: quarnel/cups.found.mp3"), 1);
}

TEST(Collectibles, TheLastOneCompletesItsObjectiveQuietly) {
    GameState state = support::stateAt(1500);
    // Leaves only number 1 missing, so the first tap completes the set.
    for (int number = 0; number < rabbits::total; ++number)
        if (number != 1)
            rabbits::markFound(state, number);
    TestGame game(state);
    game.tapLink(rabbitOne);
    game.tapLink(rabbitOne);
    game.advance(1200);
    EXPECT_TRUE(game.showsWords(4159));
    EXPECT_EQ(game.log.count("Showing ID#746"), 1);
    EXPECT_EQ(game.log.count("SOUND: quarnel/cups.unlocked.mp3"), 1);
    // Quietly means without the popup that other objectives bring up; the words, log entry and
    // sound still appear, the last two once each.
    EXPECT_FALSE(game.showsPicture("quarnelflexibles/objective.popup.png"));
}

} // namespace
