/*
 * Sorts the command line into plain words and options, which the lookups then read; an option
 * given twice keeps its last value.
 */
#include "commands/arguments.h"

#include <algorithm>

namespace painter {

Arguments::Arguments(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        if (argument.starts_with("--")) {
            // For `--out=x` the sign is at 5, so the key is the 3 characters from 2 and the value
            // starts at 6. For `--dry` the search finds nothing; both limits then fall back to the
            // length, which gives the key `dry` and an empty value.
            const std::size_t equals = std::min(argument.find('='), argument.size());
            options_[argument.substr(2, equals - 2)] = argument.substr(std::min(equals + 1, argument.size()));
        } else {
            words_.push_back(argument);
        }
    }
}

std::string Arguments::value(const std::string& option, const std::string& otherwise) const {
    return has(option) ? options_.at(option) : otherwise;
}

bool Arguments::selects(const std::string& name) const {
    return words_.empty() ||
           std::ranges::any_of(words_, [&](const std::string& word) { return name.starts_with(word); });
}

std::filesystem::path Arguments::assets() const {
    return value("assets", PAINTER_ASSETS);
}

std::filesystem::path Arguments::previewPath(const std::string& name) const {
    return value("out", PAINTER_PREVIEWS "/" + name + ".jpg");
}

} // namespace painter
