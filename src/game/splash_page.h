#pragma once

#include "game/landing_page.h"
#include "platform/platform.h"

namespace quarnel {
class Ads;
class News;
} // namespace quarnel

namespace game {

/// The maker's logo, shown for a few seconds over the landing page at the start and after every restart.
class SplashPage {
public:
    SplashPage(const platform::Platform& platform, const core::Kit& kit, LandingPage& landing, quarnel::News& news,
               quarnel::Ads& ads);

    void doSplashPage(const std::string& gameTitle);

private:
    void addSmallPrint(std::string text, core::HorizontalPlace side);
    void doSplashFadeOut(core::Milliseconds duration);
    void killSplashPage();

    platform::Log& log_;
    platform::Device& device_;
    const platform::Clock& clock_;
    core::Display& display_;
    const quarnel::BuildSettings& settings_;
    story::GameState& state_;
    core::Messages& messages_;
    core::Sound& sound_;
    LandingPage& landing_;
    quarnel::News& news_;
    quarnel::Ads& ads_;

    core::DisplayObject splashImage_;
    core::DisplayObject splashLogo_;
    platform::Timer fadeOut_;
};

} // namespace game
