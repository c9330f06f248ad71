#pragma once

#include "platform/transform.h"

#include <vector>

namespace platform {

struct Node;
class Stage;

/// A node with all that its groups do to it worked in.
struct DrawItem {
    const Node* node = nullptr;
    /// From the node's box to the stage.
    Transform transform;
    float alpha = 1;
    Rect clip = contentArea;
};

/// What can be seen on the stage, from the bottom up. It leaves out what is hidden, too faint to see, off the screen,
/// or beneath something opaque that fills the screen. It is good until the stage next changes.
std::vector<DrawItem> drawList(const Stage& stage);

} // namespace platform
