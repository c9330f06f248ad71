/*
 * Turns message ids into the words of an alert and passes it to the platform's dialogs.
 */
#include "core/alerts.h"

namespace core {

void Alerts::ask(story::MessageId title, story::MessageId text, std::vector<Choice> choices) {
    platform::Alert alert{.title = messages_.messageGet(title), .message = messages_.messageGet(text)};
    // Buttons are added in the order of the choices, because the answer comes back as an index
    // into them. The labels must be read before the list is moved into the handler.
    for (const Choice& choice : choices)
        alert.buttons.push_back(messages_.messageGet(choice.label));
    alert.onAnswer = [choices = std::move(choices)](std::size_t button) {
        // A choice may have an empty action, and its button then just closes the alert.
        if (const auto& action = choices.at(button).action)
            action();
    };
    dialogs_.showAlert(std::move(alert));
}

void Alerts::tell(story::MessageId text, const Placeholders& placeholders) {
    dialogs_.showAlert({.title = messages_.messageGet(story::word::headsUp),
                        .message = messages_.messageGet(text, placeholders),
                        .buttons = {messages_.messageGet(story::word::ok)}});
}

} // namespace core
