/*
 * Shows the current view's picture and its overlays; the tap handler is hung on each new picture,
 * and overlays are placed by their box's centre.
 */
#include "core/view_picture.h"

namespace core {

void ViewPicture::displayViewBackImage(std::string_view path) {
    viewBackImage_ = display_.displayImageAtGameResolution(path);
    viewBackImage_.onTouchDown(onTap_);
}

void ViewPicture::addOverview(std::string_view path, const story::Box& box) {
    const platform::Size size{static_cast<float>(box.width()), static_cast<float>(box.height())};
    overview_.emplace_back(display_.stage().image(path, size)).setPosition({box.centreX(), box.centreY()});
}

} // namespace core
