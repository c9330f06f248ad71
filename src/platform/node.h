#pragma once

#include "platform/display_object.h"
#include "platform/text.h"
#include "platform/transform.h"

#include <list>
#include <variant>

namespace platform {

struct GroupContent {};

struct ShapeContent {
    Color fill;
    Stroke stroke;
    float cornerRadius = 0;
};

struct PictureContent {
    /// As the game asked for it.
    std::string name;
    /// Null when the file could not be read.
    std::shared_ptr<const PictureFile> file;
    /// The part of the file that is shown, in its pixels.
    Rect frame;
};

struct TextContent {
    TextOptions options;
    std::string language;
};

struct SpritesContent {
    std::vector<Sprite> sprites;
};

using Content = std::variant<GroupContent, ShapeContent, PictureContent, TextContent, SpritesContent>;

/// What the nodes of one stage share.
struct StageContext {
    Timers& timers;
    TextMeasurer& measurer;
    bool needsDrawing = true;
};

/// What a scrolling node is told about the touches on it and on its children.
class Scrollable {
public:
    virtual ~Scrollable() = default;

    /// A touch has landed. Returns true if it caught the content in flight, which makes it no tap.
    virtual bool grab() = 0;
    virtual void drag(float distance) = 0;
    virtual void release() = 0;
    virtual void wheel(float notches) = 0;
};

struct RunningTransition {
    Transition target;
    Milliseconds startTime{0};
    Point startPosition;
    Size startSize;
    float startAlpha = 1;
    Timer delay, frames, end;
};

/// One object in the tree of the stage. The game holds it through a `DisplayObject`; only this layer looks inside.
/// Its own coordinates run from (0, 0) at the top left corner of its box to its size.
struct Node : std::enable_shared_from_this<Node> {
    /// Null once the node has been removed.
    StageContext* context = nullptr;
    Node* parent = nullptr;
    /// From the bottom up. A list, so that a node leaves its group at once wherever it lies in it: an end screen of
    /// thousands of games comes apart as quickly as one of a few.
    std::list<Node*> children;
    /// Where this node lies among its parent's children, while it has a parent.
    std::list<Node*>::iterator placeInParent;
    std::vector<DisplayObject> adopted;

    Content content;
    Point position;
    Point anchor{0.5F, 0.5F};
    Size size;
    Point scale{1, 1};
    float rotation = 0;
    float alpha = 1;
    bool isVisible = true;
    bool clipsChildren = false;

    TouchHandler touchHandler;
    std::function<void()> tapHandler;
    std::shared_ptr<Scrollable> scrollable;
    std::list<RunningTransition> transitions;

    Rect box() const { return {0, 0, size.width, size.height}; }
    Transform toParent() const;
    Transform toStage() const;

    /// Puts the node on top of the children of `group`.
    void attachTo(Node& group);
    /// Puts the node beneath the other children of its group.
    void sendToBottom();
    void detach();
    /// Takes the node and all below it off the stage for good.
    void remove();
    /// Sizes a text node to its text.
    void fitText();
    void startTransition(Transition transition);
    void cancelTransitionsOfTree();
};

} // namespace platform
