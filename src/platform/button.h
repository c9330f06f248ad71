#pragma once

#include "platform/display_object.h"
#include "platform/text.h"

#include <array>
#include <string>

namespace platform {

class Stage;

/// Nine frames of an image sheet, row by row from the top left. The corners keep their size and the rest stretches.
using NineSlice = std::array<Rect, 9>;

/// The two looks of a button, cut from one picture.
struct ButtonSheet {
    std::string path;
    NineSlice normal;
    NineSlice pressed;
};

struct ButtonOptions {
    Size size;
    ButtonSheet sheet;
    /// Centred on the button, and set smaller if it would not fit.
    TextOptions label;
    Color pressedLabelColor = Color::white(0.5F);
    /// Hears every phase of a touch. The button consumes them all.
    std::function<void(const Touch&)> onEvent;
};

/// A push button of any size that looks pressed while it is held. It may be kept as a plain `DisplayObject`.
class Button : public DisplayObject {
public:
    /// The room that a label leaves at either side before it is set smaller.
    static constexpr float labelMargin = 12;

    Button() = default;
    Button(Stage& stage, ButtonOptions options);
};

} // namespace platform
