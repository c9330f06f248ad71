#pragma once

#include "story/ids.h"

#include <functional>

namespace quarnel {

/// The moments at which an edition with adverts could show one. No advert network is part of this game, so every hook
/// returns at once.
class Ads {
public:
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
};

} // namespace quarnel
