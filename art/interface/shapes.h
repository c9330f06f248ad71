#pragma once

#include <string>

namespace flat_art {

/// An outline in the absolute commands M, L, Q, C and Z of SVG, with blanks between the numbers.
/// Being text, outlines are joined with `+`.
using Path = std::string;

struct Point {
    double x = 0;
    double y = 0;
};

struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    [[nodiscard]] double right() const { return x + width; }
    [[nodiscard]] double bottom() const { return y + height; }
    [[nodiscard]] Box inset(double by) const { return {x + by, y + by, width - 2 * by, height - 2 * by}; }
};

[[nodiscard]] double radians(double degrees);
/// The point at a distance from `centre`; angles run clockwise from three o'clock.
[[nodiscard]] Point polar(Point centre, double distance, double degrees);
[[nodiscard]] Box centred(Point centre, double width, double height);

[[nodiscard]] Path line(Point from, Point to);
[[nodiscard]] Path triangle(Point first, Point second, Point third);
[[nodiscard]] Path rectangle(Box box, double cornerRadius = 0);
[[nodiscard]] Path ellipse(Point centre, double radiusX, double radiusY);
[[nodiscard]] Path circle(Point centre, double radius);
[[nodiscard]] Path gear(Point centre, double radius, double toothDepth, int teeth);
[[nodiscard]] Path star(Point centre, double radius, double innerRadius, int points);
/// Wedges that fan out from `centre`, with gaps as wide as themselves.
[[nodiscard]] Path rays(Point centre, double length, int count);
/// The outline of a name in the game's bold face, centred on the point where its baseline lies.
[[nodiscard]] Path lettering(const std::string& text, Point baseline, double size);

} // namespace flat_art
