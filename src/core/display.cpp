/*
 * Builds texts, pictures, sheets, bars and buttons on the stage and works out where they go.
 * Placement against the edges starts from visible_, fixed at construction, while full-screen
 * sheets use the content area's own centre. Texts and buttons take font_ as it stands, so
 * chooseFont has to run before they are made. The masks have to be pushed up again after new
 * objects are added, since those land on top.
 */
#include "core/display.h"

#include "platform/button.h"

#include <cmath>

namespace core {
namespace {

constexpr float maskGirth = 200;
constexpr float barOverhang = 50;
constexpr float unseenButTouchable = 0.01F;

/// The stock button's sheet holds its two looks side by side: at rest, and pressed.
constexpr float stockLookWidth = 240;

/// One look of the stock button: a 240 by 120 part of the sheet with corners of 21.
constexpr platform::NineSlice stockSlices(float left) {
    // Neighbouring edges give the part sizes: columns of 21, 198 and 21, rows of 21, 78 and 21.
    constexpr std::array<float, 4> columns{0, 21, 219, 240};
    constexpr std::array<float, 4> rows{0, 21, 99, 120};
    // Filled row by row, so the middle part has index 4: {left + 21, 21, 198, 78}, which puts its
    // x at 261 for the pressed look.
    platform::NineSlice slices;
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column)
            slices[row * 3 + column] = {left + columns[column], rows[row], columns[column + 1] - columns[column],
                                        rows[row + 1] - rows[row]};
    return slices;
}

} // namespace

// With scale set to letterbox, visibleArea returns the whole content area for any market.
Display::Display(platform::Stage& stage, const quarnel::BuildSettings& settings, Messages& messages, Sound& sound,
                 ErrorReporter& errors)
    : stage_(stage), settings_(settings), messages_(messages), sound_(sound), errors_(errors),
      visible_(visibleArea(scale, settings.market, platform::contentSize)) {}

void Display::chooseFont(std::string_view platformName) {
    if (platformName == "Win")
        font_ = "Prime";
    else if (platformName == "Android")
        font_ = "Prime Regular.ttf";
    else if (platformName == "WinPhone")
        font_ = "Prime Regular.ttf#Prime";
    else
        font_ = "Prime-Regular";
}

void Display::displayFloatObject(DisplayObject& object, VerticalPlace vertical, HorizontalPlace horizontal, float dy,
                                 float dx) const {
    // The scaled size, so set an object's scale before placing it. An object 80 wide gets its
    // centre 40 in from the left or right edge.
    const platform::Size size = object.scaledSize();
    platform::Point place = visible_.center();
    if (horizontal != HorizontalPlace::center)
        place.x =
            horizontal == HorizontalPlace::right ? visible_.right() - size.width / 2 : visible_.x + size.width / 2;
    if (vertical != VerticalPlace::center)
        place.y =
            vertical == VerticalPlace::bottom ? visible_.bottom() - size.height / 2 : visible_.y + size.height / 2;
    // The place worked out above is that of the centre, so the anchor has to be the centre too.
    object.setAnchor({0.5F, 0.5F});
    object.setPosition({place.x + dx, place.y + dy});
}

DisplayObject Display::text(platform::TextOptions options, platform::Point position) const {
    options.font = font_;
    options.size = messages_.fontGetSizeScale(options.size);
    DisplayObject object = stage_.text(std::move(options));
    object.setPosition(position);
    return object;
}

DisplayObject Display::image(std::string_view path, platform::Point position) const {
    DisplayObject object = stage_.image(path);
    object.setPosition(position);
    return object;
}

DisplayObject Display::displayImageAtGameResolution(std::string_view path) const {
    // The file is looked for outside production only; the picture is asked for either way.
    if (!settings_.productionMode && !stage_.hasPicture(path))
        errors_.displayEpicErrorToNoneClients("ERROR: quarnel.displayImageAtGameResolution so such file: " +
                                              std::string(path));
    DisplayObject picture = stage_.image(path, platform::contentSize);
    picture.setPosition(centre);
    return picture;
}

DisplayObject Display::blackSheet(float alpha) const {
    DisplayObject sheet = stage_.rect(platform::contentSize, platform::Color::black());
    sheet.setPosition(centre);
    sheet.setAlpha(alpha);
    return sheet;
}

DisplayObject Display::touchCatcher(std::function<void()> onTouchDown) const {
    DisplayObject catcher = blackSheet(unseenButTouchable);
    catcher.onTouchDown([act = std::move(onTouchDown)](platform::Point) { act(); });
    return catcher;
}

DisplayObject Display::createStockHorizontalBar(float barHeight, float y, Outline outline) const {
    // The overhang of 50 puts 25 at each end beyond the content area, so the outline's short sides
    // stay out of sight.
    DisplayObject bar = stage_.rect({width + barOverhang, barHeight}, platform::Color::black(),
                                    outline == Outline::drawn ? stockOutline : platform::Stroke());
    bar.setPosition({visible_.center().x, y});
    return bar;
}

DisplayObject Display::createStockButton(StockButton button) const {
    const auto onEvent = [&sound = sound_, action = std::move(button.action),
                          click = button.click](const platform::Touch& touch) {
        // A press acts as soon as the finger lands; later phases of the same touch do nothing.
        if (touch.phase != platform::TouchPhase::began)
            return;
        action();
        if (click == Click::heard)
            sound.soundClick();
    };
    return platform::Button(
        stage_,
        {.size = button.size,
         .sheet = {"quarnelflexibles/button.stocksheet.png", stockSlices(0), stockSlices(stockLookWidth)},
         .label = {.text = std::move(button.label), .font = font_, .size = messages_.fontGetSizeScale(button.fontSize)},
         .onEvent = onEvent});
}

void Display::createOverspillMasks() {
    const auto add = [this](platform::Size size, platform::Point position) {
        masks_.emplace_back(stage_.rect(size, platform::Color::black())).setPosition(position);
    };
    // The top mask is 200 high with its centre at y = -100, so it ends exactly at 0. Twice the
    // width lets it reach half a width past each side, which closes the corners.
    add({2 * width, maskGirth}, {centre.x, -maskGirth / 2});
    add({2 * width, maskGirth}, {centre.x, height + maskGirth / 2});
    add({maskGirth, 2 * height}, {width + maskGirth / 2, centre.y});
    add({maskGirth, 2 * height}, {-maskGirth / 2, centre.y});
}

void Display::displayPushUpOverspillMasks() {
    for (DisplayObject& mask : masks_)
        mask.toFront();
}

bool isImageInTapLocation(const DisplayObject& object, platform::Point point) {
    // With a width of 100 at x = 200, 249 is inside and 250, on the edge, is not.
    return std::abs(point.x - object.x()) < object.width() / 2 && std::abs(point.y - object.y()) < object.height() / 2;
}

} // namespace core
