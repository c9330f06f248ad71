/*
 * Fills a View through chained calls, writing straight into the View that the builder refers to.
 * Exits and links are kept sorted as they are inserted, whatever order the rules name them in,
 * while overlays keep the order of the calls because that is their drawing order. The plural forms
 * repeat the single ones with the same condition or actions.
 */
#include "story/rules/view.h"

#include "story/rules/steps.h"

#include <algorithm>

namespace story {

std::string viewPicturePath(ViewId view) {
    return "gameimages/" + std::to_string(view) + ".jpg";
}

std::string overlayPicturePath(PictureId picture) {
    return "gameimages/overview_" + std::to_string(picture) + ".jpg";
}

ViewBuilder& ViewBuilder::overlay(PictureId picture, const Condition& condition) {
    view_.overlays.push_back({picture, condition});
    return *this;
}

ViewBuilder& ViewBuilder::overlays(std::initializer_list<PictureId> pictures, const Condition& condition) {
    for (const PictureId picture : pictures)
        overlay(picture, condition);
    return *this;
}

// Replaces an earlier hook and does not add to it, so a view's whole hook has to come in one call.
ViewBuilder& ViewBuilder::hook(Actions actions) {
    view_.hook = std::move(actions);
    return *this;
}

ViewBuilder& ViewBuilder::link(LinkId id, const Actions& actions) {
    return add({id, std::nullopt, actions});
}

ViewBuilder& ViewBuilder::link(LinkId id, const Condition& guard, const Actions& actions) {
    return add({id, guard, actions});
}

ViewBuilder& ViewBuilder::links(std::initializer_list<LinkId> ids, const Actions& actions) {
    for (const LinkId id : ids)
        link(id, actions);
    return *this;
}

ViewBuilder& ViewBuilder::links(std::initializer_list<LinkId> ids, const Condition& guard, const Actions& actions) {
    for (const LinkId id : ids)
        link(id, guard, actions);
    return *this;
}

// The guard closes the link once the item is found, and a tap there can then reach another open
// link.
ViewBuilder& ViewBuilder::item(std::initializer_list<LinkId> ids, Item item, Flag gate) {
    return links(ids, not found(item), take(item, gate));
}

ViewBuilder& ViewBuilder::exit(const Exit& exit) {
    // upper_bound places an exit behind those with the same arrow, so equal arrows stay in the
    // order of the calls.
    view_.exits.insert(std::ranges::upper_bound(view_.exits, exit.arrow, {}, &Exit::arrow), exit);
    return *this;
}

ViewBuilder& ViewBuilder::add(Link link) {
    // The place is looked up before `link` is moved from. Adding ids 7, 3, 7 gives 3, 7, 7 with
    // the two 7s in call order, which decides which of them is tried first.
    const auto place = std::ranges::upper_bound(view_.links, link.id, {}, &Link::id);
    view_.links.insert(place, std::move(link));
    return *this;
}

} // namespace story
