/*
 * Builds an alert as a dimmed backdrop that swallows touches, with a steel plate on it.
 * `PlateBuilder` keeps `bottom_`, the height at which the next part begins, and each part moves it
 * down by its own height and a gap. The stripe has to come first and `finish` last, because the
 * plate gets its size only when all parts are in place. A press travels from a button's touch
 * handler to `onPress` with the index of its label.
 */
#include "platform/alert_panel.h"

#include "platform/panel_style.h"
#include "platform/stage.h"

#include <algorithm>

namespace platform {
namespace {

using namespace panel_style;

constexpr float plateWidth = 820;
constexpr float tallestPlate = 690;
constexpr float padding = 36;
constexpr float innerWidth = plateWidth - 2 * padding;
constexpr float gap = 12;
constexpr float stripeHeight = 14;
constexpr float stripePitch = 40;
constexpr float stripeSlant = 45;
constexpr float buttonHeight = 58;
constexpr float buttonPadding = 14;
constexpr float titleSize = 34;
constexpr float bodySize = 26;

TextOptions centredText(const std::string& text, float size, float width, Color color = lettering) {
    return {.text = text,
            .font = std::string(gameFontName),
            .size = size,
            .width = width,
            .align = Align::center,
            .color = color};
}

/// Stacks the parts of an alert from the top down.
class PlateBuilder {
public:
    // Keeps only a reference to `onPress`, so the builder must not outlive the caller's function.
    // The buttons do outlive the builder, and their handlers hold copies.
    PlateBuilder(Stage& stage, const std::function<void(std::size_t)>& onPress)
        : stage_(stage), onPress_(onPress), plate_(stage.rect({}, steel, plateEdge)) {}

    // Sets `bottom_` outright instead of adding to it, to 14 + 24 = 38, so it belongs before all
    // other parts.
    void addStripe() {
        DisplayObject stripe = stage_.rect({plateWidth, stripeHeight}, hazardYellow);
        // The slanted bars are longer than the stripe is high, and clipping cuts them off at its
        // edges.
        stripe.clipChildren();
        // Runs one bar past the right edge, so the slant leaves no bare corner: the centres go
        // from 0 to 840 on a plate 820 wide.
        for (int index = 0; static_cast<float>(index - 1) * stripePitch < plateWidth; ++index) {
            DisplayObject bar = stage_.rect({stripeHeight, stripePitch}, steel);
            bar.setPosition({static_cast<float>(index) * stripePitch, stripeHeight / 2});
            bar.setRotation(stripeSlant);
            stripe.adopt(std::move(bar));
        }
        place(std::move(stripe), 0);
        bottom_ = stripeHeight + 2 * gap;
    }

    void addText(const TextOptions& options) {
        // An empty title or message takes up no room, not even a gap.
        if (options.text.empty())
            return;
        DisplayObject text = stage_.text(options);
        const float height = text.height();
        place(std::move(text), padding);
        bottom_ += height + gap;
    }

    /// Side by side where every label fits on one line, otherwise one below the other.
    void addButtons(const std::vector<std::string>& labels) {
        const auto count = static_cast<float>(labels.size());
        // Two buttons share 748 as (748 - 12) / 2 = 368 each, so a label has to be narrower than
        // 340 to stay in the row. The lower limit of 1 avoids a division by zero when there are no
        // labels.
        const float sharedWidth = (innerWidth - gap * (count - 1)) / std::max(count, 1.F);
        const bool fitInARow = std::ranges::all_of(labels, [&](const std::string& label) {
            // Measured with a width of 0, unlike the label that `addButton` makes, to learn how
            // long the text is on one line.
            return stage_.measure(centredText(label, bodySize, 0)).width < sharedWidth - 2 * buttonPadding;
        });

        bottom_ += gap;
        for (std::size_t index = 0; index < labels.size(); ++index) {
            const float left = padding + (fitInARow ? static_cast<float>(index) * (sharedWidth + gap) : 0);
            const float height = addButton(labels[index], index, left, fitInARow ? sharedWidth : innerWidth);
            // In a row, `bottom_` must stay put until the last button, or each one would start
            // lower than its neighbour. In a column every button moves it.
            if (!fitInARow || index + 1 == labels.size())
                bottom_ += height + gap;
        }
    }

    DisplayObject finish() {
        // The gap after the last part gives way to the padding. A plate that is too tall is scaled
        // down whole: at a height of 920 the factor is 690 / 920 = 0.75.
        const float height = bottom_ - gap + padding;
        plate_.setSize({plateWidth, height});
        plate_.setScale(std::min(1.F, tallestPlate / height));
        plate_.setPosition(contentArea.center());
        // Moves the plate out, so the builder is of no use afterwards.
        return std::move(plate_);
    }

private:
    void place(DisplayObject part, float left) {
        part.setAnchor({0, 0});
        part.setPosition({left, bottom_});
        plate_.adopt(std::move(part));
    }

    /// Returns the button's height.
    float addButton(const std::string& text, std::size_t index, float left, float width) {
        DisplayObject label = stage_.text(centredText(text, bodySize, width - 2 * buttonPadding));
        // The button grows with its label: one 60 high gives 74, while anything up to 44 keeps the
        // usual 58.
        const Size size{width, std::max(buttonHeight, label.height() + buttonPadding)};
        label.setPosition({size.width / 2, size.height / 2});

        // Shared, because the touch handler recolours the face long after this method has
        // returned.
        const auto face =
            std::make_shared<DisplayObject>(stage_.roundedRect(size, cornerRadius, buttonSteel, buttonEdge));
        face->setPosition(label.position());
        DisplayObject button = stage_.group(size);
        button.insert(*face);
        button.adopt(std::move(label));
        // Sliding off the button lifts it and sliding back presses it again. Only a touch that
        // ends over the face counts, so a player can still back out.
        button.onTouch([face, index, onPress = onPress_](const Touch& touch) {
            const bool isOver = face->bounds().contains(touch.position);
            const bool isDown = touch.phase == TouchPhase::began || touch.phase == TouchPhase::moved;
            face->setFill(isOver && isDown ? pressedSteel : buttonSteel);
            if (isOver && touch.phase == TouchPhase::ended)
                onPress(index);
            return true;
        });
        place(std::move(button), left);
        return size.height;
    }

    Stage& stage_;
    const std::function<void(std::size_t)>& onPress_;
    DisplayObject plate_;
    float bottom_ = 0;
};

} // namespace

DisplayObject makeAlertPanel(Stage& stage, const Alert& alert, const std::function<void(std::size_t)>& onPress) {
    DisplayObject backdrop = stage.rect(contentSize, dimming);
    backdrop.setPosition(contentArea.center());
    backdrop.swallowTouches();

    PlateBuilder plate(stage, onPress);
    plate.addStripe();
    plate.addText(centredText(alert.title, titleSize, innerWidth, hazardYellow));
    plate.addText(centredText(alert.message, bodySize, innerWidth));
    plate.addButtons(alert.buttons);

    DisplayObject panel = stage.overlayGroup();
    panel.adopt(std::move(backdrop));
    panel.adopt(plate.finish());
    return panel;
}

} // namespace platform
