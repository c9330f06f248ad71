/*
 * Writes by length, since a string_view need not end in NUL.
 */
#include "platform/log.h"

#include <cstdio>

namespace platform {

void ConsoleLog::print(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace platform
