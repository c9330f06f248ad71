#pragma once

#include "story/ids.h"

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

namespace core {

/// The texts of one language, and the face that Wren makes with each.
struct Catalogue {
    std::unordered_map<story::MessageId, std::string> texts;
    /// Nothing for a face that was left blank.
    std::unordered_map<story::MessageId, std::optional<int>> expressions;

    /// Reads messages/<code>.json and messages/expression.json. Throws story::ContentError when either is broken.
    [[nodiscard]] static Catalogue load(const std::filesystem::path& resourceFolder, std::string_view languageCode);
};

} // namespace core
