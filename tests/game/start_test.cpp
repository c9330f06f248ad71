/*
 * Plays whole games through TestGame, from the splash page to quitting, and checks what is shown,
 * heard and logged. Time moves by advance(), so how far a test has advanced decides which page its
 * taps meet: 3900 is still the splash page and 4100 is past it. Games given the same home folder
 * share what is saved there, which is how a test looks at a second start.
 */
#include "game/build_labels.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace {

using namespace story;
using platform::Environment;
using quarnel::Market;
using support::english;
using support::stateAt;
using support::TestGame;

constexpr std::string_view banner = "quarnel/gamecenter.banner.google.png";

TEST(Start, TheSplashPageIgnoresTouchesAndGivesWayToTheLandingPage) {
    TestGame game;
    EXPECT_TRUE(game.device.isStatusBarHidden());
    EXPECT_TRUE(game.showsText("v8 FG") && game.showsText("© 2025 Tindermoth"));
    // The tap comes at 3900, on the splash page, and the checks at 4050, when the landing page has
    // come. A touch that was passed on or kept for later would have logged "LANDING: Someone" by
    // then.
    game.advance(3900);
    game.tap(300, 610);
    game.advance(150);
    EXPECT_FALSE(game.log.contains("LANDING: Someone"));
    EXPECT_TRUE(game.showsWords(57) && game.showsText("v8 FG"));
    EXPECT_TRUE(game.log.contains("SPLASH: First timer"));
    EXPECT_THAT(game.reportedErrors(), testing::IsEmpty());
}

TEST(Start, TheBannerLogsInAndPlaysAndIsGoneAtTheNextStart) {
    const support::TempFolder home;
    {
        // The inner scope ends this game before the next one opens the same folder. The next is
        // given no saved state, so what it knows of the login can only come from that folder.
        TestGame game({.platform = {.home = home.path()}, .saved = stateAt(1553)});
        game.advance(4100);
        game.tapPicture(banner);
        EXPECT_TRUE(game.showsView(1553));
    }
    TestGame game({.platform = {.home = home.path()}});
    game.advance(4100);
    EXPECT_FALSE(game.showsPicture(banner) || game.log.contains("SPLASH: First timer"));
}

TEST(Start, AGameThatArrivesOnlyWhenTriedAgainIsHeardAsItWasLeft) {
    constexpr int music = core::Sound::cutSceneChannelReservation;
    const support::TempFolder home;
    GameState muted = stateAt(1553);
    muted.set(Flag::_gameMuted);
    // Held in an optional so that reset() can end the first game while the second goes on running.
    std::optional<TestGame> first(std::in_place,
                                  support::GameOptions{.platform = {.home = home.path()}, .saved = muted});
    TestGame second({.platform = {.home = home.path()}});
    EXPECT_EQ(second.audio.playingOn(music), "gameaudio/music_looped_countryintro.mp3");

    // The first game has to be gone before the answer 0 tries again, or the second would meet the
    // same obstacle. Until then it knows nothing of the saved mute, so its music plays.
    first.reset();
    second.dialogs.answer(0);
    second.advance(1000);
    EXPECT_TRUE(second.state().get(Flag::_gameMuted));
    EXPECT_EQ(second.audio.masterVolume, 0);
    EXPECT_EQ(second.audio.playingOn(music), "");
}

TEST(Start, ThePrivacyViewerTurnsItsPagesAndKeepsTouchesFromTheLandingPage) {
    TestGame game;
    game.advance(4100);
    game.tapWords(9083);
    // Each page is checked together with the absence of the other, so pages drawn over one another
    // fail.
    EXPECT_TRUE(game.showsWords(9084) && !game.showsWords(9238));
    game.tapText("Page 2");
    EXPECT_TRUE(game.showsWords(9238) && !game.showsWords(9084));
    game.tapWords(527);
    game.advance(190);
    // The tap follows 190 after the viewer was told to close, and 20 later its page must be gone
    // without the landing page having heard the tap.
    game.tap(20, 300);
    game.advance(20);
    EXPECT_FALSE(game.showsWords(9238) || game.log.contains("LANDING: Someone"));
}

TEST(Start, TheBackKeyAsksBeforeQuittingOnTheMarketsThatHaveOne) {
    // The first pair is spelled out because the braced ones after it give the compiler no type to
    // deduce.
    for (const auto& [market, asks] : {std::pair{Market::google, true},
                                       {Market::samsung, true},
                                       {Market::amazon, true},
                                       {Market::windows, true},
                                       {Market::apple, false},
                                       {Market::nook, false}}) {
        TestGame game({.settings = {.market = market}});
        for (const std::size_t answer : {0, 1}) {
            // On the second round this also shows that answer 0 kept the game open. Markets
            // without the question go through both presses with no alert and no exit.
            EXPECT_FALSE(game.device.isExitRequested());
            game.pressBack();
            if (game.alert())
                game.dialogs.answer(answer);
        }
        EXPECT_EQ(game.device.isExitRequested(), asks) << nameOf(market);
    }
}

TEST(Start, ProductionOverridesTheOtherModes) {
    // productionMode is not set here, so the first checks rest on its default being on.
    quarnel::BuildSettings all{.betaMode = true, .devMode = true, .simulatorTestConfig = true, .market = Market::nook};
    const auto released = all.inEffect(Environment::simulator);
    EXPECT_FALSE(released.devMode || released.betaMode || released.simulatorTestConfig || released.features.useNews);

    all.productionMode = false;
    EXPECT_TRUE(all.inEffect(Environment::simulator).simulatorTestConfig);
    EXPECT_FALSE(all.inEffect(Environment::device).simulatorTestConfig);
    EXPECT_EQ(game::versionText(all), "v8 FN DEV BX");
}

TEST(Start, DeveloperModeIsQuickerAndShowsIds) {
    TestGame game(
        {.settings = {.productionMode = false, .devMode = true, .debugTextOnScreen = true}, .saved = stateAt(1547)});
    // 1050 is enough to reach the view here, where the tests without developer mode wait for about
    // 4100.
    game.advance(1050);
    game.tap(640, 100);
    EXPECT_TRUE(game.showsText("View: 1547") && game.showsText("DEBUGGING STARTED!"));
    game.tap(support::spot::checklistTab);
    game.advance(100);
    EXPECT_TRUE(game.showsText("#333: " + english(2804)));
}

TEST(Start, TheMapsIconReportsThatThereIsNoMap) {
    EXPECT_FALSE(TestGame(stateAt(1547)).showsPicture("quarnelflexibles/map.icon.png"));
    TestGame game(stateAt(1547), {.settings = {.features = {.useMap = true}}});
    game.tapPicture("quarnelflexibles/map.icon.png");
    EXPECT_EQ(game.log.count("ERROR: Map View ID is not set"), 1);
    EXPECT_TRUE(game.showsView(1547));
}

} // namespace
