#pragma once

#include "quarnel/build_settings.h"
#include "story/ids.h"

#include <functional>
#include <optional>

namespace quarnel {

class CallHome;
class News;

/// What an advert module would be given to work with. The maker's own news can take an advert's turn.
struct AdsConfigs {
    Market market;
    std::function<bool()> isNewsReadyAndAvailble;
    std::function<void()> displayNews;
    /// For when every network has had its turn, with how often that has happened.
    std::function<void(int count)> reportNetworkWarpAround;
};

/// The moments at which an edition with adverts could show one. No advert network is part of this game, so every hook
/// returns at once.
class Ads {
public:
    Ads(const BuildSettings& settings, CallHome& callHome, News& news);

    /// Nothing in a build without adverts.
    [[nodiscard]] const std::optional<AdsConfigs>& adsConfigs() const { return configs_; }

    void adsConfigureDontInitiate() {}
    void adsStartConnectingAndInitiateFirstNetwork() {}
    void adsShowIfEnoughTimeHasPassed() {}
    void adsShowNow() {}
    void adsDisableLastResortAdTimer() {}
    void adsResetLastResortAdTimer() {}
    void adsIsInChecklist() {}
    void adsIsNotInChecklist() {}
    void adsVungleDisplayIncentiveNow(story::ObjectiveId, const std::function<void()>&) {}
    [[nodiscard]] bool adsVungleIsIncentiveActive() const { return false; }
    [[nodiscard]] bool adsVungleIsIncentiveCached() const { return false; }

private:
    std::optional<AdsConfigs> configs_;
};

} // namespace quarnel
