/*
 * Builds the achievements board and the banner for a single achievement out of the same tile.
 * `makeTile` colours a tile by its state, and the lettering goes through `addText`, which shrinks
 * it to its room. The screen counts the unlocked entries while it lays out the tiles, so the
 * heading with the count comes after them. Nothing is kept between calls: each result owns its
 * parts, and the caller decides how long it lives.
 */
#include "platform/achievement_panels.h"

#include "platform/panel_style.h"
#include "platform/stage.h"

#include <fmt/core.h>

#include <algorithm>

namespace platform {
namespace {

using namespace panel_style;

constexpr Size boardSize{1232, 680};
constexpr float margin = 24;
constexpr float headingY = 46;
constexpr float headingSize = 36;
constexpr Size closeSize{190, 52};
constexpr float closeLabelSize = 26;

constexpr std::size_t columns = 3;
constexpr float firstRowY = 90;
constexpr float gap = 10;
// Three tiles and two gaps fill the width between the margins: (1232 - 48 - 20) / 3 = 388.
constexpr Size tileSize{(boardSize.width - 2 * margin - (columns - 1) * gap) / columns, 105};
constexpr float tilePadding = 14;
constexpr float nameY = 26;
constexpr float nameSize = 23;
constexpr float nameWidth = 250;
constexpr float stateSize = 15;
// The name ends at 14 + 250 = 264 at most and the state begins no further left than 388 - 14 - 100
// = 274, so they cannot meet.
constexpr float stateWidth = 100;
constexpr float descriptionY = 71;
constexpr float descriptionSize = 17;
constexpr Size descriptionRoom{tileSize.width - 2 * tilePadding, 54};
constexpr Color lockedLettering = Color::grey(0.6F);

enum class State { locked, unlocked };

TextOptions label(std::string text, float size, Color color) {
    return {.text = std::move(text), .font = std::string(gameFontName), .size = size, .color = color};
}

/// Sets the text smaller where a translation would not fit into `room`.
void addText(Stage& stage, DisplayObject& parent, TextOptions options, Point position, float anchorX, Size room) {
    // One factor serves both directions, so letters keep their proportions: a text 500 wide in a
    // room of 250 is set at 0.5. The 1 in the list keeps short texts from growing, and the lower
    // limit of 1 on the measured size avoids a division by zero for an empty text.
    DisplayObject text = stage.text(std::move(options));
    text.setAnchor({anchorX, 0.5F});
    text.setPosition(position);
    text.setScale(
        std::min({1.F, room.width / std::max(text.width(), 1.F), room.height / std::max(text.height(), 1.F)}));
    parent.adopt(std::move(text));
}

DisplayObject makeTile(Stage& stage, const AchievementList& list, const AchievementList::Entry& entry, State state) {
    const bool isUnlocked = state == State::unlocked;
    const Color accent = isUnlocked ? hazardYellow : lockedLettering;
    DisplayObject tile = stage.roundedRect(tileSize, cornerRadius, isUnlocked ? buttonSteel : steel,
                                           isUnlocked ? buttonEdge : plateEdge);

    // The name and the state get the tile's whole height as room, so it is normally the width that
    // shrinks them.
    addText(stage, tile, label(entry.name, nameSize, isUnlocked ? hazardYellow : lettering), {tilePadding, nameY}, 0,
            {nameWidth, tileSize.height});
    addText(stage, tile, label(isUnlocked ? list.unlockedLabel : list.lockedLabel, stateSize, accent),
            {tileSize.width - tilePadding, nameY}, 1, {stateWidth, tileSize.height});
    // The description is the only text with a width of its own, 360, equal to its room. Its height
    // is limited too, to 54, so a long one gets smaller instead of running out of the tile.
    TextOptions description = label(entry.description, descriptionSize, isUnlocked ? lettering : lockedLettering);
    description.width = descriptionRoom.width;
    addText(stage, tile, std::move(description), {tilePadding, descriptionY}, 0, descriptionRoom);
    return tile;
}

DisplayObject makeCloseButton(Stage& stage, const std::string& text, std::function<void()> onClose) {
    DisplayObject button = stage.roundedRect(closeSize, cornerRadius, buttonSteel, buttonEdge);
    // The position is that of the button's centre: 1232 - 24 - 95 = 1113 leaves the margin free at
    // the right.
    button.setPosition({boardSize.width - margin - closeSize.width / 2, headingY});
    addText(stage, button, label(text, closeLabelSize, lettering), {closeSize.width / 2, closeSize.height / 2}, 0.5F,
            {closeSize.width - 2 * tilePadding, closeSize.height});
    button.onTap(std::move(onClose));
    return button;
}

} // namespace

DisplayObject makeAchievementsScreen(Stage& stage, const AchievementList& list, const std::set<std::string>& unlocked,
                                     std::function<void()> onClose) {
    DisplayObject backdrop = stage.rect(contentSize, dimming);
    backdrop.setPosition(contentArea.center());
    backdrop.swallowTouches();

    DisplayObject board = stage.rect(boardSize, steel, plateEdge);
    board.setPosition(contentArea.center());
    int unlockedCount = 0;
    for (std::size_t index = 0; index < list.entries.size(); ++index) {
        // Only entries of the list are counted. An id in `unlocked` that the list does not have
        // changes nothing, so the count never exceeds the total in the heading.
        const bool isUnlocked = unlocked.contains(list.entries[index].id);
        unlockedCount += isUnlocked ? 1 : 0;
        const std::size_t row = index / columns;
        DisplayObject tile = makeTile(stage, list, list.entries[index], isUnlocked ? State::unlocked : State::locked);
        // Placed by the top left corner: index 4 is column 1 of row 1, at x = 24 + 398 = 422 and y
        // = 90 + 115 = 205. Five rows end at 655 on a board 680 high, so there is room for 15
        // tiles.
        tile.setAnchor({0, 0});
        tile.setPosition({margin + static_cast<float>(index % columns) * (tileSize.width + gap),
                          firstRowY + static_cast<float>(row) * (tileSize.height + gap)});
        board.adopt(std::move(tile));
    }
    const std::string heading = fmt::format("{}   {} / {}", list.title, unlockedCount, list.entries.size());
    addText(stage, board, label(heading, headingSize, hazardYellow), {margin, headingY}, 0, boardSize);
    board.adopt(makeCloseButton(stage, list.closeLabel, std::move(onClose)));

    DisplayObject screen = stage.overlayGroup();
    screen.adopt(std::move(backdrop));
    screen.adopt(std::move(board));
    return screen;
}

DisplayObject makeAchievementBanner(Stage& stage, const AchievementList& list, const AchievementList::Entry& entry) {
    DisplayObject tile = makeTile(stage, list, entry, State::unlocked);
    // The anchor is left alone here, unlike on the board, so half the tile's height is added to
    // keep its upper edge `gap` below the top.
    tile.setPosition({contentArea.center().x, gap + tileSize.height / 2});
    DisplayObject banner = stage.overlayGroup();
    banner.adopt(std::move(tile));
    return banner;
}

} // namespace platform
