/*
 * Builds outlines as SVG path text, from plain lines up to gears and lettering. The shapes are put
 * together from step, which writes a command letter and one point; rectangles, ellipses and
 * circles go through rounded, which joins four quarter turns. For lettering, cairo lays out the
 * text and toPath turns its path into the same form.
 */
#include "interface/shapes.h"

#include <cairo.h>
#include <fmt/format.h>

#include <cmath>
#include <numbers>

namespace flat_art {
namespace {

/// How far short of a corner the handles of a quarter circle end, as a share of its radius.
constexpr double handleGap = 0.4477;

// The closing blank lets steps be appended to one another. A blank as the command adds a further
// point to the command before it, as the three points of C need.
Path step(char command, Point to) {
    return fmt::format("{} {:.3f} {:.3f} ", command, to.x, to.y);
}

Path quarterTurn(Point from, Point corner, Point to) {
    const auto handle = [&](Point end) {
        // For a radius of 10 the handle stops 4.477 short of the corner, so 5.523 from the curve's
        // end, which comes very close to a true circle.
        return Point{std::lerp(corner.x, end.x, handleGap), std::lerp(corner.y, end.y, handleGap)};
    };
    return step('L', from) + step('C', handle(from)) + step(' ', handle(to)) + step(' ', to);
}

Path rounded(Box box, double across, double down) {
    const double left = box.x, top = box.y, right = box.right(), bottom = box.bottom();
    // Goes clockwise from the top left. With radii of 0 the curves shrink to sharp corners; with
    // radii of half the sides the straight parts vanish and an ellipse is left. Larger radii would
    // make the outline cross itself.
    return step('M', {left + across, top}) + quarterTurn({right - across, top}, {right, top}, {right, top + down}) +
           quarterTurn({right, bottom - down}, {right, bottom}, {right - across, bottom}) +
           quarterTurn({left + across, bottom}, {left, bottom}, {left, bottom - down}) +
           quarterTurn({left, top + down}, {left, top}, {left + across, top}) + "Z ";
}

Path toPath(const cairo_path_t& source) {
    constexpr const char* commands = "MLCZ"; // In the order of cairo_path_data_type_t.
    Path path;
    // A header's length counts itself and its points, so this jumps from header to header; a
    // closing element has length 1 and adds no points.
    for (int index = 0; index < source.num_data; index += source.data[index].header.length) {
        const cairo_path_data_t* element = &source.data[index];
        path += commands[element->header.type];
        for (int point = 1; point < element->header.length; ++point)
            path += step(' ', {element[point].point.x, element[point].point.y});
    }
    return path;
}

} // namespace

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

Point polar(Point centre, double distance, double degrees) {
    return {centre.x + distance * std::cos(radians(degrees)), centre.y + distance * std::sin(radians(degrees))};
}

Box centred(Point centre, double width, double height) {
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

Path line(Point from, Point to) {
    return step('M', from) + step('L', to);
}

Path triangle(Point first, Point second, Point third) {
    return line(first, second) + step('L', third) + "Z ";
}

Path rectangle(Box box, double cornerRadius) {
    return rounded(box, cornerRadius, cornerRadius);
}

Path ellipse(Point centre, double radiusX, double radiusY) {
    return rounded(centred(centre, 2 * radiusX, 2 * radiusY), radiusX, radiusY);
}

Path circle(Point centre, double radius) {
    return ellipse(centre, radius, radius);
}

Path gear(Point centre, double radius, double toothDepth, int teeth) {
    const double pitch = 360.0 / teeth, root = radius - toothDepth;
    Path path;
    for (int tooth = 0; tooth < teeth; ++tooth) {
        const auto at = [&](double distance, double share) { return polar(centre, distance, (tooth + share) * pitch); };
        // Shares are parts of the pitch on either side of the tooth's middle. With 12 teeth the
        // pitch is 30 degrees, so the tip spans 5.7 degrees each way and the foot 9.6. `radius` is
        // measured to the tips.
        path += step(tooth == 0 ? 'M' : 'L', at(root, -0.32)) + step('L', at(radius, -0.19)) +
                step('L', at(radius, 0.19)) + step('L', at(root, 0.32));
    }
    return path + "Z ";
}

Path star(Point centre, double radius, double innerRadius, int points) {
    Path path;
    for (int corner = 0; corner < 2 * points; ++corner)
        path += step(corner == 0 ? 'M' : 'L',
                     polar(centre, corner % 2 == 0 ? radius : innerRadius, 180.0 * corner / points - 90));
    return path + "Z ";
}

Path rays(Point centre, double length, int count) {
    const double pitch = 360.0 / count;
    Path path;
    for (int ray = 0; ray < count; ++ray)
        path += triangle(centre, polar(centre, length, ray * pitch), polar(centre, length, (ray + 0.5) * pitch));
    return path;
}

Path lettering(const std::string& text, Point baseline, double size) {
    // Serves to measure and outline the text; without given extents it is unbounded, so long names
    // are not cut.
    cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
    cairo_t* context = cairo_create(surface);
    cairo_select_font_face(context, "Play", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(context, size);
    cairo_text_extents_t extents;
    cairo_text_extents(context, text.c_str(), &extents);
    // Centres the visible ink, not the advance width. With a bearing of 2, a width of 100 and a
    // baseline point at x 200, the text starts at 148 and its ink covers 150 to 250.
    cairo_move_to(context, baseline.x - extents.x_bearing - extents.width / 2, baseline.y);
    cairo_text_path(context, text.c_str());
    cairo_path_t* outline = cairo_copy_path(context);
    // Copies the outline into text first, as the cairo path, context and surface must be released
    // by hand afterwards.
    Path path = toPath(*outline);
    cairo_path_destroy(outline);
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    return path;
}

} // namespace flat_art
