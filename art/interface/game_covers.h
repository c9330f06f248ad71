#pragma once

#include "interface/canvas.h"

#include <string>
#include <vector>

namespace flat_art {

struct GameCover {
    std::string fileName; ///< As `default_carousel.xml` names it.
    Canvas picture;
};

/// The carousel icons of the maker's other games, 500 by 300, each with its title lettered in.
[[nodiscard]] std::vector<GameCover> gameCovers();

} // namespace flat_art
