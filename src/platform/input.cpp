/*
 * Finds the nodes under a touch, picks the first that accepts it and follows that gesture to its
 * end. What began on a node may turn into a drag of the scroll view around it, and a touch that
 * stays close to its start may end as a tap. This state sits in gesture_, which is filled when a
 * touch is taken and emptied when it finishes.
 */
#include "platform/input.h"

#include "platform/device.h"
#include "platform/dialogs.h"
#include "platform/local_game_network.h"
#include "platform/node.h"
#include "platform/stage.h"

#include <cmath>
#include <utility>

namespace platform {
namespace {

/// How far a finger may wander and still tap.
constexpr float tapSlack = 14;

using Nodes = std::vector<std::shared_ptr<Node>>;

/// Returns whether the point, in the coordinates of the node's group, lies on the node or on one of its children.
bool collectListeners(Node& node, Point point, Nodes& listeners) {
    if (!node.isVisible || node.alpha <= 0)
        return false;
    const Point local = node.toParent().inverse().apply(point);
    bool isHit = node.box().contains(local);
    if (node.clipsChildren && !isHit)
        return false;
    // The last child is drawn on top, so it is asked first, and the node itself comes after its
    // children.
    for (auto child = node.children.rbegin(); child != node.children.rend(); ++child)
        isHit |= collectListeners(**child, local, listeners);
    if (isHit && (node.touchHandler || node.tapHandler || node.scrollable))
        listeners.push_back(node.shared_from_this());
    return isHit;
}

/// From the top down. They are held, because any handler may remove any of them.
Nodes listenersAt(const Stage& stage, Point point) {
    Nodes listeners;
    if (contentArea.contains(point))
        collectListeners(stage.root(), point, listeners);
    return listeners;
}

std::shared_ptr<Node> scrollViewAround(Node& node) {
    for (Node* candidate = &node; candidate; candidate = candidate->parent) {
        if (candidate->scrollable)
            return candidate->shared_from_this();
    }
    return nullptr;
}

std::shared_ptr<Scrollable> scrollableOf(const std::shared_ptr<Node>& node) {
    return node ? node->scrollable : nullptr;
}

// Handlers are called through a copy, which survives the removal of their node.
bool offer(const std::shared_ptr<Node>& node, const Touch& touch) {
    const TouchHandler handler = node ? node->touchHandler : nullptr;
    return handler && handler(touch);
}

} // namespace

void Input::touch(const Touch& touch) {
    switch (touch.phase) {
    case TouchPhase::began: begin(touch); break;
    case TouchPhase::moved: move(touch); break;
    case TouchPhase::ended:
    case TouchPhase::cancelled: finish(touch); break;
    }
}

void Input::begin(const Touch& touch) {
    // A touch that begins while another is down cancels the earlier one; with none down, this does
    // nothing.
    finish({TouchPhase::cancelled, gesture_.last});
    for (const auto& node : listenersAt(stage_, touch.position)) {
        // A node that declines the touch still takes it if it can be tapped or scrolled; otherwise
        // the next one below is asked.
        if (!offer(node, touch) && !node->tapHandler && !node->scrollable)
            continue;
        gesture_ = {node, scrollViewAround(*node), touch.position, touch.position};
        if (const auto scrollable = scrollableOf(gesture_.scrollView))
            gesture_.mayTap = !scrollable->grab();
        return;
    }
}

void Input::move(const Touch& touch) {
    const bool hasLeftTheSpot =
        std::hypot(touch.position.x - gesture_.start.x, touch.position.y - gesture_.start.y) > tapSlack;
    // Moving 10 across and 10 down makes 14.1, just past the slack. Coming back does not restore
    // the tap.
    if (hasLeftTheSpot) {
        gesture_.mayTap = false;
        // Clearing the target means it hears of the cancelling once, and from here on moves drag
        // the scroll view. The first drag runs from the start, since last has not moved yet: from
        // y 300 to 280 it is 20.
        if (gesture_.scrollView)
            offer(std::exchange(gesture_.target, nullptr), {TouchPhase::cancelled, touch.position});
    }
    if (gesture_.target)
        offer(gesture_.target, touch);
    else if (const auto scrollable = scrollableOf(gesture_.scrollView))
        scrollable->drag(std::exchange(gesture_.last, touch.position).y - touch.position.y);
}

void Input::finish(const Touch& touch) {
    // Emptied before any handler runs, so that a handler that feeds in another touch does not
    // finish this gesture twice.
    const Gesture gesture = std::exchange(gesture_, {});
    if (const auto scrollable = scrollableOf(gesture.scrollView))
        scrollable->release();
    offer(gesture.target, touch);
    if (touch.phase != TouchPhase::ended || !gesture.mayTap || !gesture.target)
        return;
    // Looked up after the touch handler has run: if that removed the node, there is no tap handler
    // left to call.
    if (const auto handler = gesture.target->tapHandler)
        handler();
}

void Input::wheel(Point position, float notches) {
    const Nodes listeners = listenersAt(stage_, position);
    if (listeners.empty())
        return;
    if (const auto scrollable = scrollableOf(scrollViewAround(*listeners.front())))
        scrollable->wheel(notches);
}

void Input::backKey() {
    if (!dialogs_.dismiss() && !gameNetwork_.dismiss())
        device_.backKeyReleased();
}

} // namespace platform
