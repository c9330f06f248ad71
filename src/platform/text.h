#pragma once

#include "platform/geometry.h"

#include <string>
#include <string_view>

namespace platform {

enum class Align { left, center, right };
/// Where the lines lie in a box that is higher than they are.
enum class VerticalAlign { top, middle };

/// The name under which every platform knows the game's own font begins with this.
inline constexpr std::string_view gameFontName = "Prime";

struct TextOptions {
    std::string text;
    /// Empty for the system font. On a desktop that is the game's face too, so that what fits here fits everywhere.
    std::string font;
    float size = 24;
    /// The width to wrap to, and of the object. With 0 the object is as wide as its longest line.
    float width = 0;
    /// What does not fit is cut off. With 0 the object is as high as its lines.
    float height = 0;
    Align align = Align::left;
    VerticalAlign verticalAlign = VerticalAlign::top;
    Color color;

    bool operator==(const TextOptions&) const = default;
};

/// Knows how much room a text takes.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;

    /// The size of the lines themselves after wrapping, whatever box the options ask for. The language ("ja")
    /// decides where lines may break and which forms the glyphs take.
    virtual Size measure(const TextOptions& options, std::string_view language) = 0;
};

} // namespace platform
