/*
 * Makes zips, PNG headers and whole packages as byte strings, and reads, writes and lists files on
 * disk. packageZip joins pngOfSize and zipOf, and zipOf builds its archive in a temporary folder
 * and reads it back.
 */
#include "support/package_files.h"

#include "support/temp_folder.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace support {

namespace fs = std::filesystem;
using namespace std::string_literals;

std::string zipOf(const std::vector<ZipEntry>& entries) {
    constexpr zip_uint32_t quickestCompression = 1;
    const TempFolder folder;
    const fs::path file = folder.path() / "made.zip";
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, content, kind] : entries) {
        // libzip neither copies nor frees this buffer and reads it only in zip_close, so the
        // entries must live until then.
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        const auto index = static_cast<zip_uint64_t>(zip_file_add(archive, name.c_str(), source, 0));
        const zip_uint32_t mode = (kind == ZipEntry::Kind::link ? S_IFLNK : S_IFREG) | S_IRUSR;
        // Unix modes sit in the upper 16 bits of the attributes. For a link, the content is the
        // path it points to.
        zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, mode << 16U);
        zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, quickestCompression);
    }
    zip_close(archive);
    return readFile(file);
}

std::string pngOfSize(int width, int height) {
    // Most significant byte first: 1152 becomes 00 00 04 80.
    const auto bigEndian = [](int value) {
        return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    // The s suffix keeps the zero bytes, where a plain literal would end at the first. 13 is the
    // length of the IHDR data: 4 for width, 4 for height and 5 more.
    return "\x89PNG\r\n\x1a\n"s + bigEndian(13) + "IHDR" + bigEndian(width) + bigEndian(height) + "\x08\x06\0\0\0"s +
           bigEndian(0) + bigEndian(0) + "IDAT";
}

std::string packageZip(const std::string& name, const std::string& entries) {
    return zipOf({{name + "/index.xml", "<list>" + entries + "</list>"}, {name + "/pic.png", pngOfSize(2048, 1152)}});
}

// A file that cannot be opened reads as an empty string.
std::string readFile(const fs::path& file) {
    return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
}

void writeFile(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::vector<std::string> contentsOf(const fs::path& folder) {
    std::vector<std::string> paths;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        paths.push_back(entry.path().lexically_relative(folder));
    // Directory iteration has no set order, so sorting makes the result comparable.
    std::ranges::sort(paths);
    return paths;
}

} // namespace support
