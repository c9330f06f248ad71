/*
 * Matches the first two letters of a device's tag in lower case, so "PT-br" gives Portuguese,
 * while "zh" or an empty tag gives the first entry, English.
 */
#include "core/languages.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace core {

const Language& bestMatchLanguage(std::string_view deviceLanguage) {
    std::string code(deviceLanguage.substr(0, 2));
    for (char& letter : code)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    const auto* match = std::ranges::find(supportedLanguagues, code, &Language::code);
    return match == supportedLanguagues.end() ? supportedLanguagues.front() : *match;
}

} // namespace core
