/*
 * Keeps two texts on the stage that are made only if the build settings ask for them. The methods
 * write to them without checking, and so rely on an empty DisplayObject to take the calls.
 */
#include "core/developer_texts.h"

namespace core {
namespace {

constexpr std::size_t longestHistory = 2050;
constexpr std::size_t historyAfterCut = 2000;

} // namespace

DeveloperTexts::DeveloperTexts(platform::Stage& stage, platform::Log& log, const quarnel::BuildSettings& settings)
    : log_(log) {
    if (settings.devMode)
        testModeViewIDDisplay_ = stage.text({.text = "ViewID: ", .size = 30, .color = {1, 0, 0}});
    if (settings.debugTextOnScreen)
        specialText_ = stage.text({.text = "DEBUGGING STARTED!", .size = 12});
    testModeViewIDDisplay_.setAnchor({0, 0});
    specialText_.setAnchor({0, 0});
}

void DeveloperTexts::printToConsole(std::string_view line) {
    log_.print(line);
    std::string history = specialText_.text();
    // The newest line stands first, so the cut takes the oldest: a history of 2051 characters
    // keeps 2000 and, with the 12 of the mark, becomes 2012.
    if (history.size() > longestHistory)
        history.replace(historyAfterCut, std::string::npos, " [CUT SHORT]");
    specialText_.setText(std::string(line) + '\n' + history);
    specialText_.toFront();
}

void DeveloperTexts::raiseOver(story::ViewId view) {
    testModeViewIDDisplay_.setText("View: " + std::to_string(view));
    raise(testModeViewIDDisplay_, specialText_);
}

} // namespace core
