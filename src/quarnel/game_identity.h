#pragma once

#include <string>
#include <string_view>

namespace quarnel {

class Errors;
class Texts;
struct BuildSettings;

[[nodiscard]] constexpr int gameGetVersion() {
    return 8;
}

[[nodiscard]] constexpr std::string_view gameGetShortcode() {
    return "qzv.vorl";
}

/// The full edition's title in a language, or an empty text when that language has none.
[[nodiscard]] std::string gameGetName(std::string_view language);

/// This edition's title in the current language. A language without a title is an internal error.
[[nodiscard]] std::string gameGetName(const BuildSettings& settings, const Texts& texts, Errors& errors);

} // namespace quarnel
