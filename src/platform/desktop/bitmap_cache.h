#pragma once

#include "platform/desktop/bitmap.h"

#include <string>
#include <unordered_map>

namespace platform {

/// Keeps decoded pictures and rendered texts for as long as there is room. What the current frame uses always stays.
class BitmapCache {
public:
    explicit BitmapCache(std::size_t budgetInBytes) : budget_(budgetInBytes) {}

    /// Null when it is not there. The bitmap is good until the frame ends.
    Bitmap* find(const std::string& key);
    Bitmap& insert(const std::string& key, Bitmap bitmap);
    /// Drops what has gone unused the longest until the rest fits the budget.
    void endFrame();

    std::size_t bytes() const { return bytes_; }

private:
    struct Entry {
        Bitmap bitmap;
        std::uint64_t lastFrame = 0;
    };

    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
    std::unordered_map<std::string, Entry> entries_;
};

} // namespace platform
