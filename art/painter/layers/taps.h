#pragma once

#include "layers/view_layout.h"

namespace painter {

/// Who gets a tap in a view.
class TapMap {
public:
    TapMap(const story::View& view, const ViewLayout& layout)
        : view_(view), layout_(layout), controls_(controlsOf(view)) {}

    bool isUnderControl(int x, int y) const {
        return std::ranges::any_of(controls_, [&](const Region& control) { return control.contains(x, y); });
    }

    /// The first link at a pixel for which `isOpen` holds.
    template <class Predicate>
    const story::Link* linkAt(int x, int y, Predicate isOpen) const {
        for (std::size_t index = 0; index < view_.links.size(); ++index) {
            if (layout_.rectangles[index].contains(x, y) && isOpen(view_.links[index])) {
                return &view_.links[index];
            }
        }
        return nullptr;
    }

    const story::View& view() const { return view_; }
    const ViewLayout& layout() const { return layout_; }
    const std::vector<Region>& controls() const { return controls_; }

private:
    const story::View& view_;
    const ViewLayout& layout_;
    std::vector<Region> controls_;
};

/// Whether a tap on one link does what a tap on the other does: one hotspot of several rectangles, or two ways to the
/// same view.
bool answersAlike(const story::Link&, const story::Link&);

} // namespace painter
