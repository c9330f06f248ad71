/*
 * Works out and prints the keys for a configuration that carries the trigger as its server key.
 * The steps are chained by callbacks: the news package, then the carousel, then the printing. The
 * server key covers the data keys too, so it can be computed only after both have been filled in.
 */
#include "quarnel/backbone/key_generation.h"

#include "platform/log.h"
#include "quarnel/backbone/keys.h"
#include "quarnel/backbone/packages.h"

#include <fmt/core.h>

namespace quarnel {

bool KeyGeneration::determineIfKeyGenMode(const ConfigPairs& pairs) const {
    return pairs.contains(config::version) && valueOf(pairs, config::serverKey) == server_.keyGenerationTrigger;
}

void KeyGeneration::generateFullCodes(ConfigPairs pairs) {
    fillInDataKey(std::move(pairs), config::news, [this](ConfigPairs withNews) {
        fillInDataKey(std::move(withNews), config::carousel, [this](const ConfigPairs& all) { printKeys(all); });
    });
}

void KeyGeneration::fillInDataKey(ConfigPairs pairs, config::PackageKeys package,
                                  const std::function<void(ConfigPairs)>& next) {
    const std::string name = valueOf(pairs, package.name);
    // A package that is not named is passed over, and the chain goes on at once.
    if (name.empty()) {
        next(std::move(pairs));
        return;
    }
    packages_.deleteZipAndContents(name);
    packages_.getDataKey(
        name,
        [pairs = std::move(pairs), package, next](const std::string& dataKey) mutable {
            pairs[package.dataKey] = dataKey;
            // Reached only on success: after a failed download the chain stops and no keys are
            // printed.
            next(pairs);
        },
        [this, name](std::string_view reason) {
            log_.print(fmt::format("TEST_CONFIGS_MODE: Failed to get your key for {}) : {}\n\n\n\n\n", name, reason));
        });
}

void KeyGeneration::printKeys(const ConfigPairs& pairs) {
    log_.print(fmt::format("You requested these keys for version={}:", valueOf(pairs, config::version)));
    log_.print("");
    log_.print("SERVER KEY:");
    // The trigger still stands in the pairs but does not affect the result, as generateServerKey
    // leaves out the server key's own pair.
    log_.print(generateServerKey(pairs, server_.serverKey));
    for (const auto& [heading, package] : {std::pair("NEWS KEY:", config::news), {"CAROUSEL KEY:", config::carousel}}) {
        if (!pairs.contains(package.name))
            continue;
        log_.print(heading);
        log_.print(valueOf(pairs, package.dataKey));
        packages_.deleteZipAndContents(valueOf(pairs, package.name));
    }
    log_.print("** not keeping this config until you upload keys.");
}

} // namespace quarnel
