#include "items/items.h"

#include "model/kit.h"

#include <mutex>

namespace painter {

Model itemModel(story::Item item) {
    // Stages ask for the same items in every state, so each is built once.
    static std::recursive_mutex guard;
    static std::map<story::Item, Model> built;
    const std::scoped_lock lock(guard);
    if (!built.contains(item)) {
        const auto entry = ItemModels::all().find(std::string(story::info(item).key));
        if (entry == ItemModels::all().end()) {
            return {};
        }
        built.emplace(item, entry->second.make().anchored());
    }
    return built.at(item);
}

Model itemLying(story::Item item) {
    const Model model = itemModel(item);
    const Vec3 size = model.bounds().size();
    return size.y > size.z ? model.tilt(-90).grounded() : model;
}

} // namespace painter
