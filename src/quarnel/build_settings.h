#pragma once

#include "quarnel/service_settings.h"

#include <optional>
#include <string_view>

namespace platform {
enum class Environment;
}

namespace quarnel {

/// The store that a build is made for.
enum class Market { google, apple, amazon, samsung, nook, windows };

[[nodiscard]] std::string_view nameOf(Market market);

/// Which optional features a build has. Each feature tests its own switch, so that its callers need not.
struct Features {
    bool useBackbone = true;
    bool useNews = true;
    bool useAds = false;
    bool useCarousel = true;
    bool useMap = false;
    bool useCamera = true;
    bool useNotes = true;
    bool useParticleEffects = true;
    bool useFuelRacer = false;
    bool useGameCenter = true;
};

/// What is fixed when the game is built. CMake fills it in and `main` hands it over, so that one test program can
/// play every market and mode.
struct BuildSettings {
    bool fullVersion = true;
    bool productionMode = true;
    bool betaMode = false;
    bool devMode = false;
    bool simulatorTestConfig = false;
    Market market = Market::google;
    bool debugTextOnScreen = false;
    Features features;
    /// Look for the services' pictures, sounds and lists where the maker's older games keep them.
    bool olderAssetSet = false;
    /// Lay the news out as the maker's older games do, which is what their packages are styled for.
    bool olderGraphicsMode = false;
    ServerSettings server;
    LinkSettings links;
    StoreSettings stores;

    /// These settings as they take effect: a production build has no other mode, and news needs the backbone.
    [[nodiscard]] BuildSettings inEffect(platform::Environment environment) const;
};

} // namespace quarnel
