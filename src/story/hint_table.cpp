/*
 * Keeps the hints in a compile-time table and serves them whole or by id. Pointers and spans refer
 * to that table and stay valid throughout.
 */
#include "story/hint_table.h"

#include <algorithm>
#include <array>

namespace story {
namespace {

// id, text, picture, view, ringed link
constexpr auto table = std::to_array<Hint>({
    {487, 2805, "140374_COMPACTOR_ESTABLISHMENT_SHOT.jpg", 1553, {}},
    {488, 2806, "143038_removeMirrorsItem.jpg", 1543, 4950},
    {489, 2807, "531872_dropRadu.jpg", 1542, 4943},
    {490, 2808, "544424_removeMirrors.jpg", 1544, 4957},
    {491, 2808, "548516_fixDoor.jpg", 1544, 4957},
    {492, 2808, "811776_fixHood.jpg", 1546, 5982},
    {493, 2806, "580541_removeHeadlightsItem.jpg", 1564, 5052},
    {494, 2808, "280642_removeHeadlights.jpg", 1546, 5982},
    {495, 2808, "202557_removeGrill.jpg", 1546, 5982},
});

} // namespace

std::span<const Hint> hints() {
    return table;
}

const Hint* findHint(HintId id) {
    // Searches by id, since ids start at 487 and are no index. An unknown id gives nullptr, so
    // callers must check before use.
    const auto* row = std::ranges::find(table, id, &Hint::id);
    return row == table.end() ? nullptr : row;
}

} // namespace story
