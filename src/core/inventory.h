#pragma once

#include "core/item_close_up.h"
#include "core/item_list.h"
#include "core/kit.h"
#include "core/saved_game.h"

namespace quarnel {
class Ads;
class News;
class OutsideLinks;
} // namespace quarnel

namespace core {

/// The player's bag: the list, where an item is taken in hand, and the close-up of the item in hand. Both lie over
/// the view and keep all touches from it. Closing them redraws the game.
class Inventory {
public:
    /// What the inventory needs of the parts of the game above it.
    struct Hooks {
        std::function<void()> opened;
        std::function<void()> listArrived;
        std::function<void()> listLeaving;
        std::function<void()> cameraChosen;
        std::function<void()> restartPressed;
        std::function<void()> gameNetworkPressed;
    };

    /// The list can combine items: the paint gun and the impact wrench together give the battery. Only a combine
    /// button of the close-up would open it so, and this game offers none, so the mode is never reached in play.
    enum class Purpose { choose, combine };
    enum class WithSound { no, yes };
    enum class Closing { animated, immediate };

    /// The news keeps the bag shut while it is up.
    Inventory(const Kit& kit, SavedGame& savedGame, const quarnel::News& news, quarnel::Ads& ads,
              quarnel::OutsideLinks& links);

    /// The game sets the hooks once the parts above the inventory are built.
    void setHooks(Hooks hooks) { hooks_ = std::move(hooks); }

    /// The item is found, in hand and saved, and its close-up opens.
    void itemPickUp(story::Item item);
    /// Takes an item out of the inventory, by default the one in hand, and empties the hand.
    void itemDrop(std::optional<story::Item> item = std::nullopt);

    void inventoryShow(Purpose purpose = Purpose::choose);
    void inventoryShowWhatsInHand(WithSound withSound);
    /// Animated, it closes only what has come to rest.
    void inventoryHide(Closing closing = Closing::animated);

    [[nodiscard]] bool isItemShowing() const { return itemPhase_ != Phase::away; }

private:
    enum class Phase { away, moving, shown };

    [[nodiscard]] bool isMoving() const { return listPhase_ == Phase::moving || itemPhase_ == Phase::moving; }
    [[nodiscard]] bool canListBeShown() const { return !isMoving(); }
    [[nodiscard]] bool canItemBeShown() const { return !isMoving(); }
    [[nodiscard]] bool canListBeHidden() const { return listPhase_ == Phase::shown; }
    [[nodiscard]] bool canItemBeHidden() const { return itemPhase_ == Phase::shown; }

    void performInitialShow(const std::function<void()>& bringIn);
    void transitionListIn();
    void transitionItemIn();
    /// Each returns how long it takes.
    Milliseconds transitionListOut();
    Milliseconds transitionItemOut();
    void handleTapEventBackOfInventory();
    void addButton(story::MessageId label, platform::Size size, float fontSize, platform::Point place,
                   std::function<void()> action);
    void addChoosingButtons();
    void addCombiningButtons();
    void handleItemTap(story::Item item);
    void applyCombination();
    void returnToGame();

    Display& display_;
    platform::Log& log_;
    const quarnel::BuildSettings& settings_;
    story::GameState& state_;
    Messages& messages_;
    Sound& sound_;
    Redraw& redraw_;
    ErrorReporter& errors_;
    SavedGame& savedGame_;
    const quarnel::News& news_;
    quarnel::Ads& ads_;
    quarnel::OutsideLinks& links_;
    Hooks hooks_;

    ItemGrid grid_;
    DisplayObject eventObject_;
    std::optional<ItemList> listUI_;
    std::optional<ItemCloseUp> itemUI_;
    Phase listPhase_ = Phase::away;
    Phase itemPhase_ = Phase::away;
    Purpose purpose_ = Purpose::choose;
    std::set<story::Item> listOfItemsToCombine_;
    platform::Timer return_;
};

} // namespace core
