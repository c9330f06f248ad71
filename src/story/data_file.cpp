/*
 * Loads JSON files and walks their entries by id, turning parse errors, bad keys and failures of
 * the visitor into ContentError, so that the message tells which file to mend.
 */
#include "story/data_file.h"

#include <charconv>
#include <fstream>

namespace story {

nlohmann::json readDataFile(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream)
        throw ContentError(file, "cannot be read");
    try {
        nlohmann::json content = nlohmann::json::parse(stream);
        // This throw passes the catch below, which takes only the JSON library's own exceptions.
        if (!content.is_object())
            throw ContentError(file, "is not a JSON object");
        return content;
    } catch (const nlohmann::json::exception& error) {
        throw ContentError(file, error.what());
    }
}

void forEachEntry(const std::filesystem::path& file, const nlohmann::json& entries,
                  const std::function<void(int id, const nlohmann::json& value)>& visit) {
    if (!entries.is_object())
        throw ContentError(file, "expected an object of entries by id, found " + entries.dump());
    for (const auto& [key, value] : entries.items()) {
        int id = 0;
        // from_chars stops at the first character that is no digit, so "12a" leaves end short of
        // the key's end. An empty or overflowing key sets status, and "0" and "-3" fail the lower
        // bound.
        const auto [end, status] = std::from_chars(key.data(), key.data() + key.size(), id);
        if (status != std::errc() || end != key.data() + key.size() || id < 1)
            throw ContentError(file, '"' + key + "\" is not an id");
        try {
            visit(id, value);
        } catch (const std::exception& error) {
            throw ContentError(file, "entry " + key + ": " + error.what());
        }
    }
}

} // namespace story
