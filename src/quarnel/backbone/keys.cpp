/*
 * Derives the short keys of configurations and package zips by picking characters from a salted
 * MD5 digest, as a recipe directs.
 */
#include "quarnel/backbone/keys.h"

#include "platform/encoding.h"

#include <cctype>

namespace quarnel {
namespace {

constexpr std::size_t keyLength = 6;

std::string keyOf(const std::string& text, const KeyRecipe& recipe) {
    const std::string digest = platform::md5Hex(recipe.firstSalt + text + recipe.secondSalt);
    std::string key;
    for (const std::size_t position : recipe.positions) {
        // Positions count from 1, so 1 picks digest[0]. One bad position makes the whole key
        // empty.
        if (position < 1 || position > digest.size())
            return {};
        key += static_cast<char>(std::toupper(digest[position - 1]));
    }
    return key;
}

} // namespace

bool isValidKeySyntax(std::string_view key) {
    return key.size() == keyLength;
}

std::string generateServerKey(const ConfigPairs& pairs, const KeyRecipe& recipe) {
    if (!pairs.contains(config::version))
        return {};
    std::string joined;
    // The map's order makes the result independent of the order in the text: "B=2:A=1" is joined
    // as "1A2B".
    for (const auto& [key, value] : pairs) {
        if (key != config::serverKey)
            joined += value + key;
    }
    return keyOf(joined, recipe);
}

std::string generateDataKey(std::string_view bytes, const KeyRecipe& recipe) {
    return keyOf(platform::md5Hex(bytes), recipe);
}

} // namespace quarnel
