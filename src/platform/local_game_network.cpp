/*
 * Plays the part of a game network with a text file of unlocked ids, one to a line, read at
 * construction and appended to at each new unlock. Sign-in answers go out through timers, and the
 * banner and achievements screen are closed by resetting the handles kept here.
 */
#include "platform/local_game_network.h"

#include "platform/achievement_panels.h"
#include "platform/stage.h"

#include <algorithm>
#include <fstream>

namespace platform {
namespace {

constexpr Milliseconds atOnce{0};
constexpr Milliseconds bannerTime{3000};

} // namespace

LocalGameNetwork::LocalGameNetwork(Stage& stage, const std::filesystem::path& documentsFolder)
    : stage_(stage), file_(documentsFolder / "achievements.txt") {
    std::ifstream file(file_);
    for (std::string id; std::getline(file, id);)
        unlocked_.insert(id);
}

void LocalGameNetwork::initialise(GameNetworkProvider provider, Listener listener) {
    const GameNetworkEvent event{.type = "init", .hasData = provider == GameNetworkProvider::apple};
    // Even with no delay, the listener is called from a timer and not from within this call.
    initialisation_ = stage_.timers().after(atOnce, [event, listener = std::move(listener)] { listener(event); });
}

void LocalGameNetwork::login(LoginBy, Listener onAnswer) {
    login_ = stage_.timers().after(atOnce, [onAnswer = std::move(onAnswer)] { onAnswer({"login", true}); });
}

void LocalGameNetwork::unlockAchievement(const std::string& id, CompletionBanner banner) {
    // An id unlocked before, in this run or an earlier one, is neither written nor announced
    // again.
    if (!unlocked_.insert(id).second)
        return;
    std::ofstream(file_, std::ios::app) << id << '\n';

    // An id that the game has not described is still saved, but gets no banner.
    const auto entry = std::ranges::find(achievements_.entries, id, &AchievementList::Entry::id);
    if (banner == CompletionBanner::shown && entry != achievements_.entries.end()) {
        banner_ = makeAchievementBanner(stage_, achievements_, *entry);
        bannerTime_ = stage_.timers().after(bannerTime, [this] { banner_.reset(); });
    }
}

void LocalGameNetwork::showAchievements() {
    screen_ = makeAchievementsScreen(stage_, achievements_, unlocked_, [this] { dismiss(); });
}

bool LocalGameNetwork::dismiss() {
    const bool wasOpen = static_cast<bool>(screen_);
    screen_.reset();
    return wasOpen;
}

} // namespace platform
