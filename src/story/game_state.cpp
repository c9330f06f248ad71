/*
 * Fills a new game from the flag and item tables, and keeps view, inventory and hand consistent as
 * they change. A restart builds a new game and copies the lasting flags into it.
 */
#include "story/game_state.h"

namespace story {

GameState::GameState() {
    for (const Flag flag : allFlags)
        set(flag, info(flag).initial);
    for (const NumberFlag flag : allNumberFlags)
        set(flag, info(flag).initial);
    for (const TextFlag flag : allTextFlags)
        set(flag, std::string(info(flag).initial));
    for (const Item item : allItems)
        setFound(item, defaultFound(item));
    // Present means not used up, so it starts true for each item; carries then depends on found
    // alone.
    present_.set();
}

void GameState::viewSet(ViewId view) {
    // Must run before _view is overwritten, or the last view would equal the new one.
    viewSetLast(viewGet());
    set(NumberFlag::_view, view);
}

void GameState::itemEquipedSet(Item item) {
    set(TextFlag::_handHolding, std::string(info(carries(item) ? item : Item::hand).key));
}

Item GameState::itemEquipedGet() const {
    return itemWithKey(get(TextFlag::_handHolding)).value_or(Item::hand);
}

void GameState::acquire(Item item) {
    setFound(item, true);
    setPresentInInventory(item, true);
    // Comes last, because itemEquipedSet empties the hand unless the item is already found and
    // present.
    itemEquipedSet(item);
}

void GameState::reset() {
    // Found and present items are not carried over, so the inventory also starts again.
    GameState fresh;
    const auto carryOver = [&](const auto& flags) {
        for (const auto flag : flags)
            if (info(flag).onRestart == OnRestart::keep)
                fresh.set(flag, get(flag));
    };
    carryOver(allFlags);
    carryOver(allNumberFlags);
    carryOver(allTextFlags);
    *this = std::move(fresh);
}

} // namespace story
