/*
 * Checks the layers of a view in two ways. proveStacking works on the probes alone: it asks
 * whether the patches shown in a look, each cut from some look, agree with that look, and whether
 * each group of overlays makes a visible difference. proveFiles compares the painted files with
 * the scenes they are cut from, cheaply by probe where that will do and by tracing where it will
 * not. Both build the plan from the layout's boxes and return their findings as text.
 */
#include "layers/cutter.h"
#include "layers/layer_files.h"
#include "layers/proofs.h"
#include "render/image_file.h"

#include <fmt/core.h>

#include <bit>

namespace painter {
namespace {

/// A wrong thing counts from this many cells on, if its colour is this far off; a wrong shadow likewise.
constexpr int wrongThingCells = 4, wrongThingShade = 14;
// Shadows need far more cells than things do, since a light that is slightly off over a small area
// hardly shows.
constexpr int wrongShadowCells = 250, wrongShadowShade = 40;

/// Files are compared with the stage exactly in a few windows, and roughly in blocks all over.
constexpr int windowSide = 16, windowTolerance = 7;
constexpr int blockSide = 40, blockTolerance = 26;

struct Patchwork {
    int cells = 0;
    Region where;

    void add(int cell) {
        ++cells;
        where = where | Probe::regionOf(cell);
    }
};

std::string spelled(Region region) {
    return fmt::format("{{{}, {}, {}, {}}}", region.left, region.right, region.top, region.bottom);
}

std::string layerName(const story::View& view, std::size_t layer) {
    return layer == 0 ? "the view's picture" : pictureNumbers(view, only(layer - 1));
}

// One finding for each layer and place is enough: the same fault recurs in many looks.
void compareLook(const Survey& survey, const Plan& plan, std::size_t look,
                 std::map<std::string, std::string>& findings) {
    const Probe& truth = *survey.probes[look];
    // Faults are tallied by the layer that shows them and the look it was cut from; the first
    // tally is for things, the second for shadows.
    std::map<std::pair<std::size_t, std::size_t>, std::pair<Patchwork, Patchwork>> wrong;
    for (int cell = 0; cell < Probe::cells; ++cell) {
        const Region region = Probe::regionOf(cell);
        const int x = region.left + Probe::cellSize / 2;
        const int y = region.top + Probe::cellSize / 2;
        // The centre of a cell stands for the whole of it, so a box edge that runs through a cell
        // counts by the side on which the centre lies.
        const std::size_t layer = plan.top(survey.looks[look].shown, x, y);
        const std::size_t source = plan.source(layer, x, y);
        const std::optional<Probe>& seen = survey.probes[source];
        // A cell cut from this very look is right by definition, and a source without a probe, or
        // with an excuse, proves nothing.
        if (source == look || !seen || !seen->remarks().excuse.empty()) {
            continue;
        }
        const int shade = truth.differenceInShade(*seen, cell);
        // A different thing of nearly the same colour passes. One that is further off counts as a
        // thing even beyond the shadow's limit, so no cell is tallied twice.
        if (shade > wrongThingShade && truth.differsInSubstance(*seen, cell)) {
            wrong[{layer, source}].first.add(cell);
        } else if (shade > wrongShadowShade) {
            wrong[{layer, source}].second.add(cell);
        }
    }
    for (const auto& [origin, faults] : wrong) {
        const auto& [things, shadows] = faults;
        if (things.cells >= wrongThingCells || shadows.cells >= wrongShadowCells) {
            const bool thing = things.cells >= wrongThingCells;
            const std::string fault =
                fmt::format("{} has the wrong {} in {}", layerName(survey.view, origin.first),
                            thing ? "things" : "light", spelled(thing ? things.where : shadows.where));
            // The key names the layer, the kind of fault and the place but not the look, so the
            // first look with a fault speaks for the later ones.
            findings.try_emplace(fault, fmt::format("state {} ({}): {}, where it shows state {} ({})", look,
                                                    pictureNumbers(survey.view, survey.looks[look].shown), fault,
                                                    origin.second,
                                                    pictureNumbers(survey.view, survey.looks[origin.second].shown)));
        }
    }
}

bool differVisibly(const Probe& a, const Probe& b) {
    int cells = 0;
    for (int cell = 0; cell < Probe::cells; ++cell) {
        // Where the things differ, a shade of more than 5 will do; where only the light differs,
        // it takes more than 40. A single cell is not enough.
        cells += a.differenceInShade(b, cell) > (a.differsInSubstance(b, cell) ? 5 : wrongShadowShade);
    }
    return cells >= 2;
}

/// Whether the looks just before and after the group comes or goes are all alike.
bool changesNothing(const Survey& survey, OverlaySet group) {
    const auto reached = [&](std::size_t look) { return survey.looks[look].met != Look::Met::Never; };
    const auto reachedWith = [&](OverlaySet wanted) {
        return std::ranges::any_of(survey.looks, [&](const Look& look) {
            return look.met != Look::Met::Never && (look.shown & group) == wanted;
        });
    };
    // A group that is never met whole, or never met wholly absent, cannot be judged, so nothing is
    // held against it.
    if (!reachedWith(group) || !reachedWith(0)) {
        return false;
    }
    std::vector<std::pair<std::size_t, std::size_t>> alone;
    std::vector<std::pair<std::size_t, std::size_t>> successive;
    for (std::size_t second = 0; second < survey.looks.size(); ++second) {
        for (std::size_t first = 0; first < second; ++first) {
            const OverlaySet change = survey.looks[first].shown ^ survey.looks[second].shown;
            // The best evidence is a pair of looks that differ in this group and nothing else: for
            // group 6, looks 1 and 7 do, as 1 ^ 7 = 6. Failing any such pair, neighbouring looks
            // serve in which the group changes along with others.
            if (change == group) {
                alone.emplace_back(first, second);
            } else if ((change & group) && first + 1 == second && reached(second)) {
                successive.emplace_back(first, second);
            }
        }
    }
    return std::ranges::none_of(alone.empty() ? successive : alone, [&](const auto& pair) {
        const auto& [first, second] = pair;
        // A missing probe counts as a difference, so that a look which was not probed leads to no
        // finding.
        return !survey.probes[first] || !survey.probes[second] ||
               differVisibly(*survey.probes[first], *survey.probes[second]);
    });
}

// The region must not be empty, as the sum is divided by its area. Fractions are dropped: a total
// of 510 over 4 pixels gives 127.
Pixel meanOf(const Image& image, Region region) {
    Vec3 sum;
    for (int y = region.top; y < region.bottom; ++y) {
        for (int x = region.left; x < region.right; ++x) {
            sum += Vec3{image.at(x, y).blue, image.at(x, y).green, image.at(x, y).red};
        }
    }
    const auto byte = [&](double total) { return static_cast<std::uint8_t>(total / region.area()); };
    return {byte(sum.x), byte(sum.y), byte(sum.z)};
}

// Moves a region from the screen to a layer's file, whose first pixel is the corner of its box.
// With the box's left at 100, columns 130 to 146 become 30 to 46.
Region within(Region region, Region box) {
    return {region.left - box.left, region.right - box.left, region.top - box.top, region.bottom - box.top};
}

// Compares the mean colours of a part and not its pixels, so the small losses of a JPEG even out.
// Only the part just traced is read from the screen, which may hold anything elsewhere.
bool matchesExactly(const Image& file, Region box, Region part, const Scene& scene, Image& screen) {
    render(scene.shot(), finalFilm, {part}, screen);
    return difference(meanOf(screen, part), meanOf(file, within(part, box))) <= windowTolerance;
}

bool windowMatches(const Image& file, Region box, Region cut, const Scene& scene, Image& screen) {
    // The window sits in the middle of the cut: from 100 to 150 it covers 117 to 133. A cut too
    // small to hold it passes untraced.
    const int x = (cut.left + cut.right - windowSide) / 2;
    const int y = (cut.top + cut.bottom - windowSide) / 2;
    const Region window{x, x + windowSide, y, y + windowSide};
    return (window & cut) != window || matchesExactly(file, box, window, scene, screen);
}

// The probe is too coarse for mesh and ribs, so a block that it doubts is traced in full.
bool blocksMatch(const Image& file, Region box, Region cut, const Probe& probe, const Scene& scene, Image& screen) {
    constexpr int side = blockSide / Probe::cellSize;
    // Starting one cell further in keeps out a cell that the cut may cover only in part. What is
    // left over at the right and bottom, less than a block, goes unchecked.
    for (int row = cut.top / Probe::cellSize + 1; (row + side) * Probe::cellSize <= cut.bottom; row += side) {
        for (int column = cut.left / Probe::cellSize + 1; (column + side) * Probe::cellSize <= cut.right;
             column += side) {
            const Region block = Probe::regionOf(row * Probe::columns + column) |
                                 Probe::regionOf((row + side - 1) * Probe::columns + column + side - 1);
            // The probe's shade has one pixel for each cell, so this region is in cells, while the
            // block is in screen units.
            const Pixel expected = meanOf(probe.shade(), {column, column + side, row, row + side});
            if (difference(expected, meanOf(file, within(block, box))) > blockTolerance &&
                !matchesExactly(file, box, block, scene, screen)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

Findings proveStacking(const Survey& survey, const ViewLayout& layout) {
    const Plan plan(survey.looks, layout.boxes);
    std::map<std::string, std::string> byFault;
    // Looks that are never met, were not probed or have an excuse are not judged.
    for (std::size_t look = 0; look < survey.looks.size(); ++look) {
        if (survey.probes[look] && survey.looks[look].met != Look::Met::Never &&
            survey.probes[look]->remarks().excuse.empty()) {
            compareLook(survey, plan, look, byFault);
        }
    }
    Findings findings;
    for (const auto& [fault, finding] : byFault) {
        findings.push_back(finding);
    }
    for (const OverlaySet group : conditionGroups(survey.view)) {
        // The excuse is looked up under the first overlay of the group, its lowest bit, and speaks
        // for the whole group.
        if (!survey.excuses(survey.view.overlays[std::countr_zero(group)].picture) && changesNothing(survey, group)) {
            findings.push_back(
                fmt::format("overlay {} changes nothing that can be seen", pictureNumbers(survey.view, group)));
        }
    }
    return findings;
}

Findings proveFiles(const Survey& survey, const ViewLayout& layout, const std::filesystem::path& assets) {
    const Plan plan(survey.looks, layout.boxes);
    Image screen(finalFilm.width, finalFilm.height());
    Findings findings;
    for (std::size_t layer = 0; layer < plan.layers(); ++layer) {
        const std::string path = layerPath(survey.view, layer);
        const Region box = plan.box(layer);
        if (box.empty() || !std::filesystem::exists(assets / path)) {
            findings.push_back(path + " has not been painted");
            continue;
        }
        const Image file = readJpeg(assets / path);
        const auto matches = [&](const Plan::Cut& cut) {
            // The rims are mixed with what lies beneath and would not match the stage, so they are
            // left out.
            const Region unfeathered = cut.region & box.grown(-featherWidth);
            // A cut whose look has no scene cannot be checked and passes. Where there is a scene,
            // there must be a probe too.
            return !survey.scenes[cut.look] ||
                   (windowMatches(file, box, unfeathered, *survey.scenes[cut.look], screen) &&
                    blocksMatch(file, box, unfeathered, *survey.probes[cut.look], *survey.scenes[cut.look], screen));
        };
        // The size must be tested first, because the comparison reads the file at places reckoned
        // from the box.
        if (file.width != box.width() || file.height != box.height() ||
            !std::ranges::all_of(plan.cuts(layer), matches)) {
            findings.push_back(path + " is not what its stage shows now: paint it again");
        }
    }
    return findings;
}

} // namespace painter
