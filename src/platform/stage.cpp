/*
 * Builds the nodes behind the game's display objects and owns the context they share. The root
 * holds the scene group, where ordinary objects go, and the overlay groups, which are attached
 * later and so start out above the scene. Picture paths are resolved and inspected anew at every
 * request.
 */
#include "platform/stage.h"

#include "platform/log.h"
#include "platform/node.h"

#include <utility>

namespace platform {
namespace {

constexpr Size missingPictureSize{100, 100};

// A parent's children are plain pointers, so the returned shared_ptr is what owns the node.
std::shared_ptr<Node> makeNode(Node& parent, Content content, Size size = {}) {
    auto node = std::make_shared<Node>();
    node->content = std::move(content);
    node->size = size;
    node->attachTo(parent);
    return node;
}

} // namespace

Stage::Stage(Timers& timers, TextMeasurer& measurer, Log& log, std::string resourceFolder)
    : log_(log), resourceFolder_(std::move(resourceFolder)),
      context_(std::make_unique<StageContext>(StageContext{timers, measurer})), root_(std::make_shared<Node>()) {
    // The root is never attached to a parent, so its context is set by hand, before the first
    // child comes under it.
    root_->context = context_.get();
    scene_ = makeNode(*root_, GroupContent{});
}

// Handles that outlive the stage find their objects removed.
Stage::~Stage() {
    root_->remove();
}

DisplayObject Stage::image(std::string_view path, std::optional<Size> size) {
    const auto file = picture(path);
    // A missing picture still yields a node, 100 by 100 unless a size is given. A 64 by 32 file
    // shown at 128 by 64 keeps a frame of 64 by 32.
    const Size own = file ? file->size : missingPictureSize;
    const Rect whole{0, 0, own.width, own.height};
    return DisplayObject(makeNode(*scene_, PictureContent{std::string(path), file, whole}, size.value_or(own)));
}

DisplayObject Stage::imageFrame(std::string_view path, Rect frame) {
    return DisplayObject(makeNode(*scene_, PictureContent{std::string(path), picture(path), frame}, frame.size()));
}

DisplayObject Stage::rect(Size size, Color fill, Stroke stroke) {
    return roundedRect(size, 0, fill, stroke);
}

DisplayObject Stage::roundedRect(Size size, float cornerRadius, Color fill, Stroke stroke) {
    return DisplayObject(makeNode(*scene_, ShapeContent{fill, stroke, cornerRadius}, size));
}

DisplayObject Stage::text(TextOptions options) {
    auto node = makeNode(*scene_, TextContent{std::move(options), language_});
    // The node was made with an empty size and gets its real one here.
    node->fitText();
    return DisplayObject(std::move(node));
}

DisplayObject Stage::group(Size size) {
    return DisplayObject(makeNode(*scene_, GroupContent{}, size));
}

DisplayObject Stage::overlayGroup() {
    return DisplayObject(makeNode(*root_, GroupContent{}));
}

DisplayObject Stage::spriteBatch() {
    return DisplayObject(makeNode(*scene_, SpritesContent{}));
}

std::shared_ptr<const PictureFile> Stage::picture(std::string_view path) {
    if (auto file = inspectPicture(resolve(path)))
        return std::make_shared<const PictureFile>(std::move(*file));
    log_.print("DISPLAY: missing picture " + std::string(path));
    return nullptr;
}

bool Stage::hasPicture(std::string_view path) const {
    // Unlike picture, this logs nothing when the file is missing.
    return inspectPicture(resolve(path)).has_value();
}

Size Stage::measure(const TextOptions& options) const {
    return context_->measurer.measure(options, language_);
}

void Stage::cancelAllTransitions() {
    // Starting at the root reaches the overlays as well as the scene.
    root_->cancelTransitionsOfTree();
}

Timers& Stage::timers() const {
    return context_->timers;
}

bool Stage::takeNeedsDrawing() {
    // Reading clears the flag, so a second call returns false until something asks for drawing
    // again. It begins as true, which gets the first picture drawn.
    return std::exchange(context_->needsDrawing, false);
}

std::string Stage::resolve(std::string_view path) const {
    // With the folder "res", "a.png" becomes "res/a.png", while "/tmp/a.png" stays as it is.
    return path.starts_with('/') ? std::string(path) : resourceFolder_ + '/' + std::string(path);
}

} // namespace platform
