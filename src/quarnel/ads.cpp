/*
 * Gives an advert module its callbacks, wired to the news and to the call-home reports, and only
 * in builds with adverts enabled.
 */
#include "quarnel/ads.h"

#include "quarnel/backbone/call_home.h"
#include "quarnel/news/news.h"

namespace quarnel {

Ads::Ads(const BuildSettings& settings, CallHome& callHome, News& news) {
    if (!settings.features.useAds)
        return;
    // The callbacks hold references, so both services must outlive this object.
    configs_ = AdsConfigs{.market = settings.market,
                          .isNewsReadyAndAvailble = [&news] { return news.doWeHaveNewsToShow(); },
                          .displayNews = [&news] { news.newsShowNow(); },
                          .reportNetworkWarpAround = [&callHome](int count) { callHome.callHomeAdsCycled(count); }};
}

} // namespace quarnel
