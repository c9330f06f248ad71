#pragma once

#include "quarnel/ads.h"
#include "quarnel/backbone/call_home.h"
#include "quarnel/backbone/packages.h"
#include "quarnel/backbone/server_config.h"
#include "quarnel/carousel/carousel.h"
#include "quarnel/gamecenter.h"
#include "quarnel/gfx_particles/particle_effects.h"
#include "quarnel/gfx_particles/weather.h"
#include "quarnel/news/news.h"
#include "quarnel/outside_links.h"
#include "quarnel/storefront.h"

namespace quarnel {

/// Owns the framework's services and wires them to each other. The game hands its features the ones that they use.
struct Services {
    /// `settings` are those in effect. They, the state and the host must outlive the services.
    Services(const BuildSettings& settings, const platform::Platform& platform, story::GameState& state, Host& host);
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    /// Passes the host's language, and texts in it, on to all the services.
    void languageChosen();

    CallHome callHome;
    Packages packages;
    Storefront storefront;
    OutsideLinks links;
    News news;
    Ads ads;
    Carousel carousel;
    ServerConfig serverConfig;
    GameCenter gamecenter;
    Weather weather;
    ParticleEffects particleEffects;

private:
    Host& host_;
};

} // namespace quarnel
