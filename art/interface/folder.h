#pragma once

#include "interface/canvas.h"

#include <filesystem>
#include <string>

namespace flat_art {

[[nodiscard]] std::string encodePng(const Canvas& canvas);

/// The resource folder that the pictures go into.
class Folder {
public:
    explicit Folder(std::filesystem::path root) : root_(std::move(root)) {}

    /// Writes a JPEG or a PNG file, as the name says. Throws when it cannot.
    void save(const std::string& name, const Canvas& canvas) const;
    /// Where a file of this name goes; the folders on the way are made.
    [[nodiscard]] std::filesystem::path placeFor(const std::string& name) const;

private:
    std::filesystem::path root_;
};

} // namespace flat_art
