#pragma once

#include "platform/audio.h"
#include "platform/platform.h"
#include "quarnel/build_settings.h"
#include "quarnel/carousel/carousel_texts.h"
#include "quarnel/host.h"

#include <functional>
#include <map>

namespace quarnel {

class Ads;
class CallHome;
class CarouselScreen;
class OutsideLinks;
class Packages;
class Storefront;
struct CarouselActions;
struct CarouselGame;
enum class CarouselPurpose;
enum class Edition;

/// The maker's other games, which are also this game's end screen. This class finds the games and decides what the
/// buttons do; `CarouselScreen` shows them.
class Carousel {
public:
    Carousel(const BuildSettings& settings, const platform::Platform& platform, const Host& host, CallHome& callHome,
             Packages& packages, Storefront& storefront, OutsideLinks& links, Ads& ads);
    ~Carousel();

    /// Takes the default carousel, which is unpacked from the game's own files when storage has no valid copy.
    void setupCarouselInitial();
    /// A carousel that is already up stays as it is.
    void setPackage(std::string name) { package_ = std::move(name); }
    /// Gives the end popup's More button something to do besides closing it: an advert network's list of games.
    void setMoreGamesCallback(std::function<void()> callback) { moreGames_ = std::move(callback); }
    /// What the end screen's restart button does, once the carousel is closed.
    void setRestartCallback(std::function<void()> callback) { restart_ = std::move(callback); }
    void carouselUpdateLanguageStrings();
    void ensureCarouselMuteSynced();

    /// Each replaces a carousel that is up, and keeps the next redraw from covering the new one.
    void carouselShowEnding();
    void carouselShowNormal() { carouselShowNormalAndPopupGame({}); }
    void carouselShowNormalAndPopupGame(std::string_view code);

    [[nodiscard]] bool isCarouselDisplayedOnScreen() const { return screen_ != nullptr; }
    void stopCarousel();

private:
    void show(CarouselPurpose purpose, std::string_view showcaseCode);
    bool drawCarousel(CarouselPurpose purpose, std::string_view showcaseCode);
    /// In a new random order, or nothing while there is no package.
    std::optional<std::vector<CarouselGame>> readGames();
    CarouselActions actionsFor(CarouselPurpose purpose);
    void openFacebook();
    void leave(CarouselPurpose purpose);
    void loadVersionGeneric(const CarouselGame& game, Edition edition);
    void letTindermothKnowCarouselAppWasTapped(std::string_view code);
    void playSound(std::string_view path);

    const BuildSettings& settings_;
    platform::Platform platform_;
    Host host_;
    CallHome& callHome_;
    Packages& packages_;
    Storefront& storefront_;
    OutsideLinks& links_;
    Ads& ads_;

    std::string package_;
    std::string language_ = "en";
    CarouselTexts texts_;
    std::function<void()> moreGames_;
    std::function<void()> restart_;
    bool isGameMuted_ = false;
    std::map<std::string_view, platform::AudioClipPointer> sounds_;
    std::unique_ptr<CarouselScreen> screen_;
};

} // namespace quarnel
