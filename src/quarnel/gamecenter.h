#pragma once

#include "platform/game_network.h"
#include "platform/platform.h"
#include "quarnel/build_settings.h"

namespace quarnel {

class Texts;

/// The game network of the build's market, if it has one. Every start begins logged out, and an achievement that is
/// reached while logged out is lost.
class GameCenter {
public:
    static constexpr int achievementCount = 15;

    /// Sets the market's provider up.
    GameCenter(const BuildSettings& settings, platform::Log& log, platform::Device& device,
               platform::GameNetwork& network, Texts& texts);

    /// Takes the names of the achievements from the catalogue.
    void updateLanguageStrings();

    [[nodiscard]] bool isGCConnectActive() const { return isLoggedIn_; }
    void requestLoginAutomated();
    void requestLoginUserInitiated();
    void gmRequestForLogin() { requestLoginUserInitiated(); }
    void requestLogout();
    void showAchievements();
    /// Achievements are numbered from 1.
    void gmCenterUnlockAchievement(int number);

private:
    struct Achievement {
        std::string appleID;
        std::string googleID;
    };

    void initGameCenter();
    /// Hears from the provider, and of the start, suspension, resumption and end of the program.
    void initCallback(const platform::GameNetworkEvent& event);
    void requestLogin(platform::LoginBy by);
    [[nodiscard]] Achievement achievement(int number) const;
    void unlockAchievement(const Achievement& achievement);

    const BuildSettings& settings_;
    platform::Log& log_;
    platform::GameNetwork& network_;
    Texts& texts_;
    std::optional<platform::GameNetworkProvider> provider_;
    bool isLoggedIn_ = false;
};

} // namespace quarnel
