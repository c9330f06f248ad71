#pragma once

#include "core/save_store.h"
#include "story/game_state.h"

#include <span>

namespace core {

/// One value of the game state, as the save store keeps it.
struct SaveField {
    std::string key;
    StoredType type;
    std::function<StoredValue(const story::GameState&)> read;
    /// Returns false, and changes nothing, for a value that the field cannot hold.
    std::function<bool(story::GameState&, const StoredValue&)> write;
};

/// Every flag, and both values of every item.
[[nodiscard]] std::span<const SaveField> saveFields();

} // namespace core
