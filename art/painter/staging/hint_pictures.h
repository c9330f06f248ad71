#pragma once

#include "render/region.h"
#include "staging/history.h"
#include "story/hint_table.h"

namespace painter {

/// The ring that a hint picture draws around its spot: an ellipse, never smaller than a thumb's reach.
struct Ring {
    Vec2 centre, radii;

    bool contains(Vec2 point) const {
        const Vec2 off = point - centre;
        return (off.x * off.x) / (radii.x * radii.x) + (off.y * off.y) / (radii.y * radii.y) <= 1;
    }
};

Ring ringAround(Region spot);

/// The game as it stands when the hint is followed, in one game.
const story::GameState& hintState(const story::Hint&, const story::View&, const Game&);

} // namespace painter
