/*
 * Puts the look of each shared story thing into words and writes those words into part names, from
 * which they can be read back. A look is worked out from the game state alone, so two states can
 * be compared by comparing strings. `depicting` wraps a model in a part named after the thing and
 * its look; `depictionIn` splits such a name again and finds the thing through `storyThings`. A
 * new thing therefore needs a look function, the flags that function reads, and an entry in that
 * list.
 */
#include "staging/story_things.h"

#include <fmt/format.h>

#include <array>

namespace painter {
namespace {

using story::Flag;
using story::GameState;

// A marked part is named like `depicts: the car|painted`. Reading splits at the first bar after
// the prefix, so a thing's name must not contain a bar, while a look may.
constexpr std::string_view mark = "depicts: ";
constexpr char between = '|';

// As the catapult's model builds it: nothing but the frame and the debris until the arm is on.
std::string catapultLook(const GameState& state) {
    std::vector<std::string_view> parts;
    if (!state.get(Flag::clearedDebris)) {
        parts.emplace_back("debris");
    }
    if (state.get(Flag::installedLampPost)) {
        parts.emplace_back("its arm");
        const std::array<std::pair<Flag, std::string_view>, 3> fitted{
            {{Flag::installedWinch, "the winch"},
             {Flag::installedShoppingCart, "the cart"},
             {Flag::installedWasherDryer, "the counterweight"}}};
        for (const auto& [flag, part] : fitted) {
            if (state.get(flag)) {
                parts.push_back(part);
            }
        }
        // The toilet is in the words only while the cart is on and the tower stands;
        // `knockedDownTower` takes it out again.
        if (state.get(Flag::installedShoppingCart) && state.get(Flag::installedToilet) &&
            !state.get(Flag::knockedDownTower)) {
            parts.emplace_back("the toilet loaded");
        }
    }
    if (parts.empty()) {
        return "the bare frame";
    }
    // The last part is split off so that it can follow "and": debris, arm and winch give "the
    // frame with debris, its arm and the winch", debris alone "the frame with debris". The popped
    // view stays valid because it is a copy that points at a literal.
    const std::string_view last = parts.back();
    parts.pop_back();
    return parts.empty() ? fmt::format("the frame with {}", last)
                         : fmt::format("the frame with {} and {}", fmt::join(parts, ", "), last);
}

// Not where it is: the stage puts it there.
const std::array<std::pair<Flag, std::string_view>, 7> carStages{{
    {Flag::phaseCarFixed, "gutted"},
    {Flag::phaseReadyForPaint, "a stripped shell"},
    {Flag::sandedCar, "sanded bare"},
    {Flag::paintedCar, "painted"},
    {Flag::phaseNewCarLowered, "on its new wheels"},
    {Flag::phaseEngineMods, "dressed, without an engine"},
    {Flag::phaseEndGame, "running"},
}};

template <std::size_t count>
std::vector<Flag> flagsOf(const std::array<std::pair<Flag, std::string_view>, count>& steps) {
    std::vector<Flag> flags;
    for (const auto& [flag, word] : steps) {
        flags.push_back(flag);
    }
    return flags;
}

// By the steps that change it most, as far off as it is seen.
std::string carLook(const GameState& state) {
    // Searches from the end, so the latest row whose flag is set decides, whether or not earlier
    // ones are set: `phaseCarFixed` with `sandedCar` gives "sanded bare". The rows must stay in
    // story order.
    const auto last = std::ranges::find_if(carStages.rbegin(), carStages.rend(),
                                           [&](const auto& step) { return state.get(step.first); });
    return std::string(last == carStages.rend() ? "a wreck" : last->second);
}

std::string towerLook(const GameState& state) {
    return state.get(Flag::knockedDownTower) ? "fallen" : "standing";
}

// Shut on its latch in every view: until the car is on the lift a player is told that it is not yet time, and after
// that the player opens it on the way through. It never looks locked, nor stands open.
std::string paintYardGateLook(const GameState&) {
    return "shut on its latch";
}

std::string clearingGateLook(const GameState& state) {
    return state.get(Flag::openGate) ? "open" : "padlocked";
}

} // namespace

namespace things {
// These flags repeat by hand what `catapultLook` reads, so a flag added there must be added here
// too.
const StoryThing catapult{"the catapult",
                          catapultLook,
                          {Flag::clearedDebris, Flag::installedLampPost, Flag::installedWinch,
                           Flag::installedShoppingCart, Flag::installedWasherDryer, Flag::installedToilet,
                           Flag::knockedDownTower}};
// Taking the flags from the table that `carLook` reads lets a new row reach both.
const StoryThing car{"the car", carLook, flagsOf(carStages)};
const StoryThing tower{"the parts tower", towerLook, {Flag::knockedDownTower}};
const StoryThing paintYardGate{"the paint yard's mesh gate", paintYardGateLook, {}};
const StoryThing clearingGate{"the crusher clearing's gate", clearingGateLook, {Flag::openGate}};
} // namespace things

std::span<const StoryThing* const> storyThings() {
    // Static because the returned span only points at the array. A thing left out here can still
    // be marked, but reading its mark throws.
    static const std::array all{&things::car, &things::catapult, &things::tower, &things::paintYardGate,
                                &things::clearingGate};
    return all;
}

const StoryThing& storyThingNamed(std::string_view name) {
    for (const StoryThing* thing : storyThings()) {
        if (thing->name == name) {
            return *thing;
        }
    }
    throw std::runtime_error(fmt::format("there is no story thing called {}", name));
}

Model depicting(const StoryThing& thing, const GameState& drawn, const Model& model) {
    return depicting(thing, thing.lookIn(drawn), model);
}

Model depicting(const StoryThing& thing, std::string look, const Model& model) {
    Model marked;
    marked.add(model).named(fmt::format("{}{}{}{}", mark, thing.name, between, look));
    return marked;
}

bool isDepiction(const std::string& name) {
    return name.starts_with(mark);
}

std::optional<std::pair<const StoryThing*, std::string>> depictionIn(const std::string& name) {
    if (!isDepiction(name)) {
        return std::nullopt;
    }
    // In `depicts: the car|painted` the prefix is 9 characters long and the bar is at 16, so the
    // name is the 7 characters from 9 and the look starts at 17.
    const std::size_t split = name.find(between, mark.size());
    return std::pair(&storyThingNamed(std::string_view(name).substr(mark.size(), split - mark.size())),
                     name.substr(split + 1));
}

} // namespace painter
