#pragma once

#include "scenes/ui/widgets.h"

// What the loading screen and the title scene share.
namespace tarnwick {

// The camera, and the view of the garden with its drifting leaves.
void addGarden(Object& root);

// The game's name, afloat in the sky.
Object& addGameTitle(Object& parent);

// A height above the bottom of the screen, as a y.
float fromBottom(float height);

}  // namespace tarnwick
