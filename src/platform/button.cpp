/*
 * Builds a button from two complete faces and a label, and swaps between them as it is touched.
 * `makeFace` stretches nine frames of the sheet to the button's size, once for each look, so a
 * touch only shows one face, hides the other and recolours the label. The `Look` is shared between
 * the constructor and the touch handler, which keeps it alive.
 */
#include "platform/button.h"

#include "platform/stage.h"

#include <algorithm>

namespace platform {
namespace {

DisplayObject makeFace(Stage& stage, const std::string& path, const NineSlice& frames, Size size) {
    // The outer frames set the edges: with corners 20 wide, a button 200 wide has its columns at
    // 0, 20, 180 and 200.
    const std::array<float, 4> columns{0, frames.front().width, size.width - frames.back().width, size.width};
    const std::array<float, 4> rows{0, frames.front().height, size.height - frames.back().height, size.height};

    DisplayObject face = stage.group();
    for (std::size_t index = 0; index < frames.size(); ++index) {
        const std::size_t column = index % 3;
        const std::size_t row = index / 3;
        DisplayObject piece = stage.imageFrame(path, frames[index]);
        piece.setAnchor({0, 0});
        piece.setPosition({columns[column], rows[row]});
        // On a button narrower than its two corners the middle would get a negative width, so it
        // is cut to 0.
        piece.setSize({std::max(0.F, columns[column + 1] - columns[column]), std::max(0.F, rows[row + 1] - rows[row])});
        face.adopt(std::move(piece));
    }
    return face;
}

DisplayObject makeLabel(Stage& stage, TextOptions options, Size size) {
    options.align = Align::center;
    DisplayObject label = stage.text(std::move(options));
    label.setPosition({size.width / 2, size.height / 2});
    // A button 200 wide leaves 176, so a label of 220 is set at 0.8. Without the check on `room`,
    // a button of 24 or less would scale its label to nothing or mirror it.
    if (const float room = size.width - 2 * Button::labelMargin; room > 0 && label.width() > room)
        label.setScale(room / label.width());
    return label;
}

/// The parts that change while the button is held.
struct Look {
    DisplayObject normalFace, pressedFace, label;
    Color normalColor, pressedColor;

    void press() {
        normalFace.hide();
        pressedFace.show();
        label.setFill(pressedColor);
    }
    void release() {
        normalFace.show();
        pressedFace.hide();
        label.setFill(normalColor);
    }
};

} // namespace

Button::Button(Stage& stage, ButtonOptions options) : DisplayObject(stage.group(options.size)) {
    const ButtonSheet& sheet = options.sheet;
    const auto look = std::make_shared<Look>(Look{makeFace(stage, sheet.path, sheet.normal, options.size),
                                                  makeFace(stage, sheet.path, sheet.pressed, options.size),
                                                  makeLabel(stage, options.label, options.size), options.label.color,
                                                  options.pressedLabelColor});
    insert(look->normalFace);
    insert(look->pressedFace);
    insert(look->label);
    // Both faces have just been inserted, so this hides the pressed one.
    look->release();

    // Captures the look and not `this`, so the handler does not depend on where the button object
    // is moved to.
    onTouch([look, onEvent = std::move(options.onEvent)](const Touch& touch) {
        if (touch.phase == TouchPhase::began)
            look->press();
        else if (touch.phase != TouchPhase::moved)
            look->release();
        if (onEvent)
            onEvent(touch);
        return true;
    });
}

} // namespace platform
