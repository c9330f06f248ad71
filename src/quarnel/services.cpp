#include "quarnel/services.h"

#include "quarnel/host.h"

namespace quarnel {

Services::Services(const BuildSettings& settings, const platform::Platform& platform, story::GameState& state,
                   Host& host)
    : callHome(settings, platform,
               [this](const std::string& version, const std::string& text) {
                   serverConfig.processFreshConfig(version, text);
               }),
      packages(settings, platform), storefront(settings, platform),
      links(settings, platform, host, callHome, storefront),
      news(settings, platform, state, host, callHome, packages, storefront), ads(settings, callHome, news),
      carousel(settings, platform, host, callHome, packages, storefront, links, ads),
      serverConfig(settings, platform, state, host, callHome, packages, news, carousel),
      gamecenter(settings, platform.log, platform.device, platform.gameNetwork, host),
      weather(settings.features, state, host), particleEffects(settings.features, platform, state, host, weather),
      host_(host) {}

void Services::languageChosen() {
    callHome.setLanguage(host_.language());
    storefront.updateLanguageStrings(host_);
    news.newsUpdateLanguageStrings();
    carousel.carouselUpdateLanguageStrings();
    gamecenter.updateLanguageStrings();
}

} // namespace quarnel
