/*
 * Places nodes within their parents, links and unlinks them, and takes whole branches down.
 * Changes to the tree ask for a new drawing through the context that a node takes over from its
 * group.
 */
#include "platform/node.h"

#include <utility>

namespace platform {

Transform Node::toParent() const {
    return Transform::placing({anchor.x * size.width, anchor.y * size.height}, position, scale, rotation);
}

Transform Node::toStage() const {
    return parent ? parent->toStage() * toParent() : toParent();
}

void Node::attachTo(Node& group) {
    detach();
    parent = &group;
    context = group.context;
    // The place in the list is kept so that detach and sendToBottom need no search; splicing
    // leaves it valid.
    placeInParent = group.children.insert(group.children.end(), this);
    context->needsDrawing = true;
}

void Node::sendToBottom() {
    if (!parent)
        return;
    parent->children.splice(parent->children.begin(), parent->children, placeInParent);
    context->needsDrawing = true;
}

void Node::detach() {
    if (!parent)
        return;
    std::exchange(parent, nullptr)->children.erase(placeInParent);
    context->needsDrawing = true;
}

void Node::remove() {
    if (!context)
        return;
    // A handler that is dropped below may own the last handle to this very node.
    const auto keepAlive = shared_from_this();
    detach();
    // Each child detaches itself from this list, which is what ends the loop.
    while (!children.empty())
        children.back()->remove();
    // Without a context a nested remove() returns at once, should dropping a handler lead to one.
    context = nullptr;
    transitions.clear();
    touchHandler = nullptr;
    tapHandler = nullptr;
    scrollable.reset();
    adopted.clear();
}

void Node::fitText() {
    const auto& [options, language] = std::get<TextContent>(content);
    size = {options.width, options.height};
    if (size.width > 0 && size.height > 0)
        return;
    const Size lines = context->measurer.measure(options, language);
    // A width or height of 0 is filled in by measuring: 300 by 0 keeps the 300 and takes the
    // height of the lines.
    size = {size.width > 0 ? size.width : lines.width, size.height > 0 ? size.height : lines.height};
}

} // namespace platform
