#include "commands/commands.h"
#include "layers/cutter.h"
#include "layers/layer_files.h"
#include "layers/proofs.h"
#include "render/image_file.h"
#include "render/parallel.h"

#include <fmt/format.h>

#include <chrono>
#include <mutex>

namespace painter {
namespace {

constexpr std::size_t mostFindingsShown = 8;

Findings together(const std::vector<Findings>& lists) {
    Findings all;
    for (const Findings& list : lists) {
        all.insert(all.end(), list.begin(), list.end());
    }
    return all;
}

/// Prints each view's findings as it is finished, with the time that the rest will take.
class Progress {
public:
    explicit Progress(const std::vector<const story::View*>& views) : views_(views.size()) {
        for (const story::View* view : views) {
            effortLeft_ += effortOf(*view);
        }
    }

    static double effortOf(const story::View& view) {
        return 1 + 0.3 * static_cast<double>(conditionGroups(view).size());
    }

    void finish(const story::View& view, const Findings& findings) {
        const std::scoped_lock lock(mutex_);
        effortDone_ += effortOf(view);
        effortLeft_ -= effortOf(view);
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start_;
        fmt::print("[{}/{}, {:.0f} s left] {} {}\n", ++done_, views_,
                   std::abs(spent.count() * effortLeft_ / effortDone_), view.id, findings.empty() ? "ok" : "FAILS");
        for (std::size_t index = 0; index < std::min(findings.size(), mostFindingsShown); ++index) {
            fmt::print("    {}: {}\n", view.id, findings[index]);
        }
        if (findings.size() > mostFindingsShown) {
            fmt::print("    {}: and {} more\n", view.id, findings.size() - mostFindingsShown);
        }
        if (!findings.empty()) {
            failed_.insert(view.id);
        }
        std::fflush(stdout);
    }

    const std::set<story::ViewId>& failed() const { return failed_; }

private:
    std::mutex mutex_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::size_t views_, done_ = 0;
    double effortDone_ = 0, effortLeft_ = 0;
    std::set<story::ViewId> failed_;
};

bool forEachStagedView(const Studio& studio, const Arguments& arguments,
                       const std::function<Findings(const story::View&)>& work) {
    std::vector<const story::View*> views = studio.views(arguments.words());
    if (const std::size_t skipped = std::erase_if(views, [](const story::View* view) { return !hasStage(*view); })) {
        fmt::print("Skipping {} views that have no stage.\n", skipped);
    }
    // The longest first, so that no thread is left with one of them at the end.
    std::ranges::stable_sort(views, std::greater{}, [](const story::View* view) { return Progress::effortOf(*view); });
    Progress progress(views);
    inParallel(static_cast<int>(views.size()), [&](int index) {
        try {
            progress.finish(*views[index], work(*views[index]));
        } catch (const std::exception& error) {
            progress.finish(*views[index], {error.what()});
        }
    });
    if (!progress.failed().empty()) {
        fmt::print("The proofs fail for {}.\n", fmt::join(progress.failed(), " "));
    }
    return progress.failed().empty();
}

Findings proveStage(const Studio& studio, const Survey& survey, const ViewLayout& layout) {
    return together({proveLinks(survey, layout, studio.history.deeds(survey.view)), proveStacking(survey, layout)});
}

} // namespace

bool paintViews(const Arguments& arguments) {
    const Studio studio(arguments.assets());
    std::mutex layoutFiles;
    return forEachStagedView(studio, arguments, [&](const story::View& view) {
        const Survey survey(studio, view, stageOf(view), Survey::Extent::Whole);
        const ViewLayout layout = fittedLayout(studio.layout, survey);
        if (!arguments.has("dry")) {
            const std::vector<Image> layers = cutLayers(survey, Plan(survey.looks, layout.boxes));
            for (std::size_t layer = 0; layer < layers.size(); ++layer) {
                writeImage(layers[layer], studio.assets / layerPath(view, layer));
            }
            const std::scoped_lock lock(layoutFiles);
            writeLayout(studio, view, layout);
        }
        return proveStage(studio, survey, layout);
    });
}

bool proveViews(const Arguments& arguments) {
    const Studio studio(arguments.assets());
    return forEachStagedView(studio, arguments, [&](const story::View& view) {
        const Survey survey(studio, view, stageOf(view),
                            arguments.has("quick") ? Survey::Extent::Quick : Survey::Extent::Whole);
        const ViewLayout layout(studio.layout, view);
        return together({proveFiles(survey, layout, studio.assets), proveStage(studio, survey, layout)});
    });
}

} // namespace painter
