/*
 * Checks what a game loads, streams and plays, as its audio and log record it. The loop that
 * belongs to a view runs on a channel of its own and is asked for by that channel, while other
 * sounds are looked up by path. Muting and missing files are followed through to the next sound
 * that does play.
 */
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace {

using namespace story;
using support::stateAt;
using support::TestGame;

// The loops are looked for on this channel alone, so other sounds cannot disturb the checks.
constexpr int ambience = core::Sound::backgroundChannelReservation;
const std::string birds = "gameaudio/forestambiencebirds.mp3";

TEST(Sound, EachViewHasItsAmbience) {
    const std::string guitar = "gameaudio/countryguitar.mp3";
    const std::tuple<ViewId, std::string, float> cases[]{
        {1503, birds, 0.3F},  {1505, "gameaudio/vent3.mp3", 0.2F},
        {1506, birds, 0.3F},  {1508, guitar, 0.6F},
        {1509, guitar, 1},    {1512, birds, 0.3F},
        {1523, guitar, 0.3F}, {1524, guitar, 0.45F},
        {1717, guitar, 0.2F}, {1749, birds, 0.3F},
    };
    for (const auto& [view, loop, volume] : cases) {
        // A new game for each view, so no loop is carried over from the case before.
        const TestGame game(stateAt(view));
        EXPECT_EQ(game.audio.playingOn(ambience), loop) << view;
        EXPECT_FLOAT_EQ(game.audio.volume(ambience), volume) << view;
    }
    EXPECT_EQ(TestGame(stateAt(1603)).audio.playingOn(ambience), "");
}

TEST(Sound, ALoopRunsOnFromViewToViewAndOnlyChangesItsVolume) {
    TestGame game(stateAt(1543));
    game.tapLink(4951);
    EXPECT_FLOAT_EQ(game.audio.volume(ambience), 0.1F);
    // A second entry would mean that the loop had been started again instead of only made quieter.
    EXPECT_EQ(std::ranges::count(game.audio.streamed, birds), 1);
}

TEST(Sound, MutingIsSavedAtOnceAndNothingIsLoadedUntilItIsLifted) {
    const support::TempFolder home;
    // This game is gone at the end of the statement, so the next one can know of the muting only
    // from disk.
    TestGame(stateAt(1543), {.platform = {.home = home.path()}}).tap(support::spot::muteIcon);

    TestGame game({.platform = {.home = home.path()}});
    game.pressPlay();
    game.tapLink(4953);
    game.tapLink(4950);
    game.settle();
    EXPECT_TRUE(game.audio.loaded.empty() && game.audio.streamed.empty());
    EXPECT_FALSE(game.log.contains("SOUND:"));

    game.tapPicture("quarnelflexibles/button.mute.false.png");
    // Lifting the mute confirms itself with a sound and then starts the loop of the present view,
    // without waiting for a change of view.
    EXPECT_THAT(game.audio.playedPaths(), testing::ElementsAre("quarnel/sound.unmuted.mp3", birds));
    EXPECT_TRUE(game.showsPicture("quarnelflexibles/button.mute.true.png"));
}

TEST(Sound, TheWindowsMarketAsksForOggAndAMissingFileIsReportedUnderItsOwnName) {
    // No sound file is taken to exist until assumeFilesExist is set below. The report names the
    // mp3 the story asked for, not the ogg that was tried.
    TestGame game(stateAt(1543), {.settings = {.market = quarnel::Market::windows}});
    game.tapLink(4953);
    EXPECT_TRUE(
        game.log.contains("Error: I cannot quarnel.soundLoad on (OGG or MP3 missing?) gameaudio/metalthud.mp3"));
    EXPECT_TRUE(game.log.contains("Error: quarnel.sound = function NO SUCH FILEgameaudio/metalthud.mp3"));

    game.audio.assumeFilesExist = true;
    // The earlier failure is not remembered: the same link tries again and now plays.
    game.tapLink(4953);
    EXPECT_TRUE(game.hasPlayed("gameaudio/metalthud.ogg"));
}

} // namespace
