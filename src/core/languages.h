#pragma once

#include <array>
#include <string_view>

namespace core {

struct Language {
    std::string_view code;
    std::string_view name;
    /// Applied to every font size, so that a wordy language fits the same boxes.
    float fontscale;
};

inline constexpr auto supportedLanguagues = std::to_array<Language>({
    {"en", "English", 1},
    {"nl", "Dutch", 0.86F},
    {"fr", "French", 0.8F},
    {"de", "German", 0.85F},
    {"it", "Italian", 0.85F},
    {"ja", "Japanese", 0.85F},
    {"ko", "Korean", 1.02F},
    {"ru", "Russian", 0.75F},
    {"es", "Spanish", 0.9F},
    {"sv", "Swedish", 0.94F},
    {"pt", "Portuguese", 0.8F},
});

/// The language for a device's tag such as "pt-BR"; English where the game has no better one.
[[nodiscard]] const Language& bestMatchLanguage(std::string_view deviceLanguage);

} // namespace core
