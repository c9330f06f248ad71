#pragma once

#include "quarnel/backbone/config_text.h"

#include <functional>

namespace platform {
class Log;
}

namespace quarnel {

class Packages;

/// The developer's way to get the keys for a new configuration: it is served with the trigger in place of its server
/// key, and the game fetches its packages and prints the real keys.
class KeyGeneration {
public:
    KeyGeneration(const ServerSettings& server, platform::Log& log, Packages& packages)
        : server_(server), log_(log), packages_(packages) {}

    [[nodiscard]] bool determineIfKeyGenMode(const ConfigPairs& pairs) const;
    void generateFullCodes(ConfigPairs pairs);

private:
    /// Puts the true data key of the package, if there is one, into `pairs` and goes on with them.
    void fillInDataKey(ConfigPairs pairs, config::PackageKeys package, const std::function<void(ConfigPairs)>& next);
    void printKeys(const ConfigPairs& pairs);

    const ServerSettings& server_;
    platform::Log& log_;
    Packages& packages_;
};

} // namespace quarnel
