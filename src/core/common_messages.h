/*
 * Names message ids as compile-time constants. They hold no text, so a label still has to be
 * looked up by its id.
 */
#pragma once

#include "story/ids.h"

/// Words that several screens share.
namespace core::word {

constexpr story::MessageId ok = 10;
constexpr story::MessageId headsUp = 11;
constexpr story::MessageId yes = 12;
constexpr story::MessageId no = 13;
constexpr story::MessageId rate = 25;
constexpr story::MessageId cancel = 29;
constexpr story::MessageId exit = 58;
constexpr story::MessageId question = 130;

} // namespace core::word
