#pragma once

#include "model/random.h"

#include <cstring>
#include <span>
#include <type_traits>

namespace painter {

/// A fingerprint of some content. Equal shapes are prepared for tracing once, and what two states of a view have in
/// common is not traced again.
class Digest {
public:
    /// Only for numbers and for types without padding.
    template <class... T>
    Digest& add(const T&... values) {
        (addBytes(std::as_bytes(std::span(&values, 1))), ...);
        return *this;
    }

    Digest& addBytes(std::span<const std::byte> bytes) {
        for (std::size_t start = 0; start < bytes.size(); start += sizeof value_) {
            std::uint64_t word = 0;
            std::memcpy(&word, &bytes[start], std::min(sizeof word, bytes.size() - start));
            value_ = (value_ ^ word) * 0x9e3779b97f4a7c15;
            value_ ^= value_ >> 29;
        }
        return *this;
    }

    std::uint64_t value() const { return scrambled(value_); }

private:
    std::uint64_t value_ = 0x243f6a8885a308d3;
};

} // namespace painter
