/*
 * Checks what the game posts to its server and how it treats the replies. Each rig bundles the
 * services with a recorded web, so posts can be inspected afterwards and a reply can be prepared
 * before the call. The request body is compared character by character, because field order and
 * escaping are part of the agreement with the server.
 */
#include "support/package_files.h"
#include "support/services_rig.h"

#include <gmock/gmock.h>

namespace quarnel {
namespace {

using namespace support;
using testing::ElementsAre;

TEST(CallHome, SendsThirteenFieldsInTheOrderAndEscapingThatTheServerReliesOn) {
    RigOptions options;
    options.platform.device.country = "";
    options.platform.device.localeLanguage = "pt-BR";
    ServicesRig rig(options);
    // The id file has to exist before the report is sent, since the DID field is taken from it.
    writeFile(rig.device.documentsFolder() / "device.id", "abcdef0123456789abcdef0123456789");
    rig.host.language = "de";
    rig.services.languageChosen();
    // These two numbers open and close the request key; fixing them, along with the clock, makes
    // the whole body predictable.
    rig.device.nextRandoms = {11, 22};

    rig.services.callHome.callHomeInitial();

    ASSERT_EQ(rig.web.posts.size(), 1U);
    EXPECT_EQ(rig.web.posts[0].url, "https://maker.example/backbone/callhome.php");
    // The key is "11:1750000000:ab:qz:go:177:1644:22".
    EXPECT_EQ(rig.web.posts[0].body,
              "TINDERMOTH=INC&REQUEST_KEY=MTE6MTc1MDAwMDAwMDphYjpxejpnbzoxNzc6MTY0NDoyMg%3d%3d&SERVER_CONFIG=0"
              "&DID=abcdef0123456789abcdef0123456789&GID=qzv%2evorl&BID=full&MID=google&VID=8&LID=de&OSCID=ERROR"
              "&OSLID=pt%2dBR&CUSTOM_PRI=Hi&CUSTOM_SEC=Quarnel%3d0%2e01%3aPatch%3d1");
}

TEST(CallHome, NamesTheBuildAndTheDeviceThatItRunsOn) {
    const auto field = [](const RigOptions& options, const std::string& name) {
        // A fresh rig for each question keeps the post at index 0 the one that belongs to these
        // options.
        ServicesRig rig(options);
        rig.services.callHome.callHomeInitial();
        return formField(rig.web.posts.at(0).body, name);
    };
    EXPECT_EQ(field(onMarket(Market::amazon), "MID"), "amazon");
    EXPECT_EQ(field({.platform = {}}, "MID"), "simulator");
    EXPECT_EQ(field(inTestConfigMode(), "MID"), "simulator");
    EXPECT_EQ(field(inTestConfigMode(), "GID"), "ritr.mughvf");

    ServicesRig phone(onPhone());
    phone.services.callHome.callHomeInitial();
    // The id written to the log must be the same one that the server receives.
    EXPECT_TRUE(phone.log.contains("BACKBONE: Windows ANID is " + formField(phone.web.posts.at(0).body, "DID")));
}

TEST(CallHome, PutsEventsInTheServersWordsAndKeepsATextFromPosingAsAField) {
    ServicesRig rig;
    CallHome& callHome = rig.services.callHome;
    callHome.callHomeEndOfGameReached();
    callHome.callHomeGameSharedOver("share");
    callHome.callHomeGameSharedOver("email");
    // The ampersand must be escaped in the body. Otherwise the text would end at "é" and the rest
    // would be read as a second DID field.
    callHome.callHomeEpicError("é&DID=x\n");
    EXPECT_THAT(rig.web.reports(),
                ElementsAre("MILESTONE 100", "GAME_SHARED other", "GAME_SHARED email", "EPIC_ERROR é&DID=x\n"));
}

TEST(CallHome, SendsNothingWithoutAServerOrWhenSwitchedOff) {
    std::array<RigOptions, 3> silent;
    silent[0].settings.server = {};
    silent[1].settings.server.reportsEnabled = false;
    silent[2].settings.features.useBackbone = false;
    for (const RigOptions& options : silent) {
        ServicesRig rig(options);
        // Starting up and reaching a milestone are both tried, so neither path may post by itself.
        rig.startUp();
        rig.services.callHome.callHomeMilestone(2);
        EXPECT_TRUE(rig.web.posts.empty());
    }
}

TEST(CallHome, LogsAndDropsAReplyThatIsNoConfiguration) {
    const std::vector<std::pair<std::optional<std::string>, std::string>> replies{
        {std::nullopt, "Network error"},
        {"", "No need to update"},
        {"NEW_SERVER_CONFIG=1:ERROR=a,b", "not recognizing that we're even an app"},
        {"NEW_SERVER_CONFIG=1:ERROR=bad token", "server message:bad token"},
        {"<html>Bad gateway</html>", "missing critical NEW_SERVER_CONFIG"},
    };
    for (const auto& [reply, line] : replies) {
        ServicesRig rig;
        rig.web.reply = reply;
        rig.services.callHome.callHomeInitial();
        // The reply is handled by the loop, so it needs a turn even though no time passes.
        rig.advance(0);
        EXPECT_TRUE(rig.log.contains(line)) << line;
        // Such replies must be dropped before validation begins, so no validation message may
        // appear.
        EXPECT_FALSE(rig.log.contains("VALIDATION")) << line;
    }
}

} // namespace
} // namespace quarnel
