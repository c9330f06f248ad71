/*
 * Paints the stage through one painter, either into the window under a time limit for decoding or
 * into a bitmap that is saved as a JPEG. The result of draw() tells the main loop whether to paint
 * again.
 */
#include "platform/desktop/desktop_screen.h"

#include "platform/desktop/software_canvas.h"

namespace platform {
namespace {

constexpr std::chrono::milliseconds decodingTimePerFrame{35};

} // namespace

Painted DesktopScreen::draw() {
    Painted painted = Painted::wholly;
    window_.present([&](Canvas& canvas) {
        painted =
            painter_.paint(canvas, window_.stageToPixels(), std::chrono::steady_clock::now() + decodingTimePerFrame);
    });
    return painted;
}

bool DesktopScreen::capture(const std::filesystem::path& file) {
    const float scale = window_.stageToPixels().magnification();
    Bitmap snapshot(static_cast<int>(std::lround(contentSize.width * scale)),
                    static_cast<int>(std::lround(contentSize.height * scale)));
    SoftwareCanvas canvas(snapshot.pixels.data(), snapshot.width, snapshot.height, snapshot.pitch());
    painter_.paint(canvas, {.xx = scale, .yy = scale});

    // Written beside the target and then renamed, so a failed save leaves an earlier picture
    // untouched and no half-written one under its name.
    const std::filesystem::path draft = file.string() + ".part";
    std::error_code error;
    if (saveJpeg(snapshot, draft)) {
        std::filesystem::rename(draft, file, error);
        if (!error)
            return true;
    }
    std::filesystem::remove(draft, error);
    return false;
}

} // namespace platform
