/*
 * Stamps each bitmap with the frame that last found or inserted it, and at the end of a frame
 * drops the oldest stamps first.
 */
#include "platform/desktop/bitmap_cache.h"

#include <algorithm>

namespace platform {

Bitmap* BitmapCache::find(const std::string& key) {
    const auto found = entries_.find(key);
    if (found == entries_.end())
        return nullptr;
    found->second.lastFrame = frame_;
    return &found->second.bitmap;
}

Bitmap& BitmapCache::insert(const std::string& key, Bitmap bitmap) {
    // A key that is already there keeps its old bitmap, and its bytes are not counted again.
    const auto [entry, isNew] = entries_.try_emplace(key, Entry{std::move(bitmap), frame_});
    if (isNew)
        bytes_ += entry->second.bitmap.bytes();
    return entry->second.bitmap;
}

void BitmapCache::endFrame() {
    while (bytes_ > budget_) {
        const auto oldest =
            std::ranges::min_element(entries_, {}, [](const auto& entry) { return entry.second.lastFrame; });
        // If even the oldest was used in this frame, all were, so the cache stays over its budget
        // for now.
        if (oldest->second.lastFrame == frame_)
            break;
        bytes_ -= oldest->second.bitmap.bytes();
        entries_.erase(oldest);
    }
    ++frame_;
}

} // namespace platform
