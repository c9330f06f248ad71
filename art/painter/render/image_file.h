#pragma once

#include "model/image.h"
#include "render/region.h"

#include <filesystem>

namespace painter {

/// Writes a PNG or a JPEG, as the path's ending says, and makes its folder if need be.
void writeImage(const Image&, const std::filesystem::path&, int jpegQuality = 85);
Image readJpeg(const std::filesystem::path&);

Image cropped(const Image&, Region);
Image resized(const Image&, int width, int height);
/// Replaces the pixels of `target` that the patch covers.
void paste(Image& target, const Image& patch, int left, int top);

} // namespace painter
