/*
 * Lists, renders and shows the states of views, and paints stills. The view commands take their
 * looks from studio.history, pick the wanted ones, and have picture make each image; under --links
 * it passes through withLinks, which draws overlay and link rectangles on top. The sheet commands
 * settle their list of frames before they render in parallel, because a frame's width depends on
 * how many there are.
 */
#include "commands/commands.h"
#include "commands/contact_sheet.h"
#include "layers/layer_files.h"
#include "layers/probe.h"
#include "render/darkroom.h"
#include "render/image_file.h"
#include "render/parallel.h"

#include <fmt/core.h>

namespace painter {
namespace {

// Met is the index into the remarks, so its values have to keep this order.
std::string describe(const story::View& view, const std::vector<Look>& looks, std::size_t index) {
    constexpr std::array remarks{"", " (odd order)", " (never met)"};
    return fmt::format("{} state {}: {}{}", view.id, index, pictureNumbers(view, looks[index].shown),
                       remarks[static_cast<std::size_t>(looks[index].met)]);
}

// `--state` is a state's number, "last", the number of an overlay that shows in it, or a flag that is set in it.
std::size_t chosenLook(const story::View& view, const std::vector<Look>& looks, const Arguments& arguments) {
    const std::string wanted = arguments.value("state", "first");
    if (wanted == "first" || wanted == "last") {
        // Relies on the usual looks standing first: "last" is the one before the first unusual
        // look, so three usual looks and two odd ones give 3 - 1 = 2. With no unusual look,
        // find_if returns the end and the very last look is taken.
        const auto unusual =
            std::ranges::find_if(looks, [](const Look& look) { return look.met != Look::Met::Usually; });
        return wanted == "first" ? 0 : unusual - looks.begin() - 1;
    }
    const std::optional<Flag> flag = story::flagNamed(wanted);
    for (std::size_t index = 0; index < looks.size(); ++index) {
        // The spaces at both ends make the search match whole numbers: 12 is found in " 7 12 " but
        // not in " 112 ". The earliest look that matches in one of the three ways wins, so "3"
        // gives state 1 if overlay 3 already shows there.
        const std::string shown = " " + pictureNumbers(view, looks[index].shown) + " ";
        if (wanted == std::to_string(index) || shown.find(" " + wanted + " ") != std::string::npos ||
            (flag && looks[index].state.get(*flag))) {
            return index;
        }
    }
    throw std::runtime_error(fmt::format("{} has no state {}", view.id, wanted));
}

void drawRectangle(Canvas& canvas, Region region, const std::string& label, Colour colour, Vec2 labelPlace,
                   double size) {
    const Region inside = region.grown(-1);
    canvas.frame(inside.corner(), inside.size(), size * 0.3, palette::black.opacity(0.5));
    canvas.frame(inside.corner(), inside.size(), size * 0.15, colour);
    canvas.text(label, labelPlace, size, colour, {.align = Align::Left, .edge = size * 0.2});
}

std::string labelOf(const story::Link& link) {
    const auto messages = story::allOf<story::effect::Message>(link.actions);
    const auto ways = story::allOf<story::change::GoTo>(link.actions);
    std::string what = purposeOf(link).what;
    if (what.empty() && !ways.empty()) {
        what = fmt::format("to {}", ways.front().view);
    } else if (what.empty() && !messages.empty()) {
        what = fmt::format("says {}", messages.front().id);
    }
    return fmt::format("{} {}", link.id, what);
}

Image withLinks(const Image& image, const Studio& studio, const story::View& view, const Look& look,
                const Probe* probe) {
    // The canvas measures in units of the whole screen, so lettering shrinks with the image. Sheet
    // frames of 384 to 640 pixels therefore get 21, those of 800 get 13.
    const double size = image.width < 700 ? 21 : 13;
    Canvas canvas(image, wholeScreen.width());
    for (const Region& control : controlsOf(view)) {
        canvas.box(control.corner(), control.size(), palette::black.opacity(0.45), 10);
    }
    for (std::size_t index = 0; index < view.overlays.size(); ++index) {
        const story::PictureId picture = view.overlays[index].picture;
        const bool fixed = studio.layout.isFixedOverlay(picture);
        // A fixed overlay is outlined whether or not the look shows it. The others need their bit
        // in look.shown, which goes by position in view.overlays, not by picture number.
        if (const auto box = studio.layout.overlayBox(picture); box && (fixed || (look.shown & only(index)))) {
            drawRectangle(canvas, regionOf(*box), std::to_string(picture), fixed ? 0xff7af0 : 0x8cff7a,
                          {box->x1 + 6, box->y2 - size}, size);
        }
    }
    Outline labels;
    for (const story::Link& link : view.links) {
        const bool fixed = studio.layout.isFixedLink(link.id);
        // The rectangle follows the link's subject in the rendered scene if the probe has one.
        // Fixed links, links in linksRead and pictures made without a scene take theirs from the
        // layout.
        const bool follows =
            probe && !fixed && probe->subjects().contains(link.id) && !probe->remarks().linksRead.contains(link.id);
        const Region region =
            follows ? rectangleAround(probe->subjects().at(link.id)) : regionOf(studio.layout.rectangle(link.id));
        Vec2 place = region.corner() + Vec2{6, size};
        // Steps the label down until no earlier one is within 10 sizes across and 1.3 sizes down.
        // With size 13, a second label at the same corner tries 6.5 and 13 and settles 19.5 lower,
        // past the limit of 16.9.
        while (std::ranges::any_of(labels, [&](Vec2 other) {
            return std::abs(other.x - place.x) < 10 * size && std::abs(other.y - place.y) < 1.3 * size;
        })) {
            place.y += size / 2;
        }
        labels.push_back(place);
        const Colour colour = purposeOf(link).kind != Purpose::Kind::Other ? 0xffe23a : fixed ? 0xffffff : 0x7af0ff;
        drawRectangle(canvas, region, labelOf(link), colour, place, size);
    }
    return canvas.image();
}

Image picture(const Studio& studio, const story::View& view, const Look& look, Film film, const Arguments& arguments) {
    Image image(film.width, film.height());
    // Declared outside the branches because withLinks reads it after the scene's block has ended.
    std::optional<Probe> probe;
    if (arguments.has("painted")) {
        image = resized(stacked(studio, view, look.shown), film.width, film.height());
    } else if (!hasStage(view)) {
        image = Canvas(image, 1).fill(palette::slate).image();
    } else {
        Workshop workshop;
        const Scene scene(studio, workshop, view, look, stageOf(view));
        image = render(scene.shot(), film);
        probe = arguments.has("links") ? std::optional<Probe>(scene) : std::nullopt;
    }
    return arguments.has("links") ? withLinks(image, studio, view, look, probe ? &*probe : nullptr) : image;
}

Film sheetFilm(std::size_t frames, const Arguments& arguments) {
    // Three, four and five columns each come to 1920 pixels: 3 * 640, 4 * 480, 5 * 384.
    const int columns = sheetColumns(frames);
    return {columns <= 2 ? 800 : columns == 3 ? 640 : columns == 4 ? 480 : 384, arguments.has("full") ? 2 : 1};
}

} // namespace

bool listStates(const Arguments& arguments) {
    const Studio studio(arguments.assets());
    for (const story::View* view : studio.views(arguments.words())) {
        const std::vector<Look> looks = studio.history.looks(*view);
        for (std::size_t index = 0; index < looks.size(); ++index) {
            fmt::print("{}\n", describe(*view, looks, index));
        }
    }
    return true;
}

bool showViews(const Arguments& arguments) {
    const Studio studio(arguments.assets());
    for (const story::View* view : studio.views(arguments.words())) {
        const std::vector<Look> looks = studio.history.looks(*view);
        const std::size_t index = chosenLook(*view, looks, arguments);
        showPicture(picture(studio, *view, looks[index], arguments.has("full") ? finalFilm : previewFilm, arguments),
                    std::to_string(view->id), arguments);
    }
    return true;
}

bool showViewSheet(const Arguments& arguments) {
    const Studio studio(arguments.assets());
    std::vector<std::pair<const story::View*, Look>> subjects;
    std::vector<Frame> frames;
    const auto views = studio.views(arguments.words());
    for (const story::View* view : views) {
        const std::vector<Look> looks = studio.history.looks(*view);
        for (std::size_t index = 0; index < looks.size(); ++index) {
            // Several views give one frame each, in the state that --state picks; a single view
            // gives its usual states, and the others too with --odd.
            const bool wanted = views.size() > 1 ? index == chosenLook(*view, looks, arguments)
                                                 : looks[index].met == Look::Met::Usually || arguments.has("odd");
            if (wanted && (hasStage(*view) || arguments.has("links"))) {
                // The two lists grow together, as the parallel loop uses one index for both. The
                // look is copied because looks ends with this pass.
                subjects.emplace_back(view, looks[index]);
                frames.push_back({describe(*view, looks, index), {}});
            }
        }
    }
    inParallel(static_cast<int>(frames.size()), [&](int index) {
        frames[index].image = picture(studio, *subjects[index].first, subjects[index].second,
                                      sheetFilm(frames.size(), arguments), arguments);
    });
    showSheet(frames, "sheet", arguments);
    return true;
}

bool paintStills(const Arguments& arguments) {
    const Studio studio(arguments.assets());
    std::vector<const Still*> stills;
    for (const auto& [path, still] : Stills::all()) {
        if (arguments.selects(path) || arguments.selects(std::filesystem::path(path).filename())) {
            stills.push_back(&still);
        }
    }
    // The size of the frames shown, not of the files written, which are rendered with finalFilm.
    // Under --preview the scene is rendered at this size straight away and no asset is written.
    const Film small =
        stills.size() == 1 ? (arguments.has("full") ? finalFilm : previewFilm) : sheetFilm(stills.size(), arguments);
    std::vector<Frame> frames(stills.size());
    inParallel(static_cast<int>(stills.size()), [&](int index) {
        Workshop workshop;
        const Scene scene(studio, workshop, *stills[index]);
        const Film film = arguments.has("preview") ? small : finalFilm;
        const Image image = developed(render(scene.shot(), film), scene.shot(), scene.effects());
        if (!arguments.has("preview")) {
            writeImage(image, studio.assets / stills[index]->key);
        }
        frames[index] = {stills[index]->key, resized(image, small.width, small.height())};
    });
    showSheet(frames, "stills", arguments);
    return true;
}

} // namespace painter
