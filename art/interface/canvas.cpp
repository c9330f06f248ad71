/*
 * Draws outlines given as text onto a 32-bit cairo image and adds effects that work on its pixels.
 * trace turns the text into a cairo path under the current matrix, and fill, stroke and clipped
 * use that path up. Shades, bevels, halos and blurs work in a separate layer, change its pixels
 * there and paint the result back with the matrix set to identity. Drawing callbacks draw through
 * context_, so whoever changes its state or swaps it has to put it back afterwards.
 */
#include "interface/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace flat_art {
namespace {

// Flushing comes first because cairo may still hold drawing that has not reached the memory. One
// span covers the whole image, since ARGB32 rows take four bytes a pixel with no padding between
// them.
std::span<std::uint32_t> pixelsOf(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    const int count = cairo_image_surface_get_width(surface) * cairo_image_surface_get_height(surface);
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface)), static_cast<std::size_t>(count)};
}

/// The opacity of a surface after three box blurs, which is close to a Gaussian one.
class SoftMask {
public:
    SoftMask(cairo_surface_t* surface, int radius)
        : width_(cairo_image_surface_get_width(surface)), height_(cairo_image_surface_get_height(surface)) {
        for (const std::uint32_t pixel : pixelsOf(surface))
            values_.push_back((pixel >> 24) / 255.0);
        // Each pass blurs along the rows and turns the image on its side, so six passes give three
        // blurs in each direction. The number must stay even, or width and height end up
        // exchanged.
        for (int pass = 0; pass < 6; ++pass)
            blurRowsAndTranspose(radius);
    }

    [[nodiscard]] double at(double x, double y) const {
        return values_[std::clamp(static_cast<int>(y), 0, height_ - 1) * width_ +
                       std::clamp(static_cast<int>(x), 0, width_ - 1)];
    }

private:
    void blurRowsAndTranspose(int radius) {
        std::vector<double> result(values_.size());
        for (int y = 0; y < height_; ++y) {
            double sum = 0;
            for (int x = -radius; x <= radius; ++x)
                sum += at(x, y);
            // The window's sum slides along instead of being added up anew: with radius 1, the
            // step from x = 0 to x = 1 adds pixel 2 and drops pixel -1, which reads as pixel 0.
            for (int x = 0; x < width_; ++x) {
                result[x * height_ + y] = sum / (2 * radius + 1);
                sum += at(x + radius + 1, y) - at(x - radius, y);
            }
        }
        values_ = std::move(result);
        std::swap(width_, height_);
    }

    int width_;
    int height_;
    std::vector<double> values_;
};

// Replaces every pixel with the shader's colour at the pixel's centre. cairo wants colours
// multiplied by their opacity: red 1 at opacity 0.5 is stored as 128, the same as the alpha byte.
void shadePixels(cairo_surface_t* surface, const Canvas::Shader& shader) {
    const int width = cairo_image_surface_get_width(surface);
    for (int index = 0; std::uint32_t & pixel : pixelsOf(surface)) {
        const int row = index / width, column = index++ % width;
        const Colour colour = shader(column + 0.5, row + 0.5);
        const double alpha = std::clamp(colour.alpha, 0.0, 1.0);
        pixel = 0;
        for (const double channel : {1.0, colour.red(), colour.green(), colour.blue()})
            pixel = pixel << 8 | static_cast<std::uint32_t>(std::lround(255 * alpha * channel));
    }
    cairo_surface_mark_dirty(surface);
}

void soften(cairo_surface_t* surface, int radius) {
    const SoftMask mask(surface, radius);
    shadePixels(surface, [&](double x, double y) { return black.at(mask.at(x, y)); });
}

} // namespace

Canvas::Canvas(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      context_(cairo_create(surface()), cairo_destroy) {
    cairo_set_line_cap(context_.get(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context_.get(), CAIRO_LINE_JOIN_ROUND);
}

Box Canvas::bounds() const {
    return {0, 0, static_cast<double>(cairo_image_surface_get_width(surface())),
            static_cast<double>(cairo_image_surface_get_height(surface()))};
}

Canvas Canvas::cropped(Box part) const {
    Canvas result(static_cast<int>(part.width), static_cast<int>(part.height));
    cairo_set_source_surface(result.context_.get(), surface(), -part.x, -part.y);
    cairo_paint(result.context_.get());
    return result;
}

void Canvas::fill(const Path& path, const Paint& paint) {
    trace(path);
    cairo_set_source(context_.get(), paint.pattern());
    cairo_fill(context_.get());
}

void Canvas::stroke(const Path& path, const Paint& paint, double width) {
    trace(path);
    cairo_set_source(context_.get(), paint.pattern());
    cairo_set_line_width(context_.get(), width);
    cairo_stroke(context_.get());
}

void Canvas::inked(const Path& path, const Paint& paint, double lineWidth) {
    // The stroke straddles the outline, so it is twice as wide as asked: with 2 it is 4 wide, and
    // the fill then hides the inner half.
    stroke(path, ink, 2 * lineWidth);
    fill(path, paint);
}

void Canvas::tube(const Path& path, const Paint& paint, double width, double lineWidth) {
    stroke(path, ink, width + 2 * lineWidth);
    stroke(path, paint, width);
}

void Canvas::erase(const Path& path) {
    cairo_set_operator(context_.get(), CAIRO_OPERATOR_CLEAR);
    fill(path, black);
    cairo_set_operator(context_.get(), CAIRO_OPERATOR_OVER);
}

void Canvas::shade(const Path& path, const Shader& shader) {
    clipped(path, [&] {
        // The clip survives the change of matrix because cairo keeps it in pixels; from here on,
        // extents and shader coordinates are pixels as well.
        cairo_identity_matrix(context_.get());
        Point from, to;
        cairo_clip_extents(context_.get(), &from.x, &from.y, &to.x, &to.y);
        // Whole pixels keep the layer from being resampled: a clip from 10.3 to 20.6 gives a layer
        // that starts at 10 and is 11 wide.
        from = {std::floor(from.x), std::floor(from.y)};
        const Canvas layer(static_cast<int>(std::ceil(to.x - from.x)), static_cast<int>(std::ceil(to.y - from.y)));
        shadePixels(layer.surface(), [&](double x, double y) { return shader(from.x + x, from.y + y); });
        cairo_set_source_surface(context_.get(), layer.surface(), from.x, from.y);
        cairo_paint(context_.get());
    });
}

// Takes the blurred silhouette for a height map. Where it rises to the right or downwards, as
// along the left and upper edges, light is positive and the pale colour is laid on; a negative
// strength swaps the sides.
void Canvas::bevel(const Path& path, int width, double strength) {
    Canvas layer = emptyLayer();
    layer.fill(path, black);
    const SoftMask height(layer.surface(), width);
    shade(path, [&](double x, double y) {
        const double slope =
            0.55 * (height.at(x + 1, y) - height.at(x - 1, y)) + height.at(x, y + 1) - height.at(x, y - 1);
        const double light = slope * strength * (width + 0.5);
        return light > 0 ? Colour(0xfff6dc, light) : Colour(0x120804, -light);
    });
}

void Canvas::placed(Placement placement, const Drawing& drawing) {
    cairo_save(context_.get());
    // cairo applies the latest change first, so a drawing is rotated, then scaled or mirrored,
    // then moved.
    cairo_translate(context_.get(), placement.at.x, placement.at.y);
    cairo_scale(context_.get(), placement.mirrored ? -placement.scale : placement.scale, placement.scale);
    cairo_rotate(context_.get(), radians(placement.degrees));
    drawing();
    cairo_restore(context_.get());
}

void Canvas::bothSides(const Drawing& drawing) {
    drawing();
    placed({.mirrored = true}, drawing);
}

void Canvas::clipped(const Path& path, const Drawing& drawing) {
    cairo_save(context_.get());
    trace(path);
    cairo_clip(context_.get());
    drawing();
    cairo_restore(context_.get());
}

void Canvas::haloed(Colour colour, int blur, double drop, const Drawing& drawing) {
    Canvas layer = emptyLayer();
    // Only the context is exchanged: the callback's calls land on the layer, while surface() still
    // gives this canvas's own image.
    std::swap(context_, layer.context_);
    drawing();
    std::swap(context_, layer.context_);

    // soften destroys colours, so it gets a copy and the layer stays fit to be painted on top.
    const Canvas silhouette = layer.cropped(bounds());
    soften(silhouette.surface(), blur);
    paintThrough(silhouette, colour, drop);
    placed({}, [&] {
        cairo_identity_matrix(context_.get());
        cairo_set_source_surface(context_.get(), layer.surface(), 0, 0);
        cairo_paint(context_.get());
    });
}

void Canvas::blurred(const Path& path, const Paint& paint, int blur) {
    Canvas layer = emptyLayer();
    layer.fill(path, black);
    soften(layer.surface(), blur);
    paintThrough(layer, paint, 0);
}

// Commands take absolute coordinates and each needs its letter. Empty text adds nothing to the
// path; a missing number or an unknown letter throws.
void Canvas::trace(const Path& path) {
    cairo_t* context = context_.get();
    std::istringstream text(path);
    const auto next = [&] {
        Point point;
        if (!(text >> point.x >> point.y))
            throw std::invalid_argument("A number is missing in the outline " + path);
        return point;
    };
    for (char command = 0; text >> command;) {
        if (command == 'Z') {
            cairo_close_path(context);
            continue;
        }
        const Point first = next();
        if (command == 'M') {
            cairo_move_to(context, first.x, first.y);
        } else if (command == 'L') {
            cairo_line_to(context, first.x, first.y);
        } else if (command == 'Q') {
            // cairo has only cubic curves, so the control point becomes two, each two thirds of
            // the way to it: 0, 3, 6 turns into 0, 2, 4, 6.
            const Point end = next();
            Point start;
            cairo_get_current_point(context, &start.x, &start.y);
            cairo_curve_to(context, (start.x + 2 * first.x) / 3, (start.y + 2 * first.y) / 3, (end.x + 2 * first.x) / 3,
                           (end.y + 2 * first.y) / 3, end.x, end.y);
        } else if (command == 'C') {
            const Point second = next(), end = next();
            cairo_curve_to(context, first.x, first.y, second.x, second.y, end.x, end.y);
        } else {
            throw std::invalid_argument("Unknown command in the outline " + path);
        }
    }
}

Canvas Canvas::emptyLayer() const {
    Canvas layer(cairo_image_surface_get_width(surface()), cairo_image_surface_get_height(surface()));
    cairo_matrix_t matrix;
    cairo_get_matrix(context_.get(), &matrix);
    cairo_set_matrix(layer.context_.get(), &matrix);
    return layer;
}

void Canvas::paintThrough(const Canvas& stencil, const Paint& paint, double drop) {
    placed({}, [&] {
        // The paint is set before the matrix is reset, since cairo ties a pattern to the matrix in
        // force at that moment: gradients follow the placement, while stencil and drop are in
        // pixels.
        cairo_set_source(context_.get(), paint.pattern());
        cairo_identity_matrix(context_.get());
        cairo_mask_surface(context_.get(), stencil.surface(), 0, drop);
    });
}

} // namespace flat_art
