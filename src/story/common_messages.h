/*
 * Names the message ids of short texts such as yes, no and cancel, so that callers can pass a
 * constant instead of a bare number.
 */
#pragma once

#include "story/ids.h"

/// Words that several screens share.
namespace story::word {

constexpr MessageId ok = 10;
constexpr MessageId headsUp = 11;
constexpr MessageId yes = 12;
constexpr MessageId no = 13;
constexpr MessageId rate = 25;
constexpr MessageId cancel = 29;
constexpr MessageId restart = 38;
constexpr MessageId exit = 58;
constexpr MessageId question = 130;
constexpr MessageId comingSoon = 526;
constexpr MessageId close = 527;

} // namespace story::word
