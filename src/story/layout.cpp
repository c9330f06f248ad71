/*
 * Reads the rectangles of links and overlays from one JSON file per area of the yard, then answers
 * which link lies under a point and where an overlay goes. The constructor does the reading and
 * fails with ContentError on bad data, so the lookups can rely on a box for each link of the
 * yard's views.
 */
#include "story/layout.h"

#include "story/data_file.h"

#include <cmath>

namespace story {
namespace {

using nlohmann::json;

std::array<double, 4> fourNumbers(const json& entry) {
    if (!entry.is_array() || entry.size() != 4)
        throw std::invalid_argument("expected four numbers");
    return entry.get<std::array<double, 4>>();
}

Box boxWithEdges(double x1, double x2, double y1, double y2) {
    // Edges may touch the picture's border but not cross it, and a box needs some width and
    // height. Checking this first also keeps the casts to int below in range.
    if (x1 < 0 || x1 >= x2 || x2 > pictureWidth || y1 < 0 || y1 >= y2 || y2 > pictureHeight)
        throw std::invalid_argument("is empty or reaches outside the picture");
    for (const double edge : {x1, x2, y1, y2})
        if (edge != std::floor(edge))
            throw std::invalid_argument("has an edge that is not a whole number");
    return {static_cast<int>(x1), static_cast<int>(x2), static_cast<int>(y1), static_cast<int>(y2)};
}

Box linkRectangle(const json& entry) {
    const auto [x1, x2, y1, y2] = fourNumbers(entry);
    return boxWithEdges(x1, x2, y1, y2);
}

Box overlayPatch(const json& entry) {
    const auto [width, height, x, y] = fourNumbers(entry);
    // The file gives an overlay's size and centre, not its edges. Width 100 at x 200 spans 150 to
    // 250; width 101 at x 200 would start at 149.5 and be refused, so an odd size needs a centre
    // ending in .5.
    return boxWithEdges(x - width / 2, x + width / 2, y - height / 2, y + height / 2);
}

/// Adds the boxes of one section to `boxes`, and returns their ids.
std::set<int> readSection(const std::filesystem::path& file, const json& parent, const char* name,
                          Box (*parse)(const json&), std::map<int, Box>& boxes) {
    std::set<int> ids;
    // A section may be left out, which counts as having no entries.
    if (!parent.contains(name))
        return ids;
    forEachEntry(file, parent[name], [&](int id, const json& entry) {
        // The map is shared by all areas and by the plain and fixed sections, so an id may occur
        // only once among them. The exception gains the file and entry in forEachEntry.
        if (!boxes.emplace(id, parse(entry)).second)
            throw std::invalid_argument("is laid out twice");
        ids.insert(id);
    });
    return ids;
}

} // namespace

Layout::Layout(const Yard& yard, const std::filesystem::path& resourceFolder) {
    const auto fileOf = [&](std::string_view area) {
        return resourceFolder / "layout" / (std::string(area) + ".json");
    };
    for (const std::string_view area : yard.areas())
        readArea(fileOf(area));

    // Runs after all areas are read, so a link's box may come from any area's file. Overlays are
    // not checked; overlayBox gives nullopt for one without a box.
    for (const auto& [id, view] : yard.views())
        for (const Link& link : view.links)
            if (!links_.contains(link.id))
                throw ContentError(fileOf(view.area), "link " + std::to_string(link.id) + " has no rectangle");
}

void Layout::readArea(const std::filesystem::path& file) {
    const json open = readDataFile(file);
    readSection(file, open, "links", linkRectangle, links_);
    readSection(file, open, "overlays", overlayPatch, overlays_);

    const json fixed = open.value("fixed", json::object());
    // Fixed boxes go into the same map as the others; only their ids are noted separately.
    fixedLinks_.merge(readSection(file, fixed, "links", linkRectangle, links_));
    fixedOverlays_.merge(readSection(file, fixed, "overlays", overlayPatch, overlays_));
}

std::optional<Box> Layout::overlayBox(PictureId picture) const {
    const auto entry = overlays_.find(picture);
    return entry == overlays_.end() ? std::nullopt : std::optional(entry->second);
}

const Link* Layout::linkAt(const View& view, const GameState& state, float x, float y) const {
    // Where rectangles overlap, the first open link in the view's order wins. A closed link is
    // passed over, so the point can still reach one listed later.
    for (const Link& link : view.links)
        if (link.isOpen(state) && rectangle(link.id).contains(x, y))
            return &link;
    return nullptr;
}

} // namespace story
