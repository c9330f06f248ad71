/*
 * Builds a table that ties each saved value of the game state to a key, a stored type, a reader
 * and a checked writer. makeFields goes through the flags, numbers, texts and items; saveFields
 * runs it at the first call and hands out the same table from then on. A writer takes only a value
 * of the right type, which for numbers and texts must also pass canHold, and otherwise leaves the
 * state as it was.
 */
#include "core/save_fields.h"

#include "story/rabbits.h"

#include <cmath>
#include <limits>

namespace core {

using namespace story;

namespace {

SaveField booleanField(std::string key, auto get, auto set) {
    return {std::move(key), StoredType::boolean, get, [set](GameState& state, const StoredValue& value) {
                const auto* truth = std::get_if<bool>(&value);
                // No conversion is tried: a stored number 1 is not taken for true.
                if (truth)
                    set(state, *truth);
                return truth != nullptr;
            }};
}

bool canHold(NumberFlag flag, double number) {
    // 2 to the power of 53 for the usual 64-bit double, which holds every whole number up to there
    // exactly.
    constexpr double largestExactNumber = 1ULL << std::numeric_limits<double>::digits;
    const bool isView =
        flag == NumberFlag::_view || flag == NumberFlag::_lastView || flag == NumberFlag::_mapReturnViewID;
    const double largest = isView ? std::numeric_limits<ViewId>::max() : largestExactNumber;
    // A fraction such as 2.5 differs from its floor and fails, and so does NaN, which equals
    // nothing. Infinity passes the first test but fails the second.
    return number == std::floor(number) && std::abs(number) <= largest;
}

SaveField numberField(NumberFlag flag) {
    return {std::string(info(flag).name), StoredType::number,
            [flag](const GameState& state) { return static_cast<double>(state.get(flag)); },
            [flag](GameState& state, const StoredValue& value) {
                const auto* number = std::get_if<double>(&value);
                // The check must come before the cast, which is undefined for a double outside the
                // range of int64_t.
                if (!number || !canHold(flag, *number))
                    return false;
                state.set(flag, static_cast<std::int64_t>(*number));
                return true;
            }};
}

bool canHold(TextFlag flag, std::string_view text) {
    if (flag == TextFlag::_handHolding)
        return itemWithKey(text).has_value();
    return flag != TextFlag::rabbitsFound || rabbits::isWellFormed(text);
}

SaveField textField(TextFlag flag) {
    return {std::string(info(flag).name), StoredType::string,
            [flag](const GameState& state) { return state.get(flag); },
            [flag](GameState& state, const StoredValue& value) {
                const std::string text = stringCastValue(value).value_or("");
                if (!checkKeyValueTypePairs(value, StoredType::string) || !canHold(flag, text))
                    return false;
                state.set(flag, text);
                return true;
            }};
}

std::vector<SaveField> makeFields() {
    std::vector<SaveField> fields;
    fields.reserve(allFlags.size() + allNumberFlags.size() + allTextFlags.size() + 2 * allItems.size());
    for (const Flag flag : allFlags)
        fields.push_back(booleanField(
            std::string(info(flag).name), [flag](const GameState& state) { return state.get(flag); },
            [flag](GameState& state, bool value) { state.set(flag, value); }));
    for (const NumberFlag flag : allNumberFlags)
        fields.push_back(numberField(flag));
    for (const TextFlag flag : allTextFlags)
        fields.push_back(textField(flag));
    for (const Item item : allItems) {
        // Both keys are built from the item's own key: "lamp" would give "item.lamp.found" and
        // "item.lamp.presentInInventory". Renaming an item's key thus renames its two saved
        // fields.
        const std::string prefix = "item." + std::string(info(item).key);
        fields.push_back(booleanField(
            prefix + ".found", [item](const GameState& state) { return state.found(item); },
            [item](GameState& state, bool value) { state.setFound(item, value); }));
        fields.push_back(booleanField(
            prefix + ".presentInInventory", [item](const GameState& state) { return state.presentInInventory(item); },
            [item](GameState& state, bool value) { state.setPresentInInventory(item, value); }));
    }
    return fields;
}

} // namespace

std::span<const SaveField> saveFields() {
    // Static, so the span returned stays valid after the call.
    static const std::vector<SaveField> fields = makeFields();
    return fields;
}

} // namespace core
