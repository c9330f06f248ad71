/*
 * Turns an item into its file paths and a key back into its item. The key doubles as file name, so
 * changing one in story/items.def also changes the paths looked for.
 */
#include "story/items.h"

namespace story {
namespace {

std::string pathOf(Item item, std::string_view extension) {
    return std::string("quarnel/items/").append(info(item).key).append(extension);
}

} // namespace

std::optional<Item> itemWithKey(std::string_view key) {
    for (const Item item : allItems)
        if (info(item).key == key)
            return item;
    return std::nullopt;
}

std::string picturePath(Item item) {
    return pathOf(item, ".png");
}

std::optional<std::string> soundPath(Item item) {
    if (info(item).makesSound == ItemSound::none)
        return std::nullopt;
    // Only the path is built here; whether the file exists is not checked.
    return pathOf(item, ".mp3");
}

} // namespace story
