/*
 * Runs the painter's command line from one table, which pairs each command's name with its
 * function and its help text. The first word picks the row, and the words after it become the
 * command's arguments. The usage text is printed from the same table, so a new row is enough to
 * add a command.
 */
#include "commands/commands.h"

#include <fmt/core.h>

#include <array>

namespace {

struct Command {
    std::string_view name;
    bool (*run)(const painter::Arguments&);
    std::string_view help;
};

constexpr std::array commands{
    Command{"list", painter::listModels, "[prefix...]  the models, with their sizes"},
    Command{"model", painter::showModels, "<prefix>... [--sides] [--round=N] [--above=N] [--full]  a sheet of models"},
    Command{"items", painter::paintItems, "[prefix...]  paints the item pictures"},
    Command{"states", painter::listStates, "<view|area>...  the ways that views can look"},
    Command{"preview", painter::showViews,
            "<view>... [--state=N|last|overlay|flag] [--links] [--full]  a picture each"},
    Command{"sheet", painter::showViewSheet,
            "<view|area>... [--state=...] [--links] [--odd]  several views, or one view's states"},
    Command{"stills", painter::paintStills, "[prefix...] [--preview]  paints the pictures that are no views"},
    Command{"paint", painter::paintViews, "[view|area]... [--dry]  paints views, overlays and layout, and proves them"},
    Command{"prove", painter::proveViews, "[view|area]... [--quick]  proves the committed pictures"},
    Command{"hints", painter::paintHints, "[view|area]...  makes the hint pictures from the painted views"},
};

} // namespace

int main(int count, char** words) {
    for (const Command& command : commands) {
        // The count is tested first, because words[1] is null when the program is called without
        // arguments.
        if (count > 1 && command.name == words[1]) {
            try {
                // For "painter paint yard --dry" the command gets "yard" and "--dry". Its true
                // becomes exit code 0, its false 1, as does an exception.
                return command.run(painter::Arguments({words + 2, words + count})) ? 0 : 1;
            } catch (const std::exception& error) {
                fmt::print(stderr, "painter: {}\n", error.what());
                return 1;
            }
        }
    }
    for (const Command& command : commands) {
        fmt::print(stderr, "painter {} {}\n", command.name, command.help);
    }
    fmt::print(
        stderr,
        "--out=FILE names a preview; --assets=FOLDER stands in for assets/; --painted previews the painted layers.\n");
    // Reached without a command or with an unknown one; 2 tells this apart from a command that
    // failed.
    return 2;
}
