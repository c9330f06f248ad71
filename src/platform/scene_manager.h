#pragma once

#include "platform/stage.h"

#include <map>

namespace platform {

/// Shows one named scene at a time in a group of its own, for a mini-game. A scene is built when it is entered, and
/// purged when it is left.
class SceneManager {
public:
    using Builder = std::function<DisplayObject(Stage&)>;

    explicit SceneManager(Stage& stage) : stage_(stage), group_(stage.group()) {}

    void addScene(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }
    /// A name that was never added leaves the group empty.
    void gotoScene(const std::string& name, Milliseconds fadeTime = {});

    /// What the scenes are shown in.
    [[nodiscard]] DisplayObject& group() { return group_; }

private:
    Stage& stage_;
    DisplayObject group_;
    DisplayObject scene_;
    std::map<std::string, Builder> builders_;
};

} // namespace platform
