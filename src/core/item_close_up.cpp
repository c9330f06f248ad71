/*
 * Shows one item as a large picture over the inventory background, with its long name on a bar,
 * and fades these parts as one. The constructor puts everything in place at alpha 0, so the screen
 * stays unseen until fadeTo raises it, yet the touch catcher is there from the start. fadeTo
 * serves both directions.
 */
#include "core/item_close_up.h"

namespace core {
namespace {

constexpr platform::Size pictureSize{1024, 576};
constexpr float captionY = 0.8F * height;
constexpr float captionSize = 36;
constexpr float barHeight = 120;
constexpr float barAlpha = 0.7F;

} // namespace

ItemCloseUp::ItemCloseUp(Display& display, Messages& messages, story::Item item, std::function<void()> onTouch)
    : eventObject_(display.touchCatcher(std::move(onTouch))),
      background_(display.displayImageAtGameResolution(inventoryBackground)),
      picture_(display.stage().image(story::picturePath(item), pictureSize)),
      bar_(display.createStockHorizontalBar(barHeight, captionY)),
      caption_(display.text({.text = messages.messageGet(info(item).longNameLanguageID),
                             .size = captionSize,
                             .width = width,
                             // Inside the bar's outline.
                             .height = barHeight - 2 * stockOutline.width,
                             .align = platform::Align::center,
                             .verticalAlign = platform::VerticalAlign::middle},
                            {centre.x, captionY})) {
    picture_.setPosition(display.visible().center());
    for (DisplayObject* part : {&background_, &picture_, &bar_, &caption_})
        part->setAlpha(0);
}

void ItemCloseUp::fadeTo(float alpha, Milliseconds time, std::function<void()> onComplete) {
    picture_.animate({.time = time, .alpha = alpha});
    // The bar's alpha is scaled so that what lies behind shows through: 1 becomes 0.7, and 0 stays
    // 0.
    bar_.animate({.time = time, .alpha = alpha * barAlpha});
    caption_.animate({.time = time, .alpha = alpha});
    // One of the four fades carries the callback, so it is not run four times.
    background_.animate({.time = time, .alpha = alpha, .onComplete = std::move(onComplete)});
}

} // namespace core
