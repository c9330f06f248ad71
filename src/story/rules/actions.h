#pragma once

#include "story/rules/condition.h"

#include <functional>
#include <initializer_list>

namespace story {

enum class Vertical { none, up, down };
enum class Horizontal { none, left, right };

/// Actions that change the game state and nothing else.
namespace change {
struct GoTo {
    ViewId view;
};
struct Hold {
    Item item;
};
struct Set {
    Flag flag;
    bool value;
};
struct UseUp {
    Item item;
};
} // namespace change

/// Actions that need more than the game state. Whoever runs the rules carries them out.
namespace effect {
struct Message {
    MessageId id;
};
struct Sound {
    std::string_view name;
    [[nodiscard]] std::string path() const;
};
struct ItemSound {};
struct Objective {
    ObjectiveId id;
};
struct PickUp {
    Item item;
};
struct Collectible {
    int number;
};
struct Achievement {
    int number;
};
struct OtherGame {
    std::string_view shortcode;
};
struct RewardCode {};
struct CutScene {
    int number;
};
struct Milestone {
    int number;
};
struct EndOfGameReport {};
struct RatingSuggestion {};
struct Note {
    int dx;
    int dy;
    MessageId message;
    Vertical vertical;
    Horizontal horizontal;
};
struct Save {};
struct Redraw {};
struct EndScreen {};
} // namespace effect

using Change = std::variant<change::GoTo, change::Hold, change::Set, change::UseUp>;
using Effect = std::variant<effect::Message, effect::Sound, effect::ItemSound, effect::Objective, effect::PickUp,
                            effect::Collectible, effect::Achievement, effect::OtherGame, effect::RewardCode,
                            effect::CutScene, effect::Milestone, effect::EndOfGameReport, effect::RatingSuggestion,
                            effect::Note, effect::Save, effect::Redraw, effect::EndScreen>;

struct Branch;
using Action = std::variant<Change, Effect, Branch>;

/// What a link or a view hook does, in order. Braces join lists: `{go(1542), sound("ladder")}`.
class Actions {
public:
    Actions();
    explicit Actions(Action action);
    Actions(std::initializer_list<Actions> parts);
    Actions(const Actions&);
    Actions(Actions&&) noexcept;
    Actions& operator=(const Actions&);
    Actions& operator=(Actions&&) noexcept;
    ~Actions();

    /// Makes the changes to `state` and hands the effects to `perform`. A branch looks at the state when it is
    /// reached, so it sees what the actions before it did.
    void run(GameState& state, const std::function<void(const Effect&)>& perform) const;

    /// Shows `visitor` every action, on both sides of every branch.
    void walk(const std::function<void(const Action&)>& visitor) const;

    [[nodiscard]] bool empty() const;

private:
    std::vector<Action> list_;
};

/// Where `condition` holds, `then` runs, and elsewhere `otherwise`.
struct Branch {
    Condition condition;
    Actions then;
    Actions otherwise;
};

/// Every action of one kind in `actions`, in whichever branch: `allOf<effect::PickUp>(link.actions)`.
template <typename Kind>
[[nodiscard]] std::vector<Kind> allOf(const Actions& actions) {
    using Family = std::conditional_t<std::is_constructible_v<Change, Kind>, Change, Effect>;
    std::vector<Kind> matches;
    actions.walk([&](const Action& action) {
        if (const auto* match = std::get_if<Kind>(std::get_if<Family>(&action)))
            matches.push_back(*match);
    });
    return matches;
}

} // namespace story
