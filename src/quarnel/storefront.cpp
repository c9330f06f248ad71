/*
 * Turns a game's store ids into the right page for the build's market. Windows is reached by an
 * address, while the other markets go through the platform's popups, which get a listing of ids.
 * The coming-soon alert works from stored texts, which stay English until updateLanguageStrings is
 * called.
 */
#include "quarnel/storefront.h"

#include "platform/dialogs.h"
#include "platform/outside.h"
#include "quarnel/host.h"
#include "story/common_messages.h"

namespace quarnel {
namespace {

constexpr auto phoneStorePage = "ms-windows-store:navigate?appid=";
constexpr auto phoneStoreReviewPage = "ms-windows-store:reviewapp";

// The Windows id is left out because the Windows market never gets here: both callers open an
// address for it.
platform::StoreListing listingOf(const StoreIds& game) {
    return {.iOSAppId = game.iOSAppId,
            .nookAppEAN = game.nookAppEAN,
            .androidAppPackageName = game.androidAppPackageName,
            .supportedAndroidStores = {"google", "samsung", "amazon", "nook"}};
}

} // namespace

Storefront::Storefront(const BuildSettings& settings, const platform::Platform& platform)
    : settings_(settings), outside_(platform.outside), dialogs_(platform.dialogs) {}

// The texts are copied, so this has to run again after each change of language.
void Storefront::updateLanguageStrings(Texts& texts) {
    comingSoonTitle_ = texts.messageGet(525);
    comingSoonText_ = texts.messageGet(story::word::comingSoon);
    comingSoonClose_ = texts.messageGet(story::word::close);
}

bool Storefront::sells(const StoreIds& game) const {
    switch (settings_.market) {
    case Market::apple: return !game.iOSAppId.empty();
    case Market::nook: return !game.nookAppEAN.empty();
    case Market::windows: return !game.windowsAppId.empty();
    // Google, Amazon and Samsung share the Android package name.
    default: return !game.androidAppPackageName.empty();
    }
}

// Does not check the id, so callers that are unsure ask sells first.
void Storefront::openPage(const StoreIds& game) {
    if (settings_.market == Market::windows)
        outside_.openUrl(phoneStorePage + game.windowsAppId);
    else
        outside_.showStorePopup(listingOf(game));
}

void Storefront::openRatingPage() {
    // This address carries no id, while the popup needs the listing of the edition that is
    // running.
    if (settings_.market == Market::windows)
        outside_.openUrl(phoneStoreReviewPage);
    else
        outside_.showRatingPopup(listingOf(settings_.fullVersion ? settings_.stores.full : settings_.stores.lite));
}

void Storefront::showComingSoon() {
    dialogs_.showAlert(
        {comingSoonTitle_, comingSoonText_, {comingSoonClose_, "Facebook", "Twitter"}, [this](std::size_t button) {
             // Button 0 is close, 1 is Facebook, and anything higher is taken as Twitter.
             if (button > 0)
                 outside_.openUrl(button == 1 ? settings_.links.facebook : settings_.links.twitter);
         }});
}

} // namespace quarnel
