#pragma once

#include "platform/platform.h"
#include "quarnel/build_settings.h"
#include "quarnel/later.h"
#include "story/ids.h"

namespace quarnel {

class CallHome;
class Errors;
class Storefront;
class Texts;
enum class RatingAnswer;

/// The ways out of the game: rating it, writing to the maker, and the maker's pages and other games. Each is reported
/// home. A variant "after prompting" asks yes or no first, and returns before the player answers.
class OutsideLinks {
public:
    OutsideLinks(const BuildSettings& settings, const platform::Platform& platform, Texts& texts, Errors& errors,
                 CallHome& callHome, Storefront& storefront);

    /// Asks whether the player minds being asked.
    void openRateAppSuggestion();
    /// Asks how the player likes the game. Praise goes to the store, and complaints go to the maker.
    void openRateAppPrompting();
    void openRateApp(RatingAnswer reason);
    /// Opens a mail to the support address that quotes the answer which the player chose.
    void openRateAppFeedbackEmail(story::MessageId answer);

    void openOtherGame(std::string_view code);
    void openOtherGameAfterPrompting(std::string_view code);
    void openFullVersion();
    void openFullVersionAfterPrompting();

    void openTindermothGamesMarketList();
    void openTindermothGamesMarketListAfterPrompting();
    void openSurvey();
    void openSurveyAfterPrompting();
    void openTindermothWebsite();
    void openTindermothWebsiteAfterPrompting();
    void openTindermothFacebook();
    void openTindermothFacebookAfterPrompting();
    void openTindermothTwitter();
    void openTindermothTwitterAfterPrompting();

private:
    void ask(story::MessageId title, story::MessageId question, std::function<void()> onYes);
    void tell(story::MessageId title, story::MessageId text);

    const BuildSettings& settings_;
    platform::Log& log_;
    platform::Dialogs& dialogs_;
    platform::Device& device_;
    platform::Outside& outside_;
    Texts& texts_;
    Errors& errors_;
    CallHome& callHome_;
    Storefront& storefront_;
    Later later_;
};

} // namespace quarnel
