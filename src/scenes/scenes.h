#pragma once

#include <vector>

#include "platform/scene/scene.h"

namespace tarnwick {

// The game's scenes in build order.
std::vector<SceneDefinition> gameScenes();

void buildBootstrapScene(Object& root);
void buildLogoScene(Object& root);
void buildLoadingScene(Object& root);
void buildMapScene(Object& root);
void buildLevelScene(Object& root);
void buildTitleScene(Object& root);

}  // namespace tarnwick
