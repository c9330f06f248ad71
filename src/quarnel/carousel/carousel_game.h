#pragma once

#include "platform/xml.h"
#include "quarnel/service_settings.h"

namespace quarnel {

enum class Edition { full, lite };

/// One entry of a carousel package.
struct CarouselGame {
    /// How it is sold: with a free edition to try, or in parts.
    enum class Business { unknown, trial, parts };

    std::string title;
    std::string description;
    std::string shortcode;
    /// Empty for an entry that names no picture of its package.
    std::filesystem::path icon;
    Business business = Business::unknown;
    StoreIds full;
    StoreIds lite;
};

[[nodiscard]] CarouselGame readCarouselGame(const platform::XmlNode& entry, const std::filesystem::path& packageFolder,
                                            std::string_view language);

} // namespace quarnel
