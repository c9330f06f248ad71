#pragma once

#include "layers/survey.h"

namespace painter {

/// One view's share of the layout.
struct ViewLayout {
    /// As it is committed. An overlay that has not been painted has an empty box.
    ViewLayout(const story::Layout&, const story::View&);

    /// In the order of the view's overlays.
    std::vector<Region> boxes;
    /// In the order of its links.
    std::vector<Region> rectangles;
};

/// The layout that suits the pictures: open boxes around what changes, open rectangles around their subjects.
ViewLayout fittedLayout(const story::Layout&, const Survey&);

/// Puts a view's open entries into its area's file. Not for two threads at once.
void writeLayout(const Studio&, const story::View&, const ViewLayout&);

} // namespace painter
