#pragma once

#include "layers/probe.h"

namespace painter {

/// A view, staged and probed in the ways that it can look.
struct Survey {
    enum class Extent { Whole, Quick };

    /// A quick survey leaves all but a few scenes and probes empty.
    Survey(const Studio&, const story::View&, const StageFunction&, Extent);

    /// The probe of the look that shows just these overlays, if there is one.
    const Probe* probeShowing(OverlaySet) const;
    /// Whether the stage, in any state, excuses this link or overlay.
    bool excuses(int id) const;

    const story::View& view;
    std::vector<Look> looks;
    std::vector<std::optional<Scene>> scenes;
    std::vector<std::optional<Probe>> probes;
};

} // namespace painter
