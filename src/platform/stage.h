#pragma once

#include "platform/display_object.h"
#include "platform/text.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Log;
struct StageContext;

/// Everything that is on the screen, in one stacking order. Each new object goes on top, with its centre at (0, 0).
/// Picture paths count from the resource folder unless they are absolute.
class Stage {
public:
    Stage(Timers& timers, TextMeasurer& measurer, Log& log, std::string resourceFolder);
    ~Stage();

    /// A picture at its own size, or stretched to `size`. It is decoded only once it is seen. One that cannot be read
    /// is logged and shown as a dark panel, which still takes touches.
    [[nodiscard]] DisplayObject image(std::string_view path, std::optional<Size> size = {});
    /// One frame of an image sheet, given in the sheet's pixels.
    [[nodiscard]] DisplayObject imageFrame(std::string_view path, Rect frame);
    [[nodiscard]] DisplayObject rect(Size size, Color fill = {}, Stroke stroke = {});
    [[nodiscard]] DisplayObject roundedRect(Size size, float cornerRadius, Color fill = {}, Stroke stroke = {});
    [[nodiscard]] DisplayObject text(TextOptions options);
    /// A group with a size is anchored like any box, and its children count from its top left corner. Without one,
    /// they count from its position.
    [[nodiscard]] DisplayObject group(Size size = {});
    /// A group that stays above all ordinary objects, whatever is raised.
    [[nodiscard]] DisplayObject overlayGroup();
    /// Shows what `setSprites` gives it, and takes no touches.
    [[nodiscard]] DisplayObject spriteBatch();

    /// A picture for sprites; null, and logged, when it cannot be read.
    std::shared_ptr<const PictureFile> picture(std::string_view path);
    bool hasPicture(std::string_view path) const;

    /// The language ("ja") of the texts that are made from now on.
    void setLanguage(std::string language) { language_ = std::move(language); }
    /// The room that the lines of a text take after wrapping.
    Size measure(const TextOptions& options) const;

    /// Stops every object where it is. No completion is called.
    void cancelAllTransitions();

    // For widgets and the loop.

    Timers& timers() const;
    Node& root() const { return *root_; }
    /// Whether anything has changed since the last call.
    bool takeNeedsDrawing();

private:
    std::string resolve(std::string_view path) const;

    Log& log_;
    std::string resourceFolder_;
    std::string language_ = "en";
    std::unique_ptr<StageContext> context_;
    std::shared_ptr<Node> root_;
    std::shared_ptr<Node> scene_;
};

} // namespace platform
