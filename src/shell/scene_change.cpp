/*
 * Starts scene loads; changeScene raises the fade before the load begins, and the wheel is skipped
 * while gameConfigs::mee is unset.
 */
#include "shell/scene_change.h"

#include "online/game_configs.h"
#include "platform/scene/scene.h"
#include "presentation/fade_image.h"

namespace tarnwick {

void loadWithWheel(std::string_view scene) {
    loadSceneAsync(scene);
    if (gameConfigs::mee) gameConfigs::mee->showAsyncLoader();
}

void changeScene(std::string_view scene) {
    setFade(true);
    loadWithWheel(scene);
}

}  // namespace tarnwick
