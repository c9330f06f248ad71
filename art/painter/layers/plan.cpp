/*
 * Decides which look supplies each part of a layer, and answers for single pixels which layer lies
 * on top and where it was cut from. The constructor collects all boxes before it cuts any layer,
 * since a cut depends on the boxes stacked above it. Looks are tried in order of preference, and
 * each fills only what the earlier ones left missing.
 */
#include "layers/plan.h"

#include <bit>
#include <numeric>

namespace painter {
namespace {

// Splits a region around the hole into full-width strips above and below and two side pieces
// between them. Taking 4 to 6, both ways, out of a 10 by 10 square leaves two strips 10 wide and 4
// high, and two sides 4 wide and 2 high.
std::vector<Region> without(const std::vector<Region>& regions, Region hole) {
    std::vector<Region> rest;
    for (const Region& region : regions) {
        const Region common = region & hole;
        if (common.empty()) {
            rest.push_back(region);
            continue;
        }
        rest.push_back({region.left, region.right, region.top, common.top});
        rest.push_back({region.left, region.right, common.bottom, region.bottom});
        rest.push_back({region.left, common.left, common.top, common.bottom});
        rest.push_back({common.right, region.right, common.top, common.bottom});
    }
    std::erase_if(rest, [](const Region& region) { return region.empty(); });
    return rest;
}

} // namespace

std::vector<std::size_t> byPreference(const std::vector<Look>& looks) {
    std::vector<std::size_t> order(looks.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, {}, [&](std::size_t index) {
        // The index settles ties, because this sort does not promise to keep equal elements in
        // order.
        return std::tuple(looks[index].met, std::popcount(looks[index].shown), index);
    });
    return order;
}

Plan::Plan(const std::vector<Look>& looks, const std::vector<Region>& overlayBoxes) : boxes_{wholeScreen} {
    boxes_.insert(boxes_.end(), overlayBoxes.begin(), overlayBoxes.end());
    for (std::size_t layer = 0; layer < layers(); ++layer) {
        cuts_.push_back(cut(layer, looks));
    }
}

std::vector<Plan::Cut> Plan::cut(std::size_t layer, const std::vector<Look>& looks) const {
    std::vector<std::size_t> showing = byPreference(looks);
    std::erase_if(showing, [&](std::size_t look) { return layer > 0 && (looks[look].shown & only(layer - 1)) == 0; });
    std::vector<Cut> cuts;
    std::vector<Region> missing{boxes_[layer]};
    for (const std::size_t look : showing) {
        std::vector<Region> exposed = missing;
        for (std::size_t above = layer + 1; above < layers(); ++above) {
            // An overlay above that shows in this look hides its whole box, so nothing beneath it
            // can be cut here.
            exposed = looks[look].shown & only(above - 1) ? without(exposed, boxes_[above]) : exposed;
        }
        for (const Region& region : exposed) {
            cuts.push_back({region, look});
            // Taking each region out at once keeps the cuts of later looks from overlapping it.
            missing = without(missing, region);
        }
    }
    // No player ever sees what is left, but the file has to hold something.
    for (const Region& region : missing) {
        cuts.push_back({region, showing.at(0)});
    }
    return cuts;
}

std::size_t Plan::top(OverlaySet shown, int x, int y) const {
    std::size_t layer = std::bit_width(shown);
    // The highest bit is the topmost overlay: 0b101 starts at layer 3 and, if that box misses the
    // pixel, goes on at layer 1.
    while (layer > 0 && !boxes_[layer].contains(x, y)) {
        shown &= ~only(layer - 1);
        layer = std::bit_width(shown);
    }
    return layer;
}

std::size_t Plan::source(std::size_t layer, int x, int y) const {
    return std::ranges::find_if(cuts_[layer], [&](const Cut& each) { return each.region.contains(x, y); })->look;
}

} // namespace painter
