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

/// Wherever a link with a subject answers, a finger can tap a clear part of the subject; and what a hint's ring holds
/// answers too.
Findings proveSubjects(const Survey&, const ViewLayout&, const History&);

/// The story things that the view shows look as the story has them, in every game in which it can be seen.
Findings proveStoryThings(const Survey&, const History&);

} // namespace painter
