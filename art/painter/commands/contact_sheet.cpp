/*
 * Lays frames out in a grid, each under its label, then writes the sheet as a preview and prints
 * its path. Cell size comes from the first frame, so the others must be equally large.
 */
#include "commands/contact_sheet.h"

#include "model/canvas.h"
#include "render/image_file.h"

#include <fmt/core.h>

#include <stdexcept>

namespace painter {

int sheetColumns(std::size_t frames) {
    // Roughly square, but never wider than six: 7 frames give 3 columns, and 50 give 6.
    return std::min(6, static_cast<int>(std::ceil(std::sqrt(frames))));
}

void showSheet(const std::vector<Frame>& frames, const std::string& name, const Arguments& arguments) {
    constexpr int labelHeight = 22;
    constexpr int gap = 4;
    // This has to come first: no frames would mean no columns, by which the row count is divided,
    // and there would be no first frame to measure.
    if (frames.empty()) {
        throw std::runtime_error("there is nothing of that name to show");
    }
    const int columns = sheetColumns(frames.size());
    const int rows = (static_cast<int>(frames.size()) + columns - 1) / columns;
    const Vec2 size{frames[0].image.width, frames[0].image.height};
    const Vec2 pitch = size + Vec2{gap, labelHeight};
    // The last column needs no gap after it.
    const Image blank(columns * static_cast<int>(pitch.x) - gap, rows * static_cast<int>(pitch.y));
    Canvas sheet(blank, blank.width);
    sheet.fill(palette::black);
    for (int index = 0; index < std::ssize(frames); ++index) {
        const Vec2 corner{index % columns * pitch.x, index / columns * pitch.y + labelHeight};
        sheet.text(frames[index].label, corner + Vec2{gap, -labelHeight / 2}, 11, palette::white,
                   {.align = Align::Left, .width = size.x - gap});
        sheet.box(corner, size, 0x77808a).draw(Canvas(frames[index].image, 1), corner, size);
    }
    showPicture(sheet.image(), name, arguments);
}

void showPicture(const Image& image, const std::string& name, const Arguments& arguments) {
    const std::filesystem::path path = arguments.previewPath(name);
    writeImage(image, path, 92);
    fmt::print("{}\n", path.string());
}

} // namespace painter
