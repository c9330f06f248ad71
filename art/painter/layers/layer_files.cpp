/*
 * Names the picture file of each layer and puts a view together from these files.
 */
#include "layers/layer_files.h"

#include "render/image_file.h"

namespace painter {

std::string layerPath(const story::View& view, std::size_t layer) {
    return layer == 0 ? story::viewPicturePath(view.id) : story::overlayPicturePath(view.overlays[layer - 1].picture);
}

Image stacked(const Studio& studio, const story::View& view, OverlaySet shown) {
    Image image = readJpeg(studio.assets / layerPath(view, 0));
    // A later overlay covers an earlier one, so the view's order must be kept. A shown overlay
    // must have a box in the layout, or value() throws.
    for (std::size_t index = 0; index < view.overlays.size(); ++index) {
        if (shown & only(index)) {
            const Image patch = readJpeg(studio.assets / layerPath(view, index + 1));
            const story::Box box = studio.layout.overlayBox(view.overlays[index].picture).value();
            paste(image, patch, box.x1, box.y1);
        }
    }
    return image;
}

} // namespace painter
