/*
 * Feeds server configurations to the game and checks what is stored, downloaded and shown as a
 * result. A configuration is a text of NAME=value pairs joined by colons and ended by a server
 * key; it arrives as the reply to a call home or is read back from the game state at start. It may
 * name a news package and a carousel package, whose data keys must match the zips that the server
 * offers. The last tests cover the test configuration mode, in which a trigger in place of the
 * server key makes the game print the keys.
 */
#include "quarnel/backbone/keys.h"
#include "support/loopback_server.h"
#include "support/package_files.h"
#include "support/services_rig.h"

#include <gmock/gmock.h>

namespace quarnel {
namespace {

using namespace support;
using story::NumberFlag;
using story::TextFlag;
using testing::ElementsAre;
using testing::IsEmpty;

// Three games are the fewest that the carousel draws, and all of them can share one icon file.
const std::string threeGames = "<g><img>pic.png</img></g><g><img>pic.png</img></g><g><img>pic.png</img></g>";

// Looks for the picture by its full path, because the packages here all call it pic.png and just
// the folder tells them apart.
bool showsNewsFrom(ServicesRig& rig, const std::string& package) {
    rig.services.news.newsShowIfEnoughTimeHasPassed();
    rig.advance(200);
    return rig.showsPicture((rig.services.packages.folderOf(package) / "pic.png").string());
}

TEST(ServerConfig, ComesOverHttpsBringsTheNewsAndOutlivesTheProgram) {
    LoopbackServer server;
    const TempFolder home;
    RigOptions options{.certificateFile = server.certificateFile()};
    options.settings.server.location = server.url("/backbone/");
    options.platform.home = home.path();
    const std::string zip = packageZip("june");
    server.serve("/backbone/zippackages/june.zip", {zip});
    // Each run builds a new rig on the same home folder and the state kept from the run before,
    // which is what a restart of the program amounts to. The news and the answer to the call home
    // may come in either order, so it waits for both log lines.
    const auto run = [&](const std::string& lastLine) {
        ServicesRig rig(options);
        rig.startUp();
        EXPECT_TRUE(
            runUntil(rig.timers, [&] { return rig.log.contains(lastLine) && rig.log.contains("home worked"); }));
        EXPECT_TRUE(showsNewsFrom(rig, "june"));
        EXPECT_THAT(rig.host.errors, IsEmpty());
        // Hands the state to the next run; without it the configuration would be forgotten along
        // with this rig.
        options.state = rig.state;
    };

    // With a delta of 0 no time has to pass before the news may be shown, so every run can show
    // it.
    const std::string config = "NEW_SERVER_CONFIG=12:NEWSLIST_SEC_DELTA=0:NEWSLIST_ID=june:NEWSLIST_ID_KEY=" +
                               generateDataKey(zip, options.settings.server.dataKey);
    server.serve("/backbone/callhome.php", {ServicesRig().withServerKey(config)});
    run("NEWS: NEW news loaded! (june).");
    // From here on the server sends no configuration, so the later runs depend on the stored one.
    server.serve("/backbone/callhome.php", {});
    run("NEWS: Using news june (previously downloaded).");

    const auto requests = server.requests();
    // The first run makes two requests, the call home and the zip, and the second run makes just
    // its call home, which is therefore at index 2. It reports version 12 from the stored
    // configuration, and the same DID, since the home folder was kept.
    ASSERT_EQ(requests.size(), 3U);
    EXPECT_EQ(requests[0].contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[0].acceptLanguage, "en-US");
    EXPECT_EQ(formField(requests[0].body, "SERVER_CONFIG"), "0");
    EXPECT_EQ(formField(requests[2].body, "SERVER_CONFIG"), "12");
    EXPECT_EQ(formField(requests[2].body, "DID"), formField(requests[0].body, "DID"));

    // The stored configuration still names the package, so a missing folder leads to a new
    // download instead of an error.
    std::filesystem::remove_all(home.path() / "documents" / "june");
    run("NEWS: NEW news loaded! (june).");
}

TEST(ServerConfig, ReplacesTheStoredOneWhateverItsVersionUnlessItIsInvalid) {
    ServicesRig rig;
    // Version -3 arrives after version 9 and still replaces it: versions are not compared, so a
    // server can go back to an earlier configuration. The third one is refused for its negative
    // delta.
    const std::string older = rig.withServerKey("NEW_SERVER_CONFIG=-3");
    rig.receive(rig.withServerKey("NEW_SERVER_CONFIG=9"));
    rig.receive(older);
    rig.receive(rig.withServerKey("NEW_SERVER_CONFIG=10:NEWSLIST_SEC_DELTA=-1"));

    EXPECT_EQ(rig.state.get(NumberFlag::_serverConfigVersion), -3);
    EXPECT_EQ(rig.state.get(TextFlag::_serverConfigStringData), older);
    // Two saves for three configurations show that the refused one did not touch the storage. The
    // last call home went out before its reply was read and so reports -3.
    EXPECT_EQ(rig.host.saves, 2);
    EXPECT_EQ(formField(rig.web.posts.back().body, "SERVER_CONFIG"), "-3");
}

TEST(ServerConfig, ThatWasTamperedWithInStorageIsLeftThereAndNotApplied) {
    ServicesRig rig;
    rig.state.set(NumberFlag::_serverConfigVersion, 4);
    // The addition comes after the server key was worked out, so the key no longer fits the text.
    rig.state.set(TextFlag::_serverConfigStringData, rig.withServerKey("NEW_SERVER_CONFIG=4") + ":more=1");
    const story::GameState before = rig.state;
    rig.startUp();
    // The refused text stays in the state unchanged, but the call home reports 0 and not the
    // stored 4, as no configuration is in force.
    EXPECT_EQ(rig.state, before);
    EXPECT_EQ(formField(rig.web.posts.at(0).body, "SERVER_CONFIG"), "0");
}

TEST(ServerConfig, RestartsTheNewsOnlyForANewPackageAndKeepsTheOldOneIfThatFails) {
    ServicesRig rig;
    const std::string config =
        rig.withServerKey("NEW_SERVER_CONFIG=1:NEWSLIST_ID=a:NEWSLIST_ID_KEY=" + rig.publish("a", packageZip("a")));
    rig.receive(config);
    // A package that was just fetched sets the news back to its start: index -1 and display date
    // 1.
    EXPECT_EQ(rig.state.get(NumberFlag::_newsNextIndex), -1);
    EXPECT_EQ(rig.state.get(NumberFlag::_newsLastDisplayDate), 1);

    // Stands for a player who has moved on in the news. Receiving the same configuration again
    // must keep this place and must not download the package a second time.
    rig.state.set(NumberFlag::_newsNextIndex, 1);
    rig.receive(config);
    EXPECT_EQ(rig.state.get(NumberFlag::_newsNextIndex), 1);
    EXPECT_EQ(rig.web.downloads.size(), 1U);

    // Package b was never published, so its download fails and the news from package a has to
    // remain in use.
    rig.receive(rig.withServerKey("NEW_SERVER_CONFIG=2:NEWSLIST_ID=b:NEWSLIST_ID_KEY=000000"));
    EXPECT_TRUE(rig.log.contains("NEWS: Failed to get a new news (b) : I cannot open"));
    EXPECT_TRUE(showsNewsFrom(rig, "a"));
}

// The older configuration's downloads are still under way when the newer one comes.
TEST(ServerConfig, ThatIsReplacedKeepsItsDownloadsButTheNewerOneDecides) {
    ServicesRig rig;
    // Both packages of the newer configuration are already on disk, so it needs no download and
    // its keys are not put to use.
    rig.install("b", "<entry><img>pic.png</img></entry>");
    rig.install("c2", threeGames);
    const std::string older =
        rig.withServerKey("NEW_SERVER_CONFIG=1:NEWSLIST_ID=a:NEWSLIST_ID_KEY=" + rig.publish("a", packageZip("a")) +
                          ":CAROUSEL_ID=c1:CAROUSEL_ID_KEY=" + rig.publish("c1", packageZip("c1", threeGames)));
    // No time passes between the two calls, so the second configuration arrives before the
    // downloads of the first are done.
    for (const std::string& config :
         {older, rig.withServerKey("NEW_SERVER_CONFIG=2:NEWSLIST_ID=b:NEWSLIST_ID_KEY=000000:CAROUSEL_ID=c2:"
                                   "CAROUSEL_ID_KEY=000000")}) {
        rig.web.reply = config;
        rig.services.callHome.callHomeMilestone(1);
    }
    // The carousel is fetched 12,000 ms after its configuration, and the other 200 ms leave room
    // for unpacking. The two downloads are a and c1, both from the older configuration.
    rig.advance(12'200);
    EXPECT_EQ(rig.web.downloads.size(), 2U);
    EXPECT_TRUE(rig.services.packages.validateNewsOrCarouselContents("a"));
    EXPECT_TRUE(rig.services.packages.validateNewsOrCarouselContents("c1"));

    // The packages a and c1 were unpacked and are valid, but finishing late must not put them in
    // the place of b and c2.
    EXPECT_TRUE(showsNewsFrom(rig, "b"));
    rig.services.carousel.carouselShowEnding();
    EXPECT_TRUE(rig.log.contains("CAROUSEL: loading carousel from c2"));
    EXPECT_FALSE(rig.log.contains("CAROUSEL: loading carousel from c1"));
}

TEST(ServerConfig, FetchesTheCarouselAfterTwelveSecondsAndNoNewsOnNook) {
    ServicesRig rig(onMarket(Market::nook));
    rig.receive(rig.withServerKey("NEW_SERVER_CONFIG=1:NEWSLIST_ID=n:NEWSLIST_ID_KEY=000000:CAROUSEL_ID=c:"
                                  "CAROUSEL_ID_KEY=" +
                                  rig.publish("c", packageZip("c", threeGames))));
    // One millisecond short of the delay nothing has been fetched, neither news nor carousel. The
    // next millisecond brings the carousel alone.
    rig.advance(11'999);
    EXPECT_THAT(rig.web.downloads, IsEmpty());
    rig.advance(1);
    EXPECT_THAT(rig.web.downloads, ElementsAre(serverLocation + "zippackages/c.zip"));
    rig.services.carousel.carouselShowEnding();
    // The carousel sets this flag when it is drawn and clears it when it cannot be, so it shows
    // that the new package is in use.
    EXPECT_TRUE(rig.host.disableNextDisplayImages);
}

TEST(ServerConfig, KeepsItsCarouselWhenTheDefaultOneIsUnpackedLate) {
    ServicesRig rig;
    rig.install("c", threeGames);
    rig.state.set(NumberFlag::_serverConfigVersion, 1);
    rig.state.set(TextFlag::_serverConfigStringData,
                  rig.withServerKey("NEW_SERVER_CONFIG=1:CAROUSEL_ID=c:CAROUSEL_ID_KEY=000000"));
    // The stored configuration selects c during the start, before the default package is unpacked
    // in the next step. The default one must then report that it is ready without taking over.
    rig.startUp();
    rig.advance(0);
    rig.services.carousel.carouselShowEnding();
    EXPECT_TRUE(rig.log.contains("default carousel ready"));
    EXPECT_TRUE(rig.log.contains("CAROUSEL: loading carousel from c"));
}

TEST(ServerConfig, NeverFetchesNorRemovesTheGamesOwnCarousel) {
    const std::string zip = packageZip("defaultcarousel", threeGames);
    ServicesRig rig;
    // The key is right and the zip is on offer, so the name alone is the reason why nothing is
    // fetched.
    rig.receive(rig.withServerKey("NEW_SERVER_CONFIG=1:CAROUSEL_ID=defaultcarousel:CAROUSEL_ID_KEY=" +
                                  rig.publish("defaultcarousel", zip)));
    rig.advance(12'000);
    EXPECT_THAT(rig.web.downloads, IsEmpty());
    EXPECT_TRUE(rig.log.contains("BACKBONE: Not downloading defaultcarousel: it comes with the game"));

    ServicesRig testBuild(inTestConfigMode());
    // Unpacks the real default package first, because generating keys removes the packages that it
    // fetched and here there must be a folder that could be lost.
    testBuild.services.carousel.setupCarouselInitial();
    testBuild.advance(100);
    testBuild.publish("defaultcarousel", zip);
    testBuild.receive("NEW_SERVER_CONFIG=5:CAROUSEL_ID=defaultcarousel:CAROUSEL_ID_KEY=xxxxxx:NEW_SERVER_CONFIG_KEY=" +
                      testBuild.settings.server.keyGenerationTrigger);
    EXPECT_THAT(testBuild.web.downloads, IsEmpty());
    EXPECT_TRUE(testBuild.services.packages.validateNewsOrCarouselContents("defaultcarousel"));
}

// Puts the trigger where the server key belongs. A build in test configuration mode answers by
// downloading the named packages and printing keys for them, while a player's build refuses the
// text as wrongly keyed.
std::string askingForKeys(const ServicesRig& rig) {
    return "NEW_SERVER_CONFIG=5:NEWSLIST_ID=n:NEWSLIST_ID_KEY=xxxxxx:CAROUSEL_ID=c:CAROUSEL_ID_KEY=xxxxxx:"
           "NEW_SERVER_CONFIG_KEY=" +
           rig.settings.server.keyGenerationTrigger;
}

TEST(KeyGeneration, PrintsKeysThatThenWork) {
    ServicesRig rig(inTestConfigMode());
    rig.publish("n", packageZip("n"));
    rig.publish("c", packageZip("c"));
    rig.receive(askingForKeys(rig));
    // A key is the log line right after its heading. For a heading that is missing the search ends
    // at the end of the log, the index becomes size + 1, and at() throws instead of reading beyond
    // the lines.
    const auto printed = [&](const std::string& heading) {
        return rig.log.lines.at(
            static_cast<std::size_t>(std::ranges::find(rig.log.lines, heading) - rig.log.lines.begin() + 1));
    };
    ASSERT_THAT(rig.alert()->buttons, ElementsAre("Stop playing!"));
    // Printing keys is a dry run: the state is as new and the downloaded packages are gone again,
    // which also means that the configuration below has to download them anew.
    EXPECT_EQ(rig.state, story::GameState());
    EXPECT_THAT(contentsOf(rig.device.documentsFolder()), ElementsAre("device.id"));

    // The first alert is answered before the printed keys are sent back as a proper configuration,
    // which ends in a different alert.
    rig.dialogs.answer(0);
    rig.receive("NEW_SERVER_CONFIG=5:NEWSLIST_ID=n:NEWSLIST_ID_KEY=" + printed("NEWS KEY:") +
                ":CAROUSEL_ID=c:CAROUSEL_ID_KEY=" + printed("CAROUSEL KEY:") +
                ":NEW_SERVER_CONFIG_KEY=" + printed("SERVER KEY:"));
    // The alert waits for the carousel, whose download does not start before 12,000 ms.
    rig.advance(12'000);
    ASSERT_THAT(rig.alert()->buttons, ElementsAre("Good luck!"));
    EXPECT_TRUE(rig.log.contains("NEW news loaded! (n)"));
    EXPECT_TRUE(rig.log.contains("Updated carousel loaded! (c)"));

    rig.services.serverConfig.processServerConfigInDatabase();
    EXPECT_EQ(rig.state.get(NumberFlag::_serverConfigVersion), 0) << "a test build purges it at every start";
}

TEST(KeyGeneration, StopsAtTheFirstDownloadThatFails) {
    ServicesRig rig(inTestConfigMode());
    // Nothing was published, so the news package fails first. The carousel is then not tried, and
    // no server key is printed for a configuration with a missing part.
    rig.receive(askingForKeys(rig));
    EXPECT_TRUE(rig.log.contains("TEST_CONFIGS_MODE: Failed to get your key for n)"));
    EXPECT_EQ(rig.web.downloads.size(), 1U);
    EXPECT_FALSE(rig.log.contains("SERVER KEY:"));
}

TEST(KeyGeneration, IsClosedToAPlayersBuildWhichDoesNotEvenLogTheTrigger) {
    ServicesRig rig;
    // The trigger counts as an ordinary wrong key here, so the text is refused before either
    // package is fetched.
    rig.receive(askingForKeys(rig));
    EXPECT_TRUE(rig.log.contains("Invalid server key."));
    EXPECT_FALSE(rig.log.contains(rig.settings.server.keyGenerationTrigger));
    EXPECT_THAT(rig.web.downloads, IsEmpty());
}

} // namespace
} // namespace quarnel
