#pragma once

#include "platform/scene/object.h"

namespace tarnwick {

// The level's bottom bar with the power buttons, their buy box and lock popup, and the lollipop. The bar's left end is
// left free for the pause button.
void addPowerStrip(Object& stage);

}  // namespace tarnwick
