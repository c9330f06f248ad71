/*
 * Shows the logo over the landing page and then gives way to it. doSplashPage builds the landing
 * page first, lays the background and logo over it, and sets a timer for doSplashFadeOut. That
 * fade starts the landing page's transition when the logo is gone, and killSplashPage when the
 * background is. A restart runs the same path again on the same members.
 */
#include "game/splash_page.h"

#include "game/build_labels.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "quarnel/ads.h"
#include "quarnel/news/news.h"

namespace game {

using core::HorizontalPlace;
using core::VerticalPlace;

namespace {

constexpr core::Milliseconds splashTime{4000};
constexpr float logoMargin = 50;
constexpr story::MessageId copyrightText = 156;
constexpr float smallPrintSize = 18;
constexpr float smallPrintWidthPercent = 80;
constexpr float smallPrintMargin = 5;

} // namespace

SplashPage::SplashPage(const platform::Platform& platform, const core::Kit& kit, LandingPage& landing,
                       quarnel::News& news, quarnel::Ads& ads)
    : log_(platform.log), device_(platform.device), clock_(platform.clock), display_(kit.display),
      settings_(kit.settings), state_(kit.state), messages_(kit.messages), sound_(kit.sound), landing_(landing),
      news_(news), ads_(ads) {}

void SplashPage::doSplashPage(const std::string& gameTitle) {
    sound_.soundCutSceneMusic("gameaudio/music_looped_countryintro.mp3");
    landing_.prepareLandingPage(gameTitle);

    splashImage_ = display_.displayImageAtGameResolution("quarnelflexibles/splash.background.jpg");
    // The handler just logs, so a touch does not cut the splash short.
    splashImage_.onTouchDown(
        [this](platform::Point) { log_.print("SPLASH: I don't care that you touched me!! haha!"); });

    // With both bounds included, 501 to 1000 gives red and 1 to 500 blue, an even chance.
    splashLogo_ = display_.image(device_.random(1, 1000) > 500 ? "quarnel/tindermoth.logo.red.png"
                                                               : "quarnel/tindermoth.logo.blue.png");
    display_.displayFloatObject(splashLogo_, VerticalPlace::bottom, HorizontalPlace::left, -logoMargin, logoMargin);
    splashLogo_.setAlpha(0);

    addSmallPrint(messages_.messageGet(copyrightText, {.xxxx = std::to_string(clock_.currentYear())}),
                  HorizontalPlace::left);
    addSmallPrint(versionText(settings_), HorizontalPlace::right);
    display_.displayPushUpOverspillMasks();

    // If pace leaves the 4000 ms as they are, the logo fades in over 2640 ms and the fade-out
    // starts at 3200 ms with 800 ms to run. The logo is then gone at 3600 ms and the background at
    // 4000 ms.
    const core::Milliseconds time = display_.pace(splashTime);
    splashLogo_.animate({.time = time * 66 / 100, .alpha = 1});
    fadeOut_ = display_.stage().timers().after(time * 4 / 5, [this, time] { doSplashFadeOut(time / 5); });
    ads_.adsResetLastResortAdTimer();
}

// The landing page owns the line, so it stays when the splash objects are reset. The reference
// points into a vector and may go stale at the next adopt, so it is used up here. The margin
// changes sign with the side: 5 from the left, -5 from the right.
void SplashPage::addSmallPrint(std::string text, HorizontalPlace side) {
    const bool isLeft = side == HorizontalPlace::left;
    auto& line =
        landing_.adopt(display_.text({.text = std::move(text),
                                      .size = smallPrintSize,
                                      .width = display_.convertPercentWidthToPixelLength(smallPrintWidthPercent),
                                      .align = isLeft ? platform::Align::left : platform::Align::right,
                                      .color = platform::Color::grey(0.5F)}));
    display_.displayFloatObject(line, VerticalPlace::bottom, side, -smallPrintMargin,
                                isLeft ? smallPrintMargin : -smallPrintMargin);
}

void SplashPage::doSplashFadeOut(core::Milliseconds duration) {
    splashLogo_.animate({.time = duration / 2,
                         .easing = platform::Easing::inExpo,
                         .x = -splashLogo_.x(),
                         .alpha = 0,
                         .onComplete = [this] { landing_.doLandingPageTransition(); }});
    splashImage_.animate({.time = duration, .alpha = 0, .onComplete = [this] { killSplashPage(); }});
}

// On the very first load the flag is cleared instead of showing news, so the next splash is the
// first that can bring any.
void SplashPage::killSplashPage() {
    if (state_.get(story::Flag::_firstLoadOfGameSoNoNews)) {
        state_.set(story::Flag::_firstLoadOfGameSoNoNews, false);
        log_.print("SPLASH: First timer - no news on first load!!!!");
    } else {
        news_.newsShowIfEnoughTimeHasPassed();
    }
    splashImage_.reset();
    splashLogo_.reset();
}

} // namespace game
