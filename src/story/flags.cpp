/*
 * Finds a flag by its exact name, or gives nullopt when none matches.
 */
#include "story/flags.h"

namespace story {

std::optional<Flag> flagNamed(std::string_view name) {
    for (const Flag flag : allFlags)
        if (info(flag).name == name)
            return flag;
    return std::nullopt;
}

} // namespace story
