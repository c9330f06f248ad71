/*
 * Runs a view's stage function on a fresh Stage and keeps the result as a Scene that can be
 * traced. Both public constructors pass through setUp() into the private one, which takes over
 * camera, lighting, effects, remarks and subjects, and joins the ground to the models. Stage
 * functions are found by view number in the registry that the stages fill.
 */
#include "staging/scene.h"

#include <stdexcept>

namespace painter {
namespace {

Stage setUp(Stage stage, const StageFunction& set, const std::string& name) {
    // Puts the picture's name before the message, as in "1742: there is only sky at (10, 20)".
    // Anything thrown that is not a std::exception passes through unchanged.
    try {
        set(stage);
    } catch (const std::exception& error) {
        throw std::runtime_error(name + ": " + error.what());
    }
    return stage;
}

} // namespace

const StageFunction& stageOf(const story::View& view) {
    if (const std::size_t count = Stages::all().count(view.id); count != 1) {
        throw std::runtime_error(std::to_string(view.id) + (count == 0 ? " has no stage" : " has several stages"));
    }
    return Stages::all().find(view.id)->second.set;
}

Scene::Scene(const Studio& studio, Workshop& workshop, const story::View& view, const Look& look,
             const StageFunction& set)
    : Scene(setUp({studio, workshop, &view, &look}, set, std::to_string(view.id)), workshop) {}

Scene::Scene(const Studio& studio, Workshop& workshop, const Still& still)
    : Scene(setUp({studio, workshop, nullptr, nullptr}, still.set, still.key), workshop) {}

Scene::Scene(Stage stage, Workshop& workshop)
    : world_(withGround(stage), workshop), camera_(stage.camera_), lighting_(stage.lighting_),
      effects_(stage.effects_), remarks_{stage.excuse_, stage.excused_, stage.linksRead_, stage.depicted_,
                                         stage.thingsExcused_},
      subjects_(std::move(stage.subjects_)) {}

// The ground joins the models only now; until then the stage treats it as the plane at zero, as
// Stage::touch() does.
Model Scene::withGround(const Stage& stage) {
    Model all = stage.models_;
    if (stage.ground_) {
        // A hair below zero, so that a floor laid at zero wins; and turned, so that each view has other patches.
        all.add(facet(atHeight(circle(forestEdge), -0.002), *stage.ground_).anchored())
            .turn(Random(stage.lighting_.skySeed).angle());
    }
    return all;
}

std::vector<story::LinkId> Scene::linksOf(const std::vector<std::string>& names) const {
    std::vector<story::LinkId> links;
    for (const std::string& name : names) {
        const auto [first, last] = subjects_.equal_range(name);
        std::transform(first, last, std::back_inserter(links), [](const auto& entry) { return entry.second; });
    }
    return links;
}

bool hasStage(const story::View& view) {
    return Stages::all().contains(view.id);
}

} // namespace painter
