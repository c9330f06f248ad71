/*
 * Moves a node's position, size and alpha to target values over time. startTransition adds an
 * entry to the node's list, and the timers kept in that entry start it, drive its frames and end
 * it. Each frame is worked out from the stored start values and the clock, so skipped frames add
 * no error. Clearing the list stops it all, because the timers go with their entries.
 */
#include "platform/transition.h"

#include "platform/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr float elasticPeriod = 0.3F;

// A value without a target is left alone, so transitions of different values can run side by side.
void moveTowards(float& value, float start, std::optional<float> target, float share) {
    if (target)
        value = std::lerp(start, *target, share);
}

void apply(Node& node, const RunningTransition& running, float progress) {
    const Transition& target = running.target;
    const float share = ease(target.easing, progress);
    moveTowards(node.position.x, running.startPosition.x, target.x, share);
    moveTowards(node.position.y, running.startPosition.y, target.y, share);
    moveTowards(node.size.width, running.startSize.width, target.width, share);
    moveTowards(node.size.height, running.startSize.height, target.height, share);
    moveTowards(node.alpha, running.startAlpha, target.alpha, share);
    // Elastic easing can carry alpha past its range.
    node.alpha = std::clamp(node.alpha, 0.F, 1.F);
    node.context->needsDrawing = true;
}

void begin(Node& node, RunningTransition& running) {
    running.startPosition = node.position;
    running.startSize = node.size;
    running.startAlpha = node.alpha;
    running.frames = node.context->timers.everyFrame([&node, &running](Milliseconds) {
        // Counted from the planned end of the delay, not from when begin ran. If a delay due at
        // 100 is handled at 110, a frame at 120 still sees 20 ms.
        const std::chrono::duration<float> elapsed = node.context->timers.now() - running.startTime;
        apply(node, running, elapsed / running.target.time);
    });
}

} // namespace

float ease(Easing easing, float progress) {
    // The negated test also catches NaN, which 0 / 0 gives for a transition that takes no time.
    if (!(progress < 1))
        return 1;
    if (progress <= 0)
        return 0;
    switch (easing) {
    case Easing::linear: break;
    case Easing::inQuad: return progress * progress;
    case Easing::outQuad: return progress * (2 - progress);
    case Easing::inExpo: return std::exp2(10 * (progress - 1));
    case Easing::outElastic:
        // At progress 0.15 the cosine is -1 and the power about 0.35, so the value swings out to
        // about 1.35.
        return 1 - std::exp2(-10 * progress) * std::cos(progress * 2 * std::numbers::pi_v<float> / elasticPeriod);
    }
    return progress;
}

// The timers live in the node's own list, so they cannot outlast the node or the entry that they refer to.
void Node::startTransition(Transition transition) {
    Timers& timers = context->timers;
    const Milliseconds delay = std::max(transition.delay, Milliseconds{0});
    const Milliseconds time = std::max(transition.time, Milliseconds{0});
    // The timers hold on to this entry, so it must stay in place while others come and go.
    const auto running = transitions.insert(transitions.end(), {std::move(transition), timers.now() + delay});

    if (delay > Milliseconds{0})
        running->delay = timers.after(delay, [this, running] { begin(*this, *running); });
    else
        begin(*this, *running);

    // With a time of 0 this falls due together with the delay timer. That one was started first,
    // so begin still records the start values before they are used here.
    running->end = timers.after(delay + time, [this, running] {
        apply(*this, *running, 1);
        // The completion is moved out because erasing destroys the entry. It is called last, as it
        // may start another transition or remove the node.
        const auto onComplete = std::move(running->target.onComplete);
        transitions.erase(running);
        if (onComplete)
            onComplete();
    });
}

void Node::cancelTransitionsOfTree() {
    transitions.clear();
    for (Node* child : children)
        child->cancelTransitionsOfTree();
}

} // namespace platform
