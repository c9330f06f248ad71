#pragma once

#include "render/renderer.h"
#include "staging/stage.h"
#include "staging/studio.h"

namespace painter {

using StageFunction = std::function<void(Stage&)>;

/// What a stage has to say to the proofs.
struct Remarks {
    std::string excuse;
    /// By link or overlay.
    std::map<int, std::string> excused;
    /// The stage was built to these rectangles, so they stay where they are.
    std::set<story::LinkId> linksRead;
    /// By the story thing's name: how the stage says it shows it, and why it need not follow the story.
    std::map<std::string_view, std::string> depicted, thingsExcused;
};

/// A stage that has been set, ready for tracing.
class Scene {
public:
    /// Passes on what the stage throws, under the picture's name.
    Scene(const Studio&, Workshop&, const story::View&, const Look&, const StageFunction&);
    Scene(const Studio&, Workshop&, const Still&);

    Shot shot() const { return {world_, camera_, lighting_}; }
    const Effects& effects() const { return effects_; }
    const Remarks& remarks() const { return remarks_; }
    /// The links whose subject something with these names is.
    std::vector<story::LinkId> linksOf(const std::vector<std::string>& names) const;

private:
    Scene(Stage, Workshop&);
    static Model withGround(const Stage&);

    World world_;
    Camera camera_;
    Lighting lighting_;
    Effects effects_;
    Remarks remarks_;
    std::multimap<std::string, story::LinkId> subjects_;
};

bool hasStage(const story::View&);
/// Throws unless the view has exactly one.
const StageFunction& stageOf(const story::View&);

} // namespace painter
