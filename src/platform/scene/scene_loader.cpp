/*
 * Turns a request for a scene into a countdown of steps, and has the World swap scenes when it
 * runs out. Once a change is recorded, each call of advance counts one step towards it. Further
 * requests meanwhile are checked for range and then dropped.
 */
#include "platform/scene/scene_loader.h"

#include <cmath>
#include <stdexcept>

#include "platform/log.h"
#include "platform/scene/world.h"
#include "platform/time/clock.h"

namespace tarnwick {

int SceneLoader::indexOf(std::string_view name) const {
    for (std::size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].name == name || (!name.empty() && scenes_[i].alias == name)) return static_cast<int>(i);
    throw std::invalid_argument(fmt::format("there is no scene \"{}\"", name));
}

void SceneLoader::request(int buildIndex, float duration) {
    if (buildIndex < 0 || buildIndex >= std::ssize(scenes_))
        throw std::invalid_argument(fmt::format("there is no scene number {}", buildIndex));
    if (!change_) change_ = {static_cast<std::size_t>(buildIndex), static_cast<int>(duration * stepsPerSecond)};
}

bool SceneLoader::advance(World& world) {
    // The count is compared before it goes up: with 9 steps, nine calls answer false and the tenth
    // makes the change.
    if (!change_ || change_->stepsDone++ < change_->steps) return false;
    const SceneDefinition& scene = scenes_[loaded_ = change_->scene];
    // Cleared before the scene is built, so a request made during the build counts as a new
    // change.
    change_.reset();
    log::debug("Loading the scene {}", scene.name);
    loadedName_ = scene.name;
    loadedAt_ = gameTime();
    ++loadCount_;
    world.replaceScene(scene);
    return true;
}

float SceneLoader::progress() const {
    if (!change_ || change_->steps == 0) return 1;
    return static_cast<float>(change_->stepsDone) / static_cast<float>(change_->steps);
}

}  // namespace tarnwick
