#include "scenes/scenes.h"

namespace tarnwick {

std::vector<SceneDefinition> gameScenes() {
    return {
        {.name = "Bootstrap", .build = buildBootstrapScene},
        {.name = "Logo", .build = buildLogoScene},
        {.name = "Loading", .build = buildLoadingScene},
        {.name = "LevelSelection", .build = buildMapScene},
        {.name = "InGame", .build = buildLevelScene, .cameraHalfHeight = 21},
        {.name = "Menu", .build = buildTitleScene, .alias = "MainMenu"},
    };
}

}  // namespace tarnwick
