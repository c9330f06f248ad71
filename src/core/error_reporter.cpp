/*
 * Logs an error between two marker lines, then passes it to exactly one place: sendHome when it
 * was given, an alert otherwise.
 */
#include "core/error_reporter.h"

namespace core {

ErrorReporter::ErrorReporter(platform::Log& log, platform::Dialogs& dialogs, SendHome sendHome)
    : log_(log), dialogs_(dialogs), sendHome_(std::move(sendHome)) {}

void ErrorReporter::displayEpicErrorToNoneClients(std::string_view text) {
    // Keeps the log and the alert from showing an error with no words.
    if (text.empty())
        text = "nil error";
    for (const std::string_view line : {{}, {"==== EPIC ERROR ===="}, text, {"==== END OF EPIC ERROR ===="}, {}})
        log_.print(line);

    if (sendHome_)
        sendHome_(text);
    else
        dialogs_.showAlert({.title = "EPIC ERROR", .message = std::string(text), .buttons = {"Tell Tindermoth!"}});
}

} // namespace core
