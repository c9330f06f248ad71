/*
 * Reads two data files into maps keyed by message id, one for the texts of a language and one for
 * the faces, which do not depend on the language.
 */
#include "core/catalogue.h"

#include "story/data_file.h"

namespace core {
namespace {

// A face may be written as a number or as a string: 7 and "7" both give 7, and "" gives nothing.
// Text that does not begin with a number makes std::stoi throw.
std::optional<int> faceNumber(const nlohmann::json& face) {
    if (!face.is_string())
        return face.get<int>();
    const auto text = face.get<std::string>();
    return text.empty() ? std::nullopt : std::optional(std::stoi(text));
}

} // namespace

Catalogue Catalogue::load(const std::filesystem::path& resourceFolder, std::string_view languageCode) {
    const auto read = [&](std::string_view name, const auto& visit) {
        const auto file = resourceFolder / "messages" / (std::string(name) + ".json");
        story::forEachEntry(file, story::readDataFile(file), visit);
    };

    Catalogue catalogue;
    read(languageCode, [&](int id, const nlohmann::json& text) { catalogue.texts[id] = text.get<std::string>(); });
    read("expression", [&](int id, const nlohmann::json& face) { catalogue.expressions[id] = faceNumber(face); });
    return catalogue;
}

} // namespace core
