/*
 * Paints the views of the story, or only proves those already painted. Both commands hand
 * `forEachStagedView` a function that surveys one view and returns a verdict; it runs them in
 * parallel, and `Progress` prints each verdict and gathers the result. A view passes if its
 * verdict has no findings. For views in `stillToMend`, the findings of two of the proofs are kept
 * apart as `toMend`, which is reported but fails nothing.
 */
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

/// The views that were painted before their subjects' taps and their story things were proved, and that do not pass
/// those two proofs yet. What these find in them is shown, and fails nothing. Take a view off once it passes.
const std::set<story::ViewId> stillToMend{1503, 1510, 1515, 1561, 1718, 1737, 1738, 1739};

Findings together(const std::vector<Findings>& lists) {
    Findings all;
    for (const Findings& list : lists) {
        all.insert(all.end(), list.begin(), list.end());
    }
    return all;
}

struct Verdict {
    Findings findings;
    /// What the view does not pass yet, if it is still to mend.
    Findings toMend;
};

void printSome(story::ViewId view, const Findings& findings, std::string_view heading) {
    // Eleven findings print as eight lines and "and 3 more".
    for (std::size_t index = 0; index < std::min(findings.size(), mostFindingsShown); ++index) {
        fmt::print("    {}: {}{}\n", view, heading, findings[index]);
    }
    if (findings.size() > mostFindingsShown) {
        fmt::print("    {}: {}and {} more\n", view, heading, findings.size() - mostFindingsShown);
    }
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
        // A rough measure without a unit, in which more condition groups mean more work. It serves
        // to order the views and to estimate the time left, so only the ratios between views
        // count.
        return 1 + 0.3 * static_cast<double>(conditionGroups(view).size());
    }

    void finish(const story::View& view, const Verdict& verdict) {
        // Worker threads call this as they finish. The lock guards the counters and sets, and is
        // held to the end so that the lines of one view stay together.
        const std::scoped_lock lock(mutex_);
        effortDone_ += effortOf(view);
        effortLeft_ -= effortOf(view);
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start_;
        const std::string_view outcome = !verdict.findings.empty() ? "FAILS"
                                         : !verdict.toMend.empty() ? "ok, but still to mend"
                                                                   : "ok";
        fmt::print("[{}/{}, {:.0f} s left] {} {}\n", ++done_, views_,
                   std::abs(spent.count() * effortLeft_ / effortDone_), view.id, outcome);
        printSome(view.id, verdict.findings, "");
        printSome(view.id, verdict.toMend, "to mend: ");
        (verdict.findings.empty() ? passed_ : failed_).insert(view.id);
        if (!verdict.toMend.empty()) {
            mending_.insert(view.id);
        }
        std::fflush(stdout);
    }

    /// Says what is still to mend, and returns whether all passed. Only whole surveys can tell that a view is mended.
    bool summarise(bool whole) const {
        // This reads the sets without the lock, so it may run only after all the work is finished.
        if (!mending_.empty()) {
            fmt::print("Still to mend, and not yet failing: {}.\n", fmt::join(mending_, " "));
        }
        std::vector<story::ViewId> mended;
        // A listed view counts as mended when it passed and nothing was found to mend. A listed
        // view that fails another proof is not among the passed ones, so it is not named here.
        std::ranges::copy_if(passed_, std::back_inserter(mended), [&](story::ViewId view) {
            return stillToMend.contains(view) && !mending_.contains(view);
        });
        if (whole && !mended.empty()) {
            fmt::print(
                "These pass now: take them off the list of views still to mend in art/painter/commands/painting.cpp: {}.\n",
                fmt::join(mended, " "));
        }
        if (!failed_.empty()) {
            fmt::print("The proofs fail for {}.\n", fmt::join(failed_, " "));
        }
        return failed_.empty();
    }

private:
    std::mutex mutex_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::size_t views_, done_ = 0;
    double effortDone_ = 0, effortLeft_ = 0;
    std::set<story::ViewId> failed_, passed_, mending_;
};

bool forEachStagedView(const Studio& studio, const Arguments& arguments,
                       const std::function<Verdict(const story::View&)>& work) {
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
            // An error becomes the one finding of its view, so that view fails and the others
            // still get their turn.
            progress.finish(*views[index], {{error.what()}});
        }
    });
    // If no staged view was chosen, nothing has failed and the result is true.
    return progress.summarise(!arguments.has("quick"));
}

// `findings` brings in what the caller has already found, and the proofs here add to it. Links and
// stacking count for every view. Subjects and story things count too, unless the view is in
// `stillToMend`; taking its id off that list makes them fail it.
Verdict proveStage(const Studio& studio, const Survey& survey, const ViewLayout& layout, Findings findings = {}) {
    const Findings newer =
        together({proveSubjects(survey, layout, studio.history), proveStoryThings(survey, studio.history)});
    findings = together(
        {findings, proveLinks(survey, layout, studio.history.deeds(survey.view)), proveStacking(survey, layout)});
    if (stillToMend.contains(survey.view.id)) {
        return {findings, newer};
    }
    return {together({findings, newer}), {}};
}

} // namespace

bool paintViews(const Arguments& arguments) {
    const Studio studio(arguments.assets());
    // Shared by all the workers, so that no two of them write a layout at once.
    std::mutex layoutFiles;
    return forEachStagedView(studio, arguments, [&](const story::View& view) {
        const Survey survey(studio, view, stageOf(view), Survey::Extent::Whole);
        const ViewLayout layout = fittedLayout(studio.layout, survey);
        // With `--dry` the view is surveyed, fitted and proved as usual, but neither layers nor
        // layout are written.
        if (!arguments.has("dry")) {
            // The layers are cut to the boxes of the newly fitted layout, so these images and that
            // layout belong together and are written in the same run.
            const std::vector<Image> layers = cutLayers(survey, Plan(survey.looks, layout.boxes));
            for (std::size_t layer = 0; layer < layers.size(); ++layer) {
                writeImage(layers[layer], studio.assets / layerPath(view, layer));
            }
            // Writing the layers needs no lock, as their paths are made from the view. The lock
            // ends with this block, so the proofs below run in parallel again.
            const std::scoped_lock lock(layoutFiles);
            writeLayout(studio, view, layout);
        }
        // The proofs get the fitted layout, since `studio.layout` was what the fitting started
        // from.
        return proveStage(studio, survey, layout);
    });
}

bool proveViews(const Arguments& arguments) {
    const Studio studio(arguments.assets());
    return forEachStagedView(studio, arguments, [&](const story::View& view) {
        const Survey survey(studio, view, stageOf(view),
                            arguments.has("quick") ? Survey::Extent::Quick : Survey::Extent::Whole);
        // Here the layout is taken as it was loaded and not fitted again, so the proofs judge what
        // is stored. The painted files are checked along with it through `proveFiles`, and nothing
        // is written.
        const ViewLayout layout(studio.layout, view);
        return proveStage(studio, survey, layout, proveFiles(survey, layout, studio.assets));
    });
}

} // namespace painter
