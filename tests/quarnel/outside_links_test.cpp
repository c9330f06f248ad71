/*
 * Follows the links that lead out of the game: rating, complaints, other games, the maker's pages
 * and the full edition. Each test calls OutsideLinks, answers its dialogs by tapping their text,
 * then looks at what was opened and what was reported to the web. In these tests a text such as
 * #12 is a message number, because the host gives numbers in place of real messages unless a test
 * sets one. Two overloads of gameGetName are checked at the end, one of which also needs the
 * settings and the host.
 */
#include "quarnel/game_identity.h"
#include "support/services_rig.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace quarnel {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(OutsideLinks, TheSuggestionLeadsToTheQuestionAndOnlyAnAnswerIsReported) {
    ServicesRig rig;
    rig.services.links.openRateAppSuggestion();
    // Answer #13 declines and #12 agrees, here and in the prompts below. Neither declining the
    // suggestion nor leaving the question with the back button is reported.
    rig.tapText("#13");
    rig.services.links.openRateAppPrompting();
    rig.pressBack();
    rig.advance(1000);

    rig.services.links.openRateAppSuggestion();
    rig.tapText("#12");
    // The question follows the suggestion after 200 ms: at 199 there is no dialog yet, and one
    // millisecond later it can be answered.
    rig.advance(199);
    EXPECT_EQ(rig.alert(), nullptr);
    rig.advance(1);
    rig.tapText("#29");
    EXPECT_THAT(rig.web.reports(), ElementsAre("RATE_GAME CANCELLED"));
}

TEST(OutsideLinks, PraiseGoesToTheMarketsRatingPage) {
    for (const Market market : {Market::google, Market::windows}) {
        ServicesRig rig(onMarket(market));
        rig.services.links.openRateAppPrompting();
        rig.tapText("#3297");
        // The rating page opens a moment after the answer, so the test has to let time pass before
        // it looks.
        rig.advance(200);
        if (market == Market::windows)
            EXPECT_THAT(rig.outside.urls, ElementsAre("ms-windows-store:reviewapp"));
        else
            EXPECT_EQ(rig.outside.ratingPopups.at(0).androidAppPackageName, "com.example.tindermoth.vorl");
        EXPECT_THAT(rig.web.reports(), ElementsAre("RATE_GAME LIKEDIT"));
    }
}

TEST(OutsideLinks, AComplaintIsQuotedInAMailAndReportedEvenIfNoMailProgramOpens) {
    for (const std::string answer : {"#3295", "#3296"}) {
        ServicesRig rig;
        // Opening the mail fails, yet the report must still go out and the player must not get an
        // alert.
        rig.outside.succeeds = false;
        // The mail's body comes from this message, and both places marked XXXX must be filled with
        // the chosen answer, not just the first.
        rig.host.messages[3299] = "XXXX and XXXX";
        rig.services.links.openRateAppPrompting();
        rig.tapText(answer);

        const platform::Mail& mail = rig.outside.mails.at(0);
        EXPECT_EQ(mail.to, "support@tindermoth.example");
        EXPECT_EQ(mail.subject, "#3298 - Brakeloom: Torquemoor - google");
        EXPECT_EQ(mail.body, fmt::format("{} and {}", answer, answer));
        EXPECT_THAT(rig.web.reports(), ElementsAre("RATE_GAME DIDNOTLIKEIT"));
        EXPECT_EQ(rig.alert(), nullptr);
    }
}

TEST(OutsideLinks, EveryAdvertisedGameIsInEveryStore) {
    for (const Market market : {Market::google, Market::apple, Market::nook, Market::windows}) {
        ServicesRig rig(onMarket(market));
        for (const char* code : {"qzv.brev", "qzv.gult", "qzv.nopa", "qzv.zenk", "qzv.tarv", "qzv.wesk", "brimwold"}) {
            rig.services.links.openOtherGameAfterPrompting(code);
            rig.tapText("#12");
            // Looks at the newest report, as those for the games before it in the loop are still
            // in the list.
            EXPECT_EQ(rig.web.reports().back(), std::string("INGAME_CAR_TAPPED ") + code);
        }
        // Seven codes must give seven openings, so none may have ended in an alert instead.
        // Windows opens its store through an address, the other markets through a store popup.
        EXPECT_EQ(market == Market::windows ? rig.outside.urls.size() : rig.outside.storePopups.size(), 7U);
    }
}

TEST(OutsideLinks, AGameThatIsNotSoldGetsAnAlertAndIsStillReported) {
    for (const std::string code : {"qzv.qubsdk", "unheard.of"}) {
        ServicesRig rig;
        // Goes straight to the game without a prompt, so the alert seen next is the one about the
        // game not being sold.
        rig.services.links.openOtherGame(code);
        EXPECT_TRUE(rig.showsText("#526"));
        EXPECT_THAT(rig.outside.storePopups, IsEmpty());
        EXPECT_THAT(rig.web.reports(), ElementsAre("INGAME_CAR_TAPPED " + code));
    }
}

TEST(OutsideLinks, TheMakersPagesOpenOnYesAndAreReported) {
    ServicesRig rig(onMarket(Market::amazon));
    rig.host.language = "de";
    // Pointers to member functions let one loop run all five prompts. Each is declined first and
    // then accepted, so five openings and five reports show that declining does neither.
    for (const auto link :
         {&OutsideLinks::openSurveyAfterPrompting, &OutsideLinks::openTindermothWebsiteAfterPrompting,
          &OutsideLinks::openTindermothFacebookAfterPrompting, &OutsideLinks::openTindermothTwitterAfterPrompting,
          &OutsideLinks::openTindermothGamesMarketListAfterPrompting}) {
        for (const char* answer : {"#13", "#12"}) {
            (rig.services.links.*link)();
            rig.tapText(answer);
        }
    }
    const LinkSettings& links = rig.settings.links;
    EXPECT_THAT(rig.outside.urls,
                ElementsAre("https://tindermoth.example/survey?lang=de", "https://tindermoth.example/", links.facebook,
                            links.twitter, links.amazonCatalogue));
    EXPECT_THAT(rig.web.reports(), ElementsAre("SURVEY ", "EXTERNAL_LINK WEBSITE", "EXTERNAL_LINK FACEBOOK",
                                               "EXTERNAL_LINK TWITTER", "EXTERNAL_LINK TM_MARKET"));

    ServicesRig nook(onMarket(Market::nook));
    // Nook has no catalogue to open, so the player gets an alert, but the request is reported as
    // on other markets.
    nook.services.links.openTindermothGamesMarketList();
    EXPECT_TRUE(nook.showsText("#26"));
    EXPECT_THAT(nook.web.reports(), ElementsAre("EXTERNAL_LINK TM_MARKET"));
}

TEST(OutsideLinks, TheFullEditionsPageOpensOnYesAndIsReported) {
    ServicesRig rig;
    for (const char* answer : {"#13", "#12"}) {
        rig.services.links.openFullVersionAfterPrompting();
        rig.tapText(answer);
    }
    EXPECT_EQ(rig.outside.storePopups.size(), 1U);
    // The report carries no detail, so its text ends in a blank.
    EXPECT_THAT(rig.web.reports(), ElementsAre("UPGRADE_REQUESTED "));
}

TEST(GameIdentity, HasANameInEveryLanguageAndEdition) {
    for (const char* language : {"en", "nl", "fr", "de", "it", "ja", "ko", "ru", "es", "sv", "pt"})
        EXPECT_THAT(gameGetName(language), testing::HasSubstr(": ")) << language;

    ServicesRig rig({.settings = {.fullVersion = false}});
    // The host is passed twice because it fills two separate parameters.
    EXPECT_EQ(gameGetName(rig.settings, rig.host, rig.host), "Brakeloom: Torquemoor FREE");
    rig.host.language = "xx";
    EXPECT_EQ(gameGetName(rig.settings, rig.host, rig.host), "Game");
    // An unknown language gives a plain fallback name and one error. The count also shows that the
    // English call before it raised none.
    EXPECT_EQ(rig.host.errors.size(), 1U);
}

} // namespace
} // namespace quarnel
