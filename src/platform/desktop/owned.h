#pragma once

#include <memory>

namespace platform {

template <auto Release>
struct Releaser {
    void operator()(auto* object) const { Release(object); }
};

/// Owns an object of a C library, and gives it to `Release` in the end.
template <typename Object, auto Release>
using Owned = std::unique_ptr<Object, Releaser<Release>>;

} // namespace platform
