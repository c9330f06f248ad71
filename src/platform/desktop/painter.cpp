/*
 * Draws one frame of the stage by turning its draw list into canvas calls. `paint` brings the
 * transforms and clips into pixels, has the pictures decoded, and then hands the items in sight to
 * an ItemPainter, which chooses by the type of content. Plain boxes are filled directly, while
 * rounded shapes and text are rendered into bitmaps that share one cache with the pictures.
 * Decoding must come before painting, because the ItemPainter only looks pictures up.
 */
#include "platform/desktop/painter.h"

#include "platform/desktop/cairo_support.h"
#include "platform/desktop/canvas.h"
#include "platform/desktop/typesetter.h"
#include "platform/draw_list.h"
#include "platform/node.h"

#include <fmt/core.h>

#include <numbers>

namespace platform {
namespace {

/// Room for the interface, the view, and the two or three views before it.
constexpr std::size_t cacheBudget = std::size_t{18} << 20U;
/// A text is rendered in bands of this many pixel rows, so that a long page costs only what is in sight.
constexpr int textBandHeight = 256;
constexpr float widestBitmap = 8192;
constexpr Color missingPictureColor{0.09F, 0.1F, 0.11F};

/// Maps the unit square to a box.
Transform placeOf(Rect box) {
    return {box.width, 0, 0, box.height, box.x, box.y};
}

// Rounds the edges and not the size, so boxes that share an edge still share it. With x 10.4 and
// width 10.2, the edges 10.4 and 20.6 become 10 and 21, and a neighbour that starts at 20.6 starts
// at 21 too. A box thinner than a pixel can end up with no width.
Rect roundedToPixels(Rect box) {
    const float left = std::floor(box.x + 0.5F);
    const float top = std::floor(box.y + 0.5F);
    return {left, top, std::floor(box.right() + 0.5F) - left, std::floor(box.bottom() + 0.5F) - top};
}

/// Upright boxes get whole pixels: that keeps them sharp, leaves no seam between neighbours, and is quicker.
Transform snappedPlace(const Transform& toPixels, Rect box) {
    return toPixels.isUpright() ? placeOf(roundedToPixels(toPixels.apply(box))) : toPixels * placeOf(box);
}

Transform placeOf(const Sprite& sprite) {
    return Transform::placing({0.5F, 0.5F}, sprite.position, {sprite.size.width, sprite.size.height}, sprite.rotation);
}

PictureRequest requestFor(const PictureContent& picture, const DrawItem& item) {
    const Size size = item.node->size;
    // The larger ratio counts, so a picture squeezed in one direction keeps enough pixels for the
    // other: a frame of 200 by 100 in a box of 100 by 100 gives 1 and not 0.5.
    const float stretch = std::max(size.width / picture.frame.width, size.height / picture.frame.height);
    return {picture.file.get(), item.transform.magnification() * stretch};
}

// Sprites change their size all the time, so each is kept in one size only.
PictureRequest requestFor(const Sprite& sprite) {
    return {.file = sprite.picture.get(), .tint = sprite.tint};
}

std::vector<PictureRequest> requestsFor(const std::vector<DrawItem>& items) {
    std::vector<PictureRequest> requests;
    for (const DrawItem& item : items) {
        if (const auto* picture = std::get_if<PictureContent>(&item.node->content))
            requests.push_back(requestFor(*picture, item));
        if (const auto* batch = std::get_if<SpritesContent>(&item.node->content)) {
            for (const Sprite& sprite : batch->sprites)
                requests.push_back(requestFor(sprite));
        }
    }
    std::erase_if(requests, [](const PictureRequest& request) { return !request.file; });
    return requests;
}

std::string keyOf(Color color) {
    return fmt::format("{} {} {} {}", color.red, color.green, color.blue, color.alpha);
}

void drawRoundedBox(cairo_t* context, Size size, const ShapeContent& shape) {
    constexpr double quarter = std::numbers::pi / 2;
    // A radius beyond half the shorter side would make the arcs overlap: a box of 100 by 40 with a
    // radius of 30 gets 20.
    const double radius = std::min({shape.cornerRadius, size.width / 2, size.height / 2});
    cairo_arc(context, size.width - radius, size.height - radius, radius, 0, quarter);
    cairo_arc(context, radius, size.height - radius, radius, quarter, 2 * quarter);
    cairo_arc(context, radius, radius, radius, 2 * quarter, 3 * quarter);
    cairo_arc(context, size.width - radius, radius, radius, 3 * quarter, 4 * quarter);
    cairo_close_path(context);
    setSourceColor(context, shape.fill);
    cairo_fill_preserve(context);
    setSourceColor(context, shape.stroke.color);
    cairo_set_line_width(context, shape.stroke.width);
    cairo_stroke(context);
}

/// Paints one item, whose transform and clip are already in pixels.
class ItemPainter {
public:
    ItemPainter(Canvas& canvas, BitmapCache& cache, PictureLibrary& pictures, Typesetter& typesetter,
                const DrawItem& item)
        : ItemPainter(canvas, cache, pictures, typesetter, item, item.node->size) {}

    void operator()(const GroupContent&) {}

    void operator()(const ShapeContent& shape) {
        if (shape.cornerRadius > 0) {
            paintRounded(shape);
            return;
        }
        fill(item_.node->box(), shape.fill);
        // The strips lie centred on the edges and meet without overlapping, or a translucent
        // stroke would be darker in the corners. For a box of 100 by 50 and a line of 4, the level
        // strips are 104 wide, and the upright ones run from 2 to 48.
        if (const float line = shape.stroke.width; line > 0) {
            for (const float y : {0.F, size_.height})
                fill({-line / 2, y - line / 2, size_.width + line, line}, shape.stroke.color);
            for (const float x : {0.F, size_.width})
                fill({x - line / 2, line / 2, line, size_.height - line}, shape.stroke.color);
        }
    }

    void operator()(const PictureContent& picture) {
        // Without a bitmap the picture missed the deadline, and nothing is drawn in this frame.
        // Only a missing file or a bitmap without pixels gets the plain box.
        Bitmap* bitmap = picture.file ? pictures_.find(requestFor(picture, item_)) : nullptr;
        if (!picture.file || (bitmap && bitmap->pixels.empty())) {
            fill(item_.node->box(), missingPictureColor);
        } else if (bitmap) {
            // The frame counts in pixels of the file, but the bitmap may have been halved. For a
            // file 800 wide that is kept 200 wide, `xx` is 0.25, and a frame that starts at 400
            // starts at 100.
            const Transform toBitmap{.xx = bitmap->area().width / picture.file->size.width,
                                     .yy = bitmap->area().height / picture.file->size.height};
            canvas_.draw(snappedPlace(item_.transform, item_.node->box()), *bitmap,
                         toBitmap.apply(picture.frame).intersection(bitmap->area()), item_.alpha, Blend::normal);
        }
    }

    void operator()(const SpritesContent& batch) {
        for (const Sprite& sprite : batch.sprites) {
            Bitmap* bitmap = sprite.picture ? pictures_.find(requestFor(sprite)) : nullptr;
            // The bitmap is tinted already, but without the alpha of the tint, which comes in
            // here.
            if (bitmap && !bitmap->pixels.empty())
                canvas_.draw(item_.transform * placeOf(sprite), *bitmap, bitmap->area(),
                             item_.alpha * sprite.tint.alpha, sprite.blend);
        }
    }

    void operator()(const TextContent& text) {
        if (text.options.verticalAlign == VerticalAlign::middle && text.options.height > 0)
            paintInTheMiddle(text);
        else
            paintText(text.options, text.language);
    }

private:
    /// Paints an item as if it were only `size` large, as a part of what it shows.
    ItemPainter(Canvas& canvas, BitmapCache& cache, PictureLibrary& pictures, Typesetter& typesetter,
                const DrawItem& item, Size size)
        : canvas_(canvas), cache_(cache), pictures_(pictures), typesetter_(typesetter), item_(item), size_(size),
          magnification_(item.transform.magnification()) {}

    // The lines are painted as a text of their own height would be in the middle of the box, on the same pixels.
    void paintInTheMiddle(const TextContent& text) {
        TextOptions lines = text.options;
        lines.height = 0;
        lines.verticalAlign = VerticalAlign::top;
        const float linesHeight = typesetter_.measure(lines, text.language).height;
        DrawItem middle = item_;
        middle.transform = item_.transform * Transform{.y = (size_.height - linesHeight) / 2};
        if (linesHeight > size_.height) {
            // The clip is narrowed in the item too, because `paintText` picks its bands by it. On
            // the canvas it holds until `paint` sets the next item's clip.
            middle.clip = middle.clip.intersection(roundedToPixels(item_.transform.apply(item_.node->box())));
            canvas_.clipTo(middle.clip);
        }
        ItemPainter(canvas_, cache_, pictures_, typesetter_, middle, {size_.width, linesHeight})
            .paintText(lines, text.language);
    }

    void paintText(const TextOptions& options, const std::string& language) {
        // Accents and slanted strokes reach out of the box.
        const Rect whole = pixelsAround(options.size / 4);
        const Rect inSight = bitmapToPixels().inverse().apply(item_.clip).intersection(whole);
        if (inSight.isEmpty())
            return;

        const std::string key =
            fmt::format("text {} {} {} {} {} {} {} {}", language, options.font, options.size, options.width,
                        options.height, static_cast<int>(options.align), keyOf(options.color), options.text);
        // Bands are counted from the top of the margin and not from the clip, so scrolling finds
        // the same ones again. With `whole.y` at -5, a stretch from 300 to 600 needs the bands 1
        // and 2.
        const auto bandAt = [&](float y) { return static_cast<int>((y - whole.y) / textBandHeight); };
        for (int index = bandAt(inSight.y); index <= bandAt(inSight.bottom()); ++index) {
            const Rect band{whole.x, whole.y + static_cast<float>(index * textBandHeight), whole.width, textBandHeight};
            paintRendered(key, band.intersection(whole), [&](Bitmap& bitmap, Point origin) {
                typesetter_.draw(options, language, magnification_, origin, bitmap);
            });
        }
    }

    void fill(Rect box, Color color) {
        color.alpha *= item_.alpha;
        canvas_.fill(snappedPlace(item_.transform, box), color);
    }

    void paintRounded(const ShapeContent& shape) {
        const std::string key = fmt::format("shape {} {} {} {} {} {}", size_.width, size_.height, shape.cornerRadius,
                                            keyOf(shape.fill), shape.stroke.width, keyOf(shape.stroke.color));
        paintRendered(key, pixelsAround(shape.stroke.width / 2), [&](Bitmap& bitmap, Point origin) {
            const CairoContext context = cairoContextOn(bitmap);
            // The origin is in pixels of the bitmap, so it must be set before the scale.
            cairo_translate(context.get(), origin.x, origin.y);
            cairo_scale(context.get(), magnification_, magnification_);
            drawRoundedBox(context.get(), size_, shape);
        });
    }

    /// The item's box with a margin, in whole screen pixels from its top left corner.
    Rect pixelsAround(float margin) const {
        // A box of 50 by 20 with a margin of 3, magnified 1.5 times, gets an edge of 5 and a size
        // of 85 by 40. What goes beyond the widest bitmap is cut off on the right.
        const float edge = std::ceil(margin * magnification_);
        return {-edge, -edge, std::min(std::ceil(size_.width * magnification_) + 2 * edge, widestBitmap),
                std::ceil(size_.height * magnification_) + 2 * edge};
    }

    // The bitmap is rendered with the magnification in it, so that is divided out here, and only a
    // turn or an uneven stretch remains. The position is rounded to let the pixels of an upright
    // bitmap fall on those of the screen: a scale of 2 at x 10.3 becomes a scale of 1 at x 10.
    Transform bitmapToPixels() const {
        const Transform& item = item_.transform;
        return {item.xx / magnification_, item.yx / magnification_, item.xy / magnification_,
                item.yy / magnification_, std::round(item.x),       std::round(item.y)};
    }

    /// Shows a part of the item that `render` draws at the screen's own resolution, once.
    void paintRendered(const std::string& key, Rect part, const auto& render) {
        if (part.isEmpty())
            return;
        // `part.y` tells the bands of one text apart, and a new magnification makes a new bitmap
        // instead of stretching the old one.
        const std::string partKey = fmt::format("{} {} {}", magnification_, part.y, key);
        Bitmap* bitmap = cache_.find(partKey);
        if (!bitmap) {
            bitmap = &cache_.insert(partKey, {static_cast<int>(part.width), static_cast<int>(part.height)});
            // The origin is where the item's corner lies in this bitmap. For a band that starts at
            // 251 it is at -251, so the rows above fall outside.
            render(*bitmap, Point{-part.x, -part.y});
        }
        canvas_.draw(bitmapToPixels() * placeOf(part), *bitmap, bitmap->area(), item_.alpha, Blend::normal);
    }

    Canvas& canvas_;
    BitmapCache& cache_;
    PictureLibrary& pictures_;
    Typesetter& typesetter_;
    const DrawItem& item_;
    Size size_;
    float magnification_;
};

} // namespace

Painter::Painter(const Stage& stage, Typesetter& typesetter, Log& log)
    : stage_(stage), typesetter_(typesetter), cache_(cacheBudget), pictures_(cache_, log) {}

Painted Painter::paint(Canvas& canvas, const Transform& stageToPixels, PictureLibrary::Deadline deadline) {
    std::vector<DrawItem> items = drawList(stage_);
    for (DrawItem& item : items) {
        item.transform = stageToPixels * item.transform;
        // Clips are rounded in the same way as boxes, so a box that fills its clip ends on the
        // same pixel.
        item.clip = roundedToPixels(stageToPixels.apply(item.clip));
    }
    const bool hasAllPictures = pictures_.prepare(requestsFor(items), deadline);

    canvas.clear();
    for (const DrawItem& item : items) {
        if (item.clip.isEmpty())
            continue;
        canvas.clipTo(item.clip);
        std::visit(ItemPainter(canvas, cache_, pictures_, typesetter_, item), item.node->content);
    }
    cache_.endFrame();
    return hasAllPictures ? Painted::wholly : Painted::partly;
}

} // namespace platform
