/*
 * Builds the services in dependency order and passes a change of language on to those that keep
 * texts or the language code.
 */
#include "quarnel/services.h"

#include "quarnel/host.h"

namespace quarnel {

// Members are built in the order the header declares them, whatever the order here. A service must
// be declared after those it is given, as the carousel is after links and ads.
Services::Services(const BuildSettings& settings, const platform::Platform& platform, story::GameState& state,
                   CallHome& callHome, const Host& host, Saving& saving)
    : callHome(callHome), packages(settings, platform), storefront(settings, platform),
      links(settings, platform, host.texts, host.errors, callHome, storefront),
      news(settings, platform, state, host.texts, host.screen, callHome, packages, storefront),
      ads(settings, callHome, news), carousel(settings, platform, host, callHome, packages, storefront, links, ads),
      serverConfig(settings, platform, state, saving, callHome, packages, news, carousel),
      gamecenter(settings, platform.log, platform.device, platform.gameNetwork, host.texts),
      weather(settings.features, state, host.errors),
      particleEffects(settings.features, platform, state, host.sounds, weather), texts_(host.texts) {}

// The texts must already be in the new language, since everything here is read from them. The
// links are left out because they fetch their texts for each dialog.
void Services::languageChosen() {
    callHome.setLanguage(texts_.languageCode());
    storefront.updateLanguageStrings(texts_);
    news.newsUpdateLanguageStrings();
    carousel.carouselUpdateLanguageStrings();
    gamecenter.updateLanguageStrings();
}

} // namespace quarnel
