#pragma once

#include "scenes/level/level_anchors.h"

namespace tarnwick {

// The level's number, the score, the goal panel, the move or time counter and the score bar.
void addTopPanel(const LevelAnchors& level);
// The card that announces the goals as the level opens.
void addTargetPopup(const LevelAnchors& level);
// What the referee shows on the board: pickup arrows, the celebration and the bonus sparks.
void addRefereeEffects(const LevelAnchors& level);

}  // namespace tarnwick
