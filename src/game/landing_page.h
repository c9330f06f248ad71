#pragma once

#include "aids/privacy.h"
#include "core/cut_scenes.h"
#include "game/network_menu.h"

namespace game {

/// The title screen. A touch anywhere plays: the intro the first time, and after that the view where the player left.
class LandingPage {
public:
    LandingPage(const core::Kit& kit, core::CutScenes& cutScenes, aids::Privacy& privacy, const NetworkMenu& network);

    /// Builds the page, which the splash page then covers.
    void prepareLandingPage(const std::string& title);
    /// Keeps something on the screen for as long as the page is.
    core::DisplayObject& adopt(core::DisplayObject part) { return parts_.emplace_back(std::move(part)); }
    /// The splash page is giving way.
    void doLandingPageTransition();

    [[nodiscard]] bool landingShowing() const { return landingShowing_; }

private:
    void addTitle(const std::string& title);
    void addDescription();
    void addButtons();
    void addNetworkBanner();
    void handleLandingPageTouchEvent();
    void killLandingPage();

    core::Display& display_;
    platform::Log& log_;
    const quarnel::BuildSettings& settings_;
    core::Messages& messages_;
    core::Sound& sound_;
    core::Redraw& redraw_;
    core::CutScenes& cutScenes_;
    aids::Privacy& privacy_;
    const NetworkMenu& network_;

    std::vector<core::DisplayObject> parts_;
    core::DisplayObject watermark_;
    core::DisplayObject banner_;
    core::DisplayObject bannerCaption_;
    platform::Timer removal_;
    bool landingShowing_ = false;
};

} // namespace game
