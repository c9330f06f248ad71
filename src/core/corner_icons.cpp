/*
 * Makes the two corner icons and passes touches on them to the handlers given at construction. The
 * display methods put an icon at the back of the stage; the raise methods call them first and then
 * lift the result into sight. The mute icon is made anew each time, the inventory icon only when
 * the item in hand has changed.
 */
#include "core/corner_icons.h"

#include <utility>

namespace core {
namespace {

constexpr float inventoryIconWidth = 0.13F * width;
constexpr float inventoryIconMargin = 10;

} // namespace

void CornerIcons::displayAdjustMuteIcon() {
    // The pictures are named for whether the sound is on.
    const bool isMuted = state_.get(story::Flag::_gameMuted);
    muteIcon_ =
        display_.image(isMuted ? "quarnelflexibles/button.mute.false.png" : "quarnelflexibles/button.mute.true.png");
    display_.displayFloatObject(muteIcon_, VerticalPlace::bottom, HorizontalPlace::left);
    muteIcon_.onTouchDown([this](platform::Point) { handlers_.muteTouched(); });
    muteIcon_.toBack();
}

void CornerIcons::displayAdjustInventoryIcon() {
    const story::Item inHand = state_.itemEquipedGet();
    // The member starts empty, so the first call gets past this test whatever is in hand.
    if (std::exchange(currentDisplayIcon_, inHand) == inHand)
        return;

    inventoryIcon_ = display_.image(story::picturePath(inHand));
    if (inventoryIcon_.isMissingPicture())
        errors_.displayEpicErrorToNoneClients(
            "ERROR: trying to display an inventory item that I do no have as the inventory icon.");
    // Scale before placing, because displayFloatObject reads the scaled size.
    inventoryIcon_.setScale(inventoryIconWidth / inventoryIcon_.width());
    display_.displayFloatObject(inventoryIcon_, VerticalPlace::bottom, HorizontalPlace::right, -inventoryIconMargin,
                                -inventoryIconMargin);
    inventoryIcon_.onTouchDown([this](platform::Point) { handlers_.inventoryTouched(); });
    inventoryIcon_.toBack();
}

void CornerIcons::raiseMuteIcon() {
    displayAdjustMuteIcon();
    muteIcon_.toFront();
}

void CornerIcons::raiseInventoryIcon() {
    displayAdjustInventoryIcon();
    inventoryIcon_.toFront();
}

} // namespace core
