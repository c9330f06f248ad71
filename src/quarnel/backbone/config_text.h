#pragma once

#include "quarnel/service_settings.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

namespace quarnel {

/// A server configuration, in the byte order of its keys.
using ConfigPairs = std::map<std::string, std::string, std::less<>>;

/// The keys that the game acts on.
namespace config {
inline constexpr auto version = "NEW_SERVER_CONFIG";
inline constexpr auto serverKey = "NEW_SERVER_CONFIG_KEY";
inline constexpr auto error = "ERROR";
inline constexpr auto newsInterval = "NEWSLIST_SEC_DELTA";

/// A package is named by one key, and its data key is given by another.
struct PackageKeys {
    const char* name;
    const char* dataKey;
};
inline constexpr PackageKeys news{"NEWSLIST_ID", "NEWSLIST_ID_KEY"};
inline constexpr PackageKeys carousel{"CAROUSEL_ID", "CAROUSEL_ID_KEY"};
} // namespace config

/// Cuts "KEY=value:KEY=value" into pairs. Empty pieces are skipped, and of two values for one key the last wins.
[[nodiscard]] ConfigPairs splitServerString(std::string_view text);

/// Empty when the key is absent, which no value can be.
[[nodiscard]] std::string valueOf(const ConfigPairs& pairs, std::string_view key);

/// An optional "-" and decimal digits. Gives nothing for any other text, and for a number that is too large to hold.
[[nodiscard]] std::optional<std::int64_t> wholeNumber(std::string_view text);

enum class ServerKeyCheck { required, skipped };

/// Why the game must not take this configuration, or nothing if it may.
[[nodiscard]] std::optional<std::string> findConfigFault(const ConfigPairs& pairs, const ServerSettings& server,
                                                         ServerKeyCheck keyCheck);

} // namespace quarnel
