#pragma once

#include "core/messages.h"
#include "story/common_messages.h"

namespace core {

/// Alerts in the catalogue's words, with what each button does written beside it.
class Alerts {
public:
    struct Choice {
        story::MessageId label;
        std::function<void()> action;
    };

    Alerts(platform::Dialogs& dialogs, Messages& messages) : dialogs_(dialogs), messages_(messages) {}

    /// Returns at once. An alert that is dismissed without a button runs no action.
    void ask(story::MessageId title, story::MessageId text, std::vector<Choice> choices);

    /// Something to know, with nothing to decide.
    void tell(story::MessageId text, const Placeholders& placeholders = {});

private:
    platform::Dialogs& dialogs_;
    Messages& messages_;
};

} // namespace core
