/*
 * Finds the game's title for a language code in a fixed table and builds this edition's title on
 * it, with an empty answer as the sign that the language has none.
 */
#include "quarnel/game_identity.h"

#include "quarnel/build_settings.h"
#include "quarnel/host.h"

#include <algorithm>
#include <array>

namespace quarnel {
namespace {

struct Title {
    std::string_view language;
    std::string_view text;
};

// Both halves are place names, so they change only where the script does.
constexpr std::string_view latinTitle = "Brakeloom: Torquemoor";
constexpr auto titles = std::to_array<Title>({
    {"en", latinTitle},
    {"nl", latinTitle},
    {"fr", latinTitle},
    {"de", latinTitle},
    {"it", latinTitle},
    {"es", latinTitle},
    {"sv", latinTitle},
    {"pt", latinTitle},
    {"ja", "ブレイクルーム: トルクムーア"},
    {"ko", "브레이크룸: 토크무어"},
    {"ru", "Брейклум: Торкмур"},
});

} // namespace

std::string gameGetName(std::string_view language) {
    // The codes must match exactly, so "en-GB" finds nothing although "en" is listed.
    const auto title = std::ranges::find(titles, language, &Title::language);
    return title == titles.end() ? "" : std::string(title->text);
}

std::string gameGetName(const BuildSettings& settings, const Texts& texts, Errors& errors) {
    const std::string name = gameGetName(texts.languageCode());
    if (name.empty()) {
        errors.displayEpicErrorToNoneClients("ERROR: I have no game name set in quarnel.gameGetNameString");
        return "Game";
    }
    // For "en" the free edition shows "Brakeloom: Torquemoor FREE"; the fallback above has already
    // returned and gets no suffix.
    return settings.fullVersion ? name : name + " FREE";
}

} // namespace quarnel
