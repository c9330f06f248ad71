/*
 * Leads the player out of the game to store pages, mail and web pages, and reports each such step
 * home. The variants that prompt go through ask, which runs the matching open method only when the
 * player says yes. The rating path is longer: a suggestion, then a question with four answers,
 * then either the store or a mail. Texts are fetched each time a dialog is built, so a change of
 * language needs no update here. The reports tell what was requested, not whether the player
 * finished it.
 */
#include "quarnel/outside_links.h"

#include "platform/device.h"
#include "platform/dialogs.h"
#include "platform/log.h"
#include "platform/outside.h"
#include "quarnel/backbone/call_home.h"
#include "quarnel/game_identity.h"
#include "quarnel/host.h"
#include "quarnel/other_games.h"
#include "quarnel/replace_all.h"
#include "quarnel/storefront.h"
#include "story/common_messages.h"

#include <fmt/core.h>

#include <algorithm>

namespace quarnel {
namespace {

namespace message {
constexpr story::MessageId maker = 27;
constexpr story::MessageId searchTheStore = 26;
constexpr story::MessageId howDoYouLikeIt = 3294;
constexpr story::MessageId notForMe = 3295;
constexpr story::MessageId needsWork = 3296;
constexpr story::MessageId loveIt = 3297;
constexpr story::MessageId feedbackSubject = 3298;
constexpr story::MessageId feedbackBody = 3299;
constexpr story::MessageId gotAMoment = 3300;
constexpr story::MessageId willYouRateIt = 3301;
constexpr story::MessageId anotherGame = 1659;
constexpr story::MessageId seeItInTheStore = 1660;
constexpr story::MessageId getTheFullGame = 14;
constexpr story::MessageId theCarStillNeeds = 2370;
constexpr story::MessageId seeAllGames = 1680;
constexpr story::MessageId answerTheSurvey = 4727;
constexpr story::MessageId website = 1678;
constexpr story::MessageId visitTheWebsite = 1679;
constexpr story::MessageId facebook = 32;
constexpr story::MessageId visitOnFacebook = 42;
constexpr story::MessageId twitter = 131;
constexpr story::MessageId visitOnTwitter = 133;
} // namespace message

/// Lets one dialog close before the next opens.
constexpr platform::Milliseconds betweenDialogs{200};

} // namespace

// Everything but the timers' wrapper is held by reference and must outlive this object. The
// dialogs' callbacks hold a bare this, so the object must still exist when the player answers.
OutsideLinks::OutsideLinks(const BuildSettings& settings, const platform::Platform& platform, Texts& texts,
                           Errors& errors, CallHome& callHome, Storefront& storefront)
    : settings_(settings), log_(platform.log), dialogs_(platform.dialogs), device_(platform.device),
      outside_(platform.outside), texts_(texts), errors_(errors), callHome_(callHome), storefront_(storefront),
      later_(platform.timers) {}

// Yes leads on to openRateAppPrompting after 200 ms. No ends the matter, and nothing is reported.
void OutsideLinks::openRateAppSuggestion() {
    ask(message::gotAMoment, message::willYouRateIt,
        [this] { later_.after(betweenDialogs, [this] { openRateAppPrompting(); }); });
}

void OutsideLinks::openRateAppPrompting() {
    // The cases are positions in the button list given to showAlert below, so the two must be
    // changed together. Each answer ends in one report: the first two as didNotLikeIt, the third
    // as likedIt, cancel as cancelled.
    const auto onAnswer = [this](std::size_t button) {
        switch (button) {
        case 0: openRateAppFeedbackEmail(message::notForMe); break;
        case 1: openRateAppFeedbackEmail(message::needsWork); break;
        // Outside Windows the rating page is itself a popup, so it waits for this dialog to close.
        // The report waits with it.
        case 2: later_.after(betweenDialogs, [this] { openRateApp(RatingAnswer::likedIt); }); break;
        default: callHome_.callHomeRateGameButtonPressed(RatingAnswer::cancelled);
        }
    };
    dialogs_.showAlert({texts_.messageGet(story::word::rate),
                        texts_.messageGet(message::howDoYouLikeIt),
                        {texts_.messageGet(message::notForMe), texts_.messageGet(message::needsWork),
                         texts_.messageGet(message::loveIt), texts_.messageGet(story::word::cancel)},
                        onAnswer});
}

// The reason only goes into the report and has no effect on which page opens.
void OutsideLinks::openRateApp(RatingAnswer reason) {
    log_.print("MARKET: Opening rate app.");
    storefront_.openRatingPage();
    callHome_.callHomeRateGameButtonPressed(reason);
}

void OutsideLinks::openRateAppFeedbackEmail(story::MessageId answer) {
    const std::string chosen = texts_.messageGet(answer);
    // Every "XXXX" in the translated body becomes the text of the chosen button. A translation
    // without that mark gives a mail that does not tell the answer.
    const std::string body = replaceAll(texts_.messageGet(message::feedbackBody), "XXXX", chosen);
    // The subject also names the game and the market, which tells mails from different builds
    // apart.
    const std::string subject = fmt::format("{} - {} - {}", texts_.messageGet(message::feedbackSubject),
                                            gameGetName(settings_, texts_, errors_), nameOf(settings_.market));
    outside_.composeMail({settings_.links.supportAddress, subject, body});
    // The note comes on top of the mail request, which is made on a simulator too.
    if (device_.isSimulator())
        dialogs_.showAlert({"DEV NOTE", "Feedback over email only works on device if set-up.", {"Close note."}});
    callHome_.callHomeRateGameButtonPressed(RatingAnswer::didNotLikeIt);
}

// An unknown code and an edition that this market lacks both end in the coming-soon message, and
// only the log tells them apart. In a lite build "brimwold" is found, but its lite ids are empty,
// so sells returns false and no page opens.
void OutsideLinks::openOtherGame(std::string_view code) {
    log_.print(fmt::format("MARKET: Trying to open full version page of '{}'.", code));
    const auto& games = listOfOtherTindermothGame();
    const auto game = std::ranges::find(games, code, &OtherGame::shortcode);
    // A pointer to a member, so the check and the opening below use the same edition: full from a
    // full build, lite from a lite one.
    const auto edition = settings_.fullVersion ? &OtherGame::full : &OtherGame::lite;
    // The test against the end has to come first, since there is no entry to read when the search
    // fails.
    if (game != games.end() && storefront_.sells((*game).*edition)) {
        storefront_.openPage((*game).*edition);
    } else {
        log_.print(game == games.end() ? "MARKET: We don't have an ENTRY for the game. BAd!"
                                       : "MARKET: We just don't have something for this market.... yet!");
        tell(story::word::headsUp, story::word::comingSoon);
    }
    // The tap is reported whether or not a page was opened.
    callHome_.callHomeInGameCarTapped(code);
}

void OutsideLinks::openOtherGameAfterPrompting(std::string_view code) {
    // The code is copied into a string because the caller's text may be gone by the time the
    // player answers.
    ask(message::anotherGame, message::seeItInTheStore, [this, code = std::string(code)] { openOtherGame(code); });
}

// Unlike openOtherGame, this does not ask the storefront whether the edition is sold: the full
// edition's ids must be filled in for the build's market.
void OutsideLinks::openFullVersion() {
    storefront_.openPage(settings_.stores.full);
    callHome_.callHomeUpgradeRequested();
}

void OutsideLinks::openFullVersionAfterPrompting() {
    ask(message::getTheFullGame, message::theCarStillNeeds, [this] { openFullVersion(); });
}

void OutsideLinks::openTindermothGamesMarketList() {
    const LinkSettings& links = settings_.links;
    switch (settings_.market) {
    case Market::google: outside_.openUrl(links.googleCatalogue); break;
    case Market::amazon: outside_.openUrl(links.amazonCatalogue); break;
    case Market::apple: outside_.openUrl(links.appleCatalogue); break;
    case Market::samsung: outside_.openUrl(links.samsungCatalogue); break;
    case Market::windows: outside_.openUrl(links.windowsCatalogue); break;
    // No catalogue address is set for this market, so the player is told to search the store. The
    // request is still reported below.
    case Market::nook: tell(message::maker, message::searchTheStore); break;
    }
    callHome_.callHomeExternalAllOtherGames();
}

void OutsideLinks::openTindermothGamesMarketListAfterPrompting() {
    ask(message::maker, message::seeAllGames, [this] { openTindermothGamesMarketList(); });
}

void OutsideLinks::openSurvey() {
    log_.print("EXTERNAL: Opening Survey location.");
    // The address is the website's with "survey" added, so it follows webDomain. A language code
    // of "en" would end it with "?lang=en". The code is added unescaped and must suit a query as
    // it is.
    outside_.openUrl(settings_.links.survey() + "?lang=" + texts_.languageCode());
    callHome_.callHomeSurveyRequested();
}

void OutsideLinks::openSurveyAfterPrompting() {
    ask(message::maker, message::answerTheSurvey, [this] { openSurvey(); });
}

void OutsideLinks::openTindermothWebsite() {
    log_.print("EXTERNAL: Opening TM Website.");
    outside_.openUrl(settings_.links.website());
    callHome_.callHomeExternalTMWebsite();
}

void OutsideLinks::openTindermothWebsiteAfterPrompting() {
    ask(message::website, message::visitTheWebsite, [this] { openTindermothWebsite(); });
}

void OutsideLinks::openTindermothFacebook() {
    log_.print("EXTERNAL: Opening TM FACEBOOK page.");
    // This address and Twitter's are stored whole, so a change of webDomain moves the website and
    // the survey but not these two.
    outside_.openUrl(settings_.links.facebook);
    callHome_.callHomeExternalFacebook();
}

void OutsideLinks::openTindermothFacebookAfterPrompting() {
    ask(message::facebook, message::visitOnFacebook, [this] { openTindermothFacebook(); });
}

void OutsideLinks::openTindermothTwitter() {
    log_.print("EXTERNAL: Opening TM TWITTER page.");
    outside_.openUrl(settings_.links.twitter);
    callHome_.callHomeExternalTwitter();
}

void OutsideLinks::openTindermothTwitterAfterPrompting() {
    ask(message::twitter, message::visitOnTwitter, [this] { openTindermothTwitter(); });
}

// Returns while the dialog is still open, so onYes must own whatever it needs later. It is moved
// into the callback because the parameter ends with this call.
void OutsideLinks::ask(story::MessageId title, story::MessageId question, std::function<void()> onYes) {
    dialogs_.showAlert({texts_.messageGet(title),
                        texts_.messageGet(question),
                        {texts_.messageGet(story::word::yes), texts_.messageGet(story::word::no)},
                        [onYes = std::move(onYes)](std::size_t button) {
                            // Yes is the first button, hence 0. Another answer does nothing and
                            // sends no report.
                            if (button == 0)
                                onYes();
                        }});
}

// No callback is passed, so the caller goes on to its report without waiting for the player.
void OutsideLinks::tell(story::MessageId title, story::MessageId text) {
    dialogs_.showAlert({texts_.messageGet(title), texts_.messageGet(text), {texts_.messageGet(story::word::ok)}});
}

} // namespace quarnel
