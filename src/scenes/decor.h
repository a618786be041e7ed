#pragma once

#include "scenes/ui/widgets.h"

// Moving things for the scenery.
namespace tarnwick {

// The sails of a windmill, turning about `at`. `width` 0 is the size at which they were drawn.
void addSails(Object& parent, ui::Place at, float width = 0);
// It flutters about within some fifty pixels of `at`.
void addButterfly(Object& parent, ui::Place at);
void addBalloon(Object& parent, ui::Place at, float width);
// A bank of cloud that hides the lower half of the screen for a `side` of -1, and the upper half for 1.
Object& addCloudBank(Object& root, std::string name, float side);

}  // namespace tarnwick
