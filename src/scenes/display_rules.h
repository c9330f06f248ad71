#pragma once

#include "core/ambience.h"
#include "core/arrows.h"
#include "core/kit.h"
#include "core/view_picture.h"
#include "scenes/performer.h"

namespace quarnel {
class ParticleEffects;
}

namespace scenes {

/// Draws the current view from its record: picture, overlays, effects, arrows, hook and ambience, in that order.
struct DisplayRules {
    enum class Fallback { startView, none };

    /// A view without a record is reported, and the start view is drawn in its place.
    void displayViewAndOverviews(Fallback fallback = Fallback::startView) const;
    /// Goes to a view and draws it alone, without the rest of a redraw.
    void displayAsSelectorView(story::ViewId view) const;

    const story::Yard& yard;
    const story::Layout& layout;
    core::Kit kit;
    core::ViewPicture& picture;
    core::Arrows& arrows;
    core::Ambience& ambience;
    quarnel::ParticleEffects& particleEffects;
    const Performer& performer;

private:
    void draw(const story::View& view) const;
};

} // namespace scenes
