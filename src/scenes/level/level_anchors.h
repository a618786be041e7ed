#pragma once

#include "platform/scene/scene.h"

namespace tarnwick {

// The objects on which the parts of the level scene hang.
struct LevelAnchors {
    // At the origin, for everything but the camera. It shrinks on a narrow screen.
    Object& stage;
    // "GameManagerPanel", with GameManager, WinningConditions, VisualManager, AudioPlayer, CustomAnimations and
    // BoardLayout, and both kind tables filled in.
    Object& engine;
};

}  // namespace tarnwick
