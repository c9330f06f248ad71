/*
 * Drives the inventory by touches on a whole game and, in the last two tests, by direct calls and
 * taps on a smaller rig whose state, log and audio are open to view. Most tests build a state,
 * touch, let a chosen stretch of time pass, and then look at pictures, texts, the state and the
 * number of scene draws in the log. The length of each wait is part of the test: some touches are
 * meant to land while a fade or slide is still running, others only after it.
 */
#include "support/parts_rig.h"
#include "support/saver.h"
#include "support/temp_folder.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace {

using namespace story;
using enum Item;
using support::stateAt;
using support::TestGame;

// The background picture stands for the whole inventory, so a close-up lying over it still counts
// as open.
bool isOpen(const TestGame& game) {
    return game.showsPicture(core::inventoryBackground);
}

TEST(Inventory, APickUpShowsTheCloseUpUntilATouchAndOnlyThenRedraws) {
    TestGame game(stateAt(1543));
    game.tapLink(4950);
    game.tap(100, 100); // Lost: it is still fading in.
    game.advance(400);
    EXPECT_TRUE(game.showsWords(info(wrench).longNameLanguageID));
    EXPECT_TRUE(game.hasPlayed("quarnel/items/wrench.mp3"));
    // The one draw is that of the start: picking up the wrench has not redrawn the view yet.
    EXPECT_EQ(game.log.count("SCENE: view"), 1);

    // The same touch as the lost one, now that the fade is over. It closes the close-up and brings
    // the second draw.
    game.tap(100, 100);
    game.advance(80);
    EXPECT_FALSE(isOpen(game));
    EXPECT_EQ(game.log.count("SCENE: view"), 2);
    EXPECT_FALSE(game.showsPicture(overlayPicturePath(8303)));
    // If no wrench picture is shown, value() throws and the test fails here too.
    EXPECT_TRUE(game.findPicture(picturePath(wrench)).value().bounds.contains(support::spot::inventoryIcon));
}

TEST(Inventory, ListsWhatIsCarriedFourToARowAndClosesTheGapOfAUsedUpItem) {
    GameState state = stateAt(1547, {}, {mallet, drill, lampPost, wrench, hand});
    // The lamp post was acquired and then used up. Five items remain, the camera among them though
    // it is not in the list above, so four fill the first row and the mallet wraps to the second,
    // under the hand.
    state.setPresentInInventory(lampPost, false);
    TestGame game(state);
    game.openInventory();

    const auto label = [&](Item item) { return game.findText(support::english(info(item).shortNameLanguageID)); };
    EXPECT_FALSE(label(lampPost));
    EXPECT_LT(label(camera).value().bounds.x, label(wrench).value().bounds.x);
    EXPECT_LT(label(wrench).value().bounds.x, label(drill).value().bounds.x);
    EXPECT_FLOAT_EQ(label(drill).value().bounds.bottom(), label(hand).value().bounds.bottom());
    EXPECT_FLOAT_EQ(label(mallet).value().bounds.x, label(hand).value().bounds.x);
    EXPECT_GT(label(mallet).value().bounds.y, label(hand).value().bounds.bottom());
}

TEST(Inventory, ATouchOnAButtonUnderTheCloseUpOnlyClosesBoth) {
    TestGame game(stateAt(1547, {}, {drill, hand}));
    game.choose(drill);
    game.advance(400);
    game.tap(890, 560); // Where the restart button lies.
    game.advance(120);
    EXPECT_FALSE(isOpen(game) || game.alert() || game.hasPlayed("quarnel/items/drill.mp3"));
    EXPECT_EQ(game.state().itemEquipedGet(), drill);
    // One draw at the start and one on closing. A touch that had also reached the restart button
    // would show as an alert above.
    EXPECT_EQ(game.log.count("SCENE: view"), 2);

    // The hand has no close-up to wait for: with no further tap the inventory is closed 120 later.
    game.choose(hand);
    game.advance(120);
    EXPECT_FALSE(isOpen(game));
    EXPECT_EQ(game.state().itemEquipedGet(), hand);
}

TEST(Inventory, WhileItSlidesInItNeitherClosesNorOpensACloseUp) {
    TestGame game(stateAt(1547, {}, {drill, hand}));
    game.tap(support::spot::inventoryIcon);
    // Shorter than the slide, so both taps below meet a list that is still moving.
    game.advance(400);
    game.tapWords(story::word::exit);
    game.tapPicture(picturePath(drill));
    // Waits out the slide before looking, so that a late reaction to either tap would show as
    // well.
    game.advance(1000);
    EXPECT_TRUE(isOpen(game));
    EXPECT_EQ(game.state().itemEquipedGet(), drill);
    EXPECT_FALSE(game.showsWords(info(drill).longNameLanguageID));
}

TEST(Inventory, TheCameraChosenDuringTheSlideLeavesNothingStuck) {
    TestGame game(stateAt(1547));
    game.tap(support::spot::inventoryIcon);
    game.advance(400);
    game.tapPicture(picturePath(camera));
    game.settle();
    // Opening it a second time is the real check: anything left over from the interrupted slide
    // could let touches fall through to the view.
    game.openInventory();
    game.tap(640, 400);
    EXPECT_FALSE(game.log.contains("SCENE: link")) << "the touch went through the list";
}

TEST(Inventory, TheNetworkButtonLogsInAndOutAndTheChoiceIsKeptAtOnce) {
    // Outlives the games below, so what one of them saves is there to be read after it is gone.
    const support::TempFolder home;
    const support::GameOptions options{.platform = {.home = home.path()}};
    // The answer draws nothing, so it must be saved by itself to outlive a quit right after it.
    const auto answerAndQuit = [&](const GameState& start, MessageId question, std::size_t button) {
        TestGame game(start, options);
        game.openInventory();
        game.tapPicture("quarnel/gamecenter.btn.google.png");
        game.advance(500); // The inventory has closed and the game is drawn under the question.
        EXPECT_TRUE(game.alert());
        // EXPECT_TRUE does not stop the test, and ASSERT_TRUE cannot be used in a lambda that
        // returns a value, so this keeps a missing alert from being read.
        if (game.alert()) {
            EXPECT_EQ(game.alert()->message, support::english(question));
            game.dialogs.answer(button);
        }
        // The lambda returns a copy, which is still good after the game is destroyed here.
        return game.state();
    };
    // Builds a new Saver on each call, so the answer comes from disk and not from an earlier
    // reading.
    const auto stored = [&] { return support::Saver(home.path()).state; };

    // The question follows the stored choice. Button 1 of 6794 allows the login, the next game
    // therefore asks 6795, whose button 2 forbids it, and button 0 of 6794 then leaves it
    // forbidden.
    answerAndQuit(stateAt(1547), 6794, 1);
    EXPECT_TRUE(stored().get(Flag::_gameCenterAutoLoginAllowed));
    answerAndQuit(stored(), 6795, 2);
    EXPECT_FALSE(stored().get(Flag::_gameCenterAutoLoginAllowed));
    EXPECT_FALSE(answerAndQuit(stored(), 6794, 0).get(Flag::_gameCenterAutoLoginAllowed));
}

TEST(Inventory, ADropEmptiesTheHandAndTakesTheItemOutButTheHandItselfStays) {
    support::PartsRig rig;
    rig.state.acquire(drill);
    rig.state.acquire(wrench);
    rig.core.inventory.itemDrop(drill);
    EXPECT_EQ(rig.state.itemEquipedGet(), hand);
    EXPECT_FALSE(rig.state.carries(drill));
    EXPECT_TRUE(rig.state.carries(wrench));
    // The drop makes the only save so far; the two acquires change the state without one.
    EXPECT_EQ(rig.log.count("SAVING GAME: to database..."), 1);

    rig.state.itemEquipedSet(wrench);
    // Without an argument the item in the hand is dropped, here the wrench set just above.
    rig.core.inventory.itemDrop();
    EXPECT_FALSE(rig.state.carries(wrench));
    EXPECT_EQ(rig.log.count("SAVING GAME: to database..."), 2);

    // The hand is what remains when nothing else is held, so dropping it must change nothing: an
    // error is logged, the state stays equal and no third save is made.
    const GameState before = rig.state;
    rig.core.inventory.itemDrop();
    EXPECT_TRUE(rig.log.contains("ERROR: You're trying to drop the hand object, not happening."));
    EXPECT_EQ(rig.state, before);
    EXPECT_EQ(rig.log.count("SAVING GAME: to database..."), 2);
}

TEST(Inventory, CombiningThePaintGunWithTheImpactWrenchAloneGivesTheBattery) {
    support::PartsRig rig;
    for (const Item item : {paintGun, impactWrench, drill})
        rig.state.acquire(item);
    rig.core.inventory.inventoryShow(core::Inventory::Purpose::combine);
    rig.advance(600);
    EXPECT_TRUE(rig.showsText(support::english(4083)) && rig.showsText(support::english(word::cancel)));
    // While combining, cancel takes the place of exit.
    EXPECT_FALSE(rig.showsText(support::english(word::exit)));

    const auto choose = [&](Item item) {
        rig.tapPicture(picturePath(item));
        rig.advance(0);
    };
    const auto tryThem = [&] {
        rig.tapText(support::english(4083));
        rig.advance(400);
    };
    // A tap on a chosen item takes it back, and a miss keeps the choice. All three miss; the next
    // two taps remove the drill and the impact wrench, and the paint gun alone misses too; adding
    // the impact wrench again leaves exactly the right pair.
    for (const Item item : {paintGun, impactWrench, drill})
        choose(item);
    tryThem();
    choose(drill);
    choose(impactWrench);
    tryThem();
    EXPECT_EQ(std::ranges::count(rig.audio.playedPaths(), "quarnel/sound.miss.mp3"), 2);
    EXPECT_FALSE(rig.state.found(battery));

    choose(impactWrench);
    tryThem();
    EXPECT_TRUE(rig.state.carries(battery));
    EXPECT_EQ(rig.state.itemEquipedGet(), battery);
    EXPECT_TRUE(rig.showsText(support::english(info(battery).longNameLanguageID)));
    // Only the success saves; the two misses do not.
    EXPECT_EQ(rig.log.count("SAVING GAME: to database..."), 1);
}

} // namespace
