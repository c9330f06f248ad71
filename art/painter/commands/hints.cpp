/*
 * Makes the small picture of each hint from the layers already painted for its view. The layers
 * are stacked as they show in the hint's state, the hint's spot is ringed if it has one, and the
 * result is shrunk and saved. The views must therefore be painted before their hints.
 */
#include "commands/commands.h"
#include "commands/contact_sheet.h"
#include "layers/layer_files.h"
#include "model/canvas.h"
#include "render/image_file.h"
#include "staging/hint_pictures.h"

#include <fmt/core.h>

namespace painter {
namespace {

constexpr int hintWidth = 512;
constexpr int hintHeight = 288;

Image ringed(const Image& picture, Region spot) {
    constexpr double thickness = 13;
    const Ring around = ringAround(spot);
    Outline ring = circle(1, {}, 96);
    for (Vec2& point : ring) {
        point = around.centre + Vec2{point.x * around.radii.x, point.y * around.radii.y};
    }
    // The screen's corners go round the other way, which leaves the inside of the ring clear.
    const Outline outside = joined(
        {{{0, 0}, {0, wholeScreen.bottom}, wholeScreen.size(), {wholeScreen.right, 0}, {0, 0}}, ring, {ring.front()}});
    return Canvas(picture, wholeScreen.width())
        .polygon(outside, palette::black.opacity(0.25))
        .line(ring, thickness * 1.8, palette::black, Ends::Closed)
        .line(ring, thickness, 0xffd21f, Ends::Closed)
        .image();
}

} // namespace

bool paintHints(const Arguments& arguments) {
    const Studio studio(arguments.assets());
    const std::vector<const story::View*> views = studio.views(arguments.words());
    std::set<std::string> paths;
    std::vector<Frame> frames;
    int waiting = 0;
    for (const story::Hint& hint : story::hints()) {
        const auto view = std::ranges::find(views, hint.view, &story::View::id);
        // The path is recorded only for a chosen view. Hints that share a picture are painted
        // once, from the first of them, and also count once as waiting.
        if (view == views.end() || !paths.insert(hint.picturePath()).second) {
            continue;
        }
        // The bottom layer's file stands for the whole view having been painted.
        if (!std::filesystem::exists(studio.assets / layerPath(**view, 0))) {
            ++waiting;
            continue;
        }
        Image picture =
            stacked(studio, **view, shownIn(**view, hintState(hint, **view, studio.history.thoroughGame())));
        if (hint.spot) {
            picture = ringed(picture, regionOf(studio.layout.rectangle(*hint.spot)));
        }
        writeImage(resized(picture, hintWidth, hintHeight), studio.assets / hint.picturePath());
        frames.push_back({std::string(hint.hintImage), resized(picture, 320, 180)});
    }
    // This is printed before the sheet, because `showSheet` throws when every hint was skipped.
    if (waiting > 0) {
        fmt::print("Skipping {} hints whose views have not been painted.\n", waiting);
    }
    showSheet(frames, "hints", arguments);
    return true;
}

} // namespace painter
