/*
 * Logs in to the market's game network, unlocks achievements and checks what reached the network
 * and what the screen shows. A login is answered when the rig's clock advances, so an unlock has
 * to come after that step to count. Achievements that were unlocked are kept in the home folder
 * and can be listed in a later run without a login.
 */
#include "support/services_rig.h"

#include <gmock/gmock.h>

namespace quarnel {
namespace {

using namespace support;
using testing::ElementsAre;

TEST(GameCenter, UnlocksByTheIdOfTheMarketsProviderIfThereIsOne) {
    // An empty set stands for a market without a provider, where the same calls must pass without
    // effect.
    const std::vector<std::pair<Market, std::set<std::string>>> markets{
        {Market::google, {"TorquemoorTrophy12"}},
        {Market::amazon, {"TorquemoorTrophy12"}},
        {Market::apple, {"grp.qzv.vorlhaven.12"}},
        {Market::samsung, {}},
        {Market::nook, {}},
        {Market::windows, {}},
    };
    for (const auto& [market, ids] : markets) {
        ServicesRig rig(onMarket(market));
        rig.services.gamecenter.requestLoginAutomated();
        rig.advance(0);
        rig.services.gamecenter.gmCenterUnlockAchievement(12);
        EXPECT_EQ(rig.gameNetwork.unlocked(), ids) << nameOf(market);
        // The game draws a banner of its own on Apple alone; it must be gone after 3000 ms,
        // leaving no object behind.
        EXPECT_EQ(rig.showsText("#12012"), market == Market::apple) << "the banner on " << nameOf(market);
        rig.advance(3000);
        EXPECT_EQ(rig.objectCount(), 0U);
    }
}

TEST(GameCenter, LosesWhatIsReachedWhileLoggedOutAndListsTheRestInTheNextRun) {
    const TempFolder home;
    {
        ServicesRig rig({.platform = {.home = home.path()}});
        GameCenter& gamecenter = rig.services.gamecenter;
        rig.advance(0);
        // Lost, because no login has taken place yet; the unlock after the logout is lost as well.
        // Number 15 is asked for twice but counts once, which gives the 1 / 15 in the next run.
        gamecenter.gmCenterUnlockAchievement(1);
        gamecenter.requestLoginUserInitiated();
        rig.advance(0);
        gamecenter.gmCenterUnlockAchievement(15);
        gamecenter.gmCenterUnlockAchievement(15);
        gamecenter.requestLogout();
        gamecenter.gmCenterUnlockAchievement(2);
    }

    ServicesRig rig({.platform = {.home = home.path()}});
    EXPECT_FALSE(rig.services.gamecenter.isGCConnectActive());
    EXPECT_THAT(rig.gameNetwork.unlocked(), ElementsAre("TorquemoorTrophy15"));
    rig.services.gamecenter.showAchievements();
    EXPECT_TRUE(rig.showsText("#12000   1 / 15"));
    // Equal heights put the mark in the row of achievement 15, the one that was unlocked.
    EXPECT_EQ(rig.findText("#12040").value().bounds.center().y, rig.findText("#12015").value().bounds.center().y);
    rig.tapText("#527");
    EXPECT_EQ(rig.objectCount(), 0U);
}

TEST(GameCenter, TheBackKeyClosesTheAchievementsScreenBeforeTheGameHearsOfIt) {
    ServicesRig rig;
    int heard = 0;
    // Registered before the screen opens, yet the screen gets the first press and keeps it to
    // itself. The second press reaches the game.
    rig.device.onBackKey([&] { ++heard; });
    rig.services.gamecenter.showAchievements();
    rig.pressBack();
    EXPECT_EQ(rig.objectCount(), 0U);
    EXPECT_EQ(heard, 0);
    rig.pressBack();
    EXPECT_EQ(heard, 1);
}

TEST(GameCenter, ARequestForALoginLogsThePlayerInAsIfThePlayerAsked) {
    ServicesRig rig;
    rig.services.gamecenter.gmRequestForLogin();
    rig.advance(0);
    EXPECT_TRUE(rig.log.contains("GAME CENTER: User Wants LOGIN"));
    EXPECT_TRUE(rig.services.gamecenter.isGCConnectActive());
}

TEST(GameCenter, DoesNothingWhenSwitchedOff) {
    RigOptions options = onMarket(Market::apple);
    // Apple is used because an unlock there would also draw a banner. Switched off, neither the
    // login nor the unlock writes to the log.
    options.settings.features.useGameCenter = false;
    ServicesRig rig(options);
    rig.services.gamecenter.requestLoginUserInitiated();
    rig.advance(0);
    rig.services.gamecenter.gmCenterUnlockAchievement(1);
    EXPECT_FALSE(rig.log.contains("GAME CENTER"));
}

/// A network that never lets the player in.
struct RefusingNetwork final : platform::GameNetwork {
    // Answers at once, inside the call, so the listener must cope with being called before
    // initialise or login has returned.
    void initialise(platform::GameNetworkProvider, Listener listener) override { listener({"showSignIn", true}); }
    void login(platform::LoginBy, Listener onAnswer) override { onAnswer({.type = "login", .errorCode = 4}); }
    // Fails the test if an unlock is passed on although the login was refused.
    void unlockAchievement(const std::string&, platform::CompletionBanner) override { FAIL(); }
    void describeAchievements(platform::AchievementList) override {}
    void logout() override {}
    void showAchievements() override {}
};

TEST(GameCenter, StaysLoggedOutWhenTheLoginFails) {
    for (const Market market : {Market::google, Market::apple}) {
        ServicesRig rig(onMarket(market));
        RefusingNetwork network;
        // Built on the refusing network in place of the rig's own, and declared after it so that
        // it is destroyed first.
        GameCenter gamecenter(rig.settings, rig.log, rig.device, network, rig.host);
        gamecenter.requestLoginUserInitiated();
        // Coming back to the program must not turn the refused login into a connection.
        rig.device.announce(platform::SystemEvent::resume);
        gamecenter.gmCenterUnlockAchievement(1);
        EXPECT_FALSE(gamecenter.isGCConnectActive());
    }
}

} // namespace
} // namespace quarnel
