/*
 * Shows queued alerts one at a time: the front of the queue is the one on screen, and present()
 * rebuilds the panel whenever the front changes.
 */
#include "platform/dialogs.h"

#include "platform/alert_panel.h"

namespace platform {

void Dialogs::showAlert(Alert alert) {
    queue_.push_back(std::move(alert));
    if (queue_.size() == 1)
        present();
}

void Dialogs::answer(std::size_t button) {
    if (queue_.empty() || button >= queue_.front().buttons.size())
        return;
    // Taken out first, because dismiss() destroys the alert. The handler then runs with the next
    // alert already up.
    const auto onAnswer = std::move(queue_.front().onAnswer);
    dismiss();
    if (onAnswer)
        onAnswer(button);
}

bool Dialogs::dismiss() {
    if (queue_.empty())
        return false;
    queue_.pop_front();
    present();
    return true;
}

void Dialogs::present() {
    panel_.reset();
    if (!queue_.empty())
        panel_ = makeAlertPanel(stage_, queue_.front(), [this](std::size_t button) { answer(button); });
}

} // namespace platform
