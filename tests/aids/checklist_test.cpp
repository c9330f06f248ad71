/*
 * Tests the objective list, its hint pages and the popup for a completed objective, all by tapping
 * a running game and looking at what it shows. The helpers open the list and read the answer to a
 * row. Time is advanced after taps that start an animation, so the figures passed to advance()
 * belong to what is tested.
 */
#include "story/hint_table.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace {

using namespace story;
using enum Flag;
using support::english;
using support::stateAt;
using support::TestGame;

constexpr std::string_view popup = "quarnelflexibles/objective.popup.png";

const std::string& lineOf(ObjectiveId id) {
    return english(objectiveWithId(id).descriptionLanguageID);
}

void openChecklist(TestGame& game) {
    game.tap(support::spot::checklistTab);
    game.advance(320);
}

// Returns an empty string when the tap brings up no alert. The dialog is dismissed before
// returning, so that the next row can be tapped.
std::string answerTo(TestGame& game, const std::string& row) {
    game.tapText(row);
    std::string answer = game.alert() ? game.alert()->message : "";
    game.dialogs.dismiss();
    return answer;
}

TEST(Checklist, OpensWithTheNextJobThirdFromTheTopAndAnswersForEachState) {
    TestGame game(stateAt(1548, {removedMirrors, fixedDoor, fixedHood, removedHeadlights}));
    openChecklist(game);
    // With 334 out of sight and 337 lying 200 below 335, the list starts at 335 and has 337 in
    // third place, given rows 100 apart.
    EXPECT_FALSE(game.showsText(lineOf(334)));
    EXPECT_NEAR(game.findText(lineOf(337)).value().bounds.y - game.findText(lineOf(335)).value().bounds.y, 200, 0.01);
    EXPECT_EQ(answerTo(game, lineOf(335)), english(33));
    // This row is shown with english(9) and a space before its line, so the search text has to
    // include them.
    EXPECT_EQ(answerTo(game, english(9) + ' ' + lineOf(340)), english(34));

    // A tap beside the list closes it. The right arrow must then work as usual.
    game.tap(20, 300);
    game.advance(80);
    EXPECT_FALSE(game.showsText(lineOf(337)));
    EXPECT_EQ(game.log.count("SCENE: "), 1) << "closing neither taps the view nor redraws it";
    game.tapArrow(Arrow::right);
    EXPECT_TRUE(game.showsView(1553));
}

TEST(Checklist, HintPagesTurnToTheLastAndExitToTheView) {
    TestGame game(stateAt(1548));
    openChecklist(game);
    game.tapText(lineOf(333));
    const std::vector<HintId>& pages = objectiveWithId(333).hints;
    // Pages count from 1 and the vector from 0. The text ends in "/ 6", so objective 333 must have
    // six hints.
    for (std::size_t page = 1; page <= pages.size(); ++page) {
        game.advance(100);
        EXPECT_TRUE(game.showsText(english(557) + " - " + std::to_string(page) + " / 6"));
        EXPECT_TRUE(game.showsPicture(findHint(pages[page - 1])->picturePath()));
        // If this tap got through to the arrow, the view would change and the check for 1548 at
        // the end would fail.
        game.tap(54, 560); // The view's left arrow lies beneath.
        if (page < pages.size())
            game.tapWords(page + 1 < pages.size() ? 18 : 19);
    }
    EXPECT_FALSE(game.showsWords(18) || game.showsWords(19));
    game.tapWords(story::word::exit);
    EXPECT_TRUE(game.showsView(1548));
    // Exit leads straight to the view and not back to the list.
    EXPECT_FALSE(game.showsText(lineOf(333)));
}

TEST(Checklist, TheCompletionPopupStaysAboveRedrawsUntilItFadesOrIsReplaced) {
    TestGame game(stateAt(1544, {dropRadu}, {Item::wrench}));
    game.tapLink(4957);
    game.choose(Item::wrench);
    game.advance(400);
    game.tap(100, 100);
    game.advance(200);
    EXPECT_NEAR(game.findPicture(popup).value().bounds.right(), 1280 + 250, 1);

    // Tapping the link again must leave one popup and not two. It is still there 3700 after this
    // tap and gone at 3820.
    game.tapLink(4957);
    game.advance(3700);
    EXPECT_EQ(std::ranges::count(support::namesOf(game.visiblePictures()), popup), 1);
    game.advance(120);
    EXPECT_FALSE(game.showsPicture(popup));
}

} // namespace
