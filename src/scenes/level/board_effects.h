#pragma once

#include "platform/scene/scene.h"

namespace tarnwick {

class CustomAnimations;

// Gives the spawner the template of every effect.
void setBoardEffects(CustomAnimations& effects);

// What the colour ball throws at each piece that it takes.
Template colourBallOrb();

}  // namespace tarnwick
