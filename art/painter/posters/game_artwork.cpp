/*
 * Copies the picture that flat_art draws with cairo into an Image and hands it on as a Canvas 500
 * units wide.
 */
#include "posters/game_artwork.h"

#include "interface/game_covers.h"
#include "model/image.h"

#include <cairo.h>

#include <cstring>

namespace painter {

Canvas gameArtwork(std::string_view name) {
    const flat_art::Canvas drawn = flat_art::gameArtwork(name);
    cairo_surface_t* surface = drawn.surface();
    cairo_surface_flush(surface);
    Image image(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    // A single block copy needs rows without padding and matching pixel layouts.
    std::memcpy(static_cast<void*>(image.pixels.data()), cairo_image_surface_get_data(surface),
                image.pixels.size() * sizeof(Pixel));
    return {image, 500};
}

} // namespace painter
