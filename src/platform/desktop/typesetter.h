#pragma once

#include "platform/text.h"

#include <memory>
#include <set>
#include <string>

namespace platform {

struct Bitmap;

/// Shapes, wraps and draws text with the real fonts. It needs no window, so tests can ask it what fits. Lines break
/// at the same places at every magnification.
class Typesetter final : public TextMeasurer {
public:
    Typesetter();
    ~Typesetter() override;

    Size measure(const TextOptions& options, std::string_view language) override;
    int countLines(const TextOptions& options, std::string_view language);
    /// How many characters no installed font can show.
    int countMissingGlyphs(const TextOptions& options, std::string_view language);
    /// The families that the glyphs come from: a font that the system falls back on shows up here.
    std::set<std::string> familiesUsed(const TextOptions& options, std::string_view language);

    /// Draws the text magnified, with the top left corner of its box at the pixel `origin`.
    void draw(const TextOptions& options, std::string_view language, float magnification, Point origin, Bitmap& target);

private:
    class Layout;
    std::unique_ptr<Layout> layout_;
};

} // namespace platform
