#pragma once

#include "story/rules/actions.h"

namespace story {

/// The turns of the story. They are looked at whenever an objective is announced, and each runs when its phase has
/// newly begun.
[[nodiscard]] const Actions& storyMilestones();

} // namespace story
