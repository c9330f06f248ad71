#pragma once

#include "core/display.h"
#include "core/redraw.h"

namespace quarnel {
class Ads;
}

namespace aids {

/// The hooks for a map of the yard: an icon that leads to it, and a button that leads back. This game has no map
/// view, and ships with `useMap` off.
class Map {
public:
    Map(core::Display& display, const quarnel::Features& features, story::GameState& state, core::Messages& messages,
        core::Redraw& redraw, core::ErrorReporter& errors, quarnel::Ads& ads);

    /// The icon stands beside the mute icon.
    void createMapIcon(float muteIconWidth);
    void raiseMapIcon();

    [[nodiscard]] bool mapIsInUse() const { return features_.useMap && inUse_; }
    /// Each answers false, and does nothing, while the map is switched off.
    bool mapEnable();
    bool mapDisable();

    /// Leaves the map for `view`, and answers false, doing nothing, while the map is switched off. The caller redraws.
    bool mapGoToView(story::ViewId view);
    void goToMapView();

    /// Called by every redraw. On the map view it swaps the interface for the exit button.
    void injectMapUI();

private:
    void handleButtonExitTouchEvent();

    core::Display& display_;
    const quarnel::Features& features_;
    story::GameState& state_;
    core::Messages& messages_;
    core::Redraw& redraw_;
    core::ErrorReporter& errors_;
    quarnel::Ads& ads_;

    bool inUse_ = true;
    core::DisplayObject mapIcon_;
    core::DisplayObject exitButton_;
    platform::Timer advert_;
};

} // namespace aids
