/*
 * Hands each libFuzzer input to feed by its length, zero bytes included, and aborts when a promise
 * is broken.
 */
#include "fuzz.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

void require(bool holds, const char* promise) {
    if (holds)
        return;
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    feed({reinterpret_cast<const char*>(data), size});
    return 0;
}
