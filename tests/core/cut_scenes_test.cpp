/*
 * Plays whole games through their cut scenes and checks when taps count, which music plays and
 * where the player ends up. Each test starts from a state that is about to trigger a scene and
 * follows it on the stage and in the log.
 */
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace {

using namespace story;
using support::stateAt;
using support::TestGame;

constexpr int music = core::Sound::cutSceneChannelReservation;

TEST(CutScenes, TheIntroGoesOnATapAfterEachFadeAndGivesWayToTheCrane) {
    TestGame game;
    game.pressPlay();
    EXPECT_EQ(game.audio.playingOn(music), "gameaudio/music_looped_fastdrums.mp3");
    for (MessageId line = 4100; line <= 4106; ++line) {
        // The tap after 2050 ms must do nothing and the one 60 ms later must lead on, so the wait
        // ends between the two.
        game.advance(2050);
        game.tap(100, 100); // Too early.
        game.advance(60);
        EXPECT_TRUE(game.showsWords(line));
        EXPECT_FALSE(game.showsWords(line + 1) || game.log.contains("SCENE: view"));
        game.tap(100, 100);
    }
    EXPECT_TRUE(game.log.contains("SCENE: view 1547 overlays 8322"));
    EXPECT_EQ(game.audio.playingOn(core::Sound::backgroundChannelReservation), "gameaudio/forestambiencebirds.mp3");

    // The new view holds back taps in the same way: one is lost after 390 ms and the next counts
    // after 410.
    game.advance(390);
    game.tapLink(4940);
    EXPECT_EQ(game.state().viewGet(), 1547);
    game.advance(20);
    game.tapLink(4940);
    EXPECT_TRUE(game.showsView(1543));
    game.advance(2000);
    EXPECT_EQ(game.audio.playingOn(music), "");
}

TEST(CutScenes, TheTowersSceneShowsOnceAndEndsWhenARedrawBuriesIt) {
    TestGame game(stateAt(1581));
    game.tapArrow(Arrow::right);
    game.advance(2200);
    ASSERT_TRUE(game.showsCutScene());
    EXPECT_TRUE(game.state().get(Flag::towerHasBeenExplained));

    // Opening and leaving the inventory draws the view again over the running scene.
    game.openInventory();
    game.tapWords(story::word::exit);
    game.advance(2200);
    EXPECT_TRUE(game.showsView(1574));
    EXPECT_TRUE(game.log.contains("CUTSCENES: Done with the cut scenes."));
    EXPECT_EQ(game.audio.playingOn(music), "");

    game.tapArrow(Arrow::left);
    game.tapArrow(Arrow::right);
    // Coming back to the view must not start the scene again, so the count stays at one.
    EXPECT_EQ(game.log.count("CUTSCENES: Showing"), 1);
}

TEST(CutScenes, OfTwoMilestonesAtOnceTheFirstPlaysAndTheSecondStillMovesThePlayer) {
    TestGame game(stateAt(1544, {Flag::phaseCarFixed, Flag::knockedDownTower}, {Item::wrench}));
    game.tapLink(4957);
    EXPECT_TRUE(game.log.contains("for ID: 2") && game.log.contains("not startig a new one"));
    game.settle();
    // The second scene was refused, yet its view and message still have to arrive.
    EXPECT_TRUE(game.showsView(1502));
    EXPECT_TRUE(game.showsWords(3286));
}

} // namespace
