/*
 * Paints the layers of a plan from the bottom up. For each layer the looks it is cut from are
 * traced into a shared screen, its box is cropped out, and the rim of an overlay is blended into
 * the layers beneath. Feathering reads those layers' finished pixels, so the order of layers
 * matters.
 */
#include "layers/cutter.h"

#include "render/image_file.h"

namespace painter {
namespace {

/// Whether two looks have different things at a pixel or just beside it.
bool substanceChangesNear(const Probe& a, const Probe& b, int x, int y) {
    const Region near = Region{x - 2, x + 3, y - 2, y + 3} & wholeScreen;
    return std::ranges::any_of(std::array{Probe::cellAt(near.left, near.top), Probe::cellAt(near.right - 1, near.top),
                                          Probe::cellAt(near.left, near.bottom - 1),
                                          Probe::cellAt(near.right - 1, near.bottom - 1)},
                               [&](int cell) { return a.differsInSubstance(b, cell); });
}

/// How much of an overlay's own pixel is kept. A side stays hard at the screen's edge, and where another patch
/// carries on from it.
double opacity(const Plan& plan, std::size_t layer, OverlaySet shown, std::size_t beneath, int x, int y) {
    const Region box = plan.box(layer);
    // A quarter of a small box is the limit, so that opposite rims do not meet: a box 40 wide and
    // 200 high gets 10.5. The extra half lets a full rim of 12 end just where the untouched core
    // begins.
    const double width = std::min({featherWidth, box.width() / 4, box.height() / 4}) + 0.5;
    double kept = 1;
    // Looks straight across each side at the first pixel outside the box. The factors multiply, so
    // a corner fades in both directions.
    for (const auto& [outX, outY] : {std::pair(box.left - 1, y), {box.right, y}, {x, box.top - 1}, {x, box.bottom}}) {
        if (wholeScreen.contains(outX, outY)) {
            const std::size_t beyond = plan.top(shown, outX, outY);
            kept *=
                beyond == beneath || beyond == 0 ? smoothstep(0, width, std::abs(outX - x) + std::abs(outY - y)) : 1;
        }
    }
    return kept;
}

void feather(std::vector<Image>& layers, std::size_t layer, const Survey& survey, const Plan& plan) {
    const Region box = plan.box(layer);
    const Region core = box.grown(-featherWidth);
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            if (core.contains(x, y)) {
                continue;
            }
            const std::size_t look = plan.source(layer, x, y);
            const OverlaySet shown = survey.looks[look].shown;
            // The mask keeps the overlays below this one: for layer 3 it is 4 - 1 = 3, the first
            // two overlays. So the layer found beneath is already in the list.
            const std::size_t beneath = plan.top(shown & (only(layer - 1) - 1), x, y);
            // Only light is feathered. A thing that reaches the rim must not turn into a ghost there.
            if (substanceChangesNear(*survey.probes[look], *survey.probes[plan.source(beneath, x, y)], x, y)) {
                continue;
            }
            const double kept = opacity(plan, layer, shown, beneath, x, y);
            const Pixel under = layers[beneath].at(x - plan.box(beneath).left, y - plan.box(beneath).top);
            Pixel& own = layers[layer].at(x - box.left, y - box.top);
            for (const auto channel : {&Pixel::blue, &Pixel::green, &Pixel::red}) {
                own.*channel = static_cast<std::uint8_t>(std::lround(mix(under.*channel, own.*channel, kept)));
            }
        }
    }
}

} // namespace

std::vector<Image> cutLayers(const Survey& survey, const Plan& plan) {
    std::vector<Image> layers;
    Image screen(finalFilm.width, finalFilm.height());
    for (std::size_t layer = 0; layer < plan.layers(); ++layer) {
        // Grouping the cuts by look lets a scene be traced in one call for all its regions. Each
        // look used here must have its scene, and for feathering its probe too.
        std::map<std::size_t, std::vector<Region>> regionsByLook;
        for (const auto& [region, look] : plan.cuts(layer)) {
            regionsByLook[look].push_back(region);
        }
        for (const auto& [look, regions] : regionsByLook) {
            render(survey.scenes[look]->shot(), finalFilm, regions, screen);
        }
        layers.push_back(cropped(screen, plan.box(layer)));
        if (layer > 0) {
            feather(layers, layer, survey, plan);
        }
    }
    return layers;
}

} // namespace painter
