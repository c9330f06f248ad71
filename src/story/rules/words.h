#pragma once

#include "story/rules/actions.h"

// The words that rules are written in.
namespace story {

[[nodiscard]] Actions say(MessageId message);
/// A remark with the sound of the thing that was tapped.
[[nodiscard]] Actions say(MessageId message, std::string_view soundName);
[[nodiscard]] Actions go(ViewId view);
/// A move with the sound of the way: a door, a ladder.
[[nodiscard]] Actions go(ViewId view, std::string_view soundName);
/// Plays gameaudio/<name>.mp3.
[[nodiscard]] Actions sound(std::string_view name);
[[nodiscard]] Actions itemSound();
[[nodiscard]] Actions hold(Item item);
[[nodiscard]] Actions emptyHand();
[[nodiscard]] Actions set(Flag flag);
[[nodiscard]] Actions clear(Flag flag);
/// Announces an objective. The flag that completes it must be set before.
[[nodiscard]] Actions objective(ObjectiveId id);
[[nodiscard]] Actions pickUp(Item item);
[[nodiscard]] Actions useUp(Item item);
[[nodiscard]] Actions collectible(int number);
[[nodiscard]] Actions achievement(int number);
[[nodiscard]] Actions otherGame(std::string_view shortcode);
[[nodiscard]] Actions rewardCode();
[[nodiscard]] Actions cutScene(int number);
[[nodiscard]] Actions milestone(int number);
[[nodiscard]] Actions endOfGameReport();
[[nodiscard]] Actions ratingSuggestion();
/// A tutorial note, centred (dx, dy) from the middle of the screen, with its arrow in the given corner.
[[nodiscard]] Actions note(int dx, int dy, MessageId message, Vertical vertical, Horizontal horizontal);
[[nodiscard]] Actions save();
/// For view hooks: sends the player on to `view` with a whole redraw inside the running one.
[[nodiscard]] Actions redirect(ViewId view);
[[nodiscard]] Actions endScreen();

/// `when(a, ...).orWhen(b, ...).otherwise(...)`: the first case that holds. The last part may be left out.
class Cases {
public:
    Cases(Condition condition, Actions then);

    Cases& orWhen(Condition condition, Actions then);
    [[nodiscard]] Actions otherwise(Actions last) const;
    operator Actions() const { return otherwise({}); }

private:
    std::vector<std::pair<Condition, Actions>> cases_;
};

[[nodiscard]] Cases when(Condition condition, Actions then);

} // namespace story
