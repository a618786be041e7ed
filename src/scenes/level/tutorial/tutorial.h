#pragma once

#include "scenes/level/level_anchors.h"

namespace tarnwick {

// The dimming, messages, arrow, frame and buttons of the new-user help.
void addNewUserHelp(const LevelAnchors& level);

// The popup of help pages, under a parent whose units are the level's.
void addHelpPopup(Object& parent);

// The same for the map, with the piece kinds and effects that its demonstrations need. Gives the camera that shows it,
// hidden.
Object& addMapHelp(Object& root);

// What the help pages say and show, in page order.
std::vector<Template> helpPages();

}  // namespace tarnwick
