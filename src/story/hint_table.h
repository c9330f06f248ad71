#pragma once

#include "story/ids.h"

#include <optional>
#include <span>
#include <string>

namespace story {

/// One page of advice.
struct Hint {
    HintId id;
    MessageId hintDescriptionLanguageID;
    std::string_view hintImage;
    /// What the picture shows, for the painter: the view, and the link that is ringed in it.
    ViewId view;
    std::optional<LinkId> spot;

    [[nodiscard]] std::string picturePath() const { return "quarnel/hints/" + std::string(hintImage); }
};

[[nodiscard]] std::span<const Hint> hints();
[[nodiscard]] const Hint* findHint(HintId id);

} // namespace story
