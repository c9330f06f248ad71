#pragma once

#include "platform/geometry.h"
#include "platform/sprite.h"
#include "platform/touch.h"
#include "platform/transition.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct Node;

/// The outline of a shape, centred on its edge.
struct Stroke {
    float width = 0;
    Color color;
};

/// The one handle to something on the stage. The object is removed when its handle dies, is reset or is assigned to,
/// and that cancels its transitions. This is safe at any time, also from inside the object's own handlers.
/// A handle that is empty, or whose group has gone, ignores every operation.
class DisplayObject {
public:
    DisplayObject() = default;
    explicit DisplayObject(std::shared_ptr<Node> node) : node_(std::move(node)) {}
    DisplayObject(DisplayObject&&) noexcept = default;
    DisplayObject& operator=(DisplayObject&& other) noexcept;
    ~DisplayObject() { reset(); }

    void reset();
    explicit operator bool() const { return node() != nullptr; }
    /// True for the dark panel that stands in for a picture that could not be read.
    bool isMissingPicture() const;

    /// Where the anchor lies, on the stage or in the object's group. A new object is at (0, 0).
    Point position() const;
    float x() const { return position().x; }
    float y() const { return position().y; }
    void setPosition(Point position);
    void setX(float x) { setPosition({x, y()}); }
    void setY(float y) { setPosition({x(), y}); }
    /// The point that the object is placed by, scaled and turned about: (0, 0) is its top left corner, (1, 1) its
    /// bottom right one. A new object is anchored at its centre.
    void setAnchor(Point anchor);

    /// The size before scaling. A plain group has none.
    Size size() const;
    float width() const { return size().width; }
    float height() const { return size().height; }
    void setSize(Size size);
    Point scale() const;
    void setScale(Point scale);
    void setScale(float scale) { setScale({scale, scale}); }
    Size scaledSize() const;
    /// Clockwise, in degrees.
    float rotation() const;
    void setRotation(float degrees);
    /// The upright box around the object, in the coordinates of the stage.
    Rect bounds() const;

    /// At alpha 0 an object takes no touches. At 0.01 it takes them and costs no drawing.
    float alpha() const;
    void setAlpha(float alpha);
    bool isVisible() const;
    void show();
    void hide();

    /// Moves the object above or below all others of its group, or of the stage.
    void toFront();
    void toBack();

    /// The colour of a shape or a text.
    void setFill(Color color);
    std::string text() const;
    void setText(std::string text);
    /// Replaces all that a sprite batch shows. Later sprites lie on top.
    void setSprites(std::vector<Sprite> sprites);

    /// Moves `child` to the top of this group. Its position then counts from the group's origin.
    void insert(DisplayObject& child);
    /// The same, and the group takes over the handle: the child lives as long as the group.
    void adopt(DisplayObject child);
    /// Hides what the children of this group draw outside its box, and keeps touches there from them.
    void clipChildren();

    void onTouch(TouchHandler handler);
    /// Calls back when a touch is lifted about where it began. The object consumes the touches that begin on it.
    void onTap(std::function<void()> handler);
    /// The usual way to listen: acts when a touch begins, and consumes every phase.
    void onTouchDown(std::function<void(Point)> handler);
    /// Keeps touches from what lies beneath.
    void swallowTouches();

    /// Transitions of one object run side by side. Where two change the same value, the later one wins.
    void animate(Transition transition);
    void cancelTransitions();

protected:
    /// Null once the object has been removed.
    Node* node() const;

private:
    std::shared_ptr<Node> node_;
};

} // namespace platform
