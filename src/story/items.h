/*
 * Builds the item enum and its table of properties from the same list, story/items.def, and offers
 * lookups between item, key and file path.
 */
#pragma once

#include "story/flags.h"
#include "story/ids.h"

#include <string>

namespace story {

enum class Item : std::uint8_t {
#define ITEM(name, key, shortName, longName, sound) name,
#include "story/items.def"
};

enum class ItemSound { none, own };

struct ItemInfo {
    std::string_view key;
    MessageId shortNameLanguageID;
    MessageId longNameLanguageID;
    ItemSound makesSound;
};

inline constexpr auto itemsInfo = std::to_array<ItemInfo>({
#define ITEM(name, key, shortName, longName, sound) {key, shortName, longName, ItemSound::sound},
#include "story/items.def"
});

/// In the order of the inventory list.
inline constexpr auto allItems = valuesOf<Item, itemsInfo.size()>();

// Indexing by enum value works because both expansions of story/items.def keep the same order, so
// entry n of the enum matches row n of the table.
constexpr const ItemInfo& info(Item item) {
    return itemsInfo[static_cast<std::size_t>(item)];
}

/// Whether the player has the item in a new game.
constexpr bool defaultFound(Item item) {
    // GameState's constructor asks this for each item, so a restart also brings back just these
    // two.
    return item == Item::hand || item == Item::camera;
}

[[nodiscard]] std::optional<Item> itemWithKey(std::string_view key);
[[nodiscard]] std::string picturePath(Item item);
[[nodiscard]] std::optional<std::string> soundPath(Item item);

} // namespace story
