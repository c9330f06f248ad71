/*
 * Implements the handle through which the game changes nodes on the stage. Every operation fetches
 * its node through node(), which gives null for an empty handle or a removed object, and the
 * helpers below turn that null into a default value or no effect. Changes to what is seen set
 * needsDrawing in the node's context.
 */
#include "platform/display_object.h"

#include "platform/node.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

template <typename Value>
Value read(const Node* node, Value Node::*field) {
    // For a null node numbers read as 0 and flags as false, so a removed object counts as
    // invisible.
    return node ? node->*field : Value{};
}

template <typename Value>
void write(Node* node, Value Node::*field, Value value) {
    // Writing the value that is already there asks for no new drawing.
    if (!node || node->*field == value)
        return;
    node->*field = value;
    node->context->needsDrawing = true;
}

template <typename Kind>
const Kind* contentOf(const Node* node) {
    return node ? std::get_if<Kind>(&node->content) : nullptr;
}

/// The node's content for changing, if it is of that kind.
template <typename Kind>
Kind* edit(Node* node) {
    if (!contentOf<Kind>(node))
        return nullptr;
    // Marks the stage for drawing even if the caller then stores an equal value, so look with
    // contentOf() when nothing may change.
    node->context->needsDrawing = true;
    return &std::get<Kind>(node->content);
}

} // namespace

DisplayObject& DisplayObject::operator=(DisplayObject&& other) noexcept {
    // The new node is in place before `old` dies at the end and removes the previous one.
    // Assigning a handle to itself is harmless: the inner exchange empties node_, the outer one
    // puts the node back, and `old` stays empty.
    const DisplayObject old(std::exchange(node_, std::exchange(other.node_, nullptr)));
    return *this;
}

void DisplayObject::reset() {
    // The handle is emptied first, so code that runs during remove() finds it empty already. The
    // local pointer keeps the node alive until remove() returns.
    if (const auto node = std::exchange(node_, nullptr))
        node->remove();
}

Node* DisplayObject::node() const {
    // A node without a context has left the stage, though this handle may still share ownership of
    // it.
    return node_ && node_->context ? node_.get() : nullptr;
}

bool DisplayObject::isMissingPicture() const {
    const auto* picture = contentOf<PictureContent>(node());
    return picture && !picture->file;
}

Point DisplayObject::position() const {
    return read(node(), &Node::position);
}

void DisplayObject::setPosition(Point position) {
    write(node(), &Node::position, position);
}

void DisplayObject::setAnchor(Point anchor) {
    write(node(), &Node::anchor, anchor);
}

Size DisplayObject::size() const {
    return read(node(), &Node::size);
}

void DisplayObject::setSize(Size size) {
    write(node(), &Node::size, size);
}

Point DisplayObject::scale() const {
    return read(node(), &Node::scale);
}

void DisplayObject::setScale(Point scale) {
    write(node(), &Node::scale, scale);
}

Size DisplayObject::scaledSize() const {
    // A negative scale gives a negative size: width 100 at scale -1 is -100.
    return {width() * scale().x, height() * scale().y};
}

float DisplayObject::rotation() const {
    return read(node(), &Node::rotation);
}

void DisplayObject::setRotation(float degrees) {
    write(node(), &Node::rotation, degrees);
}

Rect DisplayObject::bounds() const {
    return node() ? node_->toStage().apply(node_->box()) : Rect{};
}

float DisplayObject::alpha() const {
    return read(node(), &Node::alpha);
}

void DisplayObject::setAlpha(float alpha) {
    // Clamped before the comparison in write(), so 1.5 on an opaque object changes nothing.
    write(node(), &Node::alpha, std::clamp(alpha, 0.F, 1.F));
}

bool DisplayObject::isVisible() const {
    return read(node(), &Node::isVisible);
}

void DisplayObject::show() {
    write(node(), &Node::isVisible, true);
}

void DisplayObject::hide() {
    write(node(), &Node::isVisible, false);
}

void DisplayObject::toFront() {
    // Attaching a node to the parent it already has moves it to the top.
    if (node())
        node_->attachTo(*node_->parent);
}

void DisplayObject::toBack() {
    if (node())
        node_->sendToBottom();
}

void DisplayObject::setFill(Color color) {
    // A node holds one kind of content, so at most one of the two edits applies.
    if (auto* shape = edit<ShapeContent>(node()))
        shape->fill = color;
    if (auto* text = edit<TextContent>(node()))
        text->options.color = color;
}

std::string DisplayObject::text() const {
    const auto* text = contentOf<TextContent>(node());
    return text ? text->options.text : std::string();
}

void DisplayObject::setText(std::string text) {
    if (auto* content = edit<TextContent>(node())) {
        content->options.text = std::move(text);
        // Must follow the assignment, so that the fitting sees the new text.
        node_->fitText();
    }
}

void DisplayObject::setSprites(std::vector<Sprite> sprites) {
    const auto* batch = contentOf<SpritesContent>(node());
    // An empty batch that stays empty is left alone, which saves a redraw.
    if (batch && !(batch->sprites.empty() && sprites.empty()))
        edit<SpritesContent>(node())->sprites = std::move(sprites);
}

void DisplayObject::insert(DisplayObject& child) {
    if (!node() || !child)
        return;
    // The walk starts at this group itself, so an object can enter neither itself nor its own
    // descendants. If A holds B, B.insert(A) meets A on the way up and leaves everything as it
    // was; otherwise the parents would form a loop.
    for (const Node* ancestor = node(); ancestor; ancestor = ancestor->parent) {
        if (ancestor == child.node())
            return;
    }
    child.node_->attachTo(*node_);
}

void DisplayObject::adopt(DisplayObject child) {
    // If this group has gone, nothing stores the handle, and the child is removed when the
    // parameter dies.
    insert(child);
    if (node())
        node_->adopted.push_back(std::move(child));
}

void DisplayObject::clipChildren() {
    write(node(), &Node::clipsChildren, true);
}

void DisplayObject::onTouch(TouchHandler handler) {
    // There is one touch handler per object, so onTouch(), onTouchDown() and swallowTouches()
    // replace each other. The tap handler is kept separately.
    if (node())
        node_->touchHandler = std::move(handler);
}

void DisplayObject::onTap(std::function<void()> handler) {
    if (node())
        node_->tapHandler = std::move(handler);
}

void DisplayObject::onTouchDown(std::function<void(Point)> handler) {
    onTouch([handler = std::move(handler)](const Touch& touch) {
        if (touch.phase == TouchPhase::began)
            handler(touch.position);
        // Returned for every phase, not just the first, so that the rest of the touch is consumed
        // too.
        return true;
    });
}

void DisplayObject::swallowTouches() {
    onTouch([](const Touch&) { return true; });
}

void DisplayObject::animate(Transition transition) {
    if (node())
        node_->startTransition(std::move(transition));
}

void DisplayObject::cancelTransitions() {
    if (node())
        node_->transitions.clear();
}

} // namespace platform
