#pragma once

#include "quarnel/backbone/config_text.h"

namespace quarnel {

/// Server keys and data keys are six upper-case hex digits. They catch a damaged or mistaken text or file; that it
/// comes from the maker is proved by the server's certificate.
[[nodiscard]] bool isValidKeySyntax(std::string_view key);

/// The key of a configuration, over all its pairs but the key itself. Empty when it cannot be worked out.
[[nodiscard]] std::string generateServerKey(const ConfigPairs& pairs, const KeyRecipe& recipe);

/// The key of a package's zip. Empty when it cannot be worked out.
[[nodiscard]] std::string generateDataKey(std::string_view bytes, const KeyRecipe& recipe);

} // namespace quarnel
