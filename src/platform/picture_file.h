#pragma once

#include "platform/geometry.h"

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

/// What is known of a picture without decoding it, which is enough to lay it out and to tell what it hides.
struct PictureFile {
    std::string path;
    Size size;
    bool isOpaque = false;
    /// Changes when the file is replaced, as the pictures of a downloaded package are.
    std::int64_t version = 0;
};

/// Reads the header of a PNG or JPEG file. Gives nothing for a missing file, another format or an absurd size.
std::optional<PictureFile> inspectPicture(const std::string& path);

} // namespace platform
