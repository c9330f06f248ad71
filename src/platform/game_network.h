#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class GameNetworkProvider { apple, google };
enum class LoginBy { game, player };
enum class CompletionBanner { hidden, shown };

struct GameNetworkEvent {
    std::string type;
    /// Whether it carries the result of a sign-in.
    bool hasData = false;
    std::optional<int> errorCode;
};

/// What a game registers with the network, in the player's language.
struct AchievementList {
    struct Entry {
        std::string id;
        std::string name;
        std::string description;
    };

    std::vector<Entry> entries;
    std::string title;
    std::string unlockedLabel;
    std::string lockedLabel;
    std::string closeLabel;
};

/// Where achievements are kept. All answers arrive later, on the event thread.
class GameNetwork {
public:
    using Listener = std::function<void(const GameNetworkEvent&)>;

    virtual ~GameNetwork() = default;

    /// The apple provider signs the player in by itself and tells the listener.
    virtual void initialise(GameNetworkProvider provider, Listener listener) = 0;
    virtual void describeAchievements(AchievementList list) = 0;
    virtual void login(LoginBy by, Listener onAnswer) = 0;
    virtual void logout() = 0;
    virtual void unlockAchievement(const std::string& id, CompletionBanner banner) = 0;
    virtual void showAchievements() = 0;
};

} // namespace platform
