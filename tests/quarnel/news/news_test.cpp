/*
 * Installs small news packages and checks which entry pops up, when it does, how it is laid out
 * and where a tap on it leads. entry() and titled() build the XML, and NewsRig installs it and
 * hands it to News before a test begins. offer() asks for a popup under the time rule, while
 * readNext() first waits long enough, then reads the texts and closes the popup. The index of the
 * next entry and the time of the last popup live in number flags, which some tests set by hand to
 * reach a given case.
 */
#include "support/package_files.h"
#include "support/services_rig.h"

#include <gmock/gmock.h>

namespace quarnel {
namespace {

using namespace support;
using story::NumberFlag;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto closeButton = "quarnel/news.close.button.png";
const std::string titleStyle = R"(<titlestyle x="100" y="-400" fontsize="80" red="255" green="0" blue="0"/>)";

std::string entry(const std::string& fields) {
    return "<entry><img>pic.png</img>" + fields + "</entry>";
}

// The English title comes with a complete style, since a text without a usable one is not shown.
// Further fields follow it, so a test can add titles in other languages.
std::string titled(const std::string& title, const std::string& fields = {}) {
    return entry("<title lang='en'>" + title + "</title>" + titleStyle + fields);
}

struct NewsRig : ServicesRig {
    // The package must be installed before setPackage() names it. The picture member below is
    // initialised before this body runs, so its path is worked out before the files are there.
    explicit NewsRig(const std::string& entries, const RigOptions& options = {}) : ServicesRig(options) {
        install("n", entries);
        news.setPackage("n");
    }

    /// Whether a popup came up.
    bool offer() {
        // Looks for the usual close button, so the answer is false under the older look even when
        // a popup is up.
        news.newsShowIfEnoughTimeHasPassed();
        advance(200);
        return showsPicture(closeButton);
    }

    /// Gives the texts of the next popup, and closes it.
    std::vector<std::string> readNext() {
        // Thirty seconds is the whole interval between popups, so the offer cannot be turned down
        // for coming too early.
        advance(30'000);
        offer();
        auto texts = namesOf(visibleTexts());
        tapPicture(closeButton);
        return texts;
    }

    News& news = services.news;
    std::string picture = services.packages.folderOf("n") / "pic.png";
};

TEST(News, GoesRoundThePackageLeavingOutThisGame) {
    NewsRig rig(titled("one") + titled("ours", "<shortcode>qzv.vorl</shortcode>") + titled("three"));
    for (const char* title : {"one", "three", "one"})
        EXPECT_THAT(rig.readNext(), ElementsAre(title));

    // Counting starts at 1, so 2 is this game's own entry. It is shown here although the round
    // above skips it: a stored index is taken as it stands.
    rig.state.set(NumberFlag::_newsNextIndex, 2);
    EXPECT_THAT(rig.readNext(), ElementsAre("ours"));

    // With -1 the entry is drawn at random, and the draw prepared here as 1 picks the third entry.
    rig.state.set(NumberFlag::_newsNextIndex, -1);
    rig.device.nextRandoms = {1};
    EXPECT_THAT(rig.readNext(), ElementsAre("three"));
}

TEST(News, WaitsOutItsIntervalUnlessItIsForced) {
    NewsRig rig(entry(""));
    // 29 of the 30 seconds have passed, so one is missing. The refused offer() lets 200 ms go by
    // and the advance below adds 800, which makes up exactly that second.
    rig.state.set(NumberFlag::_newsLastDisplayDate, rig.clock.seconds() - 29);
    EXPECT_FALSE(rig.offer());
    EXPECT_TRUE(rig.log.contains("; 1 seconds are still required."));
    rig.advance(800);
    EXPECT_TRUE(rig.offer());
    const std::int64_t shownAt = rig.clock.seconds();

    rig.tapPicture(closeButton);
    rig.advance(5000);
    // Five seconds after closing, the time rule would still refuse. The forced popup comes up all
    // the same and leaves the stored time of the last one as it was.
    rig.news.newsShowNow();
    EXPECT_TRUE(rig.host.disableNextDisplayImages);
    EXPECT_EQ(rig.state.get(NumberFlag::_newsLastDisplayDate), shownAt);
}

TEST(News, IsLaidOutInItsPicturesPixelsInThePlayersLanguage) {
    NewsRig rig(titled("Hello", R"(<title lang="de">Hallo</title><title lang="en">Again</title>
        <description lang="fr">Texte</description><description lang="en">Text</description>
        <descripstyle x="-200" y="200" width="1000" height="300" fontsize="40" red="0" green="0" blue="0"/>)"));
    rig.host.language = "de";
    // The changed language has to be announced before the popup is built. There is a German title
    // but no German description, so the description falls back to English.
    rig.services.languageChosen();
    rig.offer();

    const auto expectBox = [](const std::optional<Seen>& seen, platform::Point centre, platform::Size size) {
        // A failed ASSERT leaves only this lambda, which is enough to keep the lines below from
        // reading an empty optional.
        ASSERT_TRUE(seen);
        EXPECT_NEAR(seen->bounds.center().x, centre.x, 0.01) << seen->name;
        EXPECT_NEAR(seen->bounds.center().y, centre.y, 0.01) << seen->name;
        EXPECT_NEAR(seen->bounds.width, size.width, 0.01) << seen->name;
        EXPECT_NEAR(seen->bounds.height, size.height, 0.01) << seen->name;
    };
    // The expected numbers follow from a scale of 0.45 screen units per picture pixel and offsets
    // counted from the picture's centre at 640, 360.
    expectBox(rig.findPicture(rig.picture), {640, 360}, {921.6F, 518.4F});
    // The button is centred on the picture's top right corner: 640 + 921.6 / 2 = 1100.8 and 360 -
    // 518.4 / 2 = 100.8.
    expectBox(rig.findPicture(closeButton), {1100.8F, 100.8F}, {72, 72});
    // x is 640 + 100 * 0.45 = 685 and y is 360 - 400 * 0.45 = 180. The box is as wide as the
    // picture, and its height is 80 * 1.2 * 0.45 = 43.2.
    expectBox(rig.findText("Hallo"), {685, 180}, {921.6F, 43.2F});
    expectBox(rig.findText("Text"), {550, 450}, {450, 135});
}

TEST(News, TheOlderGamesLookLiftsTheTextsAndHasItsOwnCloseButton) {
    RigOptions options;
    options.settings.olderAssetSet = options.settings.olderGraphicsMode = true;
    NewsRig rig(titled("Hello", R"(<description lang="en">Text</description>
        <descripstyle x="-200" y="200" width="1000" height="300" fontsize="40" red="0" green="0" blue="0"/>)"),
                options);
    rig.offer();
    // The same styles give 180 and 450 in the usual look. Here the title sits 18 higher, or 40
    // picture pixels, and the description 67.5 higher, or 150 picture pixels.
    EXPECT_NEAR(rig.findText("Hello").value().bounds.center().y, 162, 0.01);
    EXPECT_NEAR(rig.findText("Text").value().bounds.center().y, 382.5, 0.01);
    rig.tapPicture("news/closenewsbtn.png");
    EXPECT_EQ(rig.host.newsClosings, 1);
}

TEST(News, KeepsTouchesFromTheGameAndLingersAMomentAfterClosing) {
    NewsRig rig(entry(""));
    platform::DisplayObject game = rig.stage.rect({4000, 4000});
    game.onTouchDown([](platform::Point) { FAIL(); });
    rig.offer();
    // This point lies outside the popup's picture but over the game's rectangle, whose handler
    // fails the test if the touch gets through.
    rig.tap(5, 5);
    rig.tapPicture(closeButton);
    // The one object left is the game's rectangle: the popup's own objects go as soon as it is
    // closed.
    EXPECT_EQ(rig.objectCount(), 1U);
    EXPECT_EQ(rig.host.newsClosings, 1);

    // The popup still counts as on screen until 100 ms have been let pass, even though nothing of
    // it is left to see.
    rig.advance(99);
    EXPECT_TRUE(rig.news.newsIsShowingOnScreen());
    EXPECT_FALSE(rig.news.doWeHaveNewsToShow());
    rig.advance(1);
    EXPECT_FALSE(rig.news.newsIsShowingOnScreen());
}

TEST(News, ATapLeadsToTheStoreOrTheWebAndNowhereElse) {
    struct Case {
        Market market;
        std::string fields;
        std::string opens;
        std::vector<std::string> reports;
    };
    const auto link = [](const std::string& url) { return "<webLink>" + url + "</webLink>"; };
    const std::vector<Case> cases{
        {Market::google,
         "<androidAppPackageName>a.b</androidAppPackageName>" + link("https://x.example"),
         "store",
         {"NEWS_TAPPED a.b"}},
        {Market::apple, "<iOSAppId>1</iOSAppId><shortcode>qzv.brev</shortcode>", "store", {"NEWS_TAPPED qzv.brev"}},
        {Market::windows, "<windowsAppId>1-2</windowsAppId>", "ms-windows-store:navigate?appid=1-2", {"NEWS_TAPPED "}},
        {Market::google, link("HTTP://x.example/a"), "HTTP://x.example/a", {"EXTERNAL_LINK OTHER"}},
        {Market::google,
         link("https://tindermoth.example/survey?a=1"),
         "https://tindermoth.example/survey?a=1?lang=en",
         {"SURVEY "}},
        {Market::google, "<iOSAppId>1</iOSAppId><androidAppPackageName/>", "#525"},
        {Market::google, link("file:///etc/passwd"), "#525"},
        {Market::google, link("ssh://x.example/https://"), "#525"},
        {Market::google, link("--manual"), "#525"},
        {Market::windows, "<windowsAppId>1&amp;run=x</windowsAppId>", "#525"},
    };
    for (const auto& [market, fields, opens, reports] : cases) {
        NewsRig rig(entry(fields), onMarket(market));
        rig.offer();
        rig.tapPicture(rig.picture);

        // Web addresses, store popups and an alert go into one list, so a single expected element
        // also proves that nothing else opened beside it.
        std::vector<std::string> opened = rig.outside.urls;
        opened.insert(opened.end(), rig.outside.storePopups.size(), "store");
        if (rig.alert())
            opened.push_back(rig.alert()->title);
        EXPECT_THAT(opened, ElementsAre(opens)) << fields;
        EXPECT_EQ(rig.web.reports(), reports) << fields;
        // The tap closes the popup whatever came of it, an alert included.
        EXPECT_FALSE(rig.showsPicture(closeButton)) << fields;
    }
}

TEST(News, ShowsWithoutATextWhoseStyleIsIncompleteOrAbsurd) {
    // The title's size is in turn missing, not a number, nan, far too large and negative. The
    // description has no style at all, so neither text may appear, but the popup still does.
    for (const std::string fontSize : {"", "fontsize='big'", "fontsize='nan'", "fontsize='1e9'", "fontsize='-4'"}) {
        NewsRig rig(entry("<title lang='en'>T</title><description lang='en'>D</description>"
                          "<titlestyle x='0' y='0' red='0' green='0' blue='0' " +
                          fontSize + "/>"));
        EXPECT_TRUE(rig.offer()) << fontSize;
        EXPECT_THAT(rig.visibleTexts(), IsEmpty()) << fontSize;
    }
}

TEST(News, ShowsNothingWithoutAReadablePictureOrWithOnlyThisGameOrOnNook) {
    const auto expectNothing = [](NewsRig& rig) {
        EXPECT_FALSE(rig.offer());
        rig.news.newsShowNow();
        EXPECT_FALSE(rig.news.newsIsShowingOnScreen());
        EXPECT_FALSE(rig.host.disableNextDisplayImages);
        EXPECT_EQ(rig.objectCount(), 0U);
        // A refused popup must not record the current time, or it would hold back the next one.
        EXPECT_LE(rig.state.get(NumberFlag::_newsLastDisplayDate), 1);
    };
    for (const std::string& picture : {std::string("no picture"), pngOfSize(60'000, 60'000)}) {
        NewsRig rig(entry(""));
        // The picture is replaced after the package was chosen, so it has to be checked when the
        // popup is due. One is not an image and the other is 60,000 pixels each way.
        writeFile(rig.picture, picture);
        expectNothing(rig);
    }
    // In turn an entry without a picture, a package with only this game's entry, and an empty
    // package.
    for (const std::string& entries : {std::string("<entry/>"), entry("<shortcode>qzv.vorl</shortcode>"), {}}) {
        NewsRig rig(entries);
        expectNothing(rig);
    }
    NewsRig nook(entry(""), onMarket(Market::nook));
    expectNothing(nook);
}

} // namespace
} // namespace quarnel
