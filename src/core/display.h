#pragma once

#include "core/content_area.h"
#include "core/messages.h"
#include "core/sound.h"
#include "platform/stage.h"

namespace core {

using platform::DisplayObject;
using platform::Milliseconds;

enum class VerticalPlace { top, center, bottom };
enum class HorizontalPlace { left, center, right };
enum class Outline { drawn, none };
enum class Click { heard, silent };

struct StockButton {
    std::string label;
    platform::Size size;
    float fontSize;
    /// Runs at touch-down, before the click. It may remove the button.
    std::function<void()> action;
    Click click = Click::heard;
};

/// Makes the things that all of the game's screens are built from, and places them.
///
/// The stage has no layers: what is made or raised last lies on top. Each redraw covers everything with a new view
/// picture and raises again what should stay in sight.
class Display {
public:
    Display(platform::Stage& stage, const quarnel::BuildSettings& settings, Messages& messages, Sound& sound,
            ErrorReporter& errors);

    [[nodiscard]] platform::Stage& stage() const { return stage_; }
    [[nodiscard]] const platform::Rect& visible() const { return visible_; }
    [[nodiscard]] float convertPercentWidthToPixelLength(float percent) const { return visible_.width * percent / 100; }
    [[nodiscard]] float convertPercentHeightToPixelLength(float percent) const {
        return visible_.height * percent / 100;
    }

    /// How long a fade or a slide takes. Developers, who see them all day, get a quarter.
    [[nodiscard]] Milliseconds pace(Milliseconds time) const { return settings_.devMode ? time / 4 : time; }

    /// Sets the game's font by the name that this platform knows it under.
    void chooseFont(std::string_view platformName);
    [[nodiscard]] const std::string& font() const { return font_; }

    /// Places an object's centre so that it lies against the given edges, then moves it down by dy and right by dx.
    void displayFloatObject(DisplayObject& object, VerticalPlace vertical, HorizontalPlace horizontal, float dy = 0,
                            float dx = 0) const;

    /// A text in the game's font, with its size scaled to suit the language.
    [[nodiscard]] DisplayObject text(platform::TextOptions options, platform::Point position = {}) const;
    [[nodiscard]] DisplayObject image(std::string_view path, platform::Point position = {}) const;
    /// A picture that fills the content area.
    [[nodiscard]] DisplayObject displayImageAtGameResolution(std::string_view path) const;
    /// A black rectangle over the whole content area.
    [[nodiscard]] DisplayObject blackSheet(float alpha) const;
    /// An unseen sheet that keeps every touch from what lies beneath.
    [[nodiscard]] DisplayObject touchCatcher(std::function<void()> onTouchDown) const;
    [[nodiscard]] DisplayObject createStockHorizontalBar(float barHeight, float y,
                                                         Outline outline = Outline::drawn) const;
    [[nodiscard]] DisplayObject createStockButton(StockButton button) const;

    /// The masks hide whatever spills over the edges of the content area.
    void createOverspillMasks();
    void displayPushUpOverspillMasks();

private:
    platform::Stage& stage_;
    const quarnel::BuildSettings& settings_;
    Messages& messages_;
    Sound& sound_;
    ErrorReporter& errors_;
    platform::Rect visible_;
    std::string font_;
    std::vector<DisplayObject> masks_;
};

/// The grey edge of the game's dark bands and boxes.
constexpr platform::Stroke stockOutline{3, platform::Color::grey(0.4F, 0.8F)};

/// Whether a point lies strictly inside an object's unscaled box, taking its position as its centre.
[[nodiscard]] bool isImageInTapLocation(const DisplayObject& object, platform::Point point);

/// Raises the objects in turn, so that the last lies on top.
void raise(std::same_as<DisplayObject> auto&... objects) {
    (objects.toFront(), ...);
}

} // namespace core
