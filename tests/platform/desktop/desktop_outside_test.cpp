/*
 * Checks the commands that DesktopOutside builds for links, store pages and mail. A launcher
 * handed to its constructor records them instead of starting a program. Each argument is a
 * separate string, so the tests can tell exactly what a program would be given.
 */
#include "platform/desktop/desktop_outside.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::ElementsAre;

class DesktopOutsideTest : public testing::Test {
protected:
    std::vector<Command> launched;
    // The launcher always reports success, so a false from openUrl means that the address was
    // refused.
    DesktopOutside outside{"https://store.example/app", [this](Command command) {
                               launched.push_back(std::move(command));
                               return true;
                           }};
};

TEST_F(DesktopOutsideTest, OpensLinksButNothingThatIsAnOptionOrAFile) {
    // A colon alone does not make a link: "-x:y" starts like an option, "saves/a:b" has a slash
    // before it, and ":" has no scheme. "FILE:" is refused in capitals too.
    for (const char* url : {"", "--manual", "-x:y", "/etc/passwd", "saves/a:b", "FILE:///etc/passwd", ":"})
        EXPECT_FALSE(outside.openUrl(url)) << url;
    outside.openUrl("https://example.org/?a=$(b)");
    outside.showStorePopup({.androidAppPackageName = "a.b&c"});
    // The exact list also shows that no refused address was launched. An unencoded & would have
    // cut the id short at "a.b".
    EXPECT_THAT(launched, ElementsAre(Command{"xdg-open", "https://example.org/?a=$(b)"},
                                      Command{"xdg-open", "https://store.example/app?id=a.b%26c"}));
    EXPECT_FALSE(launchDetached({"no-such-program-anywhere"}));
}

TEST(DesktopOutside, AsksEachStoreForAnAppByThatStoresOwnId) {
    for (const auto& [store, id] : {std::pair("apple", "1"), {"nook", "2"}, {"amazon", "3"}}) {
        Command launched;
        const auto launch = [&](Command command) {
            launched = std::move(command);
            return true;
        };
        DesktopOutside("https://store.example/app", launch, store).showStorePopup({"1", "2", "3"});
        EXPECT_EQ(launched.at(1), std::string("https://store.example/app?id=") + id);
    }
}

TEST_F(DesktopOutsideTest, MailCarriesItsWordsEncodedAndOnlyAttachmentsThatExist) {
    const std::string picture = TORQUEMOOR_ASSETS "/icon.png";
    outside.composeMail({"a@b.example", "--help", "é &attach=x\n", {picture, "/no/such.jpg"}});
    EXPECT_THAT(launched, ElementsAre(Command{"xdg-email", "--utf8", "--attach", picture,
                                              "mailto:a@b.example?subject=--help&body=%C3%A9%20%26attach%3Dx%0A"}));
}

} // namespace
} // namespace platform
