#pragma once

#include "story/content_error.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace story {

/// Reads one of the game's JSON files. Throws ContentError when it is missing or not a JSON object.
[[nodiscard]] nlohmann::json readDataFile(const std::filesystem::path& file);

/// Calls `visit` for each entry of a JSON object whose keys are ids. A key that is no id, and a value that `visit`
/// throws on, become a ContentError that names the file and the entry.
void forEachEntry(const std::filesystem::path& file, const nlohmann::json& entries,
                  const std::function<void(int id, const nlohmann::json& value)>& visit);

} // namespace story
