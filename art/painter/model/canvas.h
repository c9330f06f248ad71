#pragma once

#include "model/colour.h"
#include "model/outline.h"

#include <cstdint>
#include <memory>
#include <string>

namespace painter {

class Texture;
struct Image;

enum class Face { Bold, Plain, Serif, Mono, Slanted };
enum class Align { Left, Centre, Right };

struct Lettering {
    Face face = Face::Bold;
    Align align = Align::Centre;
    /// Clockwise.
    double angle = 0;
    /// The text is squeezed if it would be wider than this.
    double width = 1e9;
    /// The width of a line around the letters, and its colour.
    double edge = 0;
    Colour edgeColour = palette::black;
};

/// A flat drawing for a sign, dial, label or screen. The units are the drawer's own; (0, 0) is the top left corner
/// and y runs down. It starts out transparent.
class Canvas {
public:
    /// `pixels` is the length of the longer side.
    Canvas(double width, double height, int pixels = 384);
    /// Carries on drawing on a finished picture, `width` units wide.
    Canvas(const Image&, double width);

    Canvas& fill(Colour);
    Canvas& gradient(Colour top, Colour bottom);
    Canvas& box(Vec2 corner, Vec2 size, Colour, double rounding = 0);
    Canvas& frame(Vec2 corner, Vec2 size, double thickness, Colour, double rounding = 0);
    Canvas& disc(Vec2 centre, double radius, Colour);
    Canvas& oval(Vec2 centre, Vec2 radii, Colour, double angle = 0);
    Canvas& ring(Vec2 centre, double radius, double thickness, Colour);
    /// A spot that fades out towards its rim, as from a spray can.
    Canvas& spray(Vec2 centre, double radius, Colour);
    Canvas& polygon(const Outline&, Colour);
    Canvas& line(const Outline&, double thickness, Colour, Ends = Ends::Open);
    /// `height` is that of a capital, and `position` is half way up it.
    Canvas& text(const std::string&, Vec2 position, double height, Colour, const Lettering& = {});
    Canvas& draw(const Canvas& other, Vec2 corner, Vec2 size);
    /// Flakes off about this share of what has been drawn.
    Canvas& weather(double share, int seed = 0);

    Vec2 size() const { return size_; }
    Image image() const;
    /// What has been drawn so far, ready to lie on a surface.
    std::shared_ptr<const Texture> texture() const;

private:
    struct Sheet;
    void trace(const Outline&, Ends, Colour);
    Sheet& sheet();

    Vec2 size_;
    std::shared_ptr<Sheet> sheet_;
};

} // namespace painter
