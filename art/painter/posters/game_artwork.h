#pragma once

#include "model/canvas.h"

#include <string_view>

namespace painter {

/// The titled artwork of one of our other games, 500 x 300 units. `name` is that of its carousel cover: "brev".
Canvas gameArtwork(std::string_view name);

} // namespace painter
