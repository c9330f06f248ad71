/*
 * Draws flat pictures with Cairo straight into the pixels of an Image. Most shapes are turned into
 * outlines, which are traced as a path and then filled or stroked; blends, text and other canvases
 * have their own ways. Each drawing call first goes through sheet(), which gives the canvas pixels
 * of its own if it still shares them, and only then uses the pen. The result leaves as a copy,
 * either as an image or as a texture.
 */
#include "model/canvas.h"

#include "model/random.h"
#include "model/texture.h"

#include <cairo.h>

namespace painter {

// Ties a Cairo surface and pen to the image they draw on. The surface points into the image's
// pixels, so these must not be reallocated while it lives, and the image must be declared before
// the surface and the pen, which are made from it.
struct Canvas::Sheet {
    Sheet(Image start, Vec2 size)
        : image(std::move(start)),
          surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()),
                                                      CAIRO_FORMAT_ARGB32, image.width, image.height, image.width * 4)),
          pen(cairo_create(surface)) {
        // Turns the drawer's units into pixels: a canvas of 2 by 1 units on 384 by 192 pixels gets
        // a scale of 192 both ways. Line widths are scaled along with it.
        cairo_scale(pen, image.width / size.x, image.height / size.y);
        cairo_set_line_cap(pen, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
    }
    // A copied sheet would have a surface that points into the other's pixels, and would destroy
    // the same handles twice.
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;
    ~Sheet() {
        cairo_destroy(pen);
        cairo_surface_destroy(surface);
    }

    void dip(Colour colour) const { cairo_set_source_rgba(pen, colour.red, colour.green, colour.blue, colour.alpha); }

    /// Covers the sheet with a blend, which it takes over.
    void wash(cairo_pattern_t* blend, Colour from, Colour to) const {
        cairo_pattern_add_color_stop_rgba(blend, 0, from.red, from.green, from.blue, from.alpha);
        cairo_pattern_add_color_stop_rgba(blend, 1, to.red, to.green, to.blue, to.alpha);
        cairo_set_source(pen, blend);
        cairo_paint(pen);
        // The pen holds its own reference to the blend as its source, so giving up this one is
        // right and keeps it from leaking.
        cairo_pattern_destroy(blend);
    }

    Image image;
    cairo_surface_t* surface;
    cairo_t* pen;
};

namespace {

// Bold, Plain and Slanted share the default family; the weight is chosen in Letters, and the slant
// is added in Canvas::text.
const char* familyOf(Face face) {
    switch (face) {
    case Face::Serif: return "DejaVu Serif";
    case Face::Mono: return "DejaVu Sans Mono";
    default: return "Play";
    }
}

/// The shapes of a line of text. They are laid out large, which keeps the font's hinting out of them, and on a
/// surface without edges, because Cairo drops letters that lie far outside one.
struct Letters {
    Letters(const std::string& words, Face face) {
        constexpr double layoutSize = 200;
        cairo_surface_t* endless = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
        cairo_t* pen = cairo_create(endless);
        cairo_select_font_face(pen, familyOf(face), CAIRO_FONT_SLANT_NORMAL,
                               face == Face::Plain ? CAIRO_FONT_WEIGHT_NORMAL : CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(pen, layoutSize);
        cairo_text_extents_t capital;
        cairo_text_extents(pen, "H", &capital);
        capitalHeight = capital.height;
        cairo_move_to(pen, 0, 0);
        cairo_text_path(pen, words.c_str());
        // The pen stops where a next letter would start, so the width counts spaces at the end
        // too. Empty text gives 0.
        cairo_get_current_point(pen, &width, nullptr);
        path.reset(cairo_copy_path(pen));
        cairo_destroy(pen);
        cairo_surface_destroy(endless);
    }

    std::unique_ptr<cairo_path_t, void (*)(cairo_path_t*)> path{nullptr, cairo_path_destroy};
    double width = 0, capitalHeight = 0;
};

// Gives the longer side the wanted pixels and keeps the proportions: 4 by 1 units at 384 pixels
// become 384 by 96. Very thin canvases still get 2 pixels across.
Image blank(Vec2 size, int pixels) {
    const Vec2 extent = size * (pixels / std::max(size.x, size.y));
    return {std::max(2, static_cast<int>(std::lround(extent.x))), std::max(2, static_cast<int>(std::lround(extent.y)))};
}

} // namespace

Canvas::Canvas(double width, double height, int pixels)
    : size_(width, height), sheet_(std::make_shared<Sheet>(blank(size_, pixels), size_)) {}

// The height follows from the picture's proportions, so that units stay square: 200 by 100 pixels
// at a width of 4 are 2 units high.
Canvas::Canvas(const Image& image, double width)
    : size_(width, width * image.height / image.width), sheet_(std::make_shared<Sheet>(image, size_)) {}

// Copies of a canvas share their sheet until one of them is drawn on.
Canvas::Sheet& Canvas::sheet() {
    // Copies the pixels into a new sheet with a new pen, so a pen fetched before this call may
    // belong to the shared sheet.
    if (sheet_.use_count() > 1) {
        sheet_ = std::make_shared<Sheet>(sheet_->image, size_);
    }
    return *sheet_;
}

// Leaves the path on the pen for the caller to fill or stroke, which also clears it. The first
// cairo_line_to acts as a move only because the path is empty by then.
void Canvas::trace(const Outline& outline, Ends ends, Colour colour) {
    sheet().dip(colour);
    for (const Vec2 point : outline) {
        cairo_line_to(sheet_->pen, point.x, point.y);
    }
    if (ends == Ends::Closed) {
        cairo_close_path(sheet_->pen);
    }
}

Canvas& Canvas::fill(Colour colour) {
    return box({0, 0}, size_, colour);
}

Canvas& Canvas::gradient(Colour top, Colour bottom) {
    sheet().wash(cairo_pattern_create_linear(0, 0, 0, size_.y), top, bottom);
    return *this;
}

Canvas& Canvas::box(Vec2 corner, Vec2 size, Colour colour, double rounding) {
    return polygon(rectangle(size, rounding, corner + size / 2), colour);
}

// The stroke is centred on the outline, so half the thickness lies outside the given size.
Canvas& Canvas::frame(Vec2 corner, Vec2 size, double thickness, Colour colour, double rounding) {
    return line(rectangle(size, rounding, corner + size / 2), thickness, colour, Ends::Closed);
}

Canvas& Canvas::disc(Vec2 centre, double radius, Colour colour) {
    return polygon(circle(radius, centre, 64), colour);
}

Canvas& Canvas::oval(Vec2 centre, Vec2 radii, Colour colour, double angle) {
    Outline outline = circle(1, {}, 64);
    for (Vec2& point : outline) {
        point = centre + polar(point.x * radii.x, angle) + polar(point.y * radii.y, angle + 90);
    }
    return polygon(outline, colour);
}

Canvas& Canvas::ring(Vec2 centre, double radius, double thickness, Colour colour) {
    return line(circle(radius, centre, 64), thickness, colour, Ends::Closed);
}

Canvas& Canvas::spray(Vec2 centre, double radius, Colour colour) {
    // Unclipped, every puff would be worked out for the whole sheet.
    cairo_t* pen = sheet().pen;
    cairo_save(pen);
    cairo_rectangle(pen, centre.x - radius, centre.y - radius, 2 * radius, 2 * radius);
    cairo_clip(pen);
    // Beyond the rim the blend goes on with its last colour, which has opacity 0, so the corners
    // of the clipped square stay as they were.
    sheet_->wash(cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius), colour,
                 colour.opacity(0));
    cairo_restore(pen);
    return *this;
}

Canvas& Canvas::polygon(const Outline& outline, Colour colour) {
    trace(outline, Ends::Closed, colour);
    cairo_fill(sheet_->pen);
    return *this;
}

Canvas& Canvas::line(const Outline& outline, double thickness, Colour colour, Ends ends) {
    trace(outline, ends, colour);
    cairo_set_line_width(sheet_->pen, thickness);
    cairo_stroke(sheet_->pen);
    return *this;
}

Canvas& Canvas::text(const std::string& words, Vec2 position, double height, Colour colour, const Lettering& style) {
    const Letters letters(words, style.face);
    cairo_t* pen = sheet().pen;
    // A scale of 0 would put the pen into an error state, after which Cairo draws nothing more.
    const double scale = std::max(height / letters.capitalHeight, 1e-9);
    // y runs down, so -0.25 moves a point 4 units above the baseline 1 unit to the right.
    const cairo_matrix_t lean{1, 0, style.face == Face::Slanted ? -0.25 : 0, 1, 0, 0};
    cairo_save(pen);
    cairo_translate(pen, position.x, position.y);
    cairo_rotate(pen, radians(style.angle));
    cairo_transform(pen, &lean);
    // Only the width is squeezed. Letters 1000 wide at a scale of 0.1 would take 100 units; with a
    // limit of 50 they get 0.05 across and keep 0.1 upwards.
    cairo_scale(pen, std::min(scale, style.width / std::max(letters.width, 1.0)), scale);
    // Relies on the order of Align: Left, Centre and Right count as 0, 1 and 2, and shift the text
    // by none, half or all of its width.
    cairo_translate(pen, -letters.width * static_cast<int>(style.align) / 2, letters.capitalHeight / 2);
    cairo_append_path(pen, letters.path.get());
    // The path keeps its place after this, while the edge is stroked in canvas units, not in those
    // of the squeezed letters.
    cairo_restore(pen);

    if (style.edge > 0) {
        sheet_->dip(style.edgeColour);
        // Half of the stroke falls inside the letters and is covered by the fill that follows,
        // which leaves the edge at its asked width outside.
        cairo_set_line_width(pen, 2 * style.edge);
        cairo_stroke_preserve(pen);
    }
    sheet_->dip(colour);
    cairo_fill(pen);
    return *this;
}

Canvas& Canvas::draw(const Canvas& other, Vec2 corner, Vec2 size) {
    // Parting from a shared sheet first means that a copy of this canvas can be drawn onto it with
    // its pixels unchanged.
    cairo_t* pen = sheet().pen;
    cairo_save(pen);
    cairo_translate(pen, corner.x, corner.y);
    cairo_scale(pen, size.x / other.sheet_->image.width, size.y / other.sheet_->image.height);
    cairo_set_source_surface(pen, other.sheet_->surface, 0, 0);
    // Without this, samples past the picture's border would be transparent and its edges would
    // fade when it is scaled.
    cairo_pattern_set_extend(cairo_get_source(pen), CAIRO_EXTEND_PAD);
    cairo_rectangle(pen, 0, 0, other.sheet_->image.width, other.sheet_->image.height);
    cairo_fill(pen);
    cairo_restore(pen);
    return *this;
}

Canvas& Canvas::weather(double share, int seed) {
    Image& image = sheet().image;
    const double frequency = 9.0 / std::max(image.width, image.height);
    // Noise above the threshold is flaked off, so a larger share lowers it: 0 gives 0.75, 0.25
    // gives about 0.19 and 1 gives -0.375.
    const double threshold = mix(0.75, -0.75, std::sqrt(share) * 0.75);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const double wear = layeredNoise({x * frequency, y * frequency, seed % 97 * 1.37});
            const double kept = smoothstep(threshold + 0.04, threshold - 0.04, wear);
            // Colours are stored multiplied by alpha, so all four channels must shrink together.
            for (const auto channel : {&Pixel::blue, &Pixel::green, &Pixel::red, &Pixel::alpha}) {
                image.at(x, y).*channel = static_cast<std::uint8_t>(image.at(x, y).*channel * kept);
            }
        }
    }
    // The pixels were changed without Cairo's knowledge, so it has to be told before the surface
    // is used again.
    cairo_surface_mark_dirty(sheet_->surface);
    return *this;
}

Image Canvas::image() const {
    return sheet_->image;
}

std::shared_ptr<const Texture> Canvas::texture() const {
    return std::make_shared<Texture>(image());
}

} // namespace painter
