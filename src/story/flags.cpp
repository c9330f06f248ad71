#include "story/flags.h"

#include <stdexcept>
#include <string>

namespace story {

std::optional<Flag> flagNamed(std::string_view name) {
    for (const Flag flag : allFlags)
        if (info(flag).name == name)
            return flag;
    return std::nullopt;
}

Flag securedFlagOf(Flag installed) {
    const std::string name = std::string(info(installed).name) + "Secured";
    if (const auto secured = flagNamed(name))
        return *secured;
    throw std::logic_error("there is no flag " + name);
}

} // namespace story
