/*
 * Reads the other games from the package in use, shuffles them and hands them to a
 * `CarouselScreen` with the texts and the button actions. Setup settles for the default package
 * unless another has been named, and `setPackage` may change it at any time, with effect from the
 * next showing. Both kinds of showing go through `show` and `drawCarousel`; `screen_` exists only
 * while a carousel is up. The texts, the language and the mute state are copies, so they have to
 * be refreshed here when the host's own change.
 */
#include "quarnel/carousel/carousel.h"

#include "platform/clock.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/outside.h"
#include "platform/stage.h"
#include "quarnel/ads.h"
#include "quarnel/backbone/call_home.h"
#include "quarnel/backbone/package_index.h"
#include "quarnel/backbone/packages.h"
#include "quarnel/carousel/carousel_screen.h"
#include "quarnel/game_identity.h"
#include "quarnel/host.h"
#include "quarnel/outside_links.h"
#include "quarnel/storefront.h"
#include "story/common_messages.h"

#include <fmt/core.h>

namespace quarnel {
namespace {

// Compared with the games that are left after `readGames` has filtered them. The log text in
// `drawCarousel` repeats the number by hand.
constexpr std::size_t fewestGames = 3;

namespace message {
constexpr story::MessageId wonTheRace = 107;
constexpr story::MessageId thanksForPlaying = 1631;
constexpr story::MessageId facebook = 32;
constexpr story::MessageId endOfTheFreeRoad = 108;
constexpr story::MessageId theCarStillNeeds = 2370;
constexpr story::MessageId getTheFullGame = 14;
} // namespace message

// The actions are pointers to members, so the content can be chosen without an `OutsideLinks`
// object; `actionsFor` binds them to `links_`.
struct EndPopupContent {
    story::MessageId title;
    story::MessageId message;
    story::MessageId button1;
    void (OutsideLinks::*action1)();
    story::MessageId button2;
    void (OutsideLinks::*action2)();
};

// Texts and actions are picked in separate calls, by `carouselUpdateLanguageStrings` and
// `actionsFor`. Keeping each label beside its action here is what makes them match: rating is the
// first button in the full version and the second one otherwise.
EndPopupContent endPopupOf(const BuildSettings& settings) {
    if (settings.fullVersion)
        return {message::wonTheRace, message::thanksForPlaying,
                story::word::rate,   &OutsideLinks::openRateAppPrompting,
                message::facebook,   &OutsideLinks::openTindermothFacebook};
    return {message::endOfTheFreeRoad,      message::theCarStillNeeds, message::getTheFullGame,
            &OutsideLinks::openFullVersion, story::word::rate,         &OutsideLinks::openRateAppPrompting};
}

// Swaps a random entry into the last open place, then shortens the range. With 4 entries the first
// draw is 1 to 4, which less one is index 0 to 3, and lands in place 3. Lists of none or one are
// left as they are. The seed is in whole seconds, so the same list shuffled twice within one
// second gets the same order.
void shuffle(std::vector<platform::XmlNode>& entries, const platform::Clock& clock, platform::Device& dice) {
    dice.seedRandom(static_cast<std::uint32_t>(clock.seconds()));
    for (std::size_t count = entries.size(); count > 1; --count)
        std::swap(entries[count - 1], entries[static_cast<std::size_t>(dice.random(1, static_cast<int>(count)) - 1)]);
}

} // namespace

Carousel::Carousel(const BuildSettings& settings, const platform::Platform& platform, const Host& host,
                   CallHome& callHome, Packages& packages, Storefront& storefront, OutsideLinks& links, Ads& ads)
    : settings_(settings), platform_(platform), host_(host), callHome_(callHome), packages_(packages),
      storefront_(storefront), links_(links), ads_(ads) {}

// Defined here because the header only declares `CarouselScreen`, and `unique_ptr` needs the whole
// type to delete it.
Carousel::~Carousel() = default;

void Carousel::setupCarouselInitial() {
    if (!settings_.features.useCarousel)
        return;
    ensureCarouselMuteSynced();
    // A package that the server configuration has already named wins over the default.
    if (!package_.empty())
        return;
    if (packages_.validateNewsOrCarouselContents(defaultCarouselName)) {
        package_ = defaultCarouselName;
        return;
    }

    platform_.log.print("CAROUSEL: Unpacking/loading my default carousel.");
    const auto onSuccess = [this] {
        platform_.log.print("CAROUSEL: default carousel ready");
        // The stored server configuration may have named a better one in the meantime.
        if (package_.empty())
            package_ = defaultCarouselName;
    };
    // `package_` is not touched, so it stays empty unless something else has named a package.
    const auto onFailure = [this](std::string_view reason) {
        host_.errors.displayEpicErrorToNoneClients(
            fmt::format("Error: the DEFAULT CAROUSEL HAS ERROR IN it. Very, very bad. issue: {}", reason));
    };
    packages_.uncompressLocalContent(std::string(defaultCarouselName), onSuccess, onFailure);
}

// Has to run before the first showing and after a change of language. `language_` is also what
// `readGames` reads the entries with, and it stays "en" until then.
void Carousel::carouselUpdateLanguageStrings() {
    if (!settings_.features.useCarousel)
        return;
    const EndPopupContent endPopup = endPopupOf(settings_);
    language_ = host_.texts.languageCode();
    texts_ = {.title = host_.texts.messageGet(109),
              .tapForInfo = host_.texts.messageGet(118),
              .facebook = host_.texts.messageGet(110),
              .restart = host_.texts.messageGet(story::word::restart),
              .exit = host_.texts.messageGet(111),
              .getFull = host_.texts.messageGet(112),
              .getLite = host_.texts.messageGet(113),
              .playNextPart = host_.texts.messageGet(114),
              .readNextPart = host_.texts.messageGet(115),
              .previousGame = host_.texts.messageGet(116),
              .nextGame = host_.texts.messageGet(117),
              .endTitle = host_.texts.messageGet(endPopup.title),
              .endMessage = host_.texts.messageGet(endPopup.message),
              .endButton1 = host_.texts.messageGet(endPopup.button1),
              .endButton2 = host_.texts.messageGet(endPopup.button2),
              .moreGames = host_.texts.messageGet(106)};
}

// `playSound` looks only at this copy, so a change of the host's mute has no effect on the
// carousel until this is called.
void Carousel::ensureCarouselMuteSynced() {
    if (settings_.features.useCarousel)
        isGameMuted_ = host_.sounds.soundIsMuted();
}

void Carousel::carouselShowEnding() {
    show(CarouselPurpose::ending, {});
}

void Carousel::carouselShowNormalAndPopupGame(std::string_view code) {
    show(CarouselPurpose::browsing, code);
}

void Carousel::show(CarouselPurpose purpose, std::string_view showcaseCode) {
    if (!settings_.features.useCarousel)
        return;
    ads_.adsDisableLastResortAdTimer();
    // The result is passed on in both cases: when no carousel could be drawn, false lets the next
    // redraw go ahead as usual.
    host_.screen.setDisableNextDisplayImages(drawCarousel(purpose, showcaseCode));
}

bool Carousel::drawCarousel(CarouselPurpose purpose, std::string_view showcaseCode) {
    // The old screen goes before the new one is built. Assigning over it below would have both
    // alive for a moment.
    screen_.reset();
    auto games = readGames();
    if (!games || games->size() < fewestGames) {
        platform_.log.print(games ? "CAROUSEL: Needs at least 3 icons to work. Can't do it, bailing out!"
                                  : "CAROUSEL: Hasn't unpacked yet.... doing nothing.");
        stopCarousel();
        return false;
    }
    screen_ =
        std::make_unique<CarouselScreen>(platform_, settings_.olderAssetSet ? olderCarouselAssets : carouselAssets,
                                         texts_, std::move(*games), purpose, showcaseCode, actionsFor(purpose));
    return true;
}

void Carousel::stopCarousel() {
    // Transitions are cancelled while the screen they may be moving still exists.
    platform_.stage.cancelAllTransitions();
    screen_.reset();
}

std::optional<std::vector<CarouselGame>> Carousel::readGames() {
    std::filesystem::path folder;
    std::optional<platform::XmlNode> index;
    // A named package comes before the games folder of the older asset set, which is only the
    // fallback.
    if (!package_.empty()) {
        platform_.log.print("CAROUSEL: loading carousel from " + package_);
        folder = packages_.folderOf(package_);
        index = package_index::load(folder);
    } else if (settings_.olderAssetSet) {
        folder = platform_.device.resourceFolder() / "carousel";
        index = platform::loadXmlFile(folder / "games.xml");
    } else {
        return std::nullopt;
    }

    // An index that does not load counts as an empty list, not as a missing package, so
    // `drawCarousel` then reports too few icons.
    std::vector<platform::XmlNode> entries = std::move(index).value_or(platform::XmlNode{}).child;
    shuffle(entries, platform_.clock, platform_.device);
    std::vector<CarouselGame> games;
    for (const platform::XmlNode& entry : entries) {
        CarouselGame game = readCarouselGame(entry, folder, language_);
        // Leaves out this game itself and games without a picture. A package of 4 that includes
        // this game gives 3, which is just enough; one missing picture more and the carousel does
        // not open.
        if (game.shortcode != gameGetShortcode() && platform_.stage.hasPicture(game.icon.string()))
            games.push_back(std::move(game));
    }
    return games;
}

// `moreGames_` is copied, so a callback that is set while a carousel is up only reaches the next
// one. The purpose is bound into `leave`, which therefore knows whether to restart.
CarouselActions Carousel::actionsFor(CarouselPurpose purpose) {
    const EndPopupContent endPopup = endPopupOf(settings_);
    return {.playSound = std::bind_front(&Carousel::playSound, this),
            .openFacebook = std::bind_front(&Carousel::openFacebook, this),
            .leave = std::bind_front(&Carousel::leave, this, purpose),
            .endButton1 = std::bind_front(endPopup.action1, &links_),
            .endButton2 = std::bind_front(endPopup.action2, &links_),
            .moreGames = moreGames_,
            .openStore = std::bind_front(&Carousel::loadVersionGeneric, this)};
}

// Unlike the end popup's button, this one is not reported.
void Carousel::openFacebook() {
    platform_.log.print("CAROUSEL: Go to Facebook.");
    platform_.outside.openUrl(settings_.links.facebook);
}

void Carousel::leave(CarouselPurpose purpose) {
    const bool restarts = purpose == CarouselPurpose::ending;
    platform_.log.print(restarts ? "CAROUSEL: Restart game selected." : "CAROUSEL: Exit Carousel selected.");
    // This destroys the screen whose button led here, so only the local value and this object's
    // members are used afterwards. The restart comes last and finds the carousel already closed.
    stopCarousel();
    if (restarts && restart_)
        restart_();
}

void Carousel::loadVersionGeneric(const CarouselGame& game, Edition edition) {
    const StoreIds& ids = edition == Edition::lite ? game.lite : game.full;
    // A tap is reported only if a store page is opened, not when the game is merely announced.
    if (!storefront_.sells(ids)) {
        storefront_.showComingSoon();
        return;
    }
    storefront_.openPage(ids);
    // A game without a shortcode is reported by its Android package name, whatever the market.
    letTindermothKnowCarouselAppWasTapped(game.shortcode.empty() ? ids.androidAppPackageName : game.shortcode);
}

void Carousel::letTindermothKnowCarouselAppWasTapped(std::string_view code) {
    platform_.log.print("CAROUSEL: Calling home to say that carousel image was taped!");
    callHome_.callHomeCarouselTapped(code);
}

void Carousel::playSound(std::string_view path) {
    if (isGameMuted_)
        return;
    // Each sound is loaded on first use and kept. A null clip is kept too, so it stays silent and
    // is not loaded again. The map stores the view and not the characters, so `path` must refer to
    // text that outlives this object, such as a literal.
    if (!sounds_.contains(path))
        sounds_[path] = host_.sounds.soundLoad(path);
    if (const platform::AudioClipPointer& sound = sounds_[path])
        host_.sounds.playLoadedFile(sound, platform::Repeat::once);
}

} // namespace quarnel
