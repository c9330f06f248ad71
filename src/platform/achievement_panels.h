#pragma once

#include "platform/display_object.h"
#include "platform/game_network.h"

#include <set>

namespace platform {

class Stage;

/// A board with a tile for each achievement, above everything else. It takes all touches.
[[nodiscard]] DisplayObject makeAchievementsScreen(Stage& stage, const AchievementList& list,
                                                   const std::set<std::string>& unlocked,
                                                   std::function<void()> onClose);

/// The tile of an achievement that has just been unlocked, at the top of the screen. It takes no touches.
[[nodiscard]] DisplayObject makeAchievementBanner(Stage& stage, const AchievementList& list,
                                                  const AchievementList::Entry& entry);

} // namespace platform
