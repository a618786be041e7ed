/*
 * Starts loading a scene and shows the loading wheel if its owner exists; changeScene raises the
 * fade before that.
 */
#include "screens/scene_change.h"

#include "platform/scene/scene.h"
#include "screens/fade_image.h"
#include "services/game_configs.h"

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
