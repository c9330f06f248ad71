/*
 * Runs the inventory's two layers, the list of items and the view of the item in hand, over one
 * touch catcher. Opening either goes through performInitialShow, and a layer then counts as moving
 * until its animation's callback sets the next phase. A tap in the list equips an item or marks it
 * for combining, depending on purpose_. Closing ends in returnToGame, called directly or by the
 * return_ timer, which removes both layers and redraws the game.
 */
#include "core/inventory.h"

#include "quarnel/ads.h"
#include "quarnel/news/news.h"
#include "quarnel/outside_links.h"
#include "story/common_messages.h"

namespace core {

using namespace std::chrono_literals;
using story::Item;

namespace {

constexpr Milliseconds listFadeInTime = 500ms;
// A fifth of the time in: 100 ms for the list and, below, 60 ms for an item.
constexpr Milliseconds listFadeOutTime = listFadeInTime / 5;
constexpr Milliseconds itemFadeInTime = 300ms;
constexpr Milliseconds itemFadeOutTime = itemFadeInTime / 5;
constexpr Milliseconds pauseBeforeReturn = 10ms;

constexpr float buttonRowY = height / 2 + 200;
constexpr float buttonSpread = 200;
constexpr float buttonSpreadWithNetwork = 250;
constexpr platform::Size buttonSize{300, 120};
constexpr float buttonFontSize = 30;
constexpr platform::Size networkButtonSize{130, 130};
constexpr platform::Size rateButtonSize{220, 90};
constexpr float rateButtonFontSize = 24;
constexpr platform::Point rateButtonPlace{centre.x, height - 40};

constexpr story::MessageId tryCombinationLabel = 4083;

constexpr std::string_view refusal = "INVENTORY: Can't do anything during transition events.";

} // namespace

Inventory::Inventory(const Kit& kit, SavedGame& savedGame, const quarnel::News& news, quarnel::Ads& ads,
                     quarnel::OutsideLinks& links)
    : display_(kit.display), log_(kit.log), settings_(kit.settings), state_(kit.state), messages_(kit.messages),
      sound_(kit.sound), redraw_(kit.redraw), errors_(kit.errors), savedGame_(savedGame), news_(news), ads_(ads),
      links_(links),
      grid_(kit.display, kit.state, kit.messages, kit.errors, [this](Item item) { handleItemTap(item); }) {}

void Inventory::itemPickUp(Item item) {
    state_.acquire(item);
    savedGame_.gameSave();
    if (item != Item::hand)
        inventoryShowWhatsInHand(WithSound::yes);
}

void Inventory::itemDrop(std::optional<Item> item) {
    const Item dropped = item.value_or(state_.itemEquipedGet());
    if (dropped == Item::hand)
        return errors_.displayEpicErrorToNoneClients("ERROR: You're trying to drop the hand object, not happening.");
    state_.itemEquipedSet(Item::hand);
    state_.setPresentInInventory(dropped, false);
    savedGame_.gameSave();
}

void Inventory::inventoryShow(Purpose purpose) {
    if (!canListBeShown())
        return log_.print(refusal);
    performInitialShow([&] {
        purpose_ = purpose;
        transitionListIn();
    });
}

void Inventory::inventoryShowWhatsInHand(WithSound withSound) {
    if (!canItemBeShown())
        return log_.print(refusal);
    performInitialShow([&] {
        transitionItemIn();
        if (withSound == WithSound::yes)
            sound_.soundOfItemInHand();
    });
}

void Inventory::performInitialShow(const std::function<void()>& bringIn) {
    // A close may still be waiting for its timer, which would take down what is about to be
    // opened.
    return_.cancel();
    // An item opened from the list uses the list's catcher, which then stays beneath both.
    if (!eventObject_)
        eventObject_ = display_.touchCatcher([this] { handleTapEventBackOfInventory(); });
    redraw_.disableNextDisplayImages = true;
    bringIn();
    state_.set(story::Flag::seenInventory);
    hooks_.opened();
}

void Inventory::transitionListIn() {
    listPhase_ = Phase::moving;
    // Marks from an earlier combining must not carry over into this list.
    listOfItemsToCombine_.clear();
    grid_.highlight({});
    listUI_.emplace(display_, grid_);
    if (purpose_ == Purpose::choose)
        addChoosingButtons();
    else
        addCombiningButtons();
    display_.displayPushUpOverspillMasks();
    listUI_->slideIn(display_.pace(listFadeInTime), [this] {
        listPhase_ = Phase::shown;
        hooks_.listArrived();
        ads_.adsShowIfEnoughTimeHasPassed();
    });
}

void Inventory::addButton(story::MessageId label, platform::Size size, float fontSize, platform::Point place,
                          std::function<void()> action) {
    listUI_->add(display_.createStockButton({messages_.messageGet(label), size, fontSize, std::move(action)}), place);
}

void Inventory::addChoosingButtons() {
    const bool hasNetwork = settings_.features.useGameCenter;
    if (hasNetwork) {
        const auto openMenu = [this] {
            inventoryHide();
            hooks_.gameNetworkPressed();
        };
        const bool isApple = settings_.market == quarnel::Market::apple;
        // The button has no label; the picture made after it at the same point lies over it and
        // serves as one.
        listUI_->add(display_.createStockButton({"", networkButtonSize, buttonFontSize, openMenu}),
                     {centre.x, buttonRowY});
        listUI_->add(display_.image(isApple ? "quarnel/gamecenter.btn.apple.png" : "quarnel/gamecenter.btn.google.png"),
                     {centre.x, buttonRowY});
    }
    // Three buttons need more room: at 250 the outer ones end 100 from the centre, clear of the
    // network button's 65. At 200 they would end at 50 and overlap it.
    const float spread = hasNetwork ? buttonSpreadWithNetwork : buttonSpread;
    addButton(story::word::exit, buttonSize, buttonFontSize, {centre.x - spread, buttonRowY},
              [this] { inventoryHide(); });
    addButton(story::word::restart, buttonSize, buttonFontSize, {centre.x + spread, buttonRowY}, [this] {
        inventoryHide(Closing::immediate);
        hooks_.restartPressed();
    });
    addButton(story::word::rate, rateButtonSize, rateButtonFontSize, rateButtonPlace, [this] {
        links_.openRateAppPrompting();
        inventoryHide(Closing::immediate);
    });
}

void Inventory::addCombiningButtons() {
    addButton(tryCombinationLabel, buttonSize, buttonFontSize, {centre.x - buttonSpread, buttonRowY},
              [this] { applyCombination(); });
    addButton(story::word::cancel, buttonSize, buttonFontSize, {centre.x + buttonSpread, buttonRowY},
              [this] { inventoryHide(); });
}

void Inventory::applyCombination() {
    // The sets must be equal, so the order of the taps does not matter and a third marked item
    // makes it a miss. A miss leaves the marks as they are.
    if (listOfItemsToCombine_ == std::set{Item::paintGun, Item::impactWrench})
        itemPickUp(Item::battery);
    else
        sound_.soundMiss();
}

void Inventory::handleItemTap(Item item) {
    if (news_.newsIsShowingOnScreen())
        return;
    if (purpose_ == Purpose::combine) {
        // erase returns how many it removed, so a marked item loses its mark and an unmarked one
        // gains it: taps on A, B and A leave only B.
        if (!listOfItemsToCombine_.erase(item))
            listOfItemsToCombine_.insert(item);
        grid_.highlight(listOfItemsToCombine_);
        return listUI_->raiseControls();
    }

    state_.itemEquipedSet(item);
    if (item == Item::hand) {
        inventoryHide();
    } else if (item == Item::camera && settings_.features.useCamera) {
        // The camera's redraws bury the list, so one that is still sliding in cannot wait to be closed later.
        inventoryHide(isMoving() ? Closing::immediate : Closing::animated);
        hooks_.cameraChosen();
    } else {
        inventoryShowWhatsInHand(WithSound::no);
    }
}

void Inventory::transitionItemIn() {
    itemPhase_ = Phase::moving;
    itemUI_.emplace(display_, messages_, state_.itemEquipedGet(), [this] { handleTapEventBackOfInventory(); });
    display_.displayPushUpOverspillMasks();
    itemUI_->fadeTo(1, display_.pace(itemFadeInTime), [this] {
        itemPhase_ = Phase::shown;
        ads_.adsShowIfEnoughTimeHasPassed();
    });
}

void Inventory::handleTapEventBackOfInventory() {
    // With the list alone on screen a tap beside the items does nothing; the list closes through
    // its buttons or a choice.
    if (isItemShowing() && !isMoving())
        inventoryHide();
}

Milliseconds Inventory::transitionItemOut() {
    const Milliseconds time = display_.pace(itemFadeOutTime);
    itemPhase_ = Phase::moving;
    // The view is kept after the fade; returnToGame removes it.
    itemUI_->fadeTo(0, time, [this] { itemPhase_ = Phase::away; });
    return time;
}

Milliseconds Inventory::transitionListOut() {
    const Milliseconds time = display_.pace(listFadeOutTime);
    listPhase_ = Phase::moving;
    hooks_.listLeaving();
    listUI_->slideOut(time, [this] { listPhase_ = Phase::away; });
    return time;
}

void Inventory::inventoryHide(Closing closing) {
    // Stays empty when neither layer can be hidden, and an animated close then does nothing at
    // all.
    std::optional<Milliseconds> wait;
    if (canItemBeHidden())
        wait = transitionItemOut();
    if (canListBeHidden())
        wait = transitionListOut(); // The slower of the two.

    // An immediate close goes through even when neither layer could be hidden, and cuts off any
    // fade just begun.
    if (closing == Closing::immediate) {
        returnToGame();
    } else if (wait) {
        redraw_.disableNextDisplayImages = false;
        // At full pace this is 100 + 10 = 110 ms when the list closes, and 60 + 10 = 70 ms for an
        // item alone.
        return_ = display_.stage().timers().after(*wait + pauseBeforeReturn, [this] { returnToGame(); });
    }
}

void Inventory::returnToGame() {
    log_.print("INVENTORY: returing to game play.");
    // Set here too, since an immediate close removes the layers before their callbacks could do
    // it.
    listPhase_ = itemPhase_ = Phase::away;
    return_.cancel();
    eventObject_.reset();
    listUI_.reset();
    itemUI_.reset();
    // An immediate close can arrive with disableNextDisplayImages still set.
    redraw_.displayImagesRegardless();
}

} // namespace core
