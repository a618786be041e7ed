#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tarnwick {

class Object;

// One of the game's scenes. Its position in the game's list is its build index.
struct SceneDefinition {
    std::string name;
    std::function<void(Object& root)> build;
    float cameraHalfHeight = 5.88f;  // Sets the root's unitsPerPixel. The scene adds its own cameras.
    std::string alias;
    // The art folders that are read ahead, a page a frame, from when the scene is asked for, so that play never waits.
    std::vector<std::string> art;
    bool level = false;  // The statics declared with perLevel are put back before it is built.
};

}  // namespace tarnwick
