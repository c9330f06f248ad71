/*
 * Turns build settings into text: a short version label, and log lines for the banner and for the
 * features that are switched off. The scale mode is fixed at compile time, while edition, mode and
 * market come from the settings passed in.
 */
#include "game/build_labels.h"

#include "core/content_area.h"
#include "quarnel/game_identity.h"

#include <fmt/core.h>

#include <cctype>

namespace game {
namespace {

constexpr bool isLetterboxed = core::scale == core::ScaleMode::letterbox;

std::string inCapitals(std::string_view text) {
    std::string capitals(text);
    // toupper is undefined for a negative char, hence the cast to unsigned char first.
    for (char& letter : capitals)
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return capitals;
}

} // namespace

std::string versionText(const quarnel::BuildSettings& settings) {
    // front() takes the first letter of the market's name, which therefore must not be empty.
    std::string text = fmt::format("v{} {}{}", quarnel::gameGetVersion(), settings.fullVersion ? 'F' : 'L',
                                   inCapitals(nameOf(settings.market)).front());
    if (!settings.productionMode) {
        text += settings.devMode ? " DEV" : settings.betaMode ? " BETA" : " ??";
        text += isLetterboxed ? " BX" : " ZE";
    }
    return text;
}

void logBanner(platform::Log& log, const quarnel::BuildSettings& settings) {
    const char* mode = settings.productionMode ? "PRODUCTION"
                       : settings.devMode      ? "DEVMODE"
                       : settings.betaMode     ? "BETAMODE"
                                               : "??";
    log.print(settings.fullVersion ? "FULL VERSION" : "LITE VERSION");
    log.print("SHORTCODE: " + inCapitals(quarnel::gameGetShortcode()));
    log.print(fmt::format("VERSION: v{}", quarnel::gameGetVersion()));
    log.print("MARKET: " + inCapitals(nameOf(settings.market)));
    log.print(fmt::format("MODE: {}", mode));
    log.print(isLetterboxed ? "SCALE: LETTERBOX" : "SCALE: ZOOMEVEN");
}

void logFeaturesThatAreOff(platform::Log& log, const quarnel::Features& features) {
    // A new feature needs a row here, or its being off goes unlogged.
    const std::pair<const char*, bool> switches[]{
        {"BACKBONE", features.useBackbone},
        {"NEWS", features.useNews},
        {"ADS", features.useAds},
        {"CAROUSEL", features.useCarousel},
        {"CAMERA", features.useCamera},
        {"NOTES", features.useNotes},
        {"PARTICLE EFFECTS", features.useParticleEffects},
        {"FUEL RACE", features.useFuelRacer},
        {"GAME CENTER", features.useGameCenter},
    };
    for (const auto& [name, isOn] : switches)
        if (!isOn)
            log.print(fmt::format("{}: TURNED-OFF (haha) for this version/market of the game.", name));
}

} // namespace game
