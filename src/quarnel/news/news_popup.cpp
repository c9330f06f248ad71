/*
 * Builds a whole news popup in the constructor: a backdrop fades in while the frame, the picture,
 * its texts and the close button slide in from the left. Sizes come from a 1024 by 576 design
 * shrunk by one scale. Texts are measured in the picture's pixels, so they are converted by the
 * ratio of the drawn width to the pixel width. The moving pieces are kept in one list, and touches
 * go to the caller's handlers.
 */
#include "quarnel/news/news_popup.h"

#include "platform/stage.h"
#include "quarnel/news/news_entry.h"

#include <algorithm>

namespace quarnel {

using namespace platform;

namespace {

constexpr Size designSize{1024, 576};
constexpr float shareOfScreen = 0.9F;
constexpr float borderWidth = 10;
constexpr float closeButtonSide = 80;
constexpr float borderGrey = 0.8F;
constexpr float clearBackdrop = 0.01F;
constexpr float dimBackdrop = 0.8F;
constexpr Milliseconds slideTime{200};

// The stage is letterboxed, so all of it is visible. Samsung's devices tell their size crosswise.
float popupScale(Market market) {
    // Outside Samsung both ratios are 1, so the scale is 0.9 and the design becomes 921.6 by
    // 518.4. With the sides swapped, the ratio of the short side to the long side wins and the
    // popup gets smaller.
    const Size visible = market == Market::samsung ? Size{contentSize.height, contentSize.width} : contentSize;
    return shareOfScreen * std::min(visible.width / contentSize.width, visible.height / contentSize.height);
}

/// In the older graphics mode a text stands higher by half its height. A title's is taken to be its font size.
NewsText lifted(NewsText text) {
    // Y grows downwards: a box 60 high at offset 100 moves to 70.
    text.offset.y -= (text.box ? text.box->height : text.fontSize) / 2;
    return text;
}

/// The style comes from outside, and what a text costs grows with its size.
bool hasSaneSize(const TextOptions& text) {
    // NaN fails both comparisons and infinity the upper one, so a picture told to be 0 pixels wide
    // shows no texts. A height of 0 passes, which titles rely on.
    const auto isWithin = [](float length, float most) { return length >= 0 && length <= most; };
    return text.size > 0 && isWithin(text.size, contentSize.height) && isWithin(text.width, 2 * contentSize.width) &&
           isWithin(text.height, 2 * contentSize.height);
}

} // namespace

NewsPopup::NewsPopup(Stage& stage, const BuildSettings& settings, const NewsEntry& entry, Size pixels,
                     const Handlers& handlers)
    : stage_(stage), backdrop_(stage.rect(contentSize, Color::black())) {
    const auto onTouchDown = [](DisplayObject& piece, const std::function<void()>& handler) {
        // The handler is copied into the callback, so the caller's Handlers need not outlive the
        // constructor.
        piece.onTouchDown([handler](Point) { handler(); });
    };

    backdrop_.setPosition(contentArea.center());
    backdrop_.setAlpha(clearBackdrop);
    backdrop_.animate({.time = slideTime, .alpha = dimBackdrop});
    onTouchDown(backdrop_, handlers.onBackdrop);

    const float scale = popupScale(settings.market);
    const Size box{designSize.width * scale, designSize.height * scale};
    const float border = borderWidth * scale;
    // The frame exceeds the picture by one border in all, so half a border shows on each side: 4.5
    // at a scale of 0.9.
    slideIn(stage.roundedRect({box.width + border, box.height + border}, border, Color::grey(borderGrey)));
    onTouchDown(slideIn(stage.image(entry.picture.string(), box)), handlers.onPicture);
    // With a box 921.6 wide and a picture of 2048 pixels, one pixel is 0.45 units, and a font size
    // of 40 is drawn at 18.
    for (const NewsText& text : entry.texts)
        addText(settings.olderGraphicsMode ? lifted(text) : text, box.width / pixels.width, box);

    const auto* closePicture = settings.olderAssetSet ? "news/closenewsbtn.png" : "quarnel/news.close.button.png";
    const Size closeSize{closeButtonSide * scale, closeButtonSide * scale};
    onTouchDown(slideIn(stage.image(closePicture, closeSize), {box.width / 2, -box.height / 2}), handlers.onClose);
}

void NewsPopup::addText(const NewsText& text, float unitsPerPixel, Size box) {
    const TextOptions options{.text = text.text,
                              .size = text.fontSize * unitsPerPixel,
                              .width = text.box ? text.box->width * unitsPerPixel : box.width,
                              .height = text.box ? text.box->height * unitsPerPixel : 0,
                              .color = text.color};
    if (hasSaneSize(options))
        slideIn(stage_.text(options), {text.offset.x * unitsPerPixel, text.offset.y * unitsPerPixel});
}

DisplayObject& NewsPopup::slideIn(DisplayObject piece, Point offset) {
    // Only x is animated, so y has to be final from the start.
    piece.setPosition({-contentSize.width, contentArea.center().y + offset.y});
    piece.animate({.time = slideTime, .x = contentArea.center().x + offset.x});
    // The reference points into pieces_, and the next call may move the vector's storage, so it
    // must be used at once.
    return pieces_.emplace_back(std::move(piece));
}

} // namespace quarnel
