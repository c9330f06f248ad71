#pragma once

#include "platform/geometry.h"
#include "platform/xml.h"
#include "quarnel/service_settings.h"

namespace quarnel {

/// Words on a news picture. All lengths are in the picture's own pixels.
struct NewsText {
    std::string text;
    /// From the picture's centre to the centre of the text's box.
    platform::Point offset;
    /// A title has none: its box is as wide as the picture and as high as its lines.
    std::optional<platform::Size> box;
    float fontSize = 0;
    platform::Color color;
};

struct NewsEntry {
    /// Empty for an entry that names no picture of its package.
    std::filesystem::path picture;
    /// The title and the description, without one that is empty or whose style is incomplete.
    std::vector<NewsText> texts;
    StoreIds storeIds;
    /// An http or https address, or empty.
    std::string webLink;
    /// What a tap is reported as.
    std::string shortcode;
    bool isAboutThisGame = false;
};

[[nodiscard]] NewsEntry readNewsEntry(const platform::XmlNode& element, const std::filesystem::path& packageFolder,
                                      std::string_view language);

} // namespace quarnel
