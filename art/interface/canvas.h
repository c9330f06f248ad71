#pragma once

#include "interface/paint.h"
#include "interface/shapes.h"

#include <functional>
#include <memory>

namespace flat_art {

/// Where a drawing's origin goes, and how it is sized and turned (clockwise) about it.
struct Placement {
    Point at;
    double scale = 1;
    double degrees = 0;
    bool mirrored = false;
};

/// A picture being drawn, transparent at first. Outlines follow the current placement; blurs, bevels and shaders work
/// in pixels, so light comes from the upper left and grain keeps its size however a shape is placed.
class Canvas {
public:
    using Drawing = std::function<void()>;
    using Shader = std::function<Colour(double x, double y)>;

    Canvas(int width, int height);

    [[nodiscard]] Box bounds() const;
    [[nodiscard]] cairo_surface_t* surface() const { return surface_.get(); }
    [[nodiscard]] Canvas cropped(Box part) const;

    void fill(const Path& path, const Paint& paint);
    void stroke(const Path& path, const Paint& paint, double width);
    /// Fills a shape and draws the ink line around it.
    void inked(const Path& path, const Paint& paint, double lineWidth = 2);
    /// A thick stroke with an ink line on both sides.
    void tube(const Path& path, const Paint& paint, double width, double lineWidth = 2);
    void erase(const Path& path);
    void shade(const Path& path, const Shader& shader);
    /// Lights a shape's edge as if it were raised; a negative strength sinks it.
    void bevel(const Path& path, int width, double strength);

    void placed(Placement placement, const Drawing& drawing);
    /// Draws one half of something that is symmetrical about x = 0, and then its mirror image.
    void bothSides(const Drawing& drawing);
    void clipped(const Path& path, const Drawing& drawing);
    /// Draws over a blurred copy of the drawing's silhouette: a shadow or, in a light colour, a glow.
    void haloed(Colour colour, int blur, double drop, const Drawing& drawing);
    void blurred(const Path& path, const Paint& paint, int blur);

private:
    void trace(const Path& path);
    [[nodiscard]] Canvas emptyLayer() const;
    void paintThrough(const Canvas& stencil, const Paint& paint, double drop);

    std::shared_ptr<cairo_surface_t> surface_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

} // namespace flat_art
