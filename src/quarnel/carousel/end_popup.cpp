/*
 * Builds the end popup as one group that the caller owns, so that dropping the group takes the
 * whole popup away. The mask and the background picture go in first, followed by the labels, touch
 * areas, texts and the small picture that belong on top of them. The touch areas do no more than
 * report their button through the callback; closing the popup and acting on the press are left to
 * the caller.
 */
#include "quarnel/carousel/end_popup.h"

#include "quarnel/carousel/pieces.h"

#include <algorithm>

namespace quarnel {

using namespace platform;
using namespace pieces;

namespace {

constexpr Color maskColor{0, 0.35F, 0};
constexpr float maskAlpha = 0.6F;
constexpr Size backgroundSize{958, 484};

constexpr auto picturePath = "quarnelflexibles/watermark.icon.png";
constexpr Point picturePlace{260, 0};
constexpr Size pictureRoom{338, 188};

// Where the picture draws the recesses that the title, the message and the more label are set in, and the faces of the
// push buttons, inside their rims. A text keeps as far from a recess's far side as it is set from the near one.
constexpr Rect titleRecess{-456, -209, 800, 54};
constexpr Rect messageRecess{-440, -138, 880, 228};
constexpr Rect moreRecess{-150, 173, 300, 40};
constexpr Rect firstButtonFace{-304, 106, 288, 48};
constexpr Rect secondButtonFace{16, 106, 288, 48};

constexpr Point titlePlace{-435, -180};
constexpr float titleSize = 30;
// The title starts -435 + 456 = 21 units inside the recess, so it gets 800 - 2 * 21 = 758 and
// stops 21 units before the far side.
constexpr float titleWidth = titleRecess.width - 2 * (titlePlace.x - titleRecess.x);
constexpr Point messagePlace{-420, -120};
constexpr float messageWidth = 515;
// The recess ends at y = -138 + 228 = 90 and the message starts 18 units below its top, so the
// height is 90 - 18 + 120 = 192, which leaves 18 units free at the foot.
constexpr float messageHeight = messageRecess.bottom() - (messagePlace.y - messageRecess.y) - messagePlace.y;
constexpr float messageSize = 20;

constexpr Point firstButtonPlace{-160, 130};
constexpr Point secondButtonPlace{160, 130};
constexpr Size buttonArea{300, 60};
constexpr float buttonLabelSize = 26;
constexpr float areaAlpha = 0.2F;

constexpr Point morePlace{0, 193};
constexpr Size moreArea{300, 40};
constexpr float moreLabelSize = 22;
constexpr Color moreColor{0, 1, 0};
constexpr float moreStartX = 2000;
constexpr Milliseconds moreDelay{200};
constexpr Milliseconds moreSlideTime{1200};

DisplayObject makeMoreLabel(Stage& stage, const std::string& text, MoreLabel more) {
    DisplayObject label = inRoom(stage, stage.text({.text = text, .size = moreLabelSize, .color = moreColor}),
                                 morePlace, labelRoom(moreRecess));
    if (more == MoreLabel::springsIn) {
        // The resting place is read back from the placed label before it is moved away, because
        // inRoom has already turned morePlace into a stage coordinate.
        const float restX = label.x();
        label.setX(moreStartX);
        // The label sets off after 200 ms and comes to rest 1200 ms later, 1.4 seconds after the
        // popup is built.
        label.animate({.time = moreSlideTime, .delay = moreDelay, .easing = Easing::outElastic, .x = restX});
    }
    return label;
}

DisplayObject makePicture(Stage& stage, const CarouselAssets& assets) {
    DisplayObject picture = stage.image(picturePath);
    // The even scaling takes the smaller of the two ratios, so that neither side outgrows the
    // room. A picture of 676 by 188 gets min(0.5, 1) = 0.5 and is shown at 338 by 94.
    if (assets.stretchesEndPicture)
        picture.setSize(pictureRoom);
    else
        picture.setScale(std::min(pictureRoom.width / picture.width(), pictureRoom.height / picture.height()));
    return picture;
}

} // namespace

DisplayObject makeEndPopup(Stage& stage, const CarouselAssets& assets, const CarouselTexts& texts, MoreLabel more,
                           const std::function<void(EndButton)>& onButton) {
    DisplayObject popup = stage.group();
    const auto addText = [&](const TextOptions& options, Point place, Point anchor) {
        popup.adopt(placed(stage.text(options), place, anchor));
    };
    const auto addLabel = [&](const std::string& text, Point place, const Rect& face) {
        popup.adopt(inRoom(stage, stage.text({.text = text, .size = buttonLabelSize}), place, labelRoom(face)));
    };
    const auto addArea = [&](EndButton button, Size size, Point place) {
        DisplayObject piece = placed(area(stage, size, areaAlpha), place);
        // Each area keeps its own copy of the callback, so the function passed in need not outlive
        // this call.
        piece.onTouchDown([onButton, button](Point) { onButton(button); });
        popup.adopt(std::move(piece));
    };

    popup.adopt(mask(stage, maskColor, maskAlpha));
    popup.adopt(placed(stage.image(assets.endBackground, backgroundSize)));
    addLabel(texts.endButton1, firstButtonPlace, firstButtonFace);
    addArea(EndButton::first, buttonArea, firstButtonPlace);
    addLabel(texts.endButton2, secondButtonPlace, secondButtonFace);
    addArea(EndButton::second, buttonArea, secondButtonPlace);
    // The area lies at the label's resting place from the start and is added for both kinds of
    // label, so a press there is reported even while the label is still sliding in.
    addArea(EndButton::more, moreArea, morePlace);
    popup.adopt(makeMoreLabel(stage, texts.moreGames, more));
    // The anchors must match the sums above: titleWidth counts from the title's left edge, and
    // messageHeight from the message's top.
    addText({.text = texts.endTitle, .size = titleSize, .width = titleWidth}, titlePlace, leftEdge);
    addText({.text = texts.endMessage, .size = messageSize, .width = messageWidth, .height = messageHeight},
            messagePlace, topLeftCorner);
    popup.adopt(placed(makePicture(stage, assets), picturePlace));
    return popup;
}

} // namespace quarnel
