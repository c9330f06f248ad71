#pragma once

#include "platform/desktop/bitmap_cache.h"
#include "platform/picture_file.h"

#include <chrono>

namespace platform {

class Log;

/// A picture as it is about to be drawn.
struct PictureRequest {
    const PictureFile* file = nullptr;
    /// Screen pixels for each pixel of the file.
    float magnification = 1;
    Color tint;
};

/// Decodes the pictures that a frame needs, several at a time. One that is drawn small is kept only small: it is
/// halved for as long as that leaves it enough pixels, which also keeps it from shimmering.
class PictureLibrary {
public:
    using Deadline = std::chrono::steady_clock::time_point;

    PictureLibrary(BitmapCache& cache, Log& log) : cache_(cache), log_(log) {}

    /// Decodes, in order, those that are not at hand. Returns false when the deadline left some for a later frame.
    bool prepare(const std::vector<PictureRequest>& requests, Deadline deadline);
    /// Null when it has not been prepared. A damaged picture is a bitmap without pixels.
    Bitmap* find(const PictureRequest& request);

private:
    BitmapCache& cache_;
    Log& log_;
};

} // namespace platform
