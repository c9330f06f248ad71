/*
 * Swaps the normal interface for an exit button on the map view, and swaps it back on leaving. The
 * feature switch is tested first throughout, so with the map off these methods leave icon, view
 * and interface alone. A redraw on the map view calls injectMapUI, and its button returns to the
 * view stored in a number flag.
 */
#include "aids/map.h"

#include "quarnel/ads.h"

namespace aids {

using core::HorizontalPlace;
using core::VerticalPlace;

namespace {

constexpr story::ViewId mapView = 0;
constexpr story::MessageId exitLabel = 121;
constexpr platform::Size exitButtonSize{340, 120};
constexpr float exitFontSize = 26;
constexpr float exitMargin = 40;
constexpr core::Milliseconds advertDelay{200};

} // namespace

Map::Map(core::Display& display, const quarnel::Features& features, story::GameState& state, core::Messages& messages,
         core::Redraw& redraw, core::ErrorReporter& errors, quarnel::Ads& ads)
    : display_(display), features_(features), state_(state), messages_(messages), redraw_(redraw), errors_(errors),
      ads_(ads) {}

void Map::createMapIcon(float muteIconWidth) {
    if (!features_.useMap)
        return;
    mapIcon_ = display_.image("quarnelflexibles/map.icon.png");
    display_.displayFloatObject(mapIcon_, VerticalPlace::bottom, HorizontalPlace::left, 0, muteIconWidth);
    mapIcon_.onTouchDown([this](platform::Point) { goToMapView(); });
    mapIcon_.toBack();
}

void Map::raiseMapIcon() {
    if (mapIsInUse())
        mapIcon_.toFront();
}

// Only sets the flag; the icon comes forward at the next raiseMapIcon. mapDisable, by contrast,
// sends the icon back at once.
bool Map::mapEnable() {
    if (!features_.useMap)
        return false;
    inUse_ = true;
    return true;
}

bool Map::mapDisable() {
    if (!features_.useMap)
        return false;
    inUse_ = false;
    mapIcon_.toBack();
    return true;
}

bool Map::mapGoToView(story::ViewId view) {
    if (!features_.useMap)
        return false;
    // Undoes what injectMapUI set, or the interface would stay hidden on the view that follows.
    redraw_.hideInterfaces = false;
    state_.viewSet(view);
    return true;
}

void Map::goToMapView() {
    if (features_.useMap)
        errors_.displayEpicErrorToNoneClients(
            "ERROR: Map View ID is not set but maps are configured. See Configs->Tools-> Map Stuff");
}

void Map::injectMapUI() {
    if (!features_.useMap || state_.viewGet() != mapView)
        return;
    redraw_.hideInterfaces = true;
    advert_ = display_.stage().timers().after(advertDelay, [this] { ads_.adsShowIfEnoughTimeHasPassed(); });
    // The button is made on the first visit and kept; later redraws of the map view only raise it
    // again.
    if (!exitButton_) {
        exitButton_ = display_.createStockButton(
            {messages_.messageGet(exitLabel), exitButtonSize, exitFontSize, [this] { handleButtonExitTouchEvent(); }});
        display_.displayFloatObject(exitButton_, VerticalPlace::bottom, HorizontalPlace::left, -exitMargin, exitMargin);
    }
    exitButton_.toFront();
}

void Map::handleButtonExitTouchEvent() {
    // The view has to be set before the redraw, which mapGoToView leaves to its caller.
    mapGoToView(static_cast<story::ViewId>(state_.get(story::NumberFlag::_mapReturnViewID)));
    redraw_.displayImagesRegardless();
}

} // namespace aids
