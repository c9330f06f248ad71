/*
 * Builds the landing page, shows it and takes it down when the player taps to play.
 * prepareLandingPage makes all the parts, with the watermark transparent and the network banner
 * sent to the back; doLandingPageTransition then fades in the one and, without an active
 * connection, raises the other. A tap on the picture or the play button leads to
 * handleLandingPageTouchEvent, which starts the intro or redraws the view and ends in
 * killLandingPage, by a timer or at once.
 */
#include "game/landing_page.h"

#include <algorithm>

namespace game {

using namespace std::chrono_literals;
using core::DisplayObject;
using core::HorizontalPlace;
using core::VerticalPlace;
using platform::Color;

namespace {

constexpr story::MessageId descriptionText = 2369;
constexpr story::MessageId playLabel = 57;
constexpr story::MessageId privacyLabel = 9083;

constexpr float panelAlpha = 0.8F;
constexpr float leftMargin = 75;

constexpr float titleBandHeight = 90;
// Places both the bar and the title text, so that the one stays on the other.
constexpr float titleAboveMiddle = 140;
constexpr float titleSize = 34;
constexpr float titleMargin = 20;

constexpr float descriptionWidthPercent = 70;
constexpr float descriptionHeight = 250;
constexpr float descriptionBelowMiddle = 50;
constexpr float descriptionCornerRadius = 12;
/// The description keeps this far from every side of its box.
constexpr float descriptionPadding = 40;
constexpr float descriptionSize = 32;

constexpr float watermarkHeight = 250;
constexpr float watermarkMargin = 30;

constexpr platform::Size playButtonSize{400, 120};
constexpr float playFontSize = 40;
constexpr float playAboveBottom = 50;
constexpr platform::Size privacyButtonSize{200, 60};
constexpr float privacyFontSize = 20;
constexpr float privacyMargin = 10;

constexpr float captionWidth = 350;
constexpr float captionSize = 32;
/// Where the caption's middle lies from the banner's top right corner.
constexpr platform::Point captionFromCorner{-182, 50};
/// The banner's dark recess ends this far below its top, above the gold edge. The caption keeps a little inside it.
constexpr float bannerRecessBottom = 98;
constexpr float captionPadding = 3;

constexpr core::Milliseconds watermarkFadeTime = 4000ms;
constexpr core::Milliseconds musicFadeTime = 1000ms;
constexpr core::Milliseconds pauseUnderIntro = 10ms;

} // namespace

LandingPage::LandingPage(const core::Kit& kit, core::CutScenes& cutScenes, aids::Privacy& privacy,
                         const NetworkMenu& network)
    : display_(kit.display), log_(kit.log), settings_(kit.settings), messages_(kit.messages), sound_(kit.sound),
      redraw_(kit.redraw), cutScenes_(cutScenes), privacy_(privacy), network_(network) {}

void LandingPage::prepareLandingPage(const std::string& title) {
    // Clears an earlier page first, so that preparing twice does not stack two of them.
    killLandingPage();
    adopt(display_.displayImageAtGameResolution("quarnelflexibles/landing.background.jpg"))
        .onTouchDown([this](platform::Point) { handleLandingPageTouchEvent(); });
    addTitle(title);
    addDescription();

    watermark_ = display_.image("quarnelflexibles/watermark.icon.png");
    // Brings the picture to a fixed height whatever its own size: one that is 500 high is scaled
    // by 0.5.
    watermark_.setScale(watermarkHeight / watermark_.height());
    watermark_.setAlpha(0);
    display_.displayFloatObject(watermark_, VerticalPlace::bottom, HorizontalPlace::right, -watermarkMargin,
                                -watermarkMargin);

    addButtons();
    if (settings_.features.useGameCenter && settings_.market != quarnel::Market::apple)
        addNetworkBanner();
    // Comes last, so that the masks lie over the parts just added.
    display_.displayPushUpOverspillMasks();
}

void LandingPage::addTitle(const std::string& title) {
    adopt(display_.createStockHorizontalBar(titleBandHeight, display_.visible().center().y - titleAboveMiddle))
        .setAlpha(panelAlpha);
    display_.displayFloatObject(adopt(display_.text({.text = title, .size = titleSize})), VerticalPlace::center,
                                HorizontalPlace::right, -titleAboveMiddle, -titleMargin);
}

void LandingPage::addDescription() {
    const auto place = [this](DisplayObject part, float dx) {
        display_.displayFloatObject(adopt(std::move(part)), VerticalPlace::center, HorizontalPlace::left,
                                    descriptionBelowMiddle, dx);
    };
    const float boxWidth = display_.convertPercentWidthToPixelLength(descriptionWidthPercent);
    place(display_.stage().roundedRect({boxWidth, descriptionHeight}, descriptionCornerRadius, Color::black(panelAlpha),
                                       core::stockOutline),
          leftMargin);
    // Same anchor as the box, but one padding further in: the text starts at 75 + 40 = 115, and a
    // box 700 wide leaves it 700 - 80 = 620 by 250 - 80 = 170.
    place(display_.text({.text = messages_.messageGet(descriptionText),
                         .size = descriptionSize,
                         .width = boxWidth - 2 * descriptionPadding,
                         .height = descriptionHeight - 2 * descriptionPadding,
                         .verticalAlign = platform::VerticalAlign::middle,
                         .color = Color::grey(0.9F)}),
          leftMargin + descriptionPadding);
}

void LandingPage::addButtons() {
    auto& play = adopt(display_.createStockButton({messages_.messageGet(playLabel), playButtonSize, playFontSize,
                                                   [this] { handleLandingPageTouchEvent(); }, core::Click::silent}));
    display_.displayFloatObject(play, VerticalPlace::bottom, HorizontalPlace::left, -playAboveBottom, leftMargin);

    auto& policy = adopt(display_.createStockButton(
        {messages_.messageGet(privacyLabel), privacyButtonSize, privacyFontSize, [this] { privacy_.show(); }}));
    display_.displayFloatObject(policy, VerticalPlace::top, HorizontalPlace::left, privacyMargin, privacyMargin);
}

void LandingPage::addNetworkBanner() {
    banner_ = display_.image("quarnel/gamecenter.banner.google.png");
    display_.displayFloatObject(banner_, VerticalPlace::top, HorizontalPlace::right);
    banner_.onTouch([this](const platform::Touch& touch) {
        // Later phases of the touch are taken but do nothing, so one touch logs in once.
        if (touch.phase != platform::TouchPhase::began)
            return true;
        network_.logIn();
        return false; // The same touch goes on to the picture beneath, and plays.
    });
    // The caption's middle lies 50 below the top, so its height is twice the smaller distance, to
    // the top (50) or to the recess's end (98 - 50 = 48), less the padding: 2 * (48 - 3) = 90. It
    // thus runs from 5 to 95, inside the recess.
    bannerCaption_ = display_.text(
        {.text = messages_.messageGet(logInText),
         .size = captionSize,
         .width = captionWidth,
         .height = 2 * (std::min(captionFromCorner.y, bannerRecessBottom - captionFromCorner.y) - captionPadding),
         .align = platform::Align::center,
         .verticalAlign = platform::VerticalAlign::middle},
        {display_.visible().right() + captionFromCorner.x, display_.visible().y + captionFromCorner.y});
    // Both wait behind the page's picture until the transition knows whether a connection is
    // active.
    banner_.toBack();
    bannerCaption_.toBack();
}

void LandingPage::doLandingPageTransition() {
    log_.print("LANDING PAGE: showing landing page now.");
    landingShowing_ = true;
    watermark_.animate({.time = display_.pace(watermarkFadeTime), .alpha = 1});
    // Asked only now, so that a connection made since the page was prepared keeps the banner
    // hidden. Where prepareLandingPage added no banner, both objects are empty here.
    if (!network_.gameCenter.isGCConnectActive())
        core::raise(banner_, bannerCaption_);
}

void LandingPage::handleLandingPageTouchEvent() {
    log_.print("LANDING: Someone touched me....");
    if (cutScenes_.isPlayIntro()) {
        cutScenes_.cutScenesShowIntro();
        // The page stays until one scene's fade time has passed; with a fade of 500 ms it goes
        // after 510. The handle is kept so that killLandingPage can cancel the timer.
        removal_ = display_.stage().timers().after(cutScenes_.getFadeTimePerScene() + pauseUnderIntro,
                                                   [this] { killLandingPage(); });
    } else {
        sound_.soundCutSceneMusicFadeOut(musicFadeTime);
        // A popup that was up over this page may have asked for a redraw to be left out, but not for this one.
        redraw_.displayImagesRegardless();
        // Goes last, so that the page is not taken away before the redraw has been asked for.
        killLandingPage();
    }
}

// May be called when no page is up, as prepareLandingPage does. The timer is cancelled too,
// because one left running would remove whatever page is there by then.
void LandingPage::killLandingPage() {
    landingShowing_ = false;
    removal_.cancel();
    parts_.clear();
    watermark_.reset();
    banner_.reset();
    bannerCaption_.reset();
}

} // namespace game
