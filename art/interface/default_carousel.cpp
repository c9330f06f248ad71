/*
 * Packs the carousel's index and an encoded PNG of every game cover into one zip archive. The
 * files are first gathered in a map, which sorts them by name and so fixes the order of the
 * entries.
 */
#include "interface/game_covers.h"
#include "interface/pictures.h"

#include <zip.h>

#include <ctime>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

namespace flat_art {
namespace {

/// Every entry bears the same date, so that the archive changes only when its content does.
std::time_t entryDate() {
    // tm_year counts from 1900, a month left out means January, and -1 lets mktime decide on
    // summer time.
    std::tm date{.tm_hour = 12, .tm_mday = 1, .tm_year = 120, .tm_isdst = -1};
    return std::mktime(&date); // A zip file holds local time.
}

std::string readIndex() {
    std::ifstream file(INTERFACE_SOURCES "/default_carousel.xml", std::ios::binary);
    if (!file)
        throw std::runtime_error("Cannot read default_carousel.xml");
    return {std::istreambuf_iterator<char>(file), {}};
}

void writeZip(const std::filesystem::path& path, const std::map<std::string, std::string>& files) {
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!archive)
        throw std::runtime_error("Cannot create " + path.string());
    bool sound = true;
    for (const auto& [name, bytes] : files) {
        // The source only points at bytes, which are read in zip_close, so files has to outlive
        // the archive.
        const zip_int64_t index =
            zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
        sound = sound && index >= 0 && zip_file_set_mtime(archive, index, entryDate(), 0) == 0;
    }
    // A failed zip_close leaves the archive open, so it is discarded in both cases.
    if (!sound || zip_close(archive) != 0) {
        zip_discard(archive);
        throw std::runtime_error("Cannot write " + path.string());
    }
}

} // namespace

void packDefaultCarousel(const Folder& folder) {
    std::map<std::string, std::string> files{{"defaultcarousel/index.xml", readIndex()}};
    for (const GameCover& cover : gameCovers())
        files["defaultcarousel/" + cover.fileName] = encodePng(cover.picture);
    writeZip(folder.placeFor("quarnelflexibles/defaultcarousel.zip"), files);
}

} // namespace flat_art
