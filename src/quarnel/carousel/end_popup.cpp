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

constexpr Point titlePlace{-435, -180};
constexpr float titleSize = 30;
constexpr Point messagePlace{-420, -120};
constexpr float messageWidth = 515;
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
    DisplayObject label = placed(stage.text({.text = text, .size = moreLabelSize, .color = moreColor}), morePlace);
    if (more == MoreLabel::springsIn) {
        const float restX = label.x();
        label.setX(moreStartX);
        label.animate({.time = moreSlideTime, .delay = moreDelay, .easing = Easing::outElastic, .x = restX});
    }
    return label;
}

DisplayObject makePicture(Stage& stage, const CarouselAssets& assets) {
    DisplayObject picture = stage.image(picturePath);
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
    const auto addText = [&](const TextOptions& options, Point place, Point anchor = centre) {
        popup.adopt(placed(stage.text(options), place, anchor));
    };
    const auto addArea = [&](EndButton button, Size size, Point place) {
        DisplayObject piece = placed(area(stage, size, areaAlpha), place);
        piece.onTouchDown([onButton, button](Point) { onButton(button); });
        popup.adopt(std::move(piece));
    };

    popup.adopt(mask(stage, maskColor, maskAlpha));
    popup.adopt(placed(stage.image(assets.endBackground, backgroundSize)));
    addText({.text = texts.endButton1, .size = buttonLabelSize}, firstButtonPlace);
    addArea(EndButton::first, buttonArea, firstButtonPlace);
    addText({.text = texts.endButton2, .size = buttonLabelSize}, secondButtonPlace);
    addArea(EndButton::second, buttonArea, secondButtonPlace);
    addArea(EndButton::more, moreArea, morePlace);
    popup.adopt(makeMoreLabel(stage, texts.moreGames, more));
    addText({.text = texts.endTitle, .size = titleSize}, titlePlace, leftEdge);
    addText({.text = texts.endMessage, .size = messageSize, .width = messageWidth}, messagePlace, topLeftCorner);
    popup.adopt(placed(makePicture(stage, assets), picturePlace));
    return popup;
}

} // namespace quarnel
