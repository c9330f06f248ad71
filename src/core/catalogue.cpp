#include "core/catalogue.h"

#include "story/data_file.h"

namespace core {

Catalogue Catalogue::load(const std::filesystem::path& resourceFolder, std::string_view languageCode) {
    const auto read = [&](std::string_view name, const auto& visit) {
        const auto file = resourceFolder / "messages" / (std::string(name) + ".json");
        story::forEachEntry(file, story::readDataFile(file), visit);
    };

    Catalogue catalogue;
    read(languageCode, [&](int id, const nlohmann::json& text) { catalogue.texts[id] = text.get<std::string>(); });
    read("expression", [&](int id, const nlohmann::json& face) {
        catalogue.expressions[id] = face.is_string() ? std::stoi(face.get<std::string>()) : face.get<int>();
    });
    return catalogue;
}

} // namespace core
