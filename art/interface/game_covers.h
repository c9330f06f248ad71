#pragma once

#include "interface/canvas.h"

#include <string>
#include <string_view>
#include <vector>

namespace flat_art {

struct GameCover {
    std::string fileName; ///< As `default_carousel.xml` names it.
    Canvas picture;
};

/// The carousel icons of the maker's other games, 500 by 300, each with its title lettered in.
[[nodiscard]] std::vector<GameCover> gameCovers();

/// A cover without its frame and twice as large, for the posters in the yard. `name` is its file name without ".png".
[[nodiscard]] Canvas gameArtwork(std::string_view name);

} // namespace flat_art
