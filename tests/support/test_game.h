#pragma once

#include "game/quarnel.h"
#include "support/headless_platform.h"

namespace support {

/// Where the permanent controls are.
namespace spot {
constexpr platform::Point inventoryIcon{1187, 663};
constexpr platform::Point muteIcon{40, 680};
constexpr platform::Point checklistTab{640, 690};
} // namespace spot

[[nodiscard]] const story::Yard& yard();
[[nodiscard]] const story::Layout& layout();
[[nodiscard]] const std::string& english(story::MessageId id);

/// A game in which the intro has been seen, with the player at `view`, the given flags set and items carried.
[[nodiscard]] story::GameState stateAt(story::ViewId view, std::initializer_list<story::Flag> flags = {},
                                       std::initializer_list<story::Item> items = {});

/// A place where a tap goes to `link` and to nothing above it, if there is one.
[[nodiscard]] std::optional<platform::Point> spotOf(story::LinkId link, const story::GameState& state);

/// The parts of a view's picture that the interface covers, as a game that is started once lays it out.
[[nodiscard]] std::vector<story::Box> interfaceOver(const story::View& view);

struct GameOptions {
    quarnel::BuildSettings settings;
    HeadlessOptions platform;
    /// Written to the save file before the start.
    std::optional<story::GameState> saved;
    std::vector<std::string> shareServices;
};

/// The whole game on the headless platform, freshly started, with a player's hands. It is driven by touches alone.
class TestGame : public HeadlessPlatform {
public:
    /// Stops on the splash page.
    explicit TestGame(const GameOptions& options = {});
    /// Goes on to the view at which `saved` stands.
    explicit TestGame(const story::GameState& saved, GameOptions options = {});

    [[nodiscard]] const story::GameState& state() const { return game_.state(); }
    [[nodiscard]] std::filesystem::path saveFile() const;

    /// Waits out the splash page and taps the landing page.
    void pressPlay();
    /// Each throws when its target is not to be had. A link is tapped where none of the controls lies, as they lie now.
    void tapLink(story::LinkId link);
    void tapArrow(story::Arrow arrow);
    void tapWords(story::MessageId id) { tapText(english(id)); }
    void openInventory();
    /// Opens the inventory, scrolls to the item and taps it.
    void choose(story::Item item);
    /// Taps through close-ups and cut scenes, and declines alerts, until the view takes taps again.
    void settle();

    [[nodiscard]] bool showsWords(story::MessageId id) const { return showsText(english(id)); }
    [[nodiscard]] bool showsView(story::ViewId view) const { return showsPicture(story::viewPicturePath(view)); }
    [[nodiscard]] bool showsCutScene() const;
    [[nodiscard]] bool hasPlayed(std::string_view path) const;
    [[nodiscard]] std::vector<std::string> reportedErrors() const;

private:
    game::Quarnel game_;
};

} // namespace support
