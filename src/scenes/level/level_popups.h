#pragma once

#include "scenes/level/level_anchors.h"

namespace tarnwick {

class PopUpNavigator;

// The popup controller with everything that it shows. It comes after the top panel, whose level number it writes.
void addLevelPopups(const LevelAnchors& level);

// The level-complete and level-fail pages, for addLevelPopups.
void addResultPages(Object& popups, PopUpNavigator& navigator);

}  // namespace tarnwick
