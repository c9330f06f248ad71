/*
 * Flattens the node tree into a list of what to draw, from the bottom up. The walk hands each
 * child its group's transform, alpha and clip already combined, and a node is added before its
 * children, so later items lie on top. An opaque node that fills the screen empties the list
 * gathered so far.
 */
#include "platform/draw_list.h"

#include "platform/node.h"
#include "platform/stage.h"

#include <algorithm>

namespace platform {
namespace {

// Touch areas lie over the whole screen at alpha 0.01, and blending them would double the cost of a frame.
constexpr float faintestDrawn = 0.015F;

float strongestAlpha(const Content& content) {
    if (const auto* shape = std::get_if<ShapeContent>(&content))
        return std::max(shape->fill.alpha, shape->stroke.width > 0 ? shape->stroke.color.alpha : 0);
    if (const auto* text = std::get_if<TextContent>(&content))
        return text->options.text.empty() ? 0 : text->options.color.alpha;
    // A group draws nothing itself, so 0 keeps it off the list while its children are still
    // visited.
    return std::holds_alternative<GroupContent>(content) ? 0 : 1;
}

bool isOpaque(const Content& content) {
    if (const auto* picture = std::get_if<PictureContent>(&content))
        return !picture->file || picture->file->isOpaque;
    const auto* shape = std::get_if<ShapeContent>(&content);
    return shape && shape->fill.alpha >= 1 && shape->cornerRadius <= 0;
}

bool isInSight(const DrawItem& item) {
    const Node& node = *item.node;
    // A node at alpha 0.1 in a group at 0.1 comes to 0.01 and is left out.
    if (item.alpha * strongestAlpha(node.content) < faintestDrawn)
        return false;
    if (const auto* batch = std::get_if<SpritesContent>(&node.content))
        return !batch->sprites.empty();
    return !item.transform.apply(node.box()).intersection(item.clip).isEmpty();
}

bool coversTheScreen(const DrawItem& item) {
    // A Rect cannot describe a turned box, so only an upright one can prove that it reaches every
    // corner.
    return item.alpha >= 1 && isOpaque(item.node->content) && item.transform.isUpright() &&
           item.transform.apply(item.node->box()).intersection(item.clip).contains(contentArea);
}

void collect(const Node& node, const DrawItem& group, std::vector<DrawItem>& list) {
    if (!node.isVisible || node.alpha <= 0)
        return;
    DrawItem item{&node, group.transform * node.toParent(), group.alpha * node.alpha, group.clip};
    if (isInSight(item)) {
        if (coversTheScreen(item))
            list.clear();
        list.push_back(item);
    }
    // The narrower clip is for the children alone; the node itself was listed with its group's
    // clip.
    if (node.clipsChildren)
        item.clip = item.clip.intersection(item.transform.apply(node.box()));
    if (item.clip.isEmpty())
        return;
    for (const Node* child : node.children)
        collect(*child, item, list);
}

} // namespace

std::vector<DrawItem> drawList(const Stage& stage) {
    std::vector<DrawItem> list;
    collect(stage.root(), {}, list);
    return list;
}

} // namespace platform
