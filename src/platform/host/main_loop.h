#pragma once

#include "platform/host/settings.h"
#include "platform/scene/scene.h"

namespace tarnwick {

// Plays the scenes in a window until the player quits. Throws, with one clear line, when it cannot.
void playInWindow(Settings settings, std::vector<SceneDefinition> scenes);

}  // namespace tarnwick
