/*
 * Connects the game to the achievement service of the market it was built for. The constructor
 * picks a provider and sets it up, and an empty provider_ leaves the later calls with nothing to
 * ask of the network. Whether the player is logged in is learnt in two ways: for apple from the
 * events that reach initCallback, for google from the answer to a login request. Unlocking depends
 * on that one flag, while the texts and the achievement list need only a provider.
 */
#include "quarnel/gamecenter.h"

#include "platform/device.h"
#include "platform/log.h"
#include "quarnel/host.h"
#include "story/common_messages.h"

#include <fmt/core.h>

namespace quarnel {

using platform::GameNetworkProvider;

namespace {

namespace message {
// Sharing its number with names is no clash, because achievements count from 1: number 1 has its
// name at 12001 and its description at 12021, and number 15 ends at 12015 and 12035.
constexpr story::MessageId title = 12000;
/// An achievement's number is added to these two.
constexpr story::MessageId names = 12000;
constexpr story::MessageId descriptions = 12020;
constexpr story::MessageId unlocked = 12040;
constexpr story::MessageId locked = 12041;
} // namespace message

// An amazon build runs on the google provider and so uses the google ids; a market not named here
// gets no provider.
std::optional<GameNetworkProvider> providerOf(Market market) {
    switch (market) {
    case Market::apple: return GameNetworkProvider::apple;
    case Market::google:
    case Market::amazon: return GameNetworkProvider::google;
    default: return std::nullopt;
    }
}

} // namespace

GameCenter::GameCenter(const BuildSettings& settings, platform::Log& log, platform::Device& device,
                       platform::GameNetwork& network, Texts& texts)
    : settings_(settings), log_(log), network_(network), texts_(texts) {
    if (!settings_.features.useGameCenter)
        return;
    device.onSystemEvent([this](platform::SystemEvent) { initCallback({.type = "system"}); });
    initGameCenter();
}

void GameCenter::initGameCenter() {
    log_.print("GAME CENTER: Init...");
    provider_ = providerOf(settings_.market);
    // provider_ is set before this call because initCallback reads it to tell whose event it has.
    if (provider_)
        network_.initialise(*provider_, [this](const platform::GameNetworkEvent& event) { initCallback(event); });
}

void GameCenter::initCallback(const platform::GameNetworkEvent& event) {
    log_.print("GAME CENTER: Call back...");
    if (provider_ == GameNetworkProvider::google) {
        // Errors are only logged here; a google login is settled by the answer in requestLogin.
        log_.print(event.errorCode ? fmt::format("GAME CENTER:  Google Center error -> {}", *event.errorCode)
                                   : "GAME CENTER: event I don't care to parse...");
    } else if (provider_ == GameNetworkProvider::apple && event.type != "showSignIn" && event.hasData) {
        isLoggedIn_ = true;
        log_.print("GAME CENTER: Good: We are logged into apple game center");
    }
}

void GameCenter::updateLanguageStrings() {
    if (!provider_)
        return;
    platform::AchievementList list{.title = texts_.messageGet(message::title),
                                   .unlockedLabel = texts_.messageGet(message::unlocked),
                                   .lockedLabel = texts_.messageGet(message::locked),
                                   .closeLabel = texts_.messageGet(story::word::close)};
    for (int number = 1; number <= achievementCount; ++number) {
        const auto [appleID, googleID] = achievement(number);
        list.entries.push_back({provider_ == GameNetworkProvider::apple ? appleID : googleID,
                                texts_.messageGet(message::names + number),
                                texts_.messageGet(message::descriptions + number)});
    }
    network_.describeAchievements(std::move(list));
}

void GameCenter::requestLoginAutomated() {
    requestLogin(platform::LoginBy::game);
}

void GameCenter::requestLoginUserInitiated() {
    requestLogin(platform::LoginBy::player);
}

void GameCenter::requestLogin(platform::LoginBy by) {
    if (!settings_.features.useGameCenter)
        return;
    log_.print(by == platform::LoginBy::game ? "GAME CENTER: AUTO LOGIN request" : "GAME CENTER: User Wants LOGIN ");
    // The apple provider signs the player in as it is set up.
    if (isLoggedIn_ || provider_ != GameNetworkProvider::google)
        return;
    // A failed answer changes nothing, so a later request may try again.
    network_.login(by, [this](const platform::GameNetworkEvent& answer) {
        if (!answer.errorCode)
            isLoggedIn_ = true;
    });
}

void GameCenter::requestLogout() {
    // Cleared before the network is asked, so unlocking stops at once.
    isLoggedIn_ = false;
    if (provider_)
        network_.logout();
}

void GameCenter::showAchievements() {
    if (provider_)
        network_.showAchievements();
}

void GameCenter::gmCenterUnlockAchievement(int number) {
    if (settings_.features.useGameCenter)
        unlockAchievement(achievement(number));
}

GameCenter::Achievement GameCenter::achievement(int number) const {
    // Both ids are made whichever provider is in use. Number 3 gives "grp.qzv.vorlhaven.3" and the
    // google id at index 2, so the google list must reach as far as the number.
    return {fmt::format("grp.qzv.vorlhaven.{}", number),
            settings_.stores.googleAchievementIds.at(static_cast<std::size_t>(number - 1))};
}

void GameCenter::unlockAchievement(const Achievement& achievement) {
    const std::string appleLine = "GAME CENTER: apple id " + achievement.appleID;
    const std::string googleLine = "GAME CENTER: google id " + achievement.googleID;
    if (!isGCConnectActive()) {
        log_.print("GAME CENTER: Can't unlock achievement WHEN NOT CONNECTED!!");
        log_.print("GAME CENTER: Was going to unlock the following:");
        log_.print(appleLine);
        log_.print(googleLine);
        return;
    }

    log_.print("GAME CENTER: Unlocking achievement");
    if (provider_ == GameNetworkProvider::apple) {
        log_.print(appleLine);
        network_.unlockAchievement(achievement.appleID, platform::CompletionBanner::shown);
    } else {
        // Only google is left here, since the logged-in flag is not set without a provider.
        log_.print(googleLine);
        network_.unlockAchievement(achievement.googleID, platform::CompletionBanner::hidden);
    }
}

} // namespace quarnel
