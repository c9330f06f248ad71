#pragma once

#include "story/flags.h"
#include "story/items.h"

#include <bitset>
#include <string>

namespace story {

/// Everything that the game remembers between taps and between runs. A plain value: copy it, compare it.
/// Nothing here draws or saves.
class GameState {
public:
    /// A new game.
    GameState();

    [[nodiscard]] bool get(Flag flag) const { return flags_[at(flag)]; }
    [[nodiscard]] std::int64_t get(NumberFlag flag) const { return numbers_[at(flag)]; }
    [[nodiscard]] const std::string& get(TextFlag flag) const { return texts_[at(flag)]; }
    void set(Flag flag, bool value = true) { flags_[at(flag)] = value; }
    void set(NumberFlag flag, std::int64_t value) { numbers_[at(flag)] = value; }
    void set(TextFlag flag, std::string value) { texts_[at(flag)] = std::move(value); }

    /// Makes `view` current; the view that was current becomes the last one.
    void viewSet(ViewId view);
    void viewSetLast(ViewId view) { set(NumberFlag::_lastView, view); }
    [[nodiscard]] ViewId viewGet() const { return static_cast<ViewId>(get(NumberFlag::_view)); }
    [[nodiscard]] ViewId viewGetLast() const { return static_cast<ViewId>(get(NumberFlag::_lastView)); }

    /// Picked up at least once. An item that is used up stays found.
    [[nodiscard]] bool found(Item item) const { return found_[at(item)]; }
    /// Not used up. Also true of what has not been found yet.
    [[nodiscard]] bool presentInInventory(Item item) const { return present_[at(item)]; }
    [[nodiscard]] bool carries(Item item) const { return found(item) && presentInInventory(item); }
    void setFound(Item item, bool value) { found_[at(item)] = value; }
    void setPresentInInventory(Item item, bool value) { present_[at(item)] = value; }

    /// Takes `item` in hand if the player carries it, and otherwise empties the hand.
    void itemEquipedSet(Item item);
    [[nodiscard]] Item itemEquipedGet() const;

    /// The item is found, in the inventory and in hand.
    void acquire(Item item);

    /// Back to a new game, but for the flags that outlive a restart.
    void reset();

    bool operator==(const GameState&) const = default;

private:
    static constexpr std::size_t at(auto key) { return static_cast<std::size_t>(key); }

    std::bitset<allFlags.size()> flags_;
    std::array<std::int64_t, allNumberFlags.size()> numbers_{};
    std::array<std::string, allTextFlags.size()> texts_;
    std::bitset<allItems.size()> found_;
    std::bitset<allItems.size()> present_;
};

} // namespace story
