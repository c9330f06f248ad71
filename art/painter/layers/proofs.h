#pragma once

#include "layers/view_layout.h"

namespace painter {

using Findings = std::vector<std::string>;

/// The layers, stacked as the game stacks them, show in every look what the stage shows; and every overlay matters.
Findings proveStacking(const Survey&, const ViewLayout&);

/// The committed files are what the stage gives today.
Findings proveFiles(const Survey&, const ViewLayout&, const std::filesystem::path& assets);

/// What must be tapped is seen where it takes taps, and no link is buried under others.
Findings proveLinks(const Survey&, const ViewLayout&, const std::vector<Deed>&);

} // namespace painter
