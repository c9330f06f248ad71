/*
 * Draws the carousel of other games, its end popup and its showcase on the rig's screen and works
 * them by touches, texts and time. A package with an index of games and their icons is installed
 * first, the device's random numbers are loaded to fix the order, and the clock is then advanced
 * to known moments of the animation. Touches go to fixed screen points or to a text, and their
 * effect is read from the visible pictures, the opened links and the reports to the server.
 * Several tests also count objects, timers and sounds, because the carousel has to clear up after
 * itself.
 */
#include "quarnel/backbone/package_index.h"
#include "quarnel/carousel/carousel_game.h"
#include "quarnel/other_games.h"
#include "support/package_files.h"
#include "support/services_rig.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace quarnel {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr auto endPopup = "quarnel/carousel.gameover.png";
constexpr auto showcase = "quarnel/carousel.showcase.png";
// The centre of an icon at rest, which is also where a touch opens the showcase.
constexpr platform::Point middle{640, 345};
// Lies beside every button, so a touch here closes the popup or the showcase and does nothing
// else.
constexpr platform::Point corner{30, 30};
// The two store buttons of the showcase, one above the other.
constexpr platform::Point topButton{908, 470};
constexpr platform::Point bottomButton{908, 545};

// One name serves as icon file, title and shortcode, so a test can tell a game by any of them. The
// extra fields come last, and a second shortcode among them takes the place of the first.
std::string game(const std::string& name, const std::string& fields = {}) {
    return "<game><img>" + name + ".png</img><title lang='en'>" + name + "</title><shortcode>" + name + "</shortcode>" +
           fields + "</game>";
}

/// The games "a", "b" and "c", which the loaded dice leave in that order.
struct CarouselRig : ServicesRig {
    explicit CarouselRig(const std::string& entries = game("a") + game("b") + game("c"), const RigOptions& options = {})
        : ServicesRig(options) {
        // The package has to be on disk before it is chosen below. Icons are written for a, b and
        // c whatever the entries say, so an entry with another name has no icon.
        install("c", entries);
        for (const char* name : {"a", "b", "c"})
            writeFile(icon(name), pngOfSize(500, 300));
        carousel.setPackage("c");
        // Used up when the order is drawn, so a test that shows the carousel again and needs the
        // same order must load them again.
        device.nextRandoms = {3, 2};
    }

    std::string icon(const std::string& name) const { return services.packages.folderOf("c") / (name + ".png"); }

    /// The icon that is at full size with its centre there.
    std::string iconAt(platform::Point place) const {
        for (const Seen& seen : visiblePictures()) {
            // The bounds start at the top left corner: for the middle (640, 345) an icon of 500 by
            // 300 must begin at (390, 195). The match is exact and needs full opacity, so an icon
            // that is still moving, growing or fading is not found.
            if (seen.bounds == platform::Rect{place.x - 250, place.y - 150, 500, 300} && seen.alpha == 1)
                return std::filesystem::path(seen.name).stem();
        }
        return "none";
    }

    Carousel& carousel = services.carousel;
};

TEST(Carousel, TheDefaultOneIsUnpackedOnceAndOffersWhatTheAdvertsOffer) {
    for (RigOptions options : {RigOptions(), onPhone()}) {
        const TempFolder home;
        options.platform.home = home.path();
        // Both rounds share one home folder: the first unpacks the package, and the second finds
        // it there and must not unpack it again.
        for (const int unpackings : {1, 0}) {
            ServicesRig rig(options);
            rig.services.carousel.setupCarouselInitial();
            rig.advance(100);
            rig.services.carousel.carouselShowEnding();
            EXPECT_TRUE(rig.host.disableNextDisplayImages);
            EXPECT_EQ(rig.log.count("Unpacking/loading"), unpackings);
            EXPECT_FALSE(std::filesystem::exists(rig.device.documentsFolder() / "defaultcarousel.zip"));
        }

        const std::filesystem::path folder = home.path() / "documents" / "defaultcarousel";
        const auto index = package_index::load(folder).value();
        EXPECT_GE(index.child.size(), 5U);
        // The packaged index repeats data that the adverts take from a list in the program.
        // Comparing them by shortcode catches a change made in one place and forgotten in the
        // other.
        for (const platform::XmlNode& entry : index.child) {
            const CarouselGame packaged = readCarouselGame(entry, folder, "en");
            const auto listed =
                std::ranges::find(listOfOtherTindermothGame(), packaged.shortcode, &OtherGame::shortcode);
            // Ends the test here if the game is not listed, because the next lines dereference the
            // result.
            ASSERT_NE(listed, listOfOtherTindermothGame().end()) << packaged.shortcode;
            EXPECT_EQ(listed->full, packaged.full) << packaged.shortcode;
            EXPECT_EQ(listed->lite, packaged.lite) << packaged.shortcode;
        }
    }
}

TEST(Carousel, IsNotDrawnWithoutAPackageOrThreeOtherGamesWithIcons) {
    // An empty resource folder holds no default zip, so unpacking fails, the host is told, and the
    // carousel has nothing to draw.
    const TempFolder noAssets;
    ServicesRig broken({.platform = {.device = {.resourceFolder = noAssets.path()}}});
    broken.services.carousel.setupCarouselInitial();
    broken.advance(0);
    EXPECT_THAT(broken.host.errors, ElementsAre(HasSubstr("Very, very bad. issue: Unzip failed.")));
    broken.services.carousel.carouselShowEnding();
    EXPECT_TRUE(broken.log.contains("Hasn't unpacked yet"));

    // Either third entry leaves two usable games: one has a shortcode that is not offered here,
    // the other has no icon file.
    for (const std::string& third : {game("c", "<shortcode>qzv.vorl</shortcode>"), game("iconless")}) {
        CarouselRig rig(game("a") + game("b") + third);
        // Set beforehand so that the check below proves the carousel cleared it, and not that it
        // was false all along.
        rig.host.disableNextDisplayImages = true;
        rig.carousel.carouselShowEnding();
        EXPECT_FALSE(rig.host.disableNextDisplayImages);
        EXPECT_EQ(rig.objectCount(), 0U);
    }
}

TEST(Carousel, BringsAnIconEvery2100MillisecondsAndTheHandNowAndThen) {
    CarouselRig rig;
    // These follow the two numbers for the order and settle on which icons the hand appears.
    rig.device.nextRandoms.insert(rig.device.nextRandoms.end(), {0, 2, 3, 0});
    rig.carousel.carouselShowNormal();
    // An icon takes 720 ms to come to rest. It is then checked at 720 and 1620 ms, and 900 + 1200
    // = 2100 ms after the first check the next one is at rest, so the four come at 720, 2820, 4920
    // and 7020 ms.
    rig.advance(720);
    for (const auto& [name, pointed] : {std::pair("a", true), {"b", false}, {"c", true}, {"a", false}}) {
        EXPECT_EQ(rig.iconAt(middle), name);
        EXPECT_EQ(rig.showsPicture("quarnel/carousel.hand.png"), pointed) << name;
        rig.advance(900);
        EXPECT_EQ(rig.iconAt(middle), name);
        rig.advance(1200);
    }
}

TEST(Carousel, TheEndPopupStaysOnTopAndATouchBesideItsButtonsOnlyClosesIt) {
    // The first point lies over an icon, which would open the showcase if the popup let the touch
    // through.
    for (const platform::Point place : {middle, {900, 600}, {400, 600}, {640, 553}}) {
        CarouselRig rig;
        rig.carousel.carouselShowEnding();
        // Long enough for the carousel to bring another icon beneath the popup, whose watermark
        // must still be the last picture drawn.
        rig.advance(3000);
        EXPECT_EQ(rig.visiblePictures().back().name, "quarnelflexibles/watermark.icon.png");
        EXPECT_THAT(rig.audio.playedPaths(), ElementsAre("quarnel/carousel.end.mp3"));

        rig.tap(place);
        rig.advance(3000);
        EXPECT_FALSE(rig.showsPicture(endPopup) || rig.showsPicture(showcase));
        EXPECT_TRUE(rig.carousel.isCarouselDisplayedOnScreen());
        EXPECT_THAT(rig.outside.urls, IsEmpty());
    }
}

TEST(Carousel, TheEndPopupsButtonsDependOnTheEdition) {
    CarouselRig full;
    full.carousel.carouselShowEnding();
    full.tapText("#32");
    // The first link closes the popup, and the second belongs to the carousel behind it. Both open
    // the same page, but it is reported once.
    EXPECT_FALSE(full.showsPicture(endPopup));
    full.tapText("#110");
    EXPECT_EQ(full.outside.urls, std::vector(2, full.settings.links.facebook));
    EXPECT_THAT(full.web.reports(), ElementsAre("EXTERNAL_LINK FACEBOOK"));
    full.carousel.carouselShowEnding();
    full.tapText("#25");
    EXPECT_TRUE(full.showsText("#3294"));

    RigOptions options;
    options.settings.fullVersion = false;
    CarouselRig lite(game("a") + game("b") + game("c"), options);
    // The lite edition offers the full game in the store instead, and the request is reported
    // without a name after it.
    lite.carousel.carouselShowEnding();
    lite.tapText("#14");
    EXPECT_EQ(lite.outside.storePopups.at(0).androidAppPackageName, "com.example.tindermoth.vorl");
    EXPECT_THAT(lite.web.reports(), ElementsAre("UPGRADE_REQUESTED "));
}

TEST(Carousel, AMoreButtonThatLeadsSomewhereSpringsIn) {
    CarouselRig rig;
    int calls = 0;
    rig.carousel.setMoreGamesCallback([&] { ++calls; });
    rig.carousel.carouselShowEnding();
    // The button is missing at first and can be touched after 1400 ms. The callback has to be set
    // before the popup is drawn.
    EXPECT_FALSE(rig.showsText("#106"));
    rig.advance(1400);
    rig.tapText("#106");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(rig.showsPicture(endPopup));
}

TEST(Carousel, TheOlderAssetSetHasItsOwnFilesAndAListThatNeedsNoUnpacking) {
    const TempFolder resources;
    const std::filesystem::path folder = resources.path() / "carousel";
    // This asset set keeps its list and icons as plain files in the resources, so the end screen
    // below can be drawn before any package was set up.
    writeFile(folder / "games.xml", "<games>" + game("a") + game("b") + game("c") + "</games>");
    for (const char* name : {"a.png", "b.png", "c.png"})
        writeFile(folder / name, pngOfSize(500, 300));
    writeFile(folder / "defaultcarousel.zip", packageZip("defaultcarousel"));
    writeFile(resources.path() / "quarnelflexibles/watermark.icon.png", pngOfSize(100, 100));

    ServicesRig rig(
        {.settings = {.olderAssetSet = true}, .platform = {.device = {.resourceFolder = resources.path()}}});
    rig.services.carousel.carouselShowEnding();
    EXPECT_TRUE(rig.showsPicture("carousel/carouselgameover.png"));
    // The picture is 100 pixels wide in the file, so the width of 338 comes from the scale of this
    // asset set.
    EXPECT_EQ(rig.findPicture("quarnelflexibles/watermark.icon.png").value().bounds.width, 338);

    rig.services.carousel.setupCarouselInitial();
    rig.advance(100);
    EXPECT_TRUE(rig.log.contains("default carousel ready"));
}

TEST(Carousel, AnEndScreenOfAsManyGamesAsAnIndexHoldsGoesFasterThanItCame) {
    constexpr int games = 15000;
    std::string entries;
    for (int number = 0; number < games; ++number)
        entries += fmt::format("<game><img>{0}.png</img><shortcode>{0}</shortcode></game>", number);
    // An entry has 51 fixed characters and its number twice, at most 61 bytes, so 15,000 of them
    // stay under 915,000 of the 1,048,576 allowed.
    ASSERT_LT(entries.size(), 1U << 20U) << "the most that an index holds";
    CarouselRig rig(entries);
    const std::string icon = pngOfSize(500, 300);
    for (int number = 0; number < games; ++number)
        writeFile(rig.icon(std::to_string(number)), icon);
    const auto timed = [](const auto& action) {
        const auto start = std::chrono::steady_clock::now();
        action();
        return std::chrono::steady_clock::now() - start;
    };
    // Leaving is measured against coming on the same machine, so the limit does not depend on how
    // fast that machine is.
    const auto coming = timed([&] { rig.carousel.carouselShowEnding(); });
    rig.tap(corner);
    rig.advance(1000);
    const auto leaving = timed([&] { rig.tapText("#38"); });
    EXPECT_EQ(rig.host.restarts, 1);
    EXPECT_EQ(rig.objectCount(), 0U);
    // Each piece of the end screen used to be looked for among all the others as it went, which took seconds.
    EXPECT_LT(leaving, coming / 2);
}

TEST(Carousel, ARedrawReplacesItAndLeavingLeavesNothing) {
    CarouselRig rig;
    rig.host.isMuted = true;
    rig.carousel.ensureCarouselMuteSynced();
    rig.carousel.carouselShowEnding();
    // The count right after the first drawing is the measure: a redraw in the middle of the
    // animation must end with the same number, or the old pieces were left behind.
    const std::size_t objects = rig.objectCount();
    rig.advance(1000);
    rig.carousel.carouselShowEnding();
    EXPECT_EQ(rig.objectCount(), objects);

    rig.tap(corner);
    rig.advance(1000);
    // Leaving the end screen restarts the game once and must also drop the pending timers and
    // loaded sounds, since a timer left over would act on pieces that are gone.
    rig.tapText("#38");
    EXPECT_EQ(rig.host.restarts, 1);
    EXPECT_EQ(rig.objectCount(), 0U);
    EXPECT_EQ(rig.timers.nextDue(), std::nullopt);
    EXPECT_THAT(rig.audio.loaded, IsEmpty());

    rig.carousel.carouselShowNormal();
    // Closing the normal carousel does not restart the game, so the count stays at 1.
    rig.tapText("#111");
    EXPECT_FALSE(rig.carousel.isCarouselDisplayedOnScreen());
    EXPECT_EQ(rig.host.restarts, 1);
}

TEST(Showcase, HoldsTheCycleTurnsBothWaysAndResumesAfterTheGameThatItShowed) {
    CarouselRig rig;
    rig.carousel.carouselShowNormal();
    rig.advance(720);
    rig.tap(middle);
    // In this time the cycle would have moved on four times, but the open showcase holds it and
    // keeps the game that was touched.
    rig.advance(10'000);
    EXPECT_EQ(rig.iconAt({460, 345}), "a");

    // Touches the labels with no time between them, so several turns can be asked for while the
    // first is still running, and then waits for the last to settle. The titles are the texts of a
    // single character.
    const auto turn = [&](const std::vector<std::string>& labels) {
        for (const std::string& label : labels)
            rig.tapText(label);
        rig.advance(1200);
        std::vector<std::string> titles = namesOf(rig.visibleTexts());
        std::erase_if(titles, [](const std::string& text) { return text.size() != 1; });
        return titles;
    };
    EXPECT_THAT(turn({"#117"}), ElementsAre("c"));
    EXPECT_THAT(turn({"#116"}), ElementsAre("a"));
    // Starting from a, one step back gives c, and two steps forward give a and then b. Touches
    // during a turn are therefore not lost.
    EXPECT_THAT(turn({"#117", "#116", "#116"}), ElementsAre("b"));

    // Closing it in the middle of a turn closes it for good.
    rig.tapText("#117");
    rig.tap(corner);
    // The cycle was held 720 ms into its 2100, so 1380 remain before the next icon, which needs
    // 720 to come to rest. It is c, the one after b, because the turn back to a was not finished.
    rig.advance(1380 + 720);
    EXPECT_FALSE(rig.showsPicture(showcase));
    EXPECT_EQ(rig.iconAt(middle), "c");
}

TEST(Showcase, ItsButtonsOpenTheEditionThatTheGameHasOnThisMarket) {
    const std::string links = "<link><androidAppPackageName>full</androidAppPackageName></link>"
                              "<link type='lite'><androidAppPackageName>lite</androidAppPackageName></link>";
    // The games differ in their business type, and the last one has an empty shortcode, which
    // changes the name that it is reported under.
    const std::string games = game("a", "<business type='trial'/>" + links) +
                              game("b", "<business type='parts'/>" + links) + game("c", "<shortcode/>" + links);
    CarouselRig rig(games);
    for (const auto& [code, label] : {std::pair("a", "#113"), {"b", "#115"}}) {
        // Showing the carousel again draws a new order, so the numbers are loaded for each round.
        rig.device.nextRandoms = {3, 2};
        rig.carousel.carouselShowNormalAndPopupGame(code);
        EXPECT_TRUE(rig.showsText(label));
        rig.tap(topButton);
        rig.tap(bottomButton);
    }
    rig.tapText("#116");
    rig.advance(1200);
    rig.tap(bottomButton);

    std::vector<std::string> opened;
    for (const platform::StoreListing& listing : rig.outside.storePopups)
        opened.push_back(listing.androidAppPackageName);
    // The trial game a opens its full and its lite edition, while both buttons of b, sold in
    // parts, open the full one. The last touch is on c, reported by its package name as it has no
    // shortcode.
    EXPECT_THAT(opened, ElementsAre("full", "lite", "full", "full", "full"));
    EXPECT_THAT(rig.web.reports(), ElementsAre("CAROUSEL_TAPPED a", "CAROUSEL_TAPPED a", "CAROUSEL_TAPPED b",
                                               "CAROUSEL_TAPPED b", "CAROUSEL_TAPPED full"));

    // The links name Android packages alone, so on Apple the top button has nothing to report and
    // the showcase stays open.
    CarouselRig apple(games, onMarket(Market::apple));
    apple.carousel.carouselShowNormalAndPopupGame("a");
    apple.tap(topButton);
    apple.tapText("Twitter");
    EXPECT_THAT(apple.outside.urls, ElementsAre(apple.settings.links.twitter));
    EXPECT_THAT(apple.web.reports(), IsEmpty());
    EXPECT_TRUE(apple.showsPicture(showcase));
}

} // namespace
} // namespace quarnel
