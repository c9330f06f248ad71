#pragma once

#include "render/region.h"
#include "staging/history.h"
#include "story/layout.h"

namespace painter {

/// What the painter knows of the game.
struct Studio {
    explicit Studio(std::filesystem::path resourceFolder);

    /// The views that the words name, in the order of their ids: by id, by the start of their area's name, or "all".
    /// No word names them all. Throws for a word that names none.
    std::vector<const story::View*> views(const std::vector<std::string>& words) const;

    std::filesystem::path assets;
    story::Yard yard;
    story::Layout layout;
    History history;
};

inline Region regionOf(const story::Box& box) {
    return {box.x1, box.x2, box.y1, box.y2};
}

/// What a link is for. The rectangles of one hotspot have equal purposes.
struct Purpose {
    enum class Kind { Other, Find, Work };

    Kind kind = Kind::Other;
    std::string what;

    bool operator==(const Purpose&) const = default;
};

Purpose purposeOf(const story::Link&);

/// Where the view's arrows, the two corner icons and the checklist tab take the taps.
std::vector<Region> controlsOf(const story::View&);

} // namespace painter
