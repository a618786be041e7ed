#include "scenes/scenes.h"

#include "platform/render/sprite.h"

namespace tarnwick {

std::vector<SceneDefinition> gameScenes() {
    // The rays and the glow are drawn several times the size of their design, behind the opening's mascot and the
    // rewards, and would show blurred from the half-size page.
    Sprite::keepWhole("light");
    return {
        {.name = "Bootstrap", .build = buildBootstrapScene},
        {.name = "Logo", .build = buildLogoScene},
        {.name = "Loading", .build = buildLoadingScene},
        {.name = "LevelSelection",
         .build = buildMapScene,
         .art = {"ui", "light", "icons", "characters", "decor", "buttons"}},
        {.name = "InGame",
         .build = buildLevelScene,
         .cameraHalfHeight = 21,
         // Not the light: its rays and glow are drawn only on the pages that end a level or offer something, and are
         // read when those first open.
         .art = {"ui", "icons", "characters", "pieces", "panels", "effects"},
         .level = true},
        {.name = "Menu",
         .build = buildTitleScene,
         .alias = "MainMenu",
         .art = {"ui", "light", "icons", "characters", "decor", "brand", "pieces"}},
    };
}

}  // namespace tarnwick
