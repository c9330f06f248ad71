/*
 * Gives a market its name and works out which of a build's switches really count.
 */
#include "quarnel/build_settings.h"

#include "platform/device.h"

#include <array>

namespace quarnel {

std::string_view nameOf(Market market) {
    // `Market` is the index, so both lists must keep the same order: `nook` is 4 and gives "nook".
    constexpr std::array<std::string_view, 6> names{"google", "apple", "amazon", "samsung", "nook", "windows"};
    return names[static_cast<std::size_t>(market)];
}

BuildSettings BuildSettings::inEffect(platform::Environment environment) const {
    BuildSettings settings = *this;
    // Test mode needs a developer build on a simulator.
    settings.simulatorTestConfig = simulatorTestConfig && devMode && environment == platform::Environment::simulator;
    if (productionMode)
        settings.devMode = settings.betaMode = settings.simulatorTestConfig = false;
    settings.features.useNews = features.useNews && features.useBackbone && market != Market::nook;
    return settings;
}

} // namespace quarnel
