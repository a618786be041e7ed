#pragma once

#include <functional>

#include "platform/host/settings.h"
#include "platform/scene/scene.h"

namespace tarnwick {

class Runtime;
class Window;

// Steps the runtime at its fixed rate, in real time, and shows it in the window, until the game quits or `done` says
// so. A frame is drawn only when the picture would look different.
void runInWindow(Runtime& runtime, Window& window, const std::function<bool()>& done = {});

// Plays the scenes in a window until the player quits. Throws, with one clear line, when it cannot.
void playInWindow(Settings settings, std::vector<SceneDefinition> scenes);

}  // namespace tarnwick
