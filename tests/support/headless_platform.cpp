/*
 * Drives the stage and input on virtual time and reports what a player would see. A tap by name is
 * looked up among the visible items, turned into a point and sent through `input` like a real
 * touch. Queries work in two ways: the visible ones read the draw list, while those ending in
 * `OnStage` walk the node tree and so include hidden objects.
 */
#include "support/headless_platform.h"

#include "platform/draw_list.h"
#include "platform/node.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace support {

using namespace platform;

namespace {

// A folder that the caller has set is kept, so a test can replace the resources alone and leave
// the rest to `home`.
DeviceInfo withFolders(DeviceInfo info, const std::filesystem::path& home) {
    if (info.resourceFolder.empty())
        info.resourceFolder = TORQUEMOOR_ASSETS;
    if (info.documentsFolder.empty())
        info.documentsFolder = home / "documents";
    if (info.cachesFolder.empty())
        info.cachesFolder = home / "caches";
    return info;
}

const std::string& nameOf(const PictureContent& picture) {
    return picture.name;
}

const std::string& nameOf(const TextContent& text) {
    return text.options.text;
}

template <typename Kind>
std::vector<Seen> visible(const Stage& stage) {
    std::vector<Seen> seen;
    for (const DrawItem& item : drawList(stage)) {
        if (const auto* content = std::get_if<Kind>(&item.node->content))
            seen.push_back({nameOf(*content), item.transform.apply(item.node->box()), item.alpha});
    }
    return seen;
}

// Searches from the back, since what is drawn last lies on top.
std::optional<Seen> topmost(const std::vector<Seen>& seen, std::string_view name) {
    const auto found = std::ranges::find(seen.rbegin(), seen.rend(), name, &Seen::name);
    return found == seen.rend() ? std::nullopt : std::optional(*found);
}

// Aims at the middle of the part inside `contentArea`, not of the whole box. A picture 100 wide
// that hangs 40 over the left edge is tapped 30 inside that edge.
Point middleOf(const std::optional<Seen>& seen, std::string_view name) {
    if (!seen)
        throw std::runtime_error("Not on the screen: " + std::string(name));
    return seen->bounds.intersection(contentArea).center();
}

Rect boundsOf(const Node& node) {
    return node.toStage().apply(node.box());
}

/// Every node below `node` that holds a `Kind`, from the bottom up, as `make` describes it.
template <typename Kind, typename Found>
void collect(const Node& node, std::vector<Found>& found, const auto& make) {
    // Added before its children are visited, which gives the order from the bottom up.
    if (const auto* content = std::get_if<Kind>(&node.content))
        found.push_back(make(node, *content));
    for (const Node* child : node.children)
        collect<Kind>(*child, found, make);
}

// As the input finds the objects under a touch: the children from the top down, then the group itself.
const Node* answererIn(const Node& node, Point point, bool& isHit) {
    // `isHit` reports to the parent that something here was struck even when nothing answers. A
    // group with a tap handler thus answers for a plain picture in it, also where the picture
    // reaches beyond the group's own box.
    isHit = false;
    if (!node.isVisible || node.alpha <= 0)
        return nullptr;
    // `point` comes in the parent's coordinates; the children are handed `local`, which is in this
    // node's.
    const Point local = node.toParent().inverse().apply(point);
    isHit = node.box().contains(local);
    // A clipping node hides what its children show outside its box, so they cannot be struck there
    // either.
    if (node.clipsChildren && !isHit)
        return nullptr;
    for (auto child = node.children.rbegin(); child != node.children.rend(); ++child) {
        bool isChildHit = false;
        if (const Node* answerer = answererIn(**child, local, isChildHit))
            return answerer;
        isHit |= isChildHit;
    }
    return isHit && (node.touchHandler || node.tapHandler || node.scrollable) ? &node : nullptr;
}

std::size_t countBelow(const Node& node) {
    std::size_t count = node.children.size();
    for (const Node* child : node.children)
        count += countBelow(*child);
    return count;
}

} // namespace

int HeadlessDevice::random(int low, int high) {
    // A loaded value is returned as it is, without being fitted to `low` and `high`.
    if (nextRandoms.empty())
        return Device::random(low, high);
    const int next = nextRandoms.front();
    nextRandoms.pop_front();
    return next;
}

bool RecordingScreen::capture(const std::filesystem::path& file) {
    // Noted before the outcome is known, so a capture that is made to fail still appears in
    // `captures`, though no file is written for it.
    captures.push_back({file, visible<PictureContent>(stage_), visible<TextContent>(stage_)});
    return succeeds && (std::ofstream(file) << "snapshot").good();
}

Size RoughMeasurer::measure(const TextOptions& options, std::string_view) {
    constexpr float lineSpacing = 1.2F;
    // In UTF-8 the bytes after the first of a letter have the form 10xxxxxx and are not counted:
    // "Öl" has three bytes but two letters.
    const auto startsALetter = [](unsigned char byte) { return (byte & 0xC0U) != 0x80U; };

    Size size;
    // The added line end gives an empty text the height of one line. Ten letters of size 20 are
    // 100 long; within a width of 60 they take two lines and measure 60 by 48.
    std::istringstream paragraphs(options.text + '\n');
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        const float length = static_cast<float>(std::ranges::count_if(paragraph, startsALetter)) * options.size / 2;
        const bool wraps = options.width > 0 && length > options.width;
        size.width = std::max(size.width, wraps ? options.width : length);
        size.height += (wraps ? std::ceil(length / options.width) : 1) * options.size * lineSpacing;
    }
    return size;
}

// Members are built in the order in which the class declares them. The home and the rough measurer
// stand first there because the device and the stage are built from them.
HeadlessPlatform::HeadlessPlatform(const HeadlessOptions& options)
    : device(withFolders(options.device, options.home.empty() ? ownHome_.path() : options.home), options.randomSeed),
      stage(timers, options.measurer ? *options.measurer : roughMeasurer_, log, device.resourceFolder()),
      audio(timers, device.resourceFolder()) {}

// Asks for the next timer again after each stop, so one that is set on the way still runs at its
// own time. If the timer at 30 sets another for 50, an advance from 0 to 100 stops at 30, 50 and
// 100.
void HeadlessPlatform::advance(Milliseconds time) {
    const Milliseconds end = timers.now() + time;
    for (auto due = timers.nextDue(); due && *due <= end; due = timers.nextDue())
        timers.advanceTo(*due);
    timers.advanceTo(end);
    timers.runFrame();
}

// Both touches happen at the same instant. Whatever the tap leaves to a timer needs an `advance`
// afterwards.
void HeadlessPlatform::tap(Point point) {
    input.touch({TouchPhase::began, point});
    input.touch({TouchPhase::ended, point});
}

void HeadlessPlatform::tapPicture(std::string_view path) {
    tap(middleOf(findPicture(path), path));
}

void HeadlessPlatform::tapText(std::string_view text) {
    tap(middleOf(findText(text), text));
}

void HeadlessPlatform::drag(Point from, Point to, Milliseconds time) {
    constexpr int steps = 10;
    input.touch({TouchPhase::began, from});
    // With the usual 200 ms, 20 ms pass before each of the ten moves. The last has a share of 1
    // and lands on `to` itself.
    for (int step = 1; step <= steps; ++step) {
        const float share = static_cast<float>(step) / steps;
        advance(time / steps);
        input.touch({TouchPhase::moved, {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)}});
    }
    input.touch({TouchPhase::ended, to});
}

std::vector<Seen> HeadlessPlatform::visiblePictures() const {
    return visible<PictureContent>(stage);
}

std::vector<Seen> HeadlessPlatform::visibleTexts() const {
    return visible<TextContent>(stage);
}

std::optional<Seen> HeadlessPlatform::findPicture(std::string_view path) const {
    return topmost(visiblePictures(), path);
}

std::optional<Seen> HeadlessPlatform::findText(std::string_view text) const {
    return topmost(visibleTexts(), text);
}

// `alpha` is the node's own value here, whatever the groups around it have.
std::vector<Seen> HeadlessPlatform::picturesOnStage() const {
    std::vector<Seen> pictures;
    collect<PictureContent>(stage.root(), pictures, [](const Node& node, const PictureContent& picture) {
        return Seen{picture.name, boundsOf(node), node.alpha};
    });
    return pictures;
}

std::vector<Seen> HeadlessPlatform::shapesOnStage() const {
    std::vector<Seen> shapes;
    collect<ShapeContent>(stage.root(), shapes, [](const Node& node, const ShapeContent&) {
        return Seen{"", boundsOf(node), node.alpha};
    });
    return shapes;
}

std::vector<SetText> HeadlessPlatform::textsOnStage() const {
    std::vector<SetText> texts;
    // A text without a parent reports `contentArea` as its group.
    collect<TextContent>(stage.root(), texts, [](const Node& node, const TextContent& text) {
        return SetText{{text.options.text, boundsOf(node), node.alpha},
                       text.options,
                       node.anchor,
                       node.parent ? boundsOf(*node.parent) : contentArea};
    });
    return texts;
}

// A point outside `contentArea` finds nothing. An answerer that is not a picture, such as a group
// or a text, is named "" as well.
std::optional<Seen> HeadlessPlatform::answererAt(Point point) const {
    bool isHit = false;
    const Node* node = contentArea.contains(point) ? answererIn(stage.root(), point, isHit) : nullptr;
    if (!node)
        return std::nullopt;
    const auto* picture = std::get_if<PictureContent>(&node->content);
    return Seen{picture ? picture->name : "", boundsOf(*node), node->alpha};
}

// Adds up the sprites within the visible batches, not the batches.
std::size_t HeadlessPlatform::visibleSpriteCount() const {
    std::size_t count = 0;
    for (const DrawItem& item : drawList(stage)) {
        if (const auto* batch = std::get_if<SpritesContent>(&item.node->content))
            count += batch->sprites.size();
    }
    return count;
}

std::size_t HeadlessPlatform::objectCount() const {
    // The group that holds the ordinary objects is the stage's own.
    return countBelow(stage.root()) - 1;
}

std::vector<std::string> namesOf(const std::vector<Seen>& seen) {
    std::vector<std::string> names;
    std::ranges::transform(seen, std::back_inserter(names), &Seen::name);
    return names;
}

} // namespace support
