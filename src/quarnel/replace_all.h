#pragma once

#include <string>
#include <string_view>

namespace quarnel {

/// `text` with `replacement` in place of every `pattern`.
[[nodiscard]] inline std::string replaceAll(std::string text, std::string_view pattern, std::string_view replacement) {
    if (pattern.empty())
        return text;
    for (auto at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + replacement.size()))
        text.replace(at, pattern.size(), replacement);
    return text;
}

} // namespace quarnel
