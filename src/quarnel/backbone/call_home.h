#pragma once

#include "platform/platform.h"
#include "quarnel/build_settings.h"
#include "quarnel/later.h"

#include <cstdint>
#include <string>

namespace quarnel {

enum class RatingAnswer { likedIt, didNotLikeIt, cancelled };

/// Reports the game's events to the maker's server. Nothing waits for a report, and none is queued or sent again.
/// The reply to any of them may bring a new server configuration.
class CallHome {
public:
    /// Gets the version that a reply claims, and the whole reply. Neither has been checked.
    using ServerUpdateFunction = std::function<void(const std::string& version, const std::string& text)>;

    CallHome(const BuildSettings& settings, const platform::Platform& platform);

    /// Where the configurations that replies bring go.
    void setServerUpdate(ServerUpdateFunction serverUpdate) { serverUpdate_ = std::move(serverUpdate); }

    /// Every report carries these two.
    void setLanguage(std::string language) { language_ = std::move(language); }
    void setServerConfigVersion(std::int64_t version) { serverConfigVersion_ = version; }

    void callHome(std::string_view event, std::string_view value);

    void callHomeInitial() { callHome("Hi", "Quarnel=0.01:Patch=1"); }
    void callHomeMilestone(int milestone) { callHome("MILESTONE", std::to_string(milestone)); }
    void callHomeEndOfGameReached() { callHomeMilestone(100); }
    void callHomeEpicError(std::string_view text) { callHome("EPIC_ERROR", text); }
    void callHomeGameSharedOver(std::string_view service);
    void callHomeRateGameButtonPressed(RatingAnswer answer);
    void callHomeExternalTMWebsite() { callHome("EXTERNAL_LINK", "WEBSITE"); }
    void callHomeExternalFacebook() { callHome("EXTERNAL_LINK", "FACEBOOK"); }
    void callHomeExternalTwitter() { callHome("EXTERNAL_LINK", "TWITTER"); }
    void callHomeExternalAllOtherGames() { callHome("EXTERNAL_LINK", "TM_MARKET"); }
    void callHomeExternalOther() { callHome("EXTERNAL_LINK", "OTHER"); }
    void callHomeSurveyRequested() { callHome("SURVEY", ""); }
    void callHomeUpgradeRequested() { callHome("UPGRADE_REQUESTED", ""); }
    void callHomeAdsCycled(int count) { callHome("ADS_CYCLED", std::to_string(count)); }
    void callHomeInGameCarTapped(std::string_view code) { callHome("INGAME_CAR_TAPPED", code); }
    void callHomeNewsTapped(std::string_view code) { callHome("NEWS_TAPPED", code); }
    void callHomeCarouselTapped(std::string_view code) { callHome("CAROUSEL_TAPPED", code); }

private:
    std::string reportBody(std::string_view primary, std::string_view secondary);
    std::string generateRequestKey(std::string_view deviceId, std::string_view token, std::string_view market,
                                   std::string_view primary, std::string_view secondary);
    void tindermothServerResponseOrError(const std::optional<std::string>& reply);
    void logRefusal(std::string_view reason);

    const BuildSettings& settings_;
    platform::Log& log_;
    platform::Clock& clock_;
    platform::Device& device_;
    platform::Web& web_;
    ServerUpdateFunction serverUpdate_;
    std::string language_ = "en";
    std::int64_t serverConfigVersion_ = 0;
    /// Only the phone OS has one.
    std::optional<std::string> windowsUniqueID_;
    Later later_;
};

} // namespace quarnel
