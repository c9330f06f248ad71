#pragma once

#include "platform/platform.h"
#include "quarnel/build_settings.h"

namespace quarnel {

class Texts;

/// The store of the build's market, as the adverts, the news and the carousel all use it.
class Storefront {
public:
    Storefront(const BuildSettings& settings, const platform::Platform& platform);

    /// Takes the texts of the coming-soon alert from the catalogue.
    void updateLanguageStrings(Texts& texts);

    [[nodiscard]] bool sells(const StoreIds& game) const;
    void openPage(const StoreIds& game);
    /// Where this game is rated.
    void openRatingPage();
    /// Says that a game is not here yet, and offers the maker's social pages.
    void showComingSoon();

private:
    const BuildSettings& settings_;
    platform::Outside& outside_;
    platform::Dialogs& dialogs_;
    std::string comingSoonTitle_ = "Coming soon!";
    std::string comingSoonText_ = "This app will be available soon. Keep track of us on Facebook or Twitter.";
    std::string comingSoonClose_ = "Close";
};

} // namespace quarnel
