#pragma once

#include "platform/dialogs.h"
#include "platform/log.h"
#include "quarnel/host.h"

namespace core {

/// The one place that internal errors go to. The game always carries on after one.
class ErrorReporter final : public quarnel::Errors {
public:
    using SendHome = std::function<void(std::string_view)>;

    /// With `sendHome` the player sees nothing of an error. Without it, each raises an alert for the tester.
    ErrorReporter(platform::Log& log, platform::Dialogs& dialogs, SendHome sendHome);

    void displayEpicErrorToNoneClients(std::string_view text) override;

private:
    platform::Log& log_;
    platform::Dialogs& dialogs_;
    SendHome sendHome_;
};

} // namespace core
