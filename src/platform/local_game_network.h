#pragma once

#include "platform/display_object.h"
#include "platform/game_network.h"

#include <filesystem>
#include <set>

namespace platform {

class Stage;

/// A game network for one machine. Every login succeeds, and what has been unlocked is kept in the documents folder.
class LocalGameNetwork final : public GameNetwork {
public:
    LocalGameNetwork(Stage& stage, const std::filesystem::path& documentsFolder);

    void initialise(GameNetworkProvider provider, Listener listener) override;
    void describeAchievements(AchievementList list) override { achievements_ = std::move(list); }
    void login(LoginBy by, Listener onAnswer) override;
    void logout() override { screen_.reset(); }
    void unlockAchievement(const std::string& id, CompletionBanner banner) override;
    void showAchievements() override;

    /// Closes the achievements screen. Returns false when it is not open.
    bool dismiss();
    [[nodiscard]] const std::set<std::string>& unlocked() const { return unlocked_; }

private:
    Stage& stage_;
    std::filesystem::path file_;
    AchievementList achievements_;
    std::set<std::string> unlocked_;
    Timer initialisation_;
    Timer login_;
    DisplayObject screen_;
    DisplayObject banner_;
    Timer bannerTime_;
};

} // namespace platform
