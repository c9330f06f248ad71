/*
 * Checks that the advert hooks exist only when the build enables adverts, and that they lead on to
 * the news and the reports.
 */
#include "support/services_rig.h"

#include <gmock/gmock.h>

namespace quarnel {
namespace {

using namespace support;

TEST(Ads, OnlyABuildWithAdvertsOffersThemTheNewsAndTheirReport) {
    EXPECT_FALSE(ServicesRig().services.ads.adsConfigs());

    RigOptions options;
    options.settings.features.useAds = true;
    ServicesRig rig(options);
    const AdsConfigs& configs = rig.services.ads.adsConfigs().value();
    // Enabling adverts is not enough: news becomes available once a package with an entry is
    // installed and set.
    EXPECT_FALSE(configs.isNewsReadyAndAvailble());

    rig.install("n", "<entry><img>pic.png</img></entry>");
    rig.services.news.setPackage("n");
    EXPECT_TRUE(configs.isNewsReadyAndAvailble());
    configs.displayNews();
    EXPECT_TRUE(rig.services.news.newsIsShowingOnScreen());

    configs.reportNetworkWarpAround(3);
    EXPECT_THAT(rig.web.reports(), testing::ElementsAre("ADS_CYCLED 3"));
}

} // namespace
} // namespace quarnel
