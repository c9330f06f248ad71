#pragma once

#include "platform/log.h"
#include "quarnel/build_settings.h"

#include <string>

// How a build says what it is.
namespace game {

/// "v8 FG" for the full edition on the market "google". Outside production, mode and scale follow.
[[nodiscard]] std::string versionText(const quarnel::BuildSettings& settings);

void logBanner(platform::Log& log, const quarnel::BuildSettings& settings);
void logFeaturesThatAreOff(platform::Log& log, const quarnel::Features& features);

} // namespace game
