#pragma once

#include <string>
#include <string_view>

namespace platform {

/// 32 lower-case hex digits, or an empty text where the system forbids MD5.
[[nodiscard]] std::string md5Hex(std::string_view bytes);

/// The standard alphabet, padded, on one line.
[[nodiscard]] std::string base64(std::string_view bytes);

/// Writes every byte but ASCII letters, digits and "_" as "%" and two lower-case hex digits.
[[nodiscard]] std::string urlEscape(std::string_view text);

/// Unlike std::isalnum, whatever the locale.
[[nodiscard]] constexpr bool isAsciiLetterOrDigit(char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9');
}

} // namespace platform
