#pragma once

#include "platform/scene/object.h"

namespace tarnwick {

// Where the row of power buttons stands on the stage, in design pixels, and how wide their rims are.
inline constexpr float powerRowY = -423;
inline constexpr float powerButtonRim = 84;
inline constexpr float powerButtonsTop = powerRowY + powerButtonRim / 2;

// The level's bottom bar with the power buttons, their buy box and lock popup, and the lollipop. The bar's left end is
// left free for the pause button.
void addPowerStrip(Object& stage);

}  // namespace tarnwick
