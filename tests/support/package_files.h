#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace support {

struct ZipEntry {
    enum class Kind { file, link };

    std::string name;
    std::string content;
    Kind kind = Kind::file;
};

/// The bytes of a zip with exactly these entries, however unwise their names.
std::string zipOf(const std::vector<ZipEntry>& entries);

/// The header of a PNG, which is all that the stage reads of one.
std::string pngOfSize(int width, int height);

/// A package whose index has these entries, with the one picture "pic.png" of 2048 by 1152.
std::string packageZip(const std::string& name, const std::string& entries = "<entry><img>pic.png</img></entry>");

std::string readFile(const std::filesystem::path& file);
/// Makes the folder too.
void writeFile(const std::filesystem::path& file, const std::string& bytes);
/// Everything below the folder, by relative path and in order.
std::vector<std::string> contentsOf(const std::filesystem::path& folder);

} // namespace support
