/*
 * Parses the server's configuration text into pairs and decides whether the game may take them.
 * findConfigFault runs a list of small checks over the same pairs and reports the first fault in
 * list order. Except for the identity check, each check passes when its keys are absent. Pairs
 * made by splitServerString never hold an empty value, so the checks can treat an empty result of
 * valueOf as a missing key.
 */
#include "quarnel/backbone/config_text.h"

#include "quarnel/backbone/keys.h"
#include "quarnel/backbone/packages.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace quarnel {
namespace {

using Fault = std::optional<std::string>;

/// The save file keeps numbers as doubles, which count exactly up to here.
constexpr std::int64_t largestWholeNumber = std::int64_t{1} << 53;

// Both ends belong to the range.
struct NumberRule {
    std::string key;
    std::int64_t least;
    std::int64_t most;
};

// The pieces are views into the text, which must outlive them. Cut at ':', "A=1::B=2:" gives "A=1"
// and "B=2".
std::vector<std::string_view> nonEmptyPieces(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // For the last piece find gives npos, which min turns into the size of the text. The start
        // then moves to size + 1 and the loop ends.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start)
            pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

// Empty text fails, and the number checks rely on that to refuse a missing value.
bool isMadeOf(std::string_view text, std::string_view letters) {
    return !text.empty() && text.find_first_not_of(letters) == std::string_view::npos;
}

/// However large.
bool looksLikeWholeNumber(std::string_view text) {
    // One leading minus is set aside: "-12" passes, while "-" and "--1" do not.
    return isMadeOf(text.substr(text.starts_with('-') ? 1 : 0), "0123456789");
}

Fault checkIdentity(const ConfigPairs& pairs, const ServerSettings& server, ServerKeyCheck keyCheck) {
    if (!wholeNumber(valueOf(pairs, config::version)))
        return "Server data not parse-able.";
    if (pairs.contains(config::error))
        return "Contains an error code.";
    // A key must be present even when its comparison is skipped. Refusing an empty one here also
    // means that the empty result of a failed generateServerKey can never match below.
    const std::string key = valueOf(pairs, config::serverKey);
    if (key.empty())
        return "Server data has no key.";
    if (keyCheck == ServerKeyCheck::required && key != generateServerKey(pairs, server.serverKey))
        return "Invalid server key.";
    return {};
}

Fault checkPackage(const ConfigPairs& pairs, config::PackageKeys package) {
    if (!pairs.contains(package.name))
        return {};
    if (!isPackageName(valueOf(pairs, package.name)))
        return std::string(package.name) + " mustbe alphanumeric";
    // Only the form of the data key is tested here. Whether it belongs to the zip is found out
    // after the download, in Packages::checkDownload.
    if (!isValidKeySyntax(valueOf(pairs, package.dataKey)))
        return std::string(package.dataKey) + " empty in invalid syntax/size.";
    return {};
}

/// The numbers of one group come all together or not at all.
Fault checkNumbers(const ConfigPairs& pairs, const std::vector<NumberRule>& group) {
    if (std::ranges::none_of(group, [&](const NumberRule& rule) { return pairs.contains(rule.key); }))
        return {};
    // Once one key of the group is present, a missing one reads as empty text and fails here. All
    // are tested for digits before any range is looked at.
    for (const NumberRule& rule : group) {
        if (!looksLikeWholeNumber(valueOf(pairs, rule.key)))
            return rule.key + " is not a number.";
    }
    for (const NumberRule& rule : group) {
        // A number with too many digits passes the loop above but gives nothing here, so it is
        // reported as out of range.
        const auto number = wholeNumber(valueOf(pairs, rule.key));
        if (!number || *number < rule.least || *number > rule.most)
            return rule.key + " this number is out or range.";
    }
    return {};
}

Fault checkAdNetworks(const ConfigPairs& pairs) {
    const auto list = pairs.find("AD_NETWORK_PRILIST");
    if (list != pairs.end() && !isMadeOf(list->second, "abcdefghijklmnopqrstuvwxyz>"))
        return list->first + " is not a matching what we expect.";
    return {};
}

Fault checkSwitch(const ConfigPairs& pairs, std::string_view key) {
    const auto pair = pairs.find(key);
    if (pair != pairs.end() && pair->second != "TRUE" && pair->second != "FALSE")
        return pair->first + " is not a matching what we expect (TRUE or FALSE - case sensative).";
    return {};
}

// The game keeps none of these values, so a number of any length will do.
Fault checkTypedKeys(const ConfigPairs& pairs) {
    // The map runs in byte order, so of several bad keys a TYPEBOOL is reported before a TYPEINT,
    // and that before a TYPESTRING.
    for (const auto& [key, value] : pairs) {
        if (key.starts_with("TYPEINT") && !looksLikeWholeNumber(value))
            return key + " is not a valid int.";
        if (key.starts_with("TYPEBOOL") && value != "0" && value != "1")
            return key + " is not a valid bool.";
        if (key.starts_with("TYPESTRING") && value.empty())
            return key + " is not a valid string (it was nil or empty).";
    }
    return {};
}

} // namespace

ConfigPairs splitServerString(std::string_view text) {
    ConfigPairs pairs;
    for (const std::string_view part : nonEmptyPieces(text, ':')) {
        // A part without a value, such as "KEY=", is dropped. With more than two pieces the first
        // is the key and the last the value: "A=b=c" stores "c" under "A".
        if (const auto pieces = nonEmptyPieces(part, '='); pieces.size() > 1)
            pairs[std::string(pieces.front())] = pieces.back();
    }
    return pairs;
}

std::string valueOf(const ConfigPairs& pairs, std::string_view key) {
    const auto pair = pairs.find(key);
    return pair == pairs.end() ? "" : pair->second;
}

std::optional<std::int64_t> wholeNumber(std::string_view text) {
    std::int64_t number = 0;
    // The digits are tested first because from_chars stops at the first other character and would
    // take "12abc" as 12. Its error code then catches what does not fit into 64 bits.
    if (!looksLikeWholeNumber(text) ||
        std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc())
        return std::nullopt;
    // Both limits are included: 9007199254740992 is accepted and 9007199254740993 is not.
    return number >= -largestWholeNumber && number <= largestWholeNumber ? std::optional(number) : std::nullopt;
}

Fault findConfigFault(const ConfigPairs& pairs, const ServerSettings& server, ServerKeyCheck keyCheck) {
    // Every check runs, even after one has found a fault, so each must cope with pairs that
    // another would refuse. The order only decides which fault is reported.
    const auto faults = {
        checkIdentity(pairs, server, keyCheck),
        checkPackage(pairs, config::carousel),
        checkPackage(pairs, config::news),
        checkNumbers(pairs, {{config::newsInterval, 0, 3600}}),
        checkNumbers(pairs, {{"AD_FREQUENCY_INITIAL", 5000, 3'600'000}, {"AD_FREQUENCY_ONGOING", 5000, 3'600'000}}),
        checkNumbers(pairs, {{"AD_FREQUENCY_NEWS", 0, 100}}),
        checkAdNetworks(pairs),
        checkSwitch(pairs, "AD_VUNGLE_AS_HINT_INCENTIVE"),
        checkSwitch(pairs, "AD_REVMOB_ENABLE_NATIVEBUTTON"),
        checkTypedKeys(pairs),
    };
    const auto* first = std::ranges::find_if(faults, [](const Fault& fault) { return fault.has_value(); });
    return first == faults.end() ? std::nullopt : *first;
}

} // namespace quarnel
