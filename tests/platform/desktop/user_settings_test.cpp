/*
 * Feeds made-up environment variables to readUserSettings and checks the languages, country and
 * folders that come out.
 */
#include "platform/desktop/user_settings.h"

#include <gtest/gtest.h>

#include <map>

namespace platform {
namespace {

using Variables = std::map<std::string, const char*>;

DeviceInfo settingsWith(Variables variables) {
    // Looking up an unset name with operator[] inserts a null pointer, which is how a missing
    // variable is reported.
    return readUserSettings([&](const char* name) { return variables[name]; }, "game");
}

TEST(UserSettings, TheLanguageComesFromTheStrongestVariableThatIsSet) {
    // Expected strings hold interface language, locale language and country. An empty LC_ALL
    // counts as unset, LC_ALL=ja beats the others but brings no country, and LANGUAGE=ko:en
    // changes the interface language while the locale stays de DE.
    const std::vector<std::pair<Variables, std::string>> cases{
        {{}, "en en US"},
        {{{"LANG", "C.UTF-8"}}, "en en US"},
        {{{"LANG", "de_AT.UTF-8@euro"}, {"LC_ALL", ""}}, "de de AT"},
        {{{"LANG", "de_DE"}, {"LC_MESSAGES", "sv_SE"}, {"LC_ALL", "ja"}}, "ja ja "},
        {{{"LANG", "de_DE"}, {"LANGUAGE", "ko:en"}}, "ko de DE"},
        {{{"LANG", "C"}, {"LANGUAGE", "pt_BR:en"}}, "pt pt BR"},
    };
    for (const auto& [variables, expected] : cases) {
        const DeviceInfo info = settingsWith(variables);
        EXPECT_EQ(info.interfaceLanguage + ' ' + info.localeLanguage + ' ' + info.country, expected);
    }
}

TEST(UserSettings, FoldersFallBackToTheHomeFolderUnlessAnAbsoluteOneIsGiven) {
    const DeviceInfo info = settingsWith({{"HOME", "/h"}, {"XDG_DATA_HOME", "relative"}, {"XDG_CACHE_HOME", "/c"}});
    EXPECT_EQ(info.documentsFolder, "/h/.local/share/game");
    EXPECT_EQ(info.cachesFolder, "/c/game");
}

} // namespace
} // namespace platform
