#pragma once

#include "story/ids.h"

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace story {

enum class OnRestart { keep, reset };

/// A flag's row: its key in the save file, its value in a new game, and whether a restart brings that value back.
template <typename Value>
struct FlagInfo {
    std::string_view name;
    Value initial;
    OnRestart onRestart;
};

enum class Flag : std::uint8_t {
#define FLAG(name, initial, onRestart) name,
#include "story/flags.def"
};

inline constexpr auto flagsInfo = std::to_array<FlagInfo<bool>>({
#define FLAG(name, initial, onRestart) {#name, initial, OnRestart::onRestart},
#include "story/flags.def"
});

enum class NumberFlag : std::uint8_t {
    _view,
    _lastView,
    _mapReturnViewID,
    _fuelRacerHighScore,
    _newsNextIndex,
    _newsLastDisplayDate,
    _serverConfigVersion,
};

inline constexpr auto numberFlagsInfo = std::to_array<FlagInfo<std::int64_t>>({
    {"_view", startView, OnRestart::reset},
    {"_lastView", startView, OnRestart::reset},
    {"_mapReturnViewID", startView, OnRestart::reset},
    {"_fuelRacerHighScore", 0, OnRestart::keep},
    {"_newsNextIndex", 1, OnRestart::keep},
    {"_newsLastDisplayDate", 0, OnRestart::keep},
    {"_serverConfigVersion", 0, OnRestart::keep},
});

enum class TextFlag : std::uint8_t {
    _handHolding,
    _serverConfigStringData,
    _weatherCurrentConditions,
    _weatherLastKnownConditions,
    rabbitsFound,
};

inline constexpr auto textFlagsInfo = std::to_array<FlagInfo<std::string_view>>({
    {"_handHolding", "hand", OnRestart::reset},
    {"_serverConfigStringData", "", OnRestart::keep},
    {"_weatherCurrentConditions", "", OnRestart::reset},
    {"_weatherLastKnownConditions", "", OnRestart::reset},
    {"rabbitsFound", "", OnRestart::reset},
});

constexpr const auto& info(Flag flag) {
    return flagsInfo[static_cast<std::size_t>(flag)];
}
constexpr const auto& info(NumberFlag flag) {
    return numberFlagsInfo[static_cast<std::size_t>(flag)];
}
constexpr const auto& info(TextFlag flag) {
    return textFlagsInfo[static_cast<std::size_t>(flag)];
}

/// Every value of an enum that counts from 0 to `count` - 1.
template <typename Enum, std::size_t count>
constexpr std::array<Enum, count> valuesOf() {
    std::array<Enum, count> values{};
    for (std::size_t index = 0; index < count; ++index)
        values[index] = static_cast<Enum>(index);
    return values;
}

inline constexpr auto allFlags = valuesOf<Flag, flagsInfo.size()>();
inline constexpr auto allNumberFlags = valuesOf<NumberFlag, numberFlagsInfo.size()>();
inline constexpr auto allTextFlags = valuesOf<TextFlag, textFlagsInfo.size()>();

[[nodiscard]] std::optional<Flag> flagNamed(std::string_view name);

/// A part that is placed with one tap and secured with the next: `installedAmp` with `installedAmpSecured`. Only the
/// flags that story/flags.def makes as a FITTED_PART turn into one, and a rule that names any other does not compile.
class FittedPart {
public:
    consteval FittedPart(Flag installed) : installed_(installed), secured_(securedPartnerOf(installed)) {}

    [[nodiscard]] constexpr Flag installed() const { return installed_; }
    [[nodiscard]] constexpr Flag secured() const { return secured_; }

private:
    struct Pair {
        Flag installed;
        Flag secured;
    };

    static constexpr auto pairs = std::to_array<Pair>({
#define FLAG(name, initial, onRestart)
#define FITTED_PART(name) {Flag::name, Flag::name##Secured},
#include "story/flags.def"
    });

    static consteval Flag securedPartnerOf(Flag installed) {
        for (const Pair& pair : pairs)
            if (pair.installed == installed)
                return pair.secured;
        throw std::invalid_argument("only a FITTED_PART of story/flags.def is placed and secured");
    }

    Flag installed_;
    Flag secured_;
};

} // namespace story
