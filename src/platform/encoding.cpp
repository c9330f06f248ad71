/*
 * Turns bytes into text forms: an MD5 digest in hex, base64 and percent escapes, the first two
 * through OpenSSL.
 */
#include "platform/encoding.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <span>
#include <vector>

namespace platform {

std::string md5Hex(std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr) != 1)
        return {};
    return fmt::format("{:02x}", fmt::join(std::span(digest).first(length), ""));
}

std::string base64(std::string_view bytes) {
    const std::vector<unsigned char> plain(bytes.begin(), bytes.end());
    // Every 3 bytes, or part of 3, become 4 characters, and EVP_EncodeBlock adds a NUL: 4 bytes
    // need 8 + 1. The length it returns leaves the NUL out.
    std::vector<unsigned char> encoded((plain.size() + 2) / 3 * 4 + 1);
    const int length = EVP_EncodeBlock(encoded.data(), plain.data(), static_cast<int>(plain.size()));
    return {encoded.begin(), encoded.begin() + length};
}

// Goes byte by byte, so "é" in UTF-8 becomes "%c3%a9".
std::string urlEscape(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        if (isAsciiLetterOrDigit(letter) || letter == '_')
            escaped += letter;
        else
            escaped += fmt::format("%{:02x}", static_cast<unsigned char>(letter));
    }
    return escaped;
}

} // namespace platform
