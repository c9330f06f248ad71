/*
 * Collects the views of all areas in one map when the Yard is constructed. The constructor hands
 * each area function an Area that carries the area's name, and the function adds its views through
 * Area::view(). Lookups afterwards only read the map.
 */
#include "story/yard.h"

#include "story/areas/areas.h"

#include <stdexcept>

namespace story {

ViewBuilder Yard::Area::view(ViewId id) {
    // All areas share this map, so an id must be unique across the whole yard. try_emplace leaves
    // an existing entry as it was, and the throw then ends the construction of the Yard.
    const auto [entry, isNew] = yard_.views_.try_emplace(id, View{.id = id, .area = name_});
    if (!isNew)
        throw std::logic_error("view " + std::to_string(id) + " is described twice");
    // The builder holds a reference into the map, which stays valid as further views are added
    // because std::map does not move its elements.
    return ViewBuilder(entry->second);
}

Yard::Yard() {
    // Records the name and passes it on, so the order of the calls below is the order that areas()
    // reports. The names are string literals, so the stored views of them do not dangle.
    const auto area = [this](std::string_view name) { return Area(*this, areas_.emplace_back(name)); };
    areas::crusherClearing(area("crusher_clearing"));
    areas::sortingYard(area("sorting_yard"));
    areas::paintYard(area("paint_yard"));
    areas::hutchYard(area("hutch_yard"));
    areas::scrapPile(area("scrap_pile"));
    areas::auctionCorner(area("auction_corner"));
    areas::fallenTower(area("fallen_tower"));
    areas::ferry(area("ferry"));
    areas::trainEntrance(area("train_entrance"));
    areas::train(area("train"));
    areas::visitorsGate(area("visitors_gate"));
    areas::courtyard(area("courtyard"));
    areas::bus(area("bus"));
    areas::trailerDeck(area("trailer_deck"));
    areas::trailer(area("trailer"));
    areas::parkingLot(area("parking_lot"));
    areas::startLine(area("start_line"));
    areas::carInterior(area("car_interior"));
    areas::finish(area("finish"));
}

// Gives nullptr for an unknown id. Otherwise the pointer is into the map and must not outlive the
// Yard.
const View* Yard::find(ViewId id) const {
    const auto entry = views_.find(id);
    return entry == views_.end() ? nullptr : &entry->second;
}

} // namespace story
