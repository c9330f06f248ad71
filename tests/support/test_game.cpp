#include "support/test_game.h"

#include "core/save_fields.h"

#include <fmt/core.h>

namespace support {

using namespace story;

namespace {

constexpr std::array<std::string_view, 6> arrowPictures{
    "quarnelflexibles/button.left.png",        "quarnelflexibles/button.right.png",
    "quarnelflexibles/button.up.png",          "quarnelflexibles/button.left.shift.png",
    "quarnelflexibles/button.right.shift.png", "quarnelflexibles/button.back.png"};

// The up arrow's box holds both of its places, with and without the speech bubble.
constexpr std::array<Box, 6> arrowBoxes{{{10, 98, 516, 604},
                                         {1182, 1270, 516, 604},
                                         {871, 959, 10, 196},
                                         {10, 98, 440, 512},
                                         {1182, 1270, 440, 512},
                                         {871, 959, 622, 710}}};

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
    std::vector<Box> boxes{{0, 80, 640, 720}, {1103, 1270, 616, 710}, {415, 865, 640, 720}};
    for (const Exit& exit : view.exits)
        boxes.push_back(arrowBoxes[static_cast<std::size_t>(exit.arrow)]);
    return boxes;
}

std::optional<platform::Point> spotOf(LinkId link, const GameState& state) {
    const View& view = yard().views().at(state.viewGet());
    const std::vector<Box> covered = interfaceOver(view);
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
    const auto point = spotOf(link, state());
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
