#pragma once

#include "quarnel/ads.h"
#include "quarnel/backbone/call_home.h"
#include "quarnel/backbone/packages.h"
#include "quarnel/backbone/server_config.h"
#include "quarnel/carousel/carousel.h"
#include "quarnel/gamecenter.h"
#include "quarnel/gfx_particles/particle_effects.h"
#include "quarnel/gfx_particles/weather.h"
#include "quarnel/host.h"
#include "quarnel/news/news.h"
#include "quarnel/outside_links.h"
#include "quarnel/storefront.h"

namespace quarnel {

/// Owns the framework's services and wires them to each other. The game hands its features the ones that they use.
/// The report home comes before them all, since everything, the game's errors too, reports to it.
struct Services {
    /// `settings` are those in effect. They, the state, the report home and what the game lends must outlive the
    /// services.
    Services(const BuildSettings& settings, const platform::Platform& platform, story::GameState& state,
             CallHome& callHome, const Host& host, Saving& saving);
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    /// Passes the game's language, and texts in it, on to all the services.
    void languageChosen();

    CallHome& callHome;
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
    Texts& texts_;
};

} // namespace quarnel
