#include "platform/desktop/software_canvas.h"

#include "platform/desktop/cairo_support.h"

namespace platform {
namespace {

cairo_operator_t operatorFor(Blend blend) {
    switch (blend) {
    case Blend::normal: break;
    case Blend::add: return CAIRO_OPERATOR_ADD;
    case Blend::screen: return CAIRO_OPERATOR_SCREEN;
    case Blend::multiply: return CAIRO_OPERATOR_MULTIPLY;
    }
    return CAIRO_OPERATOR_OVER;
}

/// Makes `place` the current transform. A flat one is refused, as it would put the context out of order for good.
bool enter(cairo_t* context, const Transform& place) {
    const cairo_matrix_t matrix{place.xx, place.yx, place.xy, place.yy, place.x, place.y};
    if (cairo_matrix_t inverse = matrix; cairo_matrix_invert(&inverse) != CAIRO_STATUS_SUCCESS)
        return false;
    cairo_save(context);
    cairo_set_matrix(context, &matrix);
    return true;
}

} // namespace

SoftwareCanvas::SoftwareCanvas(void* pixels, int width, int height, int pitch) {
    const CairoSurface surface(cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels),
                                                                   CAIRO_FORMAT_RGB24, width, height, pitch));
    context_ = CairoContext(cairo_create(surface.get()));
}

void SoftwareCanvas::clear() {
    cairo_reset_clip(context_.get());
    setSourceColor(context_.get(), Color::black());
    cairo_paint(context_.get());
}

void SoftwareCanvas::clipTo(Rect pixels) {
    cairo_reset_clip(context_.get());
    cairo_rectangle(context_.get(), pixels.x, pixels.y, pixels.width, pixels.height);
    cairo_clip(context_.get());
}

void SoftwareCanvas::fill(const Transform& place, Color color) {
    cairo_t* context = context_.get();
    if (!enter(context, place))
        return;
    setSourceColor(context, color);
    cairo_rectangle(context, 0, 0, 1, 1);
    cairo_fill(context);
    cairo_restore(context);
}

void SoftwareCanvas::draw(const Transform& place, Bitmap& bitmap, Rect part, float alpha, Blend blend) {
    cairo_t* context = context_.get();
    // Dividing here keeps a bitmap that is drawn at its own size at exactly 1, where Cairo copies and does not filter.
    if (!enter(context, {place.xx / part.width, place.yx / part.width, place.xy / part.height, place.yy / part.height,
                         place.x, place.y}))
        return;
    cairo_set_source_surface(context, cairoSurfaceOver(bitmap).get(), -part.x, -part.y);
    cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_BILINEAR);
    // A whole bitmap that is turned ends softly by itself, and a slanted clip would cost more than the drawing.
    if (place.isUpright() || part != bitmap.area()) {
        cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_PAD);
        cairo_rectangle(context, 0, 0, part.width, part.height);
        cairo_clip(context);
    }
    cairo_set_operator(context, operatorFor(blend));
    cairo_paint_with_alpha(context, alpha);
    cairo_restore(context);
}

} // namespace platform
