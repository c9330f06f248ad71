#pragma once

#include <string>
#include <string_view>

namespace quarnel {

class Errors;
class Texts;
struct BuildSettings;

/// The game's version, which every row of the save file records. Players and the maker's server see its major number.
inline constexpr std::string_view gameVersion = "8.0";

[[nodiscard]] constexpr int gameGetVersion() {
    int major = 0;
    for (const char digit : gameVersion.substr(0, gameVersion.find('.')))
        major = major * 10 + (digit - '0');
    return major;
}

[[nodiscard]] constexpr std::string_view gameGetShortcode() {
    return "qzv.vorl";
}

/// The full edition's title in a language, or an empty text when that language has none.
[[nodiscard]] std::string gameGetName(std::string_view language);

/// This edition's title in the current language. A language without a title is an internal error.
[[nodiscard]] std::string gameGetName(const BuildSettings& settings, const Texts& texts, Errors& errors);

} // namespace quarnel
