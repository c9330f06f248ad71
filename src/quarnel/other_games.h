#pragma once

#include "quarnel/service_settings.h"

#include <vector>

namespace quarnel {

/// One game of the maker's catalogue, as the adverts in the yard name it.
struct OtherGame {
    std::string shortcode;
    StoreIds lite;
    StoreIds full;
};

[[nodiscard]] const std::vector<OtherGame>& listOfOtherTindermothGame();

} // namespace quarnel
