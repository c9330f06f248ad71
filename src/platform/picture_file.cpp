/*
 * Finds a picture's size and whether it is opaque from the file's header alone. inspectPicture
 * chooses a reader by the first two bytes; the PNG reader then seeks to fixed offsets, while the
 * JPEG reader goes on from where those bytes ended.
 */
#include "platform/picture_file.h"

#include <filesystem>
#include <fstream>

namespace platform {
namespace {

// Pictures also come from downloads, and a few bytes of header can ask for gigabytes.
constexpr float longestSide = 8192;

std::uint32_t readBigEndian(std::istream& file, int bytes) {
    std::uint32_t value = 0;
    // The bytes 0x01 0x02 give 258. Past the end of the file each byte reads as 0xFF, so callers
    // have to check the stream.
    for (int i = 0; i < bytes; ++i)
        value = value << 8U | (static_cast<std::uint32_t>(file.get()) & 0xFFU);
    return value;
}

std::string readChunkName(std::istream& file) {
    std::string name(4, '\0');
    file.read(name.data(), 4);
    return name;
}

bool readPngHeader(std::istream& file, PictureFile& picture) {
    constexpr int sizeOffset = 16;
    constexpr int secondChunkOffset = 33;
    constexpr int checksumBytes = 4;
    constexpr std::uint32_t hasAlphaChannel = 4;

    file.seekg(sizeOffset);
    picture.size.width = static_cast<float>(readBigEndian(file, 4));
    picture.size.height = static_cast<float>(readBigEndian(file, 4));
    file.ignore(); // The bit depth.
    // PNG colour types 4 and 6 have this bit set. The others can still gain transparency from a
    // tRNS chunk, which must come before IDAT, so the search can end there.
    picture.isOpaque = (readBigEndian(file, 1) & hasAlphaChannel) == 0;

    file.seekg(secondChunkOffset);
    while (file) {
        const std::streamoff length = readBigEndian(file, 4);
        const std::string name = readChunkName(file);
        if (name == "IDAT")
            return true;
        if (name == "tRNS")
            picture.isOpaque = false;
        // The stream stands just behind the chunk's name, so a length of 10 skips 14 bytes.
        file.seekg(length + checksumBytes, std::ios::cur);
    }
    return false;
}

bool isJpegFrameHeader(std::uint32_t marker) {
    // The three exceptions lie in the same range but do not start a frame.
    return marker >= 0xFFC0 && marker <= 0xFFCF && marker != 0xFFC4 && marker != 0xFFC8 && marker != 0xFFCC;
}

bool readJpegHeader(std::istream& file, PictureFile& picture) {
    picture.isOpaque = true;
    while (file) {
        const std::uint32_t marker = readBigEndian(file, 2);
        const std::streamoff length = readBigEndian(file, 2);
        if (isJpegFrameHeader(marker)) {
            file.ignore(); // The precision.
            picture.size.height = static_cast<float>(readBigEndian(file, 2));
            picture.size.width = static_cast<float>(readBigEndian(file, 2));
            // Rejects a header that was cut short, whose size would be made of 0xFF bytes.
            return file.good();
        }
        // The length counts its own two bytes, so a smaller one is invalid and would move the
        // stream backwards below.
        if (length < 2)
            return false;
        file.seekg(length - 2, std::ios::cur);
    }
    return false;
}

} // namespace

std::optional<PictureFile> inspectPicture(const std::string& path) {
    constexpr std::uint32_t pngStart = 0x8950;
    constexpr std::uint32_t jpegStart = 0xFFD8;

    std::ifstream file(path, std::ios::binary);
    PictureFile picture{.path = path};
    const std::uint32_t start = readBigEndian(file, 2);
    const bool isRead =
        (start == pngStart && readPngHeader(file, picture)) || (start == jpegStart && readJpegHeader(file, picture));
    const auto [width, height] = picture.size;
    if (!isRead || width < 1 || height < 1 || width > longestSide || height > longestSide)
        return std::nullopt;

    // With an error code, a file that vanishes in the meantime does not throw.
    std::error_code ignored;
    picture.version = std::filesystem::last_write_time(path, ignored).time_since_epoch().count();
    return picture;
}

} // namespace platform
