/*
 * Turns text options into a Pango layout, then measures, inspects or paints it. The queries and
 * draw() all go through Layout::of(), which rebuilds the layout only when the options or the
 * language differ from those of the last call, so measuring a text and then drawing it sets it up
 * once. The layout is made at magnification 1, and draw() enlarges it through Cairo alone, which
 * is why line breaks do not depend on the magnification.
 */
#include "platform/desktop/typesetter.h"

#include "platform/desktop/cairo_support.h"

#include <pango/pangocairo.h>

#include <algorithm>

namespace platform {
namespace {

/// The same for every script: the fallback font's own tall lines would burst boxes that were sized for the others.
constexpr float lineSpacing = 1.2F;
// Sizes also come from downloaded news.
constexpr float largestFont = 400;
// Pango counts in 1024ths of a unit, held in an int, and 8192 * 1024 = 8388608 fits easily.
constexpr float widestLine = 8192;

// Pango tries the families in order, so the CJK font only fills in what the first one lacks. An
// empty font with "ko" gives "Play,Noto Sans CJK KR"; any language but "ko" gets the JP variant.
std::string familiesFor(std::string_view font, std::string_view language) {
    const bool isGameFace = font.empty() || font.starts_with(gameFontName);
    return std::string(isGameFace ? "Play" : font) + (language == "ko" ? ",Noto Sans CJK KR" : ",Noto Sans CJK JP");
}

PangoAlignment alignmentFor(Align align) {
    if (align == Align::center)
        return PANGO_ALIGN_CENTER;
    return align == Align::right ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT;
}

/// Korean may break between any two syllables, but reads far better broken at its spaces.
void keepWordsWhole(PangoAttrList* attributes, std::string_view text) {
    // Attribute ranges are byte offsets with the end excluded: "ab cd" gives 0 to 2 and 3 to 5.
    // Two separators in a row make an empty range, which is skipped. After the last word `end` is
    // the text's size, so the next start ends the loop.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        if (end > start) {
            PangoAttribute* word = pango_attr_allow_breaks_new(FALSE);
            word->start_index = start;
            word->end_index = end;
            // The list takes ownership of the attribute, so it is not freed here.
            pango_attr_list_insert(attributes, word);
        }
        start = end + 1;
    }
}

} // namespace

/// One Pango layout, which keeps its work for as long as it is asked about the same text.
class Typesetter::Layout {
public:
    Layout() {
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        // Hinting and rounding would fit glyph widths to the pixels of one size, and the widths
        // would no longer scale evenly with the magnification.
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context_.get(), options.get());
        pango_context_set_round_glyph_positions(context_.get(), FALSE);
        pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD_CHAR);
    }

    // The layout stays owned by this object, and the next call with other options or another
    // language changes it in place.
    PangoLayout* of(const TextOptions& options, std::string_view language) {
        if (options != options_ || language != language_) {
            options_ = options;
            language_ = language;
            set();
        }
        return layout_.get();
    }

private:
    void set() {
        // Keeps the size from 1 to 400: 0 becomes 1 and 1000 becomes 400. NaN fails the comparison
        // and becomes 1 as well.
        const float size = options_.size > 1 ? std::min(options_.size, largestFont) : 1;
        const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
        pango_font_description_set_family(font.get(), familiesFor(options_.font, language_).c_str());
        pango_font_description_set_absolute_size(font.get(), size * PANGO_SCALE);

        // Pango expects valid UTF-8. The word ranges must be computed from this repaired copy,
        // because a repair can change the length and so shift the byte offsets.
        const Owned<char, g_free> text(g_utf8_make_valid(options_.text.c_str(), -1));
        const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
        pango_attr_list_insert(attributes.get(),
                               pango_attr_line_height_new_absolute(pango_units_from_double(size * lineSpacing)));
        if (language_ == "ko")
            keepWordsWhole(attributes.get(), text.get());

        pango_context_set_language(context_.get(), pango_language_from_string(language_.c_str()));
        pango_layout_set_font_description(layout_.get(), font.get());
        pango_layout_set_text(layout_.get(), text.get(), -1);
        pango_layout_set_attributes(layout_.get(), attributes.get());
        pango_layout_set_alignment(layout_.get(), alignmentFor(options_.align));
        // A width of -1 turns wrapping off, so only line breaks in the text itself start new
        // lines.
        pango_layout_set_width(layout_.get(),
                               options_.width > 0 ? pango_units_from_double(std::min(options_.width, widestLine)) : -1);
    }

    // The order of these three matters: the context is created from the font map and the layout
    // from the context.
    Owned<PangoFontMap, g_object_unref> fonts_{pango_cairo_font_map_new()};
    Owned<PangoContext, g_object_unref> context_{pango_font_map_create_context(fonts_.get())};
    Owned<PangoLayout, g_object_unref> layout_{pango_layout_new(context_.get())};
    TextOptions options_;
    std::string language_;
};

Typesetter::Typesetter() : layout_(std::make_unique<Layout>()) {}

// Defined here because Layout is incomplete in the header, and the unique_ptr needs the whole type
// to delete it.
Typesetter::~Typesetter() = default;

Size Typesetter::measure(const TextOptions& options, std::string_view language) {
    PangoRectangle lines;
    // Asks for the logical rectangle, which includes line height and spacing, and not for the ink.
    // A height of 24576 Pango units comes back as 24.
    pango_layout_get_extents(layout_->of(options, language), nullptr, &lines);
    return {static_cast<float>(lines.width) / PANGO_SCALE, static_cast<float>(lines.height) / PANGO_SCALE};
}

int Typesetter::countLines(const TextOptions& options, std::string_view language) {
    return pango_layout_get_line_count(layout_->of(options, language));
}

int Typesetter::countMissingGlyphs(const TextOptions& options, std::string_view language) {
    return pango_layout_get_unknown_glyphs_count(layout_->of(options, language));
}

std::set<std::string> Typesetter::familiesUsed(const TextOptions& options, std::string_view language) {
    std::set<std::string> families;
    const Owned<PangoLayoutIter, pango_layout_iter_free> runs(pango_layout_get_iter(layout_->of(options, language)));
    do {
        const PangoGlyphItem* run = pango_layout_iter_get_run_readonly(runs.get());
        // `continue` in a do-while still evaluates the condition, so the iterator moves on. An
        // empty text has just this null run and gives an empty set.
        if (run == nullptr)
            continue; // the end of a line
        const Owned<PangoFontDescription, pango_font_description_free> font(
            pango_font_describe(run->item->analysis.font));
        families.emplace(pango_font_description_get_family(font.get()));
    } while (pango_layout_iter_next_run(runs.get()) != FALSE);
    return families;
}

void Typesetter::draw(const TextOptions& options, std::string_view language, float magnification, Point origin,
                      Bitmap& target) {
    const CairoContext context = cairoContextOn(target);
    // Moving before scaling keeps the origin in pixels: with origin 100 and magnification 2, a
    // point at 10 in the text lands on 120.
    cairo_translate(context.get(), origin.x, origin.y);
    cairo_scale(context.get(), magnification, magnification);
    if (options.height > 0) {
        // The height counts in unmagnified units, since the scale is already set. The rectangle
        // reaches far to both sides so that only what lies above or below the box is cut.
        cairo_rectangle(context.get(), -widestLine, 0, 2 * widestLine, options.height);
        cairo_clip(context.get());
    }
    setSourceColor(context.get(), options.color);
    pango_cairo_show_layout(context.get(), layout_->of(options, language));
}

} // namespace platform
