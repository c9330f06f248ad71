#include "support/test_game.h"

#include "core/save_fields.h"

#include <fmt/core.h>

#include <cmath>

namespace support {

using namespace story;

namespace {

constexpr std::array<std::string_view, 6> arrowPictures{
    "quarnelflexibles/button.left.png",        "quarnelflexibles/button.right.png",
    "quarnelflexibles/button.up.png",          "quarnelflexibles/button.left.shift.png",
    "quarnelflexibles/button.right.shift.png", "quarnelflexibles/button.back.png"};

/// Where the controls lie.
struct Controls {
    /// Over every view: the mute icon, the inventory icon and the checklist's tab.
    std::vector<Box> everywhere;
    /// In the order of story::Arrow. A view shows those that it offers.
    std::array<Box, 6> arrows;
};

/// The whole units that `rect` touches. What the arithmetic of placing leaves over is not a unit more.
Box enclosing(const platform::Rect& rect) {
    constexpr float roundingSlack = 0.01F;
    const auto down = [](float edge) { return static_cast<int>(std::floor(edge + roundingSlack)); };
    const auto up = [](float edge) { return static_cast<int>(std::ceil(edge - roundingSlack)); };
    return {down(rect.x), up(rect.right()), down(rect.y), up(rect.bottom())};
}

Box joined(const Box& one, const Box& other) {
    return {std::min(one.x1, other.x1), std::max(one.x2, other.x2), std::min(one.y1, other.y1),
            std::max(one.y2, other.y2)};
}

std::array<Box, 6> arrowsOnStage(const TestGame& game) {
    const std::vector<Seen> pictures = game.picturesOnStage();
    std::array<Box, 6> boxes;
    for (std::size_t arrow = 0; arrow < boxes.size(); ++arrow) {
        const auto picture = std::ranges::find(pictures, arrowPictures[arrow], &Seen::name);
        if (picture == pictures.end())
            throw std::runtime_error("the game has made no " + std::string(arrowPictures[arrow]));
        boxes[arrow] = enclosing(picture->bounds);
    }
    return boxes;
}

/// A place on the view's picture where a tap makes Wren say something and does nothing more.
platform::Point talkingSpot(const TestGame& game) {
    const View& view = yard().views().at(game.state().viewGet());
    constexpr int step = 40;
    for (int y = step / 2; y < pictureHeight; y += step) {
        for (int x = step / 2; x < pictureWidth; x += step) {
            const platform::Point point{static_cast<float>(x), static_cast<float>(y)};
            const Link* link = layout().linkAt(view, game.state(), point.x, point.y);
            const auto answerer = game.answererAt(point);
            if (link && !allOf<effect::Message>(link->actions).empty() && allOf<change::GoTo>(link->actions).empty() &&
                answerer && answerer->name == viewPicturePath(view.id))
                return point;
        }
    }
    throw std::runtime_error(fmt::format("no tap on view {} only talks", view.id));
}

/// Where the controls lie in the game as it is: the corner icons and the checklist's tab are what answers a touch at
/// their spots, unless something that covers the whole screen does, and the arrows are the pictures made for them.
Controls controlsNow(const TestGame& game) {
    Controls controls{.arrows = arrowsOnStage(game)};
    for (const platform::Point spot : {spot::muteIcon, spot::inventoryIcon, spot::checklistTab}) {
        if (const auto control = game.answererAt(spot); control && !control->bounds.contains(platform::contentArea))
            controls.everywhere.push_back(enclosing(control->bounds));
    }
    return controls;
}

/// The controls of a game that has just come to a view. The up arrow's box holds both of its places, with and without
/// the speech bubble.
Controls controlsOfANewGame() {
    TestGame game(stateAt(startView));
    Controls controls = controlsNow(game);
    if (controls.everywhere.size() != 3)
        throw std::runtime_error("the corner icons and the checklist's tab do not all answer at their spots");

    game.tap(talkingSpot(game));
    if (!game.showsPicture("quarnelflexibles/message.board.repeat.png"))
        throw std::runtime_error("Wren said nothing, so the up arrow stayed where it was");
    auto& up = controls.arrows[static_cast<std::size_t>(Arrow::up)];
    up = joined(up, arrowsOnStage(game)[static_cast<std::size_t>(Arrow::up)]);
    return controls;
}

/// What the controls cover of the view.
std::vector<Box> coveredBy(const Controls& controls, const View& view) {
    std::vector<Box> boxes = controls.everywhere;
    for (const Exit& exit : view.exits)
        boxes.push_back(controls.arrows[static_cast<std::size_t>(exit.arrow)]);
    return boxes;
}

/// The first place, from the top left, where a tap goes to `link` and to none of the `covered` boxes: on a coarse grid,
/// then on finer ones.
std::optional<platform::Point> spotWhere(LinkId link, const GameState& state, const std::vector<Box>& covered) {
    const View& view = yard().views().at(state.viewGet());
    const Box box = layout().rectangle(link);
    for (const int step : {40, 8, 1}) {
        for (int y = box.y1 + step / 2; y < box.y2; y += step) {
            for (int x = box.x1 + step / 2; x < box.x2; x += step) {
                const platform::Point point{static_cast<float>(x), static_cast<float>(y)};
                if (std::ranges::any_of(covered,
                                        [&](const Box& control) { return control.contains(point.x, point.y); }))
                    continue;
                if (const Link* hit = layout().linkAt(view, state, point.x, point.y); hit && hit->id == link)
                    return point;
            }
        }
    }
    return std::nullopt;
}

GameOptions withSaved(GameOptions options, const GameState& saved) {
    options.saved = saved;
    return options;
}

} // namespace

const Yard& yard() {
    static const Yard views;
    return views;
}

const Layout& layout() {
    static const Layout boxes(yard(), TORQUEMOOR_ASSETS);
    return boxes;
}

const std::string& english(MessageId id) {
    static const auto catalogue = core::Catalogue::load(TORQUEMOOR_ASSETS, "en");
    return catalogue.texts.at(id);
}

GameState stateAt(ViewId view, std::initializer_list<Flag> flags, std::initializer_list<Item> items) {
    GameState state;
    state.set(Flag::_introPlayedAtLeastOnceBefore);
    state.viewSet(view);
    for (const Flag flag : flags)
        state.set(flag);
    for (const Item item : items)
        state.acquire(item);
    return state;
}

std::vector<Box> interfaceOver(const View& view) {
    static const Controls controls = controlsOfANewGame();
    return coveredBy(controls, view);
}

std::optional<platform::Point> spotOf(LinkId link, const GameState& state) {
    return spotWhere(link, state, interfaceOver(yard().views().at(state.viewGet())));
}

TestGame::TestGame(const GameOptions& options)
    : HeadlessPlatform(options.platform), game_(options.settings, platform()) {
    if (options.saved) {
        core::ErrorReporter errors(log, dialogs, {});
        auto store = core::SaveStore::openOrInitiate(saveFile(), errors);
        for (const core::SaveField& field : core::saveFields())
            store.saveKeyValue(field.key, field.read(*options.saved), field.type);
        store.commit();
    }
    outside.shareServices = options.shareServices;
    game_.initiateGame();
}

TestGame::TestGame(const GameState& saved, GameOptions options) : TestGame(withSaved(std::move(options), saved)) {
    pressPlay();
}

std::filesystem::path TestGame::saveFile() const {
    return device.documentsFolder() / core::SaveStore::fileName;
}

void TestGame::pressPlay() {
    advance(4100);
    tap(640, 100);
}

void TestGame::tapLink(LinkId link) {
    const auto point = spotWhere(link, state(), coveredBy(controlsNow(*this), yard().views().at(state().viewGet())));
    if (!point)
        throw std::runtime_error(fmt::format("link {} cannot be tapped in view {}", link, state().viewGet()));
    tap(*point);
}

void TestGame::tapArrow(Arrow arrow) {
    tapPicture(arrowPictures[static_cast<std::size_t>(arrow)]);
}

void TestGame::openInventory() {
    tap(spot::inventoryIcon);
    advance(520);
}

void TestGame::choose(Item item) {
    constexpr float aboveButtons = 480;
    openInventory();
    for (std::size_t row = 0; row < allItems.size(); ++row) {
        // The corner icon shows through the list's background, and is not the one to tap.
        for (const Seen& picture : visiblePictures())
            if (const auto middle = picture.bounds.center();
                picture.name == picturePath(item) && middle.y > 0 && middle.y < aboveButtons)
                return tap(middle);
        drag({40, 400}, {40, 200}, platform::Milliseconds{1000});
        advance(1500);
    }
    throw std::runtime_error(fmt::format("{} is not in the inventory", info(item).key));
}

bool TestGame::showsCutScene() const {
    return std::ranges::any_of(visiblePictures(),
                               [](const Seen& seen) { return seen.name.starts_with("gamescenes/"); });
}

void TestGame::settle() {
    for (int patience = 40; patience > 0; --patience) {
        advance(2200);
        if (dialogs.dismiss())
            continue;
        if (!showsCutScene() && !showsPicture(core::inventoryBackground))
            return;
        tap(640, 300);
    }
    throw std::runtime_error("the game does not come back to its view");
}

bool TestGame::hasPlayed(std::string_view path) const {
    return std::ranges::count(audio.played, path, &PlayedSound::path) > 0;
}

std::vector<std::string> TestGame::reportedErrors() const {
    std::vector<std::string> errors;
    for (std::size_t line = 1; line < log.lines.size(); ++line)
        if (log.lines[line - 1] == "==== EPIC ERROR ====")
            errors.push_back(log.lines[line]);
    return errors;
}

} // namespace support
