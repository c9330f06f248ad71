/*
 * Looks up a scene's builder, replaces the current scene with its result, or an empty object, and
 * fades that in.
 */
#include "platform/scene_manager.h"

namespace platform {

void SceneManager::gotoScene(const std::string& name, Milliseconds fadeTime) {
    const auto builder = builders_.find(name);
    scene_ = builder == builders_.end() ? DisplayObject() : builder->second(stage_);
    group_.insert(scene_);
    scene_.setAlpha(0);
    scene_.animate({.time = fadeTime, .alpha = 1});
}

} // namespace platform
