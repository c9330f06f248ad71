/*
 * Works out languages, country and folders from environment variables, with fallbacks for whatever
 * is unset. readUserSettings() parses the locale variables and LANGUAGE separately, then lets each
 * stand in for the other. The fields of DeviceInfo that it does not name keep their defaults.
 */
#include "platform/desktop/user_settings.h"

#include <pwd.h>
#include <unistd.h>

namespace platform {
namespace {

struct Locale {
    std::string language;
    std::string country;
};

// A variable that is set but empty counts as unset.
std::string firstSet(const VariableReader& variables, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (const char* value = variables(name); value && *value)
            return value;
    }
    return {};
}

/// Reads "de_AT.UTF-8@euro", or the first of "de_AT:en". The plain C locale has no language.
Locale parseLocale(std::string name) {
    // "de_AT.UTF-8@euro" is cut to "de_AT" and then split into "de" and "AT". "C.UTF-8" is cut to
    // "C", hence the cut comes before the comparison.
    name = name.substr(0, name.find_first_of(".@:"));
    if (name == "C" || name == "POSIX")
        return {};
    const std::size_t split = name.find_first_of("_-");
    return {name.substr(0, split), split == std::string::npos ? "" : name.substr(split + 1)};
}

// Language and country are taken as a pair, so a country never joins a language from the other
// source.
Locale firstWithALanguage(const Locale& preferred, const Locale& other) {
    if (!preferred.language.empty())
        return preferred;
    return other.language.empty() ? Locale{"en", "US"} : other;
}

std::filesystem::path homeFolder(const VariableReader& variables) {
    if (const std::string home = firstSet(variables, {"HOME"}); !home.empty())
        return home;
    const passwd* account = getpwuid(getuid());
    return account ? account->pw_dir : ".";
}

std::filesystem::path baseFolder(const VariableReader& variables, const char* name, const char* usual) {
    const std::filesystem::path chosen = firstSet(variables, {name});
    // A relative value is ignored like an unset one. The fallback is made absolute because the
    // home folder may be ".".
    return chosen.is_absolute() ? chosen : std::filesystem::absolute(homeFolder(variables) / usual);
}

} // namespace

DeviceInfo readUserSettings(const VariableReader& variables, std::string_view folderName) {
    // The first variable set decides alone: with LC_ALL=C, a LANG of "de_AT" is not looked at.
    const Locale ofLocale = parseLocale(firstSet(variables, {"LC_ALL", "LC_MESSAGES", "LANG"}));
    const Locale ofInterface = parseLocale(firstSet(variables, {"LANGUAGE"}));
    const Locale locale = firstWithALanguage(ofLocale, ofInterface);
    return {.interfaceLanguage = firstWithALanguage(ofInterface, ofLocale).language,
            .localeLanguage = locale.language,
            .country = locale.country,
            .documentsFolder = baseFolder(variables, "XDG_DATA_HOME", ".local/share") / folderName,
            .cachesFolder = baseFolder(variables, "XDG_CACHE_HOME", ".cache") / folderName};
}

} // namespace platform
