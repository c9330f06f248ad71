/*
 * Works out where one view's overlay boxes and link rectangles lie, and stores them in the JSON
 * file of the view's area. Fitting starts from the committed layout and replaces the entries that
 * the layout does not hold fixed, guided by what the survey's probes saw. Writing merges the
 * result into the file as it stands. Boxes and rectangles are matched to the view's overlays and
 * links by index, so both lists must keep the view's order throughout.
 */
#include "layers/view_layout.h"

#include "layers/boxes.h"
#include "layers/needs.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <bit>
#include <fstream>

namespace painter {
namespace {

using nlohmann::json;

// Empties every open box before asking for needs, so that needsOf gets the fixed boxes along with
// the set of overlays still to be placed.
void fitOpenBoxes(const story::Layout& layout, const Survey& survey, std::vector<Region>& boxes) {
    OverlaySet open = 0;
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        if (!layout.isFixedOverlay(survey.view.overlays[index].picture)) {
            open |= only(index);
            boxes[index] = {};
        }
    }
    for (const auto& [group, worth] : needsOf(survey, boxes, open)) {
        std::vector<Region> found = boxesFor(worth, std::popcount(group));
        // Runs downwards because the regions are taken from the back: for a group of overlays 0
        // and 2, the second region goes to 2 and the first to 0. boxesFor must return at least one
        // region for each member of the group.
        for (std::size_t index = boxes.size(); index-- > 0;) {
            if (group & only(index)) {
                boxes[index] = found.back();
                found.pop_back();
            }
        }
    }
}

// Joins the rectangles around the link's subject over the looks that can be met. Every look needs
// a probe here, since the pointers are followed untested.
Region fittedRectangle(story::LinkId link, Region committed, const Survey& survey) {
    Region region;
    for (std::size_t index = 0; index < survey.looks.size(); ++index) {
        const Probe& probe = *survey.probes[index];
        // One look that reads the link is enough to keep the committed rectangle, whatever earlier
        // looks have gathered.
        if (probe.remarks().linksRead.contains(link)) {
            return committed;
        }
        if (probe.subjects().contains(link) && survey.looks[index].met != Look::Met::Never) {
            region = region | rectangleAround(probe.subjects().at(link));
        }
    }
    return region.empty() ? committed : region;
}

// One entry a line, in the order of the ids, so that a change of one picture is a change of one line.
std::string spelled(const json& value, const std::string& indent) {
    if (value.is_array()) {
        return fmt::format("[{}]", fmt::join(value.get<std::vector<double>>(), ", "));
    }
    std::vector<std::string> keys;
    for (const auto& entry : value.items()) {
        keys.push_back(entry.key());
    }
    // Ids are strings, so they are sorted by length before text: "9" comes before "10". "fixed"
    // goes last because false sorts before true.
    std::ranges::sort(keys, {}, [](const std::string& key) { return std::tuple(key == "fixed", key.size(), key); });
    std::string text = "{";
    for (const std::string& key : keys) {
        text += fmt::format("{}\n{}  \"{}\": {}", key == keys.front() ? "" : ",", indent, key,
                            spelled(value[key], indent + "  "));
    }
    return text + "\n" + indent + "}";
}

} // namespace

ViewLayout::ViewLayout(const story::Layout& layout, const story::View& view) {
    for (const story::Overlay& overlay : view.overlays) {
        boxes.push_back(regionOf(layout.overlayBox(overlay.picture).value_or(story::Box{})));
    }
    for (const story::Link& link : view.links) {
        rectangles.push_back(regionOf(layout.rectangle(link.id)));
    }
}

ViewLayout fittedLayout(const story::Layout& layout, const Survey& survey) {
    ViewLayout fitted(layout, survey.view);
    fitOpenBoxes(layout, survey, fitted.boxes);
    for (std::size_t index = 0; index < fitted.rectangles.size(); ++index) {
        if (const story::LinkId link = survey.view.links[index].id; !layout.isFixedLink(link)) {
            fitted.rectangles[index] = fittedRectangle(link, fitted.rectangles[index], survey);
        }
    }
    return fitted;
}

void writeLayout(const Studio& studio, const story::View& view, const ViewLayout& layout) {
    const std::filesystem::path path = studio.assets / "layout" / fmt::format("{}.json", view.area);
    // The whole area is read and written back, which keeps its fixed entries and those of other
    // views. A missing file throws here, before anything is written.
    json area = json::parse(std::ifstream(path));
    for (std::size_t index = 0; index < view.links.size(); ++index) {
        if (const story::LinkId link = view.links[index].id; !studio.layout.isFixedLink(link)) {
            const auto [left, right, top, bottom] = layout.rectangles[index];
            area["links"][std::to_string(link)] = {left, right, top, bottom};
        }
    }
    for (std::size_t index = 0; index < view.overlays.size(); ++index) {
        if (const story::PictureId picture = view.overlays[index].picture; !studio.layout.isFixedOverlay(picture)) {
            const Region box = layout.boxes[index];
            area["overlays"][std::to_string(picture)] = {box.width(), box.height(), box.centre().x, box.centre().y};
        }
    }
    // The flush by std::endl makes a failed write show in the stream before it is tested.
    if (!(std::ofstream(path) << spelled(area, "") << std::endl)) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace painter
