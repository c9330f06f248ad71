/*
 * Lets Cairo draw straight into a `Bitmap`, with owners that release its contexts and surfaces.
 */
#pragma once

#include "platform/desktop/bitmap.h"
#include "platform/desktop/owned.h"

#include <cairo.h>

namespace platform {

using CairoContext = Owned<cairo_t, cairo_destroy>;
using CairoSurface = Owned<cairo_surface_t, cairo_surface_destroy>;

/// Lets Cairo read and write the bitmap's own pixels.
inline CairoSurface cairoSurfaceOver(Bitmap& bitmap) {
    // Both formats take 32 bits a pixel, so one pitch serves either. ARGB32 expects premultiplied
    // alpha, as `Bitmap` has it.
    return CairoSurface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                                            bitmap.isOpaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32,
                                                            bitmap.width, bitmap.height, bitmap.pitch()));
}

inline CairoContext cairoContextOn(Bitmap& bitmap) {
    // The context keeps its own reference to the surface, but the bitmap must outlive both.
    return CairoContext(cairo_create(cairoSurfaceOver(bitmap).get()));
}

// Takes the colour unmultiplied, and Cairo applies the alpha itself.
inline void setSourceColor(cairo_t* context, Color color) {
    cairo_set_source_rgba(context, color.red, color.green, color.blue, color.alpha);
}

} // namespace platform
