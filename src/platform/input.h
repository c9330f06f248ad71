#pragma once

#include "platform/touch.h"

#include <memory>

namespace platform {

class Device;
class Dialogs;
class LocalGameNetwork;
class Stage;
struct Node;

/// Takes what the player does to the objects that it concerns. It follows one touch at a time, and tells a tap from a
/// drag.
class Input {
public:
    Input(Stage& stage, Dialogs& dialogs, LocalGameNetwork& gameNetwork, Device& device)
        : stage_(stage), dialogs_(dialogs), gameNetwork_(gameNetwork), device_(device) {}

    void touch(const Touch& touch);
    /// Positive notches scroll towards the end of the content.
    void wheel(Point position, float notches);
    /// Closes an alert or the achievements screen. The game hears of the key only when neither is open.
    void backKey();

private:
    /// The touch that is down.
    struct Gesture {
        std::shared_ptr<Node> target;
        /// The scroll view around the target, which takes the touch away from it once it moves.
        std::shared_ptr<Node> scrollView;
        Point start;
        Point last;
        bool mayTap = true;
    };

    void begin(const Touch& touch);
    void move(const Touch& touch);
    void finish(const Touch& touch);

    Stage& stage_;
    Dialogs& dialogs_;
    LocalGameNetwork& gameNetwork_;
    Device& device_;
    Gesture gesture_;
};

} // namespace platform
