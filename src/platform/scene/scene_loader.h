#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/scene_definition.h"

namespace tarnwick {

class World;

// Knows the game's scenes, which of them is loaded, and the change that is under way.
class SceneLoader {
public:
    // The one of the running game.
    static SceneLoader& current();

    explicit SceneLoader(std::vector<SceneDefinition> scenes) : scenes_(std::move(scenes)) {}

    // Throws when there is no such scene.
    int indexOf(std::string_view name) const;
    void request(int buildIndex, float duration);
    // Counts a step, and makes the change when it is due. True when it did.
    bool advance(World& world);

    bool underWay() const { return change_.has_value(); }
    float progress() const;
    const std::string& loadedName() const { return loadedName_; }
    const SceneDefinition& comingOrLoaded() const { return scenes_[change_ ? change_->scene : loaded_]; }
    double loadedAt() const { return loadedAt_; }
    int loadCount() const { return loadCount_; }

private:
    struct Change {
        std::size_t scene;
        int steps;
        int stepsDone = 0;
    };

    std::vector<SceneDefinition> scenes_;
    std::optional<Change> change_;
    std::size_t loaded_ = 0;
    std::string loadedName_;
    double loadedAt_ = 0;
    int loadCount_ = 0;
};

}  // namespace tarnwick
