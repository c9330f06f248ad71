#pragma once

#include "render/region.h"
#include "staging/history.h"

namespace painter {

/// The indices of the looks, those first that layers are best cut from: the usual ones, and the barest among them.
std::vector<std::size_t> byPreference(const std::vector<Look>&);

/// Says which look each part of each layer is cut from: the best one in which that part lies on top.
/// Layer 0 is the view's picture, and layer n + 1 its nth overlay.
class Plan {
public:
    struct Cut {
        Region region;
        std::size_t look;
    };

    Plan(const std::vector<Look>&, const std::vector<Region>& overlayBoxes);

    std::size_t layers() const { return boxes_.size(); }
    Region box(std::size_t layer) const { return boxes_[layer]; }
    /// They tile the layer's box.
    const std::vector<Cut>& cuts(std::size_t layer) const { return cuts_[layer]; }
    /// The layer that is seen at a pixel.
    std::size_t top(OverlaySet shown, int x, int y) const;
    /// The look that a pixel inside a layer's box is cut from.
    std::size_t source(std::size_t layer, int x, int y) const;

private:
    std::vector<Cut> cut(std::size_t layer, const std::vector<Look>&) const;

    std::vector<Region> boxes_;
    std::vector<std::vector<Cut>> cuts_;
};

} // namespace painter
