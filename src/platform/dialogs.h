#pragma once

#include "platform/display_object.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace platform {

class Stage;

struct Alert {
    std::string title;
    std::string message;
    /// Up to five.
    std::vector<std::string> buttons;
    /// Gets the index of the pressed button, counted from 0, after the alert has closed. An alert that is dismissed
    /// with the back key gives no answer.
    std::function<void(std::size_t button)> onAnswer;
};

/// Alerts, drawn above everything on the stage. They take all touches, never block, and wait their turn.
class Dialogs {
public:
    explicit Dialogs(Stage& stage) : stage_(stage) {}

    void showAlert(Alert alert);

    /// The alert on the screen, or null.
    const Alert* current() const { return queue_.empty() ? nullptr : &queue_.front(); }
    /// Does what a press on that button of the current alert does.
    void answer(std::size_t button);
    /// Closes the current alert without an answer. Returns false when there is none.
    bool dismiss();

private:
    void present();

    Stage& stage_;
    std::deque<Alert> queue_;
    DisplayObject panel_;
};

} // namespace platform
