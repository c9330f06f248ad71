/*
 * Turns one XML entry of a carousel package into a CarouselGame, with the title and description
 * looked up for the requested language.
 */
#include "quarnel/carousel/carousel_game.h"

#include "quarnel/backbone/package_index.h"

namespace quarnel {

CarouselGame readCarouselGame(const platform::XmlNode& entry, const std::filesystem::path& packageFolder,
                              std::string_view language) {
    using namespace package_index;
    using Business = CarouselGame::Business;

    CarouselGame game{.title = localText(entry, "title", language),
                      .description = localText(entry, "description", language),
                      .shortcode = text(entry, "shortcode"),
                      .icon = pictureFile(packageFolder, text(entry, "img")).value_or("")};
    // Without a business element the value stays unknown, and the showcase then gives the entry's
    // two store buttons empty labels.
    if (const platform::XmlNode* business = field(entry, "business"))
        game.business = business->property("type") == "trial" ? Business::trial : Business::parts;
    for (const platform::XmlNode& element : entry.child) {
        // A link of any type but "lite" counts as full, and a later link of the same kind replaces
        // an earlier one.
        if (element.name == "link")
            (element.property("type") == "lite" ? game.lite : game.full) = storeIds(element);
    }
    return game;
}

} // namespace quarnel
