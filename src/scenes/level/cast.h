#pragma once

#include "scenes/level/level_anchors.h"

namespace tarnwick {

// The monkey and the two pets on the bottom bar, and on a guarded level the bear with his health in the goal panel.
void addCast(const LevelAnchors& level);

}  // namespace tarnwick
