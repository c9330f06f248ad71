#pragma once

#include "story/rules/actions.h"

#include <optional>

namespace story {

/// In the order in which a tap tests them.
enum class Arrow { left, right, up, leftShift, rightShift, back };

struct Exit {
    Arrow arrow;
    ViewId target;
    /// Heard in place of the click.
    std::optional<effect::Sound> sound;
};

/// A patch over the view's picture, drawn while its condition holds. Its box is in the Layout.
struct Overlay {
    PictureId picture;
    Condition condition;
};

/// A rectangle that takes taps while its guard holds. The rectangle is in the Layout.
struct Link {
    LinkId id;
    std::optional<Condition> guard;
    Actions actions;

    [[nodiscard]] bool isOpen(const GameState& state) const { return !guard || guard->holds(state); }
};

/// All that there is to know about one view: how to draw it, and how it answers a tap.
struct View {
    ViewId id;
    /// The area's name, which is also that of its layout file.
    std::string_view area;
    /// In the order of Arrow.
    std::vector<Exit> exits;
    /// From the bottom up.
    std::vector<Overlay> overlays;
    /// Runs at every draw.
    Actions hook;
    /// By ascending id. Where rectangles overlap, the first open link takes the tap.
    std::vector<Link> links;
};

[[nodiscard]] std::string viewPicturePath(ViewId view);
[[nodiscard]] std::string overlayPicturePath(PictureId picture);

/// Fills in a View, a line for each thing in it.
class ViewBuilder {
public:
    explicit ViewBuilder(View& view) : view_(view) {}

    ViewBuilder& left(ViewId target) { return exit({Arrow::left, target, {}}); }
    ViewBuilder& right(ViewId target) { return exit({Arrow::right, target, {}}); }
    ViewBuilder& up(ViewId target) { return exit({Arrow::up, target, {}}); }
    ViewBuilder& leftShift(ViewId target) { return exit({Arrow::leftShift, target, {}}); }
    ViewBuilder& rightShift(ViewId target) { return exit({Arrow::rightShift, target, {}}); }
    ViewBuilder& back(ViewId target) { return exit({Arrow::back, target, {}}); }
    ViewBuilder& back(ViewId target, std::string_view sound) { return exit({Arrow::back, target, {{sound}}}); }

    ViewBuilder& overlay(PictureId picture, const Condition& condition);
    ViewBuilder& overlays(std::initializer_list<PictureId> pictures, const Condition& condition);

    ViewBuilder& hook(Actions actions);

    ViewBuilder& link(LinkId id, const Actions& actions);
    ViewBuilder& link(LinkId id, const Condition& guard, const Actions& actions);
    /// One hotspot that is made of several rectangles.
    ViewBuilder& links(std::initializer_list<LinkId> ids, const Actions& actions);
    ViewBuilder& links(std::initializer_list<LinkId> ids, const Condition& guard, const Actions& actions);

    /// Where an item lies and can be taken from `gate` on. The link goes with the item.
    ViewBuilder& item(LinkId id, Item item, Flag gate) { return this->item({id}, item, gate); }
    ViewBuilder& item(std::initializer_list<LinkId> ids, Item item, Flag gate);

private:
    ViewBuilder& exit(const Exit& exit);
    ViewBuilder& add(Link link);

    View& view_;
};

} // namespace story
